#include "core/frmmsgbox.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <stdexcept>
#include <tuple>

#include "core/botonera.h"
#include "core/globales.h"
#include "core/modinterface.h"
#include "core/pilaforms.h"
#include "platform/aplicacion.h"
#include "platform/controles.h"
#include "platform/pelicula.h"
#include "platform/recorte.h"
#include "platform/rutas.h"
#include "platform/vb.h"
#include "platform/ventanas.h"

namespace {

using Botones = frmMsgBox::Botones;
using Respuesta = frmMsgBox::Respuesta;

constexpr double kAncho = 8190;  // twips
constexpr double kAlto = 2715;
constexpr double kArribaFrame = 495;
constexpr double kAnchoFrame = 4275;
// Colour of the extra content the callers write (amount, record name).
constexpr quint32 kColorExtra = 0x8080FF;
// The smallest letters a message is drawn in to fit its frame: still read at
// arm's length from the desk's screen. A text longer still is scrolled, at
// that size, in a pane the finger drags.
constexpr double kLetraMinima = 9;
// A text's own size, kept the first time it is made smaller.
constexpr char kLetraDiseno[] = "letraDiseno";
// The bar of what scrolls in a message: thin, its handle the program's orange.
constexpr int kAnchoBarra = 12;
const QString kBarra =
    QStringLiteral(
        "QScrollBar:vertical { background: #202020; width: %1px; margin: 0; }"
        "QScrollBar::handle:vertical { background: #FF8000; min-height: 18px; border-radius: 5px; margin: 1px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }")
        .arg(kAnchoBarra);

const QString kExclamacion = QStringLiteral("\\fotos\\Sistema\\exclam.jpg");

// The orders of the answers (see Secuencia).
constexpr auto kSoloCerrar = frmMsgBox::Secuencia::SoloCerrar;
constexpr auto kCerrarYActuar = frmMsgBox::Secuencia::CerrarYActuar;
constexpr auto kActuarYCerrar = frmMsgBox::Secuencia::ActuarYCerrar;
constexpr auto kActuarCerrarActuar = frmMsgBox::Secuencia::ActuarCerrarActuar;
constexpr auto kActuarSinCerrar = frmMsgBox::Secuencia::ActuarSinCerrar;
// A notice that only closes, whatever the answer.
const frmMsgBox::Secuencias kSoloAviso{kSoloCerrar, kSoloCerrar, kSoloCerrar};
// Every answer, the keyboard and help icons included, acts before the close
// (the photo question puts the camera away first).
const frmMsgBox::Secuencias kAntesDeCerrar{kActuarYCerrar, kActuarYCerrar, kActuarYCerrar};
// The shutdown's notices: their answer unloads everything.
const frmMsgBox::Secuencias kDelCierre{kActuarSinCerrar, kActuarSinCerrar, kActuarSinCerrar};
// A new client asked for by a window that fills the record itself first.
const frmMsgBox::Secuencias kNuevoClienteConFicha{kActuarCerrarActuar, kActuarYCerrar, kSoloCerrar};

// The frames, their names, texts, buttons and the order of their answers.
const std::vector<frmMsgBox::DisenoFrame> kCatalogo = {
    {kFramePosicionOcupada,
     "MsgPosicionOcupada",
     126,
     "Esa posición se encuentra ocupada. ¿Desea agendar de todas formas?",
     Botones::Dos,
     {kActuarCerrarActuar, kCerrarYActuar, kSoloCerrar}},
    {kFrameHoraPasada,
     "MsgHoraPasada",
     127,
     "El turno agendado se encuentra en una hora anterior a la actual.                                      "
     "                 ¿Desea corregirlo?",
     Botones::Dos,
     {kSoloCerrar, kActuarCerrarActuar, kSoloCerrar}},
    {kFrameFueraPlanilla, "MsgFueraPlanilla", 128,
     "Está intentando mover un turno fuera de la planilla.    El movimiento será cancelado.", Botones::Uno, kSoloAviso},
    {kFrameTomarFoto, "MsgTomarFoto", 129, "Pulse Aceptar para tomar una nueva fotografía.", Botones::Dos,
     kAntesDeCerrar},
    {kFramePagoMixto, "MsgPagoMixto", 130, "Las opciones de Pago Mixto deben ser distintas.", Botones::Uno,
     kAntesDeCerrar},
    {kFrameCompletarItems, "MsgCompletarItems", 131, "¡Complete todos los ítems!", Botones::Uno, kSoloAviso},
    {kFrameTicketSinItems, "MsgTicketSinItems", 132, "¡El Ticket debe contener al menos 1 ítem!", Botones::Uno,
     kSoloAviso},
    {kFrameSaldoPendiente,
     "MsgSaldoPendiente",
     133,
     "El Ticket tiene un saldo pendiente de:                 ¿Desea agregarlo a Cuentas Corrientes?",
     Botones::Dos,
     {kCerrarYActuar, kSoloCerrar, kSoloCerrar}},
    {kFrameClienteNoRegistrado,
     "MsgClienteNoRegistrado",
     136,
     "El Cliente no se encuentra registrado como tal, ¿desea registrarlo ahora?",
     Botones::Dos,
     {kCerrarYActuar, kActuarYCerrar, kSoloCerrar},
     // The windows that fill a new client's record themselves before it opens.
     {{"TfrmFichaTurno", kNuevoClienteConFicha}, {"frmTicket", kNuevoClienteConFicha}}},
    frmMsgBox::DisenoFrame(kFrameDatosGuardados, "MsgDatosGuardados", 135,
                           "¡Los datos han sido guardados exitosamente!", Botones::Uno, kAntesDeCerrar)
        .Exito(),
    {kFrameGuardarRegistro,
     "MsgGuardarRegistro",
     137,
     "Los datos no han sido guardados.                      ¿Desea guardar ahora?",
     Botones::Dos,
     {kCerrarYActuar, kCerrarYActuar, kSoloCerrar}},
    {kFrameConfirmarBorrado,
     "MsgConfirmarBorrado",
     138,
     "Ud. está por eliminar:",
     Botones::Dos,
     {kActuarYCerrar, kSoloCerrar, kSoloCerrar}},
    {kFrameGuardarCambios,
     "MsgGuardarCambios",
     140,
     "Los datos no han sido guardados.                      ¿Desea guardar ahora?",
     Botones::Dos,
     {kCerrarYActuar, kSoloCerrar, kSoloCerrar},
     // The cash window saves before the close, whichever the answer.
     {{"frmCaja", {kActuarYCerrar, kActuarYCerrar, kSoloCerrar}}}},
    {kFrameEditarBorra,
     "MsgEditarBorra",
     141,
     "Al editar la información se borrará toda la anterior.",
     Botones::Dos,
     {kActuarYCerrar, kSoloCerrar, kSoloCerrar}},
    {kFrameNoAutorizado, "MsgNoAutorizado", 142, "¡No está autorizado para ver esa sección!", Botones::Uno, kSoloAviso},
    {kFrameProfNoDisponible,
     "MsgProfNoDisponible",
     143,
     "El profesional no está disponible en el horario solicitado. ¿Desea agendar de todas formas?",
     Botones::Dos,
     {kActuarCerrarActuar, kCerrarYActuar, kSoloCerrar}},
    {kFrameNickEnUso, "MsgNickEnUso", 145, "El Nick elegido ya está en uso. Por favor elija uno distinto.",
     Botones::Uno, kSoloAviso},
    {kFrameSinCamara, "MsgSinCamara", 146, "No se encuentra la cámara o bien esta no es compatible.", Botones::Uno,
     kSoloAviso},
    {kFrameSinRegistros, "MsgSinRegistros", 147, "No hay registros para mostrar.", Botones::Uno, kSoloAviso},
    {kFrameSinServicios, "MsgSinServicios", 148, "No hay servicios definidos.", Botones::Uno, kSoloAviso},
    {kFrameSinProductos, "MsgSinProductos", 149, "No hay productos definidos.", Botones::Uno, kSoloAviso},
    {kFrameSinEmpleados, "MsgSinEmpleados", 150, "No hay empleados definidos.", Botones::Uno, kSoloAviso},
    {kFrameSinServidor, "MsgSinServidor", 152, "Imposible acceder al servidor en este momento.", Botones::Uno,
     kSoloAviso},
    {kFrameSinFacturacion, "MsgSinFacturacion", 153, "¡No hay Facturación disponible en el rango seleccionado!",
     Botones::Uno, kSoloAviso},
    {kFrameErrorSoporte, "MsgErrorSoporte", 154,
     "Se ha producido un error.     Por favor contáctese con el soporte técnico.", Botones::Uno, kSoloAviso},
    {kFrameProductoNuevo,
     "MsgProductoNuevo",
     155,
     "La ID de este producto no existe en el Stock. ¿Desea agregarlo como nuevo Producto?",
     Botones::Dos,
     {kCerrarYActuar, kSoloCerrar, kSoloCerrar}},
    {kFrameSoloIndividuales, "MsgSoloIndividuales", 125,
     "Solo se podrán guardar los cambios en las comisiones de las liquidaciones individuales.", Botones::Uno,
     kSoloAviso},
    {kFrameReiniciar, "MsgReiniciar", 134, "Deberá reiniciar para aplicar los cambios.", Botones::Uno, kSoloAviso},
    {kFrameDuracionCorregida, "MsgDuracionCorregida", 139,
     "Se ha corregido la duración de este turno para no exceder el horario de cierre.", Botones::Uno, kSoloAviso},
    {kFrameFueraHorario, "MsgFueraHorario", 541, "Imposible agendar un turno fuera del horario de la agenda.",
     Botones::Uno, kSoloAviso},
    {kFrameErrorContrasena, "MsgErrorContrasena", 549, "Error en contraseña.", Botones::Uno, kSoloAviso},
    {kFrameDefinirDatos, "MsgDefinirDatos", 563, "Para acceder a esta función se deberán definir:", Botones::Uno,
     kSoloAviso},
    {kFrameDefinirAgenda, "MsgDefinirAgenda", 565, "Para acceder a esta función se deberán definir:", Botones::Uno,
     kSoloAviso},
    {kFramePasswordEnUso, "MsgPasswordEnUso", 567,
     "La contraseña elegida ya está en uso. Por favor elija una distinta.", Botones::Uno, kSoloAviso},
    {kFrameTicketVacio, "MsgTicketVacio", 572, "¡El Ticket debe contener al menos 1 ítem!", Botones::Uno, kSoloAviso},
    {kFrameSinEspera, "MsgSinEspera", 600, "El profesional seleccionado no tiene clientes en lista de espera",
     Botones::Uno, kSoloAviso},
    {kFrameCompactando, "MsgCompactando", 644, "Compactando Bases de Datos y realizando copia de seguridad.",
     Botones::Ninguno, kSoloAviso},
    {kFrameCompactacionFallida, "MsgCompactacionFallida", 645, "No se pudo compactar su Base de Datos.", Botones::Uno,
     kDelCierre},
    {kFrameSinInternet, "MsgSinInternet", 647, "Ud. necesita una conexión a internet para usar Tremalo.", Botones::Uno,
     kSoloAviso},
    {kFrameIdEnUso, "MsgIdEnUso", 662, "El ID elegido ya esta en uso. Por favor elija uno distinto.", Botones::Uno,
     kSoloAviso},
    {kFrameAvisoMenu6, "MsgAvisoMenu6", 664, "Esta función no se encuentra disponible en esta versión.", Botones::Uno,
     kSoloAviso},
    // Refusals of the value-entry dialog: a balance that is not an amount,
    // a report name that is not a plain file name.
    {kFrameNoEsImporte, "MsgNoEsImporte", 901,
     "El valor ingresado no es un importe válido. Escriba solo números, con coma o punto para los decimales.",
     Botones::Uno, kSoloAviso},
    {kFrameSoloNombreArchivo, "MsgSoloNombreArchivo", 902,
     "Escriba solo el nombre del archivo, sin carpetas: se guardará en la carpeta de datos.", Botones::Uno, kSoloAviso},
    // What a shutdown's compaction found instead of "could not compact": the
    // database damaged (the last good backup kept), or only the backup
    // failing after the compacted database took its place. The shutdown
    // gives 110 and 112 its own words when it found no backup from before.
    {kFrameBaseDanada, "MsgBaseDanada", 2801,
     "La Base de Datos está dañada: no se compactó ni se tocó la copia de seguridad (Backup.dat), que se conserva. "
     "Avise al servicio técnico.",
     Botones::Uno, kDelCierre},
    {kFrameRespaldoFallido, "MsgRespaldoFallido", 2802,
     "Se compactó la Base de Datos, pero no se pudo guardar la copia de seguridad (Backup.dat). La base anterior quedó "
     "como Backup.dat.nuevo. Avise al servicio técnico.",
     Botones::Uno, kDelCierre},
    {kFrameRespaldoNoHecho, "MsgRespaldoNoHecho", 2810,
     "No se pudo guardar la copia de seguridad (Backup.dat): se conserva la anterior y la Base de Datos quedó como "
     "estaba. Avise al servicio técnico.",
     Botones::Uno, kDelCierre},
};

// ---------------------------------------------------------------- registrations

// Outside the resets on purpose: each window registers its answers and frames
// once, when it loads, and stays loaded after a test; a test that needs a
// clean catalogue calls OlvidarRegistros.
using ClaveRegistro = std::tuple<int, int, QString>;
std::map<ClaveRegistro, frmMsgBox::Seguimiento>& Registros() {
  static std::map<ClaveRegistro, frmMsgBox::Seguimiento> r;
  return r;
}
std::vector<frmMsgBox::DisenoFrame>& FramesRegistrados() {
  static std::vector<frmMsgBox::DisenoFrame> r;
  return r;
}
std::function<void(frmMsgBox::Maestro)>& AlElegirFaltante() {
  static std::function<void(frmMsgBox::Maestro)> f;
  return f;
}

const frmMsgBox::Seguimiento* Buscar(int frame, Respuesta r, const QString& quien) {
  auto& reg = Registros();
  if (!quien.isEmpty()) {
    auto it = reg.find({frame, int(r), quien});
    if (it != reg.end()) return &it->second;
  }
  auto it = reg.find({frame, int(r), QString()});
  return it == reg.end() ? nullptr : &it->second;
}

QString Mascara(Botones b) {
  switch (b) {
    case Botones::Ninguno:
      return QStringLiteral("0,0");
    case Botones::Uno:
      return QStringLiteral("1,0");
    case Botones::Dos:
      return QStringLiteral("1,1");
  }
  return QStringLiteral("1,0");
}

// A long run of blanks in a message stands for a line break (the texts were
// laid out that way for their box).
QString ConSaltos(const QString& t) {
  static const QRegularExpression kBlancos(QStringLiteral(" {3,}"));
  QString r = t;
  r.replace(kBlancos, QStringLiteral("\n"));
  return r;
}

// A frame's text of the catalogue: its language text, or its design text
// when the language has none.
QString TextoDeCatalogo(int n) {
  for (const frmMsgBox::DisenoFrame& d : kCatalogo)
    if (d.numero == n) {
      const QString t = Idioma.value(d.codigo);
      return t.isEmpty() ? d.texto : t;
    }
  return QString();
}

// The question with its amount in the sentence: "… saldo pendiente de 45.50.",
// then the question on its own line. The stored text ends its first part
// with ":"; a text without one takes the amount at its end.
QString ConImporte(const QString& texto, const QString& importe) {
  const int dos = texto.indexOf(QChar(':'));
  if (dos < 0) return ConSaltos(texto).trimmed() + QChar(' ') + importe;
  return texto.left(dos).trimmed() + QChar(' ') + importe + QStringLiteral(".\n") + texto.mid(dos + 1).trimmed();
}

// Whether a label's text fits its box: across for one line; down, and
// across each line, for a wrapped one.
bool Cabe(const QLabel* l) {
  if (!l->wordWrap()) return QFontMetrics(l->font()).horizontalAdvance(l->text()) <= plataforma::AnchoParaTexto(l);
  return l->heightForWidth(l->width()) <= l->height() && plataforma::LineaMasAncha(l) <= plataforma::AnchoParaTexto(l);
}

// A label's letters made smaller, half a point at a time from its own size
// (the one it had the first time) down to kLetraMinima, until its text fits
// its box.
void LetraQueCabe(QLabel* l) {
  if (!l->property(kLetraDiseno).isValid()) l->setProperty(kLetraDiseno, l->font().pointSizeF());
  const double mayor = l->property(kLetraDiseno).toDouble();
  QFont f = l->font();
  for (double p = mayor;; p -= 0.5) {
    f.setPointSizeF(p);
    l->setFont(f);
    if (Cabe(l) || p - 0.5 < kLetraMinima) return;
  }
}

void Colorear(QWidget* w, quint32 bgr) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, vb::ColorVB(bgr));
  w->setPalette(p);
}

