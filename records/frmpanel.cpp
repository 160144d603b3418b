#include "records/frmpanel.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeView>
#include <algorithm>

#include "core/avisotecleo_pantalla.h"
#include "core/cajastexto.h"
#include "core/clave.h"
#include "core/frmcerrando.h"
#include "core/frmmsgbox.h"
#include "core/frmteclado.h"
#include "core/funccarga.h"
#include "core/funccombo_pantalla.h"
#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "core/modinterface.h"
#include "core/mudanza.h"
#include "core/pilaforms.h"
#include "platform/aplicacion.h"
#include "platform/controles.h"
#include "platform/errores.h"
#include "platform/fin.h"
#include "platform/rutas.h"
#include "platform/vb.h"
#include "platform/ventanas.h"
#include "records/categorias.h"
#include "records/frmlists.h"
#include "records/globales.h"
#include "records/panel.h"

namespace {

// The kind of each entry of the folder chooser, in the words of the toolkit's
// own dialog texts, so that it speaks the desk's language with the rest of
// the dialog ("Carpeta", "Archivo mdb"); the system's file-type list would
// name them in English whatever the language.
class TiposDeArchivo : public QFileIconProvider {
 public:
  QString type(const QFileInfo& info) const override {
    if (info.isDir()) return QCoreApplication::translate("QFileDialog", "Folder");
    const QString extension = info.suffix();
    return extension.isEmpty() ? QCoreApplication::translate("QFileDialog", "File")
                               : QCoreApplication::translate("QFileDialog", "%1 File").arg(extension);
  }
};

// The chooser's column of dates in the program's own form, as the rest of the
// program writes them in either language ("14/12/2024 09:30:00"): the
// toolkit writes them in the desktop's locale, which the program's language
// does not set ("14 Dec"). The order by date stays the file system's.
class FechasDelPrograma : public QIdentityProxyModel {
 public:
  static constexpr int kColumnaFecha = 3;
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& i, int rol) const override {
    const auto* archivos = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (rol != Qt::DisplayRole || i.column() != kColumnaFecha || !archivos) return QIdentityProxyModel::data(i, rol);
    const QDateTime t = archivos->lastModified(mapToSource(i));
    return vb::TextoFechaHora(t.date(), t.time());
  }
};

// The chooser's rows tall enough for a finger: more than the wheel picker's
// tallest row.
class FilasAlDedo : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  static constexpr int kAlto = 32;  // pixels
  QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override {
    QSize s = QStyledItemDelegate::sizeHint(o, i);
    s.setHeight(std::max(s.height(), kAlto));
    return s;
  }
};

// The chooser laid out for a finger on the program's screen: every column
// whole (the name takes what the others leave), rows and buttons as large as
// the program's own (its big buttons are 80 x 40), and a size that holds it
// all on the smallest screen the program runs on.
void ParaElDedo(QFileDialog& d) {
  constexpr int kAnchoDialogo = 940, kAltoDialogo = 640, kLado = 160;  // pixels
  constexpr int kBoton = 40, kAnchoBoton = 80, kCaja = 32;
  for (QAbstractItemView* v : d.findChildren<QAbstractItemView*>()) {
    if (qobject_cast<QHeaderView*>(v)) continue;
    // The sidebar keeps its own delegate (how it greys a missing place): its
    // icons make its rows as tall.
    if (v->objectName() == QLatin1String("sidebar")) {
      v->setIconSize(QSize(kCaja - 2, kCaja - 2));
      continue;
    }
    v->setItemDelegate(new FilasAlDedo(v));
  }
  if (auto* arbol = d.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    QHeaderView* h = arbol->header();
    h->setStretchLastSection(false);
    h->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < h->count(); ++c) h->setSectionResizeMode(c, QHeaderView::ResizeToContents);
  }
  for (QAbstractButton* b : d.findChildren<QAbstractButton*>()) {
    const bool conTexto = qobject_cast<QPushButton*>(b) != nullptr;
    b->setMinimumSize(conTexto ? kAnchoBoton : kBoton, kBoton);
    if (!conTexto) b->setIconSize(QSize(kBoton - 16, kBoton - 16));
  }
  for (QComboBox* c : d.findChildren<QComboBox*>()) c->setMinimumHeight(kCaja);
  for (QLineEdit* e : d.findChildren<QLineEdit*>()) e->setMinimumHeight(kCaja);
  if (auto* s = d.findChild<QSplitter*>(QStringLiteral("splitter"))) s->setSizes({kLado, kAnchoDialogo - kLado});
  d.resize(kAnchoDialogo, kAltoDialogo);
}

