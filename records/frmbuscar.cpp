/*
 * Advanced search window. Its load builds a hidden title label, three captions, a large white
 * counter, and two boxes (criterion and key) watched by this window's event filter. The criterion
 * is filled only by the picker, because typing in its box opens the picker instead. Search counts
 * the table, runs BusquedaAvanzada::Buscar, and animates the counter down to the number of hits.
 * Accept loads the hits' index table, or shows a "no records" frame when the counter reads "0";
 * back reloads the whole table.
 */
#include "records/frmbuscar.h"

#include <QKeyEvent>

#include "core/cajastexto.h"
#include "core/frmmsgbox.h"
#include "core/frmteclado.h"
#include "core/funccombo_pantalla.h"
#include "core/funcsql_pantalla.h"
#include "core/globales_pantalla.h"
#include "core/modinterface.h"
#include "core/pilaforms.h"
#include "platform/aplicacion.h"
#include "platform/controles.h"
#include "platform/errores.h"
#include "platform/fin.h"
#include "platform/vb.h"
#include "platform/ventanas.h"
#include "records/buscar.h"
#include "records/funcsql_edicion_pantalla.h"

namespace {

// The window's size in twips.
constexpr double kAncho = 8415;  // twips
constexpr double kAlto = 4260;
// The name that the message frames shown here answer to.
const QString kQuien = QStringLiteral("frmBuscar");

}  // namespace

frmBuscar::frmBuscar() : Forma(QStringLiteral("frmBuscar")) {
  SetCaption(QStringLiteral("3"));
  SetTag(QStringLiteral("!163"));
  plataforma::FondoNegro(this);
}

void frmBuscar::Cargar() {
  Move(0, 0, kAncho, kAlto);
  CrearTitulo(QStringLiteral("Sistema de Busqueda Avanzada"), 14.25);

  const struct {
    int i, texto;
    const char* diseno;
    double x, y, ancho;
  } etiquetas[] = {{1, 164, "Seleccione el criterio de su busqueda", 150, 720, 4500},
                   {4, 167, "Clave a buscar", 150, 2055, 4500},
                   {2, 165, "Registros Encontrados:", 600, 3195, 2400}};
  // The array's first label holds the title's text and is never shown; the
  // labels are put into the language, and coloured, from it on, so without
  // it the others stayed in the design's words, black on the black window.
  QLabel* oculta = Label1.Agregar(0, new QLabel(QStringLiteral("Sistema de Busqueda Avanzada"), this));
  // Its tag carries the window title's language text.
  oculta->setProperty("Tag", QStringLiteral("!163"));
  oculta->hide();
  for (const auto& e : etiquetas) {
    QLabel* l = Label1.Agregar(e.i, new QLabel(QString::fromUtf8(e.diseno), this));
    l->setProperty("Tag", QStringLiteral("!%1").arg(e.texto));
    plataforma::Negrita(l);
    Colocar(l, e.x, e.y, e.ancho, 330);
  }
  // Label1(3) is the counter. It is outside the caption loop so it keeps its large white font
  // instead of the captions' bold style.
  QLabel* cuenta = Label1.Agregar(3, new QLabel(QStringLiteral("0"), this));
  cuenta->setObjectName(QStringLiteral("Label1_3"));
  QFont f(QStringLiteral("Tahoma"));
  f.setPixelSize(24);
  f.setBold(true);
  cuenta->setFont(f);
  QPalette pc = cuenta->palette();
  pc.setColor(QPalette::WindowText, Qt::white);
  cuenta->setPalette(pc);
  Colocar(cuenta, 3045, 3105, 1695, 495);

  const double alto[] = {375, 405};
  const double y[] = {1080, 2400};
  for (int i = 0; i < 2; ++i) {
    QLineEdit* t = Text1.Agregar(i, new QLineEdit(this));
    t->setObjectName(QStringLiteral("Text1_%1").arg(i));
    t->setFrame(false);
    plataforma::Negrita(t, 11);
    // Both boxes report their keys and focus changes to eventFilter.
    t->installEventFilter(this);
    Colocar(t, 150, y[i], 2625, alto[i]);
  }

  PilaVentanas::CrearFondo(*this);
  Botonera::CrearBotonera(*this);
  Botonera::Conectar(
      *this, [this] { return Diseno(); }, [this](const QString& c) { Accion(c); });
  modInterface::AplicarInterfaz(*this, SFBotonera);
  // Both boxes start painted as unfocused.
  for (int i = 0; i < 2; ++i) plataforma::PintarFondo(Text1(i), plataforma::kCajaSinFoco);
}

Botonera::Diseno frmBuscar::Diseno() const {
  Botonera::Diseno d;
  // The second big button is built disabled, and Orden names no command for it.
  d.grandes = {{Idioma.value(63), 429, 40},
               {Idioma.value(64), 429, 100, false},
               {Idioma.value(65), 429, 160},
               {Idioma.value(67), 429, 220}};
  d.chicos = {{QStringLiteral("Cmb1"), 192, 72}};
  return d;
}