void CargarImagen(QLabel* img, const QString& ruta) {
  if (!img) return;
  const QPixmap px(rutas::Nativa(CarpetaApp + ruta));
  if (px.isNull())
    img->clear();
  else
    img->setPixmap(px);
}

}  // namespace

frmMsgBox::frmMsgBox() : Forma(QStringLiteral("frmMsgBox")) {
  SetCaption(QStringLiteral("21"));
  SetTag(QStringLiteral("!197"));
  PermaneceCargada(true);
  FijarIconos(plataforma::ReglaIconos::Respuesta);
  // Its help icon shows the messages' page and never answers the question.
  FijarIconoAyuda(plataforma::ReglaIconos::Alternar);
  plataforma::FondoNegro(this);
}

const std::vector<frmMsgBox::DisenoFrame>& frmMsgBox::Catalogo() { return kCatalogo; }

void frmMsgBox::Cargar() {
  Move(0, 0, kAncho, kAlto);
  CrearTitulo(QStringLiteral("Mensaje"), 12);

  Image6 = new QLabel(this);
  Image6->setObjectName(QStringLiteral("Image6"));
  Image6->setScaledContents(true);
  Colocar(Image6, 45, 450, 2085, 2085);

  // Label1: one message label per frame, in frame order, leaving 10 (the
  // amount of frame 10) and 15 (the record name of frame 14) to the callers'
  // extra content.
  for (const DisenoFrame& d : kCatalogo) CrearFrame(d);
  for (const DisenoFrame& d : FramesRegistrados()) CrearFrame(d);

  QFrame* f10 = frames_.at(10);
  QLabel* importe = Label1.Agregar(10, new QLabel(f10));
  importe->setObjectName(QStringLiteral("Label1_10"));
  importe->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  plataforma::Negrita(importe, 13);
  Colorear(importe, kColorExtra);
  Colocar(importe, 1335, 1350, 1725, 315);
  // The amount is read in the question itself; the label keeps it for
  // whoever asks, out of sight.
  importe->hide();
  Colocar(textos_.at(10), 60, 60, kAnchoFrame - 120, 1230);

  QFrame* f14 = frames_.at(14);
  QLabel* registro = Label1.Agregar(15, new QLabel(f14));
  registro->setObjectName(QStringLiteral("Label1_15"));
  registro->setAlignment(Qt::AlignCenter);
  plataforma::Negrita(registro, 12);
  Colorear(registro, kColorExtra);
  Colocar(registro, 105, 765, 3765, 315);
  // A name too long even in small letters is read from its start.
  plataforma::RecortarAlFinal(registro);
  Colocar(textos_.at(14), 60, 150, kAnchoFrame - 120, 555);
  QLabel* seguro = Label1.Agregar(Label1.UBound() + 1, new QLabel(QStringLiteral("Esta seguro?"), f14));
  seguro->setProperty("Tag", QStringLiteral("!156"));
  seguro->setAlignment(Qt::AlignCenter);
  plataforma::Negrita(seguro, 12);
  Colocar(seguro, 105, 1200, 3765, 555);

  QFrame* f36 = frames_.at(36);
  List1 = new QListWidget(f36);
  List1->setObjectName(QStringLiteral("List1"));
  QFont lista = List1->font();
  lista.setPointSizeF(11.25);
  List1->setFont(lista);
  QPalette pl = List1->palette();
  pl.setColor(QPalette::Base, Qt::black);
  pl.setColor(QPalette::Text, Qt::red);
  List1->setPalette(pl);
  List1->setFrameShape(QFrame::NoFrame);
  List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  List1->setStyleSheet(kBarra);
  Colocar(List1, 1815, 765, 2355, 1110);
  Colocar(textos_.at(36), 60, 60, kAnchoFrame - 120, 650);
  connect(List1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    plataforma::Protegido("frmMsgBox / List1 / DblClick", [&] { ElegirFaltante(item ? item->text() : QString()); });
  });

  // Frame 37: what is missing, one line each, under its message.
  Faltantes = new QLabel(frames_.at(37));
  Faltantes->setObjectName(QStringLiteral("Faltantes"));
  Faltantes->setWordWrap(true);
  Faltantes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  plataforma::Negrita(Faltantes, 11);
  Colorear(Faltantes, kColorExtra);
  // Down to the frame's foot, and no further: a line below it would be cut.
  Colocar(Faltantes, 105, 765, kAnchoFrame - 210, 2025 - 765);
  Colocar(textos_.at(37), 60, 60, kAnchoFrame - 120, 650);

  Botonera::CrearBotonera(*this);
  Botonera::Conectar(
      *this,
      [] {
        Botonera::Diseno d;
        d.grandes = {{Idioma.value(41), 436, 121}, {Idioma.value(43), 436, 61}};
        d.chicos = {{QStringLiteral("Cmb1"), 192, 84, false}};
        return d;
      },
      [this](const QString& comando) { Responder(comando); });
  modInterface::AplicarInterfaz(*this, SFBotonera);
  for (auto& [n, l] : textos_) l->setText(ConSaltos(l->text()));
  PonerExclamacion();
  SFBotonera->raise();
}