constexpr double kAncho = 7800;  // twips
constexpr double kAlto = 5805;
const QString kQuien = QStringLiteral("frmPanel");
// The administrator's password is typed whole at the login, whose box takes
// this many characters: the panel takes as many, so what it stores can be typed
// there.
constexpr int kLargoClave = 40;
// "«Contraseña Admin» solo puede tener letras sin acento..."
constexpr int kTextoClaveNoTecleable = 3142;

// The boxes: index, caption's label, text and design text, top, width.
struct DisenoCaja {
  int i;
  int etiqueta;
  int texto;
  const char* diseno;
  double y, ancho;
};
constexpr DisenoCaja kCajas[] = {
    {6, 9, 648, "Ruta de la base de datos:", 990, 2190},   {0, 1, 530, "Idioma de la interfaz:", 1477, 2190},
    {1, 2, 531, "Horario Inicial de Agenda:", 1964, 2190}, {2, 3, 532, "Horario Final de Agenda:", 2451, 2190},
    {3, 4, 533, "Intervalo de Agenda: ", 2938, 1110},      {7, 0, 661, "IVA:", 3420, 2190},
    {4, 7, 547, "Contraseña Admin:", 3912, 2190},          {5, 8, 548, "Reingrese Contraseña:", 4400, 2190},
};

// The boxes whose keys open their picker instead, and the small button each
// stands for.
QString PickerDe(int caja) {
  switch (caja) {
    case 0:
      return frmPanel::Orden::kIdioma;
    case 1:
      return frmPanel::Orden::kHorarioInicial;
    case 2:
      return frmPanel::Orden::kHorarioFinal;
    case 6:
      return frmPanel::Orden::kCarpeta;
    default:
      return QString();
  }
}

}  // namespace

frmPanel::frmPanel() : Forma(QStringLiteral("frmPanel")) {
  SetCaption(QStringLiteral("41"));
  SetTag(QStringLiteral("!529"));
  plataforma::FondoNegro(this);
}

void frmPanel::RegistrarMensajes() {
  frmMsgBox::RegistrarFrame({kFrameCarpetaInvalida, QStringLiteral("MsgCarpetaDatosInvalida"), 2000,
                             QStringLiteral("La carpeta elegida para los datos tiene caracteres que no se pueden "
                                            "guardar. Elija una carpeta cuyo nombre no los tenga."),
                             frmMsgBox::Botones::Uno});
}

void frmPanel::Cargar() {
  Move(0, 0, kAncho, kAlto);
  CrearTitulo(QStringLiteral("Panel de Configuración"), 14.25);

  for (const DisenoCaja& d : kCajas) {
    QLabel* l = Label1.Agregar(d.etiqueta, new QLabel(QString::fromUtf8(d.diseno), this));
    l->setObjectName(QStringLiteral("Label1_%1").arg(d.etiqueta));
    l->setProperty("Tag", QStringLiteral("!%1").arg(d.texto));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Colocar(l, 30, d.y, 2475, 285);
    QLineEdit* t = Text1.Agregar(d.i, new QLineEdit(this));
    t->setObjectName(QStringLiteral("Text1_%1").arg(d.i));
    t->setFrame(false);
    plataforma::Negrita(t);
    t->installEventFilter(this);
    Colocar(t, 2565, d.y, d.ancho, 285);
  }
  QLabel* minutos = Label1.Agregar(5, new QLabel(QStringLiteral("Minutos."), this));
  minutos->setProperty("Tag", QStringLiteral("!534"));
  Colocar(minutos, 3765, 2938, 990, 285);
  QLabel* categorias = Label1.Agregar(6, new QLabel(QStringLiteral("Categorias:"), this));
  categorias->setProperty("Tag", QStringLiteral("!564"));
  categorias->setAlignment(Qt::AlignCenter);
  Colocar(categorias, 5535, 1745, 2160, 285);
  for (int i : {3, 7}) CajasTexto::Numerica(Text1(i));  // the interval's minutes, the tax
  for (int i : {4, 5}) {
    Text1(i)->setMaxLength(kLargoClave);
    Text1(i)->setEchoMode(QLineEdit::Password);
  }

  PilaVentanas::CrearFondo(*this);
  Botonera::CrearBotonera(*this);
  Botonera::Conectar(
      *this, [this] { return Diseno(); }, [this](const QString& c) { Accion(c); });
  modInterface::AplicarInterfaz(*this, SFBotonera);
  for (const DisenoCaja& d : kCajas) plataforma::PintarFondo(Text1(d.i), plataforma::kCajaSinFoco);
  RegistrarMensajes();
}

