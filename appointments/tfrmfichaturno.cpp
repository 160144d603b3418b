#include "appointments/tfrmfichaturno.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

#include "appointments/funccombo_turnos_pantalla.h"
#include "appointments/functablaturnos_ficha_pantalla.h"
#include "appointments/globales.h"
#include "core/cajastexto.h"
#include "core/fotos_pantalla.h"
#include "core/frmcalend.h"
#include "core/frmmsgbox.h"
#include "core/frmteclado.h"
#include "core/funccombo_pantalla.h"
#include "core/funcsql_pantalla.h"
#include "core/globales_pantalla.h"
#include "core/modinterface.h"
#include "core/pilaforms.h"
#include "platform/aplicacion.h"
#include "platform/controles.h"
#include "platform/fin.h"
#include "platform/recorte.h"
#include "platform/vb.h"
#include "platform/ventanas.h"

namespace {

using namespace FuncTablaTurnos;

constexpr double kAncho = 9705;  // twips
constexpr double kAlto = 6600;
constexpr quint32 kConFoco = plataforma::kCajaConFoco;
constexpr quint32 kSinFoco = plataforma::kCajaSinFoco;

// Boxes: index, left, top, width (all 285 twips tall). The employee's and
// the service's boxes take the salon's longest names whole ("Masaje
// descontracturante" in bold); the ids stand in a column to their right, the
// date and the time, which need little room, right of the line.
struct DisenoCaja {
  int i;
  double x, y, ancho;
};
constexpr DisenoCaja kCajasDiseno[] = {
    {kIdCliente, 2985, 600, 1335}, {kNumero, 5400, 3330, 855},     {kNombre, 2145, 1215, 2175},
    {kApellido, 2145, 1815, 2175}, {kTelefono, 2145, 2400, 2175},  {kEmpleado, 1575, 3930, 2760},
    {kServicio, 1575, 4530, 2760}, {kDuracion, 4920, 5130, 1335},  {kFecha, 7065, 3930, 1800},
    {kHora, 7065, 4995, 1800},     {kIdEmpleado, 5400, 3930, 855}, {kIdServicio, 5400, 4530, 855},
};

// Labels: index, language text, left, top, width, alignment.
struct DisenoEtiqueta {
  int i;
  int texto;
  const char* diseno;
  double x, y, ancho;
  bool derecha;
};
constexpr DisenoEtiqueta kEtiquetas[] = {
    {0, 287, "Cliente:", 300, 600, 1700, false},  {1, 288, "Servicio:", 150, 4530, 1365, true},
    {2, 289, "Duración", 2820, 5130, 2040, true}, {3, 290, "Profesional:", 150, 3930, 1365, true},
    {4, 291, "Nombre:", 300, 1215, 1755, true},   {5, 292, "Apellido:", 300, 1815, 1755, true},
    {6, 293, "Teléfono:", 300, 2400, 1755, true}, {7, 294, "Turno", 300, 3330, 1700, false},
    {8, 296, "ID:", 2385, 600, 540, true},        {9, 296, "ID:", 4845, 3330, 510, true},
    {10, 296, "ID:", 4845, 3930, 510, true},      {11, 296, "ID:", 4845, 4530, 510, true},
    {12, 297, "Fecha:", 7065, 3645, 1800, false}, {13, 298, "Hora:", 7065, 4710, 1800, false},
    {14, 299, "No Show", 4395, 600, 1200, false},
};

QFrame* Raya(QWidget* padre, quint32 bgr) {
  auto* f = new QFrame(padre);
  f->setFrameShape(QFrame::NoFrame);
  QPalette p = f->palette();
  p.setColor(QPalette::Window, vb::ColorVB(bgr));
  f->setPalette(p);
  f->setAutoFillBackground(true);
  return f;
}

}  // namespace

TfrmFichaTurno::TfrmFichaTurno() : Forma(QStringLiteral("TfrmFichaTurno")) {
  SetCaption(QStringLiteral("33"));
  SetTag(QStringLiteral("!543"));
  plataforma::FondoNegro(this);
}