void frmMsgBox::CrearFrame(const DisenoFrame& d) {
  if (d.exito)
    exitos_.insert(d.numero);
  else
    exitos_.erase(d.numero);
  if (frames_.count(d.numero)) {
    textos_.at(d.numero)->setProperty("Tag", QStringLiteral("!%1").arg(d.codigo));
    const QString t = Idioma.value(d.codigo);
    textos_.at(d.numero)->setText(ConSaltos(t.isEmpty() ? d.texto : t));
    botones_[d.numero] = d.botones;
    return;
  }
  auto* f = new QFrame(this);
  f->setObjectName(QStringLiteral("Frame%1").arg(d.numero));
  f->setFrameShape(QFrame::NoFrame);
  QPalette p = f->palette();
  p.setColor(QPalette::Window, Qt::black);
  f->setPalette(p);
  f->setAutoFillBackground(true);
  f->hide();
  frames_[d.numero] = f;
  botones_[d.numero] = d.botones;
  ColocarFrame(d.numero);

  int i = Label1.UBound() + 1;
  while (i == 10 || i == 15) ++i;
  auto* l = Label1.Agregar(i, new QLabel(d.texto, f));
  l->setObjectName(QStringLiteral("Label1_%1").arg(i));
  l->setProperty("Tag", QStringLiteral("!%1").arg(d.codigo));
  l->setAlignment(Qt::AlignCenter);
  l->setWordWrap(true);
  plataforma::Negrita(l, 12);
  Colorear(l, 0x80FF);
  Colocar(l, 60, 0, kAnchoFrame - 120, f->height() * vb::kTwipsPorPixel);
  textos_[d.numero] = l;
  // A frame added while the window is up shows its language text at once.
  const QString t = Idioma.value(d.codigo);
  if (!t.isEmpty()) l->setText(ConSaltos(t));
}