Botonera::Diseno frmPanel::Diseno() const {
  Botonera::Diseno d;
  d.grandes = {{Idioma.value(43), 87, 323},   {Idioma.value(41), 195, 323, conGuardar_},
               {Idioma.value(36), 401, 140},  {Idioma.value(35), 401, 200},
               {Idioma.value(463), 401, 260}, {Idioma.value(656), 401, 323, bool(registros::RepararDatos)}};
  d.chicos = {{QStringLiteral("Cmb1"), 323, 97},
              {QStringLiteral("Cmb2"), 323, 130},
              {QStringLiteral("Cmb3"), 323, 162},
              {QStringLiteral("Cmb4"), 323, 64}};
  return d;
}

// ---------------------------------------------------------------- opening

frmPanel* frmPanel::CargarData() {
  const Panel::Valores v = Panel::Leer();
  frmPanel& p = plataforma::Ventana<frmPanel>();
  p.Text1(0)->setText(v.idioma);
  p.Text1(1)->setText(v.inicio);
  p.Text1(2)->setText(v.fin);
  p.Text1(3)->setText(v.intervalo);
  // The password is never shown: two empty boxes keep it.
  p.Text1(4)->clear();
  p.Text1(5)->clear();
  p.PonerCarpeta(v.carpeta);
  p.Text1(7)->setText(v.impuesto);
  p.abiertos_ = v;
  // It opens without its save button (also when the toolbar asks for its
  // layout later); its small buttons show from the start.
  p.conGuardar_ = false;
  PanelHuboCambios = 0;
  if (p.SFBotonera) Botonera::CambiarMascaras(*p.SFBotonera, p.Mascara(), kMascaraChicos);
  return &p;
}

void frmPanel::CategoriasGuardadas() {
  PanelHuboCambios = 1;
  if (plataforma::EstaCargada<frmPanel>()) plataforma::Ventana<frmPanel>().MostrarGuardar();
}

QString frmPanel::Mascara() const {
  QStringList m;
  for (const Botonera::BotonGrande& b : Diseno().grandes) m << (b.activo ? QStringLiteral("1") : QStringLiteral("0"));
  return m.join(QChar(','));
}

void frmPanel::MostrarGuardar() {
  conGuardar_ = true;
  if (SFBotonera) Botonera::CambiarMascaras(*SFBotonera, Mascara(), kMascaraChicos);
}

void frmPanel::PonerCarpeta(const QString& carpeta) {
  carpeta_ = carpeta;
  MostrarCarpeta();
}

void frmPanel::MostrarCarpeta() {
  // Shown as the system writes paths; a path longer than the box loses its
  // middle, so the start and the folder's own name stay readable.
  QLineEdit* t = Text1(6);
  const QString nativa = QDir::toNativeSeparators(rutas::Nativa(carpeta_));
  const int ancho = t->contentsRect().width() - 2 * t->textMargins().left() - 6;
  t->setText(QFontMetrics(t->font()).elidedText(nativa, Qt::ElideMiddle, std::max(ancho, 20)));
  t->setToolTip(nativa);
  t->setCursorPosition(0);
}

std::optional<qint64> frmPanel::LeerNumero(QLineEdit* caja, const Tecleo::Regla& regla, int etiqueta) {
  return AvisoTecleo::LeerCajaYVolver(caja, regla, AvisoTecleo::NombreDeRotulo(Label1(etiqueta)->text()), kQuien);
}