// The boxes are emptied and the counter set to "0" before the window shows; the key box takes the
// focus afterwards.
void frmBuscar::Abrir() {
  frmBuscar& b = plataforma::Ventana<frmBuscar>();
  b.Text1(0)->clear();
  b.Text1(1)->clear();
  b.Label1(3)->setText(QStringLiteral("0"));
  PilaVentanas::MostrarForm(b);
  b.Text1(1)->setFocus(Qt::OtherFocusReason);
}

// Commands go through Botonera::Atender with the same layout and handler that the toolbar uses.
void frmBuscar::Comando(const QString& comando) {
  Botonera::Atender(
      *this, comando, [this] { return Diseno(); }, [this](const QString& c) { Accion(c); });
}

void frmBuscar::Accion(const QString& c) {
  if (c == Orden::kCriterio) {
    // The old criterion is kept in TextoAnterior and CtrlDestino points at the criterion box, so
    // the pick lands there. The key is cleared as well, because it belonged to the old criterion.
    TextoAnterior = Text1(0)->text();
    Text1(0)->clear();
    Text1(1)->clear();
    CtrlDestino = Text1(0);
    FuncCombo::ElegirCriterio(BusquedaAvanzada::TablaCriterios(TablaReg));
  } else if (c == Orden::kBuscar) {
    Buscar();
  } else if (c == Orden::kSalir) {
    // Back reloads the full table before closing.
    FuncSql::CargarTabla(TablaReg);
    PilaVentanas::CerrarForm(*this);
  } else if (c == Orden::kVer) {
    // A nonzero counter means there were hits: the index table is loaded and the window closes. At
    // zero the frame shows and the window stays open.
    if (Label1(3)->text() != QStringLiteral("0")) {
      FuncSql::CargarTabla(QLatin1String(BusquedaAvanzada::kTablaIndice));
      PilaVentanas::CerrarForm(*this);
      return;
    }
    frmMsgBox::MostrarFrame(kFrameSinRegistros, frmMsgBox::Botones::Uno, kQuien);
    plataforma::EjecutarEventosPendientes();
  }
}

void frmBuscar::Buscar() {
  // The counter first shows the table's full count, then runs down from it.
  const qint64 total = BusquedaAvanzada::Contar(TablaReg);
  Label1(3)->setText(QString::number(total));
  qint64 hallados = 0;
  try {
    hallados = BusquedaAvanzada::Buscar(TablaReg, Text1(0)->text(), Text1(1)->text());
  } catch (const plataforma::ErrorFatal&) {
    throw;
  } catch (const std::exception& e) {
    // A search that fails finds nothing.
    plataforma::RegistrarError("frmBuscar / Buscar", e.what());
    hallados = 0;
  }
  // The count-down from the table's records to the hits, in a bounded number
  // of steps, letting the window draw each one.
  const qint64 paso = std::max<qint64>(1, (total - hallados + kPasosCuenta - 1) / kPasosCuenta);
  for (qint64 n = total; n > hallados; n -= paso) {
    Label1(3)->setText(QString::number(n));
    plataforma::EjecutarEventosPendientes();
  }
  Label1(3)->setText(QString::number(hallados));
}

bool frmBuscar::eventFilter(QObject* o, QEvent* e) {
  auto* t = qobject_cast<QLineEdit*>(o);
  // A negative index means the object is not one of the two boxes.
  const int i = Text1.IndiceDe(t, 2);
  if (i < 0) return Forma::eventFilter(o, e);
  switch (e->type()) {
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(e);
      // Only the criterion box is guarded. Delete is swallowed, and any character or Backspace
      // opens the picker instead of editing; arrows and other keys pass through.
      if (i != 0) break;
      if (k->key() == Qt::Key_Delete) return true;
      if (!plataforma::EsTeclaDeCaracter(k) && k->key() != Qt::Key_Backspace) break;
      // Pending events are handled before the picker opens.
      plataforma::EjecutarEventosPendientes();
      plataforma::Protegido("frmBuscar / Text1 / KeyPress", [this] { Comando(Orden::kCriterio); });
      return true;
    }
    case QEvent::FocusIn:
      plataforma::PintarFondo(t, plataforma::kCajaConFoco);
      CajasTexto::SeleccionarAlEntrar(t);
      break;
    case QEvent::FocusOut:
      // On leaving a box, the focus is recorded, apostrophes are stripped and the box is repainted
      // as unfocused.
      RecordarFoco(t);
      FuncSql::QuitarApostrofo(t);
      plataforma::PintarFondo(t, plataforma::kCajaSinFoco);
      break;
    default:
      break;
  }
  return Forma::eventFilter(o, e);
}