void frmMsgBox::ColocarFrame(int n) {
  const bool corrido = n == 3 || n == 45 || n == 46 || n == 47;
  const bool bajo = (n >= 4 && n <= 9) || n == 39;
  Colocar(frames_.at(n), corrido ? 2160 : 2145, kArribaFrame, kAnchoFrame, bajo ? 1665 : 2025);
}

QFrame* frmMsgBox::Frame(int n) const {
  auto it = frames_.find(n);
  return it == frames_.end() ? nullptr : it->second;
}

QLabel* frmMsgBox::TextoFrame(int n) const {
  auto it = textos_.find(n);
  return it == textos_.end() ? nullptr : it->second;
}

int frmMsgBox::FrameEnFrente() const { return enFrente_; }

frmMsgBox::Botones frmMsgBox::BotonesDe(int n) const {
  auto it = botones_.find(n);
  if (it == botones_.end()) throw std::invalid_argument("no existe el mensaje " + std::to_string(n));
  return it->second;
}

void frmMsgBox::PrepararFrame(int n, const QString& quien) { PrepararFrame(n, BotonesDe(n), quien); }

void frmMsgBox::PrepararFrame(int n, Botones b, const QString& quien) {
  QFrame* f = Frame(n);
  if (!f) throw std::invalid_argument("no existe el mensaje " + std::to_string(n));
  // Only the frame in front is seen: the others, of other heights, would
  // show below a shorter one.
  for (auto& [k, otro] : frames_)
    if (k != n) otro->hide();
  f->show();
  f->raise();
  enFrente_ = n;
  FrameAct = n;
  QuienPregunta = quien;
  if (exitos_.count(n))
    PonerVisto();
  else
    PonerExclamacion();
  // Each show fills the extra content again: nothing of an earlier show stays.
  if (n == 10) {
    Importe()->clear();
    TextoFrame(10)->setText(ConSaltos(TextoDeCatalogo(10)));
  }
  if (n == 14) Registro()->clear();
  if (n == 36) List1->clear();
  if (n == 37) Faltantes->clear();
  if (SFBotonera) {
    Botonera::CambiarMascaras(*SFBotonera, Mascara(b));
    SFBotonera->raise();
  }
  Encajar(TextoFrame(n));
}