bool frmPanel::ClaveTecleable() {
  // The administrator types the password at the login on its keypad: one it
  // cannot type would leave a desk with only the screen locked out.
  if (Clave::SeTecleaEnIngreso(Text1(4)->text())) return true;
  AvisoTecleo::RechazarYVolver(Text1(4),
                               TextoIdioma(kTextoClaveNoTecleable,
                                           "«%1» solo puede tener letras sin acento, la ñ y cifras: las que el "
                                           "teclado de la pantalla de ingreso escribe.")
                                   .arg(AvisoTecleo::NombreDeRotulo(Label1(7)->text())),
                               kQuien);
  return false;
}

// ---------------------------------------------------------------- commands

void frmPanel::Comando(const QString& comando) {
  Botonera::Atender(
      *this, comando, [this] { return Diseno(); }, [this](const QString& c) { Accion(c); });
}

void frmPanel::Accion(const QString& c) {
  if (c == Orden::kIdioma || c == Orden::kHorarioInicial || c == Orden::kHorarioFinal || c == Orden::kCarpeta) {
    MostrarGuardar();
    if (c == Orden::kCarpeta) return AbrirCarpeta();
    const int caja = c == Orden::kIdioma ? 0 : c == Orden::kHorarioInicial ? 1 : 2;
    TextoAnterior = Text1(caja)->text();
    CtrlDestino = Text1(caja);
    Text1(caja)->clear();
    if (caja == 0)
      FuncCombo::ElegirIdioma(QStringLiteral("tblLangs"));
    else
      FuncCombo::ElegirHoraDia();
    return;
  }
  if (c == Orden::kCancelar) {
    // The category lists are saved by their own window; the panel's boxes
    // are only saved by Aceptar.
    PanelHuboCambios = 0;
    PilaVentanas::CerrarForm(*this);
  } else if (c == Orden::kAceptar) {
    Guardar();
  } else if (c == Orden::kServicios) {
    frmLists::Abrir(Categorias::Clase::Servicios);
  } else if (c == Orden::kProductos) {
    frmLists::Abrir(Categorias::Clase::Productos);
  } else if (c == Orden::kEmpleados) {
    frmLists::Abrir(Categorias::Clase::Empleados);
  } else if (c == Orden::kRepararDatos) {
    if (registros::RepararDatos) registros::RepararDatos();
  }
}

void frmPanel::AbrirCarpeta() {
  TextoAnterior = carpeta_;
  CtrlDestino = Text1(6);
  Text1(6)->clear();
  auto* d = new QFileDialog(this);
  d->setAttribute(Qt::WA_DeleteOnClose);
  d->setOption(QFileDialog::DontUseNativeDialog);
  d->setProxyModel(new FechasDelPrograma(d));
  d->setAcceptMode(QFileDialog::AcceptSave);
  d->setOption(QFileDialog::DontConfirmOverwrite);
  static TiposDeArchivo tipos;
  d->setIconProvider(&tipos);
  d->setDirectory(rutas::Nativa(TextoAnterior));
  d->selectFile(QStringLiteral("data.mdb"));
  ParaElDedo(*d);
  CommonDialog1 = d;
  // The dialog does not hold the program: its answer arrives later.
  // Once the dialog is gone the screen takes the keys again: without it the
  // boxes of the panel would get no focus until the desk touched the screen.
  connect(d, &QFileDialog::fileSelected, this, [this](const QString& f) {
    plataforma::Protegido("frmPanel / CommonDialog1", [&] { CarpetaElegida(f); });
    window()->activateWindow();
  });
  connect(d, &QFileDialog::rejected, this, [this] {
    plataforma::Protegido("frmPanel / CommonDialog1", [&] { CarpetaElegida(QString()); });
    window()->activateWindow();
  });
  d->open();
}

void frmPanel::CarpetaElegida(const QString& archivo) {
  if (archivo.isEmpty()) {
    MostrarCarpeta();
    return;
  }
  // The folder of the chosen file, in the program's path form, with its
  // final separator.
  const QString ruta = rutas::DePrograma(archivo);
  const int barra = ruta.lastIndexOf(QChar('\\'));
  PonerCarpeta(barra < 0 ? QString() : ruta.left(barra + 1));
}