void TfrmFichaTurno::Cargar() {
  Move(0, 0, kAncho, kAlto);
  CrearTitulo(QStringLiteral("Ficha de Turno"), 14.25);

  for (const DisenoEtiqueta& d : kEtiquetas) {
    QLabel* l = Label1.Agregar(d.i, new QLabel(QString::fromUtf8(d.diseno), this));
    l->setObjectName(QStringLiteral("Label1_%1").arg(d.i));
    l->setProperty("Tag", QStringLiteral("!%1").arg(d.texto));
    l->setAlignment((d.derecha ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    QFont f = l->font();
    f.setBold(true);
    // The two headings stand out over their parts.
    if (d.i == 0 || d.i == 7) f.setPointSizeF(11);
    l->setFont(f);
    Colocar(l, d.x, d.y, d.ancho, 285);
  }
  // The no-show caption: nothing ever fills it.
  Label1(14)->hide();

  for (const DisenoCaja& d : kCajasDiseno) {
    QLineEdit* t = Text1.Agregar(d.i, new QLineEdit(this));
    t->setObjectName(QStringLiteral("Text1_%1").arg(d.i));
    t->setFrame(false);
    plataforma::Negrita(t);
    t->installEventFilter(this);
    Colocar(t, d.x, d.y, d.ancho, 285);
    // A long name is read from its start, whole once the box is touched.
    plataforma::RecortarAlFinal(t);
    connect(t, &QLineEdit::textChanged, this,
            [this, i = d.i] { plataforma::Protegido("TfrmFichaTurno / Text1 / Change", [&] { Cambio(i); }); });
  }
  Text1(kNumero)->setEnabled(false);
  // The client's id is filled by the card (a walk-in's number) and the client
  // pickers only: the box takes no key, shows no caret and takes no focus
  // from a tap, so the keyboard types into a box that takes its keys.
  CajasTexto::SoloLectura(Text1(kIdCliente));
  CajasTexto::SoloDigitos(Text1(kTelefono));  // the phone: the digits pad

  Shape1 = Raya(this, 0x80FF);
  Shape1->setObjectName(QStringLiteral("Shape1"));
  Colocar(Shape1, 6945, 540, 2145, 2145);
  Image1 = new plataforma::CuadroImagen(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  QPalette pi = Image1->palette();
  pi.setColor(QPalette::Window, Qt::black);
  Image1->setPalette(pi);
  Image1->setAutoFillBackground(true);
  Colocar(Image1, 6975, 570, 2085, 2085);

  const double lineas[][4] = {{300, 2925, 9105, 45}, {6750, 3300, 45, 2220}, {300, 5610, 9105, 45}};
  for (int i = 0; i < 3; ++i) {
    QFrame* l = Line1.Agregar(i, Raya(this, 0x404040));
    l->setObjectName(QStringLiteral("Line1_%1").arg(i));
    Colocar(l, lineas[i][0], lineas[i][1], lineas[i][2], lineas[i][3]);
  }

  PilaVentanas::CrearFondo(*this);
  Botonera::CrearBotonera(*this);
  Botonera::Conectar(
      *this, [this] { return Diseno(); }, [this](const QString& c) { Accion(c); });
  modInterface::AplicarInterfaz(*this, SFBotonera);
  for (int i = 0; i < kCajas; ++i) plataforma::PintarFondo(Text1(i), kSinFoco);
  RegistrarMensajesFicha();
}

Botonera::Diseno TfrmFichaTurno::Diseno() const {
  Botonera::Diseno d;
  d.grandes = {{Idioma.value(105), 247, 383},
               {Idioma.value(104), 335, 383},
               {Idioma.value(43), 455, 383},
               {Idioma.value(41), 543, 383}};
  // Each picker's button 5 pixels right of its box.
  d.chicos = {{QStringLiteral("Cmb1"), 294, 262},
              {QStringLiteral("Cmb2"), 294, 302},
              {QStringLiteral("Cmb3"), 596, 262},
              {QStringLiteral("Cmb4"), 596, 333},
              {QStringLiteral("Cmb5"), 292, 80}};
  return d;
}

// ---------------------------------------------------------------- boxes

Cajas TfrmFichaTurno::LeerCajas() const {
  Cajas c;
  for (int i = 0; i < kCajas; ++i) c[i] = Text1(i)->text();
  return c;
}

void TfrmFichaTurno::Vaciar() {
  ++llenando_;
  for (int i = 0; i < kCajas; ++i) Text1(i)->clear();
  --llenando_;
  sinFicha_.clear();
  PonerFoto(QString());
}

void TfrmFichaTurno::PonerFoto(const QString& ruta) {
  QString r = ruta;
  Fotos::CargarFoto(Image1, r);
  const QPixmap foto = Image1->pixmap();
  if (foto.isNull() || Image1->size().isEmpty()) return;
  QPixmap lienzo(Image1->size());
  lienzo.fill(Qt::black);
  QPainter p(&lienzo);
  p.drawPixmap((lienzo.width() - foto.width()) / 2, (lienzo.height() - foto.height()) / 2, foto);
  p.end();
  Image1->setPixmap(lienzo);
}

void TfrmFichaTurno::PonerCajas(const Cajas& c) {
  ++llenando_;
  for (int i = 0; i < kCajas; ++i) Text1(i)->setText(c[i]);
  --llenando_;
  sinFicha_.clear();
}

bool TfrmFichaTurno::SinFichaNuevo() const { return !sinFicha_.isEmpty() && Text1(kIdCliente)->text() == sinFicha_; }

void TfrmFichaTurno::DarNumeroSinFicha() {
  sinFicha_ = QString::number(ProximoSinFicha());
  Text1(kIdCliente)->setText(sinFicha_);
}

void TfrmFichaTurno::SenalarCaja(int i) {
  QApplication::beep();
  if (!Text1.Existe(i)) return;
  Text1(i)->setFocus(Qt::OtherFocusReason);
  Text1(i)->selectAll();
}

// What is picked or typed is completed from the master tables: an employee
// box (while its id is empty) or id box finds the employee, a service box
// (while its id is empty) or id box finds the service. The writes run this
// again for the written boxes; once the id box is filled the name boxes do
// not look up again.
void TfrmFichaTurno::Cambio(int i) {
  QLineEdit* t = Text1(i);
  if (t->text().size() == 1) {
    const QString mayuscula = t->text().toUpper();
    if (mayuscula != t->text()) t->setText(mayuscula);
    t->setCursorPosition(static_cast<int>(t->text().size()));
  }
  if (llenando_ > 0 || t->text().isEmpty()) return;
  const QString texto = t->text();
  switch (i) {
    case kEmpleado:
      if (!Text1(kIdEmpleado)->text().isEmpty()) return;
      if (const auto e = EmpleadoPorNick(texto)) {
        Text1(kIdEmpleado)->setText(e->id);
        Text1(kEmpleado)->setText(e->nick);
      }
      return;
    case kIdEmpleado:
      if (const auto e = EmpleadoPorId(texto)) {
        Text1(kIdEmpleado)->setText(e->id);
        Text1(kEmpleado)->setText(e->nick);
      }
      return;
    case kServicio:
      if (!Text1(kIdServicio)->text().isEmpty()) return;
      [[fallthrough]];
    case kIdServicio: {
      const auto s = i == kServicio ? ServicioPorDescripcion(texto) : ServicioPorId(texto);
      if (!s) return;
      Text1(kIdServicio)->setText(s->id);
      Text1(kServicio)->setText(s->descripcion);
      Text1(kDuracion)->setText(s->duracion);
      return;
    }
    default:
      return;
  }
}

bool TfrmFichaTurno::eventFilter(QObject* o, QEvent* e) {
  auto* t = qobject_cast<QLineEdit*>(o);
  if (!t) return Forma::eventFilter(o, e);
  const int i = Text1.IndiceDe(t, kCajas);
  if (i < 0) return Forma::eventFilter(o, e);
  switch (e->type()) {
    case QEvent::KeyPress: {
      bool comer = false;
      plataforma::Protegido("TfrmFichaTurno / Text1 / KeyPress", [&] { comer = Tecla(i, static_cast<QKeyEvent*>(e)); });
      return comer;
    }
    case QEvent::FocusIn:
      plataforma::PintarFondo(t, kConFoco);
      // After the click that brought the focus has placed the caret.
      CajasTexto::SeleccionarAlEntrar(t);
      break;
    case QEvent::FocusOut:
      RecordarFoco(t);
      FuncSql::QuitarApostrofo(t);
      plataforma::PintarFondo(t, kSinFoco);
      if (i == kIdCliente && t->text().isEmpty() && isVisible())
        plataforma::Protegido("TfrmFichaTurno / Text1 / LostFocus", [&] { DarNumeroSinFicha(); });
      break;
    default:
      break;
  }
  return Forma::eventFilter(o, e);
}

// True when the key is dropped.
bool TfrmFichaTurno::Tecla(int i, QKeyEvent* k) {
  if (k->key() == Qt::Key_Delete) return true;
  if (!plataforma::EsTeclaDeCaracter(k)) return false;
  switch (i) {
    case kIdCliente:
    case kNumero:
      return true;
    case kNombre:
      // A card opened from an empty cell starts with the last client: the
      // first key typed over the first name starts a new one.
      if (NuevoDesdeTabla == 1) {
        Text1(kIdCliente)->clear();
        DarNumeroSinFicha();
        Text1(kApellido)->clear();
        Text1(kTelefono)->clear();
        NuevoDesdeTabla = 0;
      }
      return false;
    case kEmpleado:
    case kIdEmpleado:
      Comando(Orden::kElegirProfesional);
      return true;
    case kServicio:
    case kIdServicio:
      Comando(Orden::kElegirServicio);
      return true;
    case kFecha:
      Comando(Orden::kElegirFecha);
      return true;
    case kHora:
      Comando(Orden::kElegirHora);
      return true;
    default:
      return false;
  }
}

// A command from a key: the toolbar's own handling, busy flag included.
void TfrmFichaTurno::Comando(const QString& comando) {
  Botonera::Atender(
      *this, comando, [this] { return Diseno(); }, [this](const QString& c) { Accion(c); });
}

// ---------------------------------------------------------------- commands

void TfrmFichaTurno::Accion(const QString& c) {
  if (c == Orden::kElegirProfesional) {
    TextoAnterior = Text1(kEmpleado)->text();
    const QString servicio = Text1(kIdServicio)->text().trimmed();
    Text1(kIdEmpleado)->clear();
    Text1(kEmpleado)->clear();
    CtrlDestino = Text1(kEmpleado);
    FuncCombo::ElegirProfesional(servicio);
  } else if (c == Orden::kElegirServicio) {
    TextoAnterior = Text1(kServicio)->text();
    const QString empleado = Text1(kIdEmpleado)->text().trimmed();
    Text1(kIdServicio)->clear();
    Text1(kServicio)->clear();
    CtrlDestino = Text1(kServicio);
    FuncCombo::ElegirServicioEmp(empleado);
  } else if (c == Orden::kElegirFecha) {
    TextoAnterior = Text1(kFecha)->text();
    CtrlDestino = Text1(kFecha);
    PilaVentanas::MostrarForm(plataforma::Ventana<frmCalend>());
  } else if (c == Orden::kElegirHora) {
    TextoAnterior = Text1(kHora)->text();
    Text1(kHora)->clear();
    CtrlDestino = Text1(kHora);
    if (Text1(kDuracion)->text().isEmpty()) Text1(kDuracion)->setText(QStringLiteral("00:05:00"));
    FuncCombo::ElegirHoraAgenda();
  } else if (c == Orden::kListaClientes) {
    ListaClientes();
  } else if (c == Orden::kFichaCliente) {
    AbrirCliente();
  } else if (c == Orden::kCancelar) {
    // The grid's day is drawn again (a dragged card goes back to its place).
    ListaTurnosAlDia = 0;
    PilaVentanas::CerrarForm(*this);
    DobleClicTarjeta = 0;
    CliDesdeFichaTurno = 0;
    NuevoDesdeTabla = 0;
  } else if (c == Orden::kAceptar) {
    Guardar();
  }
}

void TfrmFichaTurno::Guardar() {
  const int mala = CajaInvalida(LeerCajas());
  if (mala >= 0) {
    SenalarCaja(mala);
    return;
  }
  // The next new card starts with this client.
  NombreCliTurno = Text1(kNombre)->text();
  ApellidoCliTurno = Text1(kApellido)->text();
  TelCliTurno = Text1(kTelefono)->text();
  FuncTablaTurnos::GuardarTurno(FichaEdicion, 0);
  DobleClicTarjeta = 0;
  CliDesdeFichaTurno = 0;
  NuevoDesdeTabla = 0;
}

void TfrmFichaTurno::AbrirCliente() {
  // "a" is no client's id: an empty box asks to register the client.
  const QString id = Text1(kIdCliente)->text().isEmpty() ? QStringLiteral("a") : Text1(kIdCliente)->text();
  CliDesdeFichaTurno = 1;
  if (!ClienteRegistrado(id)) {
    RegistrarMensajesFicha();
    frmMsgBox::MostrarFrame(kFrameClienteNoRegistrado, kQuienFicha);
    return;
  }
  if (Ganchos().abrirFichaCliente) Ganchos().abrirFichaCliente(id, false);
}

void TfrmFichaTurno::ListaClientes() {
  if (!Ganchos().abrirListaClientes) return;
  Ganchos().abrirListaClientes(Text1(kNombre)->text(), Text1(kApellido)->text(), Text1(kTelefono)->text(),
                               Text1(kIdCliente), Text1(kNombre), Text1(kApellido), Text1(kTelefono));
}