frmMsgBox& frmMsgBox::Preparada(int n, const QString& quien) {
  frmMsgBox& m = plataforma::Ventana<frmMsgBox>();
  m.PrepararFrame(n, quien);
  return m;
}

void frmMsgBox::MostrarFrame(int n, const QString& quien) { PilaVentanas::MostrarForm(Preparada(n, quien)); }

void frmMsgBox::MostrarFrame(int n, Botones b, const QString& quien) {
  frmMsgBox& m = plataforma::Ventana<frmMsgBox>();
  m.PrepararFrame(n, b, quien);
  PilaVentanas::MostrarForm(m);
}

void frmMsgBox::MostrarSaldoPendiente(const QString& importe, const QString& quien) {
  frmMsgBox& m = Preparada(10, quien);
  m.Importe()->setText(importe);
  m.TextoFrame(10)->setText(ConImporte(TextoDeCatalogo(10), importe));
  m.Encajar(m.TextoFrame(10));
  PilaVentanas::MostrarForm(m);
}

void frmMsgBox::MostrarConfirmarBorrado(const QString& nombre, const QString& quien) {
  frmMsgBox& m = Preparada(14, quien);
  m.Registro()->setText(nombre);
  // One line: a name too long even in the smallest letters is shortened.
  LetraQueCabe(m.Registro());
  PilaVentanas::MostrarForm(m);
}