void frmPanel::Guardar() {
  // The interval still being typed is snapped as on leaving its box.
  if (Text1(3)->hasFocus()) Text1(3)->setText(Panel::AjustarIntervalo(Text1(3)->text()));
  // A number the box does not take is named, with the focus on its box,
  // before anything is saved.
  if (!LeerNumero(Text1(3), Panel::ReglaIntervalo(), 4)) return;
  if (!LeerNumero(Text1(7), Panel::ReglaImpuesto(), 0)) return;
  if (!ClaveTecleable()) return;
  // A folder that cannot be written as the data folder is refused before
  // anything is saved; the same folder by another name is no move.
  const QString carpeta = carpeta_;
  const bool mover = !carpeta.isEmpty() && !Panel::MismaCarpeta(carpeta, FuncCarga::LeerCarpetaDatos());
  if (mover && !Mudanza::CarpetaDatosValida(carpeta)) {
    RegistrarMensajes();
    frmMsgBox::MostrarFrame(kFrameCarpetaInvalida, kQuien);
    return;
  }
  Panel::Valores v;
  v.idioma = Text1(0)->text();
  v.inicio = Text1(1)->text();
  v.fin = Text1(2)->text();
  v.intervalo = Text1(3)->text();
  v.impuesto = Text1(7)->text();
  Panel::Resultado r;
  try {
    r = Panel::Guardar(v, Text1(4)->text(), Text1(5)->text());
  } catch (const plataforma::ErrorFatal&) {
    throw;
  } catch (const std::exception& e) {
    plataforma::RegistrarError("frmPanel / Guardar", e.what());
    frmMsgBox::MostrarFrame(kFrameErrorSoporte, kQuien);
    return;
  }
  if (mover) plataforma::Ventana<frmCerrando>().CambioPathBD = carpeta;
  if (r == Panel::Resultado::ClavesDistintas) {
    frmMsgBox::MostrarFrame(kFrameErrorContrasena, frmMsgBox::Botones::Uno, kQuien);
    return;
  }
  // Only what the program reads as it starts, or the folder the shutdown
  // moves, waits for a restart; the password is already in force.
  const bool reiniciar = mover || Panel::EsperaReinicio(abiertos_, Panel::Leer());
  PilaVentanas::CerrarForm(*this);
  if (!reiniciar) return;
  plataforma::EjecutarEventosPendientes();
  frmMsgBox::MostrarFrame(kFrameReiniciar, frmMsgBox::Botones::Uno, kQuien);
}

// ---------------------------------------------------------------- boxes

bool frmPanel::eventFilter(QObject* o, QEvent* e) {
  auto* t = qobject_cast<QLineEdit*>(o);
  const int i = Text1.IndiceDe(t, 8);
  if (i < 0) return Forma::eventFilter(o, e);
  switch (e->type()) {
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(e);
      if (k->key() == Qt::Key_Delete) return true;
      const bool caracter = plataforma::EsTeclaDeCaracter(k) || k->key() == Qt::Key_Backspace;
      if (!caracter && k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) break;
      MostrarGuardar();
      if (const QString picker = PickerDe(i); !picker.isEmpty()) {
        plataforma::Protegido("frmPanel / Text1 / KeyPress", [&] { Comando(picker); });
        return true;
      }
      if (i == 7) {
        int codigo = k->key() == Qt::Key_Backspace                               ? 8
                     : (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) ? 13
                     : k->text().isEmpty()                                       ? 0
                                                                                 : k->text().at(0).unicode();
        // The desk writes the decimal mark as a comma too.
        if (codigo != ',' && CajasTexto::FiltrarNumerico(codigo) == 0) return true;
      }
      break;
    }
    case QEvent::FocusIn:
      plataforma::PintarFondo(t, plataforma::kCajaConFoco);
      break;
    case QEvent::FocusOut:
      RecordarFoco(t);
      plataforma::PintarFondo(t, plataforma::kCajaSinFoco);
      if (i == 3) t->setText(Panel::AjustarIntervalo(t->text()));
      break;
    default:
      break;
  }
  return Forma::eventFilter(o, e);
}