void frmMsgBox::MostrarDefinirDatos(const QStringList& faltan, const QString& quien) {
  frmMsgBox& m = Preparada(36, quien);
  m.List1->addItems(faltan);
  PilaVentanas::MostrarForm(m);
}

void frmMsgBox::MostrarDefinirAgenda(const QStringList& faltan, const QString& quien) {
  frmMsgBox& m = Preparada(37, quien);
  QStringList lineas;
  for (const QString& f : faltan) lineas << QStringLiteral("• ") + f;
  m.Faltantes->setText(lineas.join(QChar('\n')));
  m.Encajar(m.Faltantes);
  PilaVentanas::MostrarForm(m);
}

void frmMsgBox::MostrarConDetalle(const DisenoFrame& d, const QString& detalle, const QString& quien) {
  RegistrarFrame(d);
  frmMsgBox& m = Preparada(d.numero, quien);
  const QString t = Idioma.value(d.codigo);
  if (QLabel* l = m.TextoFrame(d.numero)) {
    l->setText(ConSaltos((t.isEmpty() ? d.texto : t).arg(detalle)));
    m.Encajar(l);
  }
  PilaVentanas::MostrarForm(m);
}

void frmMsgBox::Encajar(QLabel* l) {
  if (!l) return;
  // Back in its place first: a longer text shown before left it in its pane.
  QScrollArea*& panel = paneles_[l];
  if (panel && panel->widget() == l) {
    panel->takeWidget();
    l->setParent(panel->parentWidget());
    l->setGeometry(panel->geometry());
    l->show();
    panel->hide();
  }
  // A word longer than a line even in the smallest letters, beside the bar
  // of a pane (a folder path), is broken anywhere.
  if (l->wordWrap()) {
    QFont menor = l->font();
    menor.setPointSizeF(kLetraMinima);
    const QString partido = plataforma::PartirLargas(l->text(), menor, plataforma::AnchoParaTexto(l) - kAnchoBarra);
    if (partido != l->text()) l->setText(partido);
  }
  LetraQueCabe(l);
  if (Cabe(l)) return;
  if (!panel) {
    panel = new QScrollArea(l->parentWidget());
    panel->setObjectName(l->objectName() + QStringLiteral("_panel"));
    panel->setFrameShape(QFrame::NoFrame);
    panel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panel->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::Base, Qt::black);
    panel->setPalette(p);
    panel->verticalScrollBar()->setStyleSheet(kBarra);
    // Dragged by the finger anywhere on the text, as well as by its bar.
    QScroller::grabGesture(panel->viewport(), QScroller::LeftMouseButtonGesture);
  }
  panel->setGeometry(l->geometry());
  const int ancho = l->width() - kAnchoBarra;
  panel->setWidget(l);
  l->resize(ancho, std::max(panel->height(), l->heightForWidth(ancho)));
  l->show();
  panel->verticalScrollBar()->setValue(0);
  panel->show();
  panel->raise();
}

void frmMsgBox::LIPW(QLabel* imagen) {
  CargarImagen(imagen, QStringLiteral("\\fotos\\Sistema\\lipw") + CodLangActivo + QStringLiteral(".jpg"));
}

void frmMsgBox::PonerExclamacion() { CargarImagen(Image6, kExclamacion); }

void frmMsgBox::PonerVisto() {
  if (!Image6) return;
  // Drawn rather than read: the system's pictures hold only the warning sign.
  const int lado = 139;  // the picture's 2085 twips
  QImage img(lado, lado, QImage::Format_RGB32);
  img.fill(Qt::black);
  {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2E, 0x9E, 0x44));
    p.drawEllipse(QRectF(8, 8, lado - 16, lado - 16));
    p.setPen(QPen(Qt::white, 14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(38, 72), QPointF(60, 95));
    p.drawLine(QPointF(60, 95), QPointF(102, 48));
  }
  Image6->setPixmap(QPixmap::fromImage(img));
}

frmMsgBox::Secuencia frmMsgBox::Secuencias::De(Respuesta r) const {
  return r == Respuesta::Aceptar ? aceptar : r == Respuesta::Rechazar ? rechazar : otra;
}

frmMsgBox::Secuencia frmMsgBox::SecuenciaDe(int frame, Respuesta r, const QString& quien) {
  // A module's design of a number stands over the catalogue's, as its frame
  // does on screen.
  const DisenoFrame* d = nullptr;
  for (const DisenoFrame& x : FramesRegistrados())
    if (x.numero == frame) d = &x;
  for (const DisenoFrame& x : kCatalogo)
    if (!d && x.numero == frame) d = &x;
  if (!d) return Secuencia::SoloCerrar;
  for (const auto& [ventana, secuencia] : d->secuenciaPara)
    if (!quien.isEmpty() && ventana == quien) return secuencia.De(r);
  return d->secuencia.De(r);
}

void frmMsgBox::Registrar(int frame, Respuesta r, Seguimiento s, const QString& quien) {
  const Secuencia o = SecuenciaDe(frame, r, quien);
  const bool antes =
      o == Secuencia::ActuarYCerrar || o == Secuencia::ActuarCerrarActuar || o == Secuencia::ActuarSinCerrar;
  const bool despues = o == Secuencia::CerrarYActuar || o == Secuencia::ActuarCerrarActuar;
  if ((s.antes && !antes) || (s.despues && !despues))
    throw std::invalid_argument("la respuesta " + std::to_string(int(r)) + " del mensaje " + std::to_string(frame) +
                                " no actúa en ese lado del cierre");
  Registros()[{frame, int(r), quien}] = std::move(s);
}

void frmMsgBox::RegistrarFrame(const DisenoFrame& d) {
  auto& reg = FramesRegistrados();
  bool reemplazado = false;
  for (DisenoFrame& x : reg)
    if (x.numero == d.numero) {
      x = d;
      reemplazado = true;
    }
  if (!reemplazado) reg.push_back(d);
  if (plataforma::EstaCargada<frmMsgBox>()) plataforma::Ventana<frmMsgBox>().CrearFrame(d);
}

void frmMsgBox::RegistrarElegirFaltante(std::function<void(Maestro)> f) { AlElegirFaltante() = std::move(f); }

void frmMsgBox::OlvidarRegistros() {
  Registros().clear();
  FramesRegistrados().clear();
  AlElegirFaltante() = nullptr;
}

void frmMsgBox::Responder(const QString& comando) {
  const Respuesta r = comando == Orden::kAceptar    ? Respuesta::Aceptar
                      : comando == Orden::kCancelar ? Respuesta::Rechazar
                                                    : Respuesta::Otra;
  // Read before anything runs: an action may show another frame.
  const Secuencia secuencia = SecuenciaDe(FrameAct, r, QuienPregunta);
  const Seguimiento* s = Buscar(FrameAct, r, QuienPregunta);
  const Seguimiento copia = s ? *s : Seguimiento{};  // an action may register answers anew
  if (copia.antes) copia.antes();
  if (secuencia != Secuencia::ActuarSinCerrar || !copia.antes) PilaVentanas::CerrarForm(*this);
  if (copia.despues) copia.despues();
}

void frmMsgBox::ElegirFaltante(const QString& texto) {
  if (FrameAct != kFrameDefinirDatos) return;
  PilaVentanas::CerrarForm(*this);
  const int codigos[] = {449, 455, 459, 463};
  for (int i = 0; i < 4; ++i) {
    if (texto != Idioma.value(codigos[i])) continue;
    if (AlElegirFaltante()) AlElegirFaltante()(static_cast<Maestro>(i));
    return;
  }
}

void frmMsgBox::paintEvent(QPaintEvent* e) {
  Forma::paintEvent(e);
  // A thin edge sets the message apart from the frozen window behind it.
  QPainter p(this);
  p.setPen(QPen(vb::ColorVB(0x80FF), 2));
  p.drawRect(rect().adjusted(1, 1, -1, -1));
}
