/*
 * Builds and runs the editor for one employee's blocked period. Cargar lays out the caption and
 * box pairs from kCajas and wires the toolbar to Diseno and Accion. The static openers fill the
 * single window's employee, day and boxes, and set the shared BloqueoEdicion and BloqueoID before
 * showing it. Diseno reads those globals to decide whether delete is enabled. Accion sends a save
 * to GuardarBloqueo and turns each refusal into its message frame. Save, cancel and delete all end
 * in Terminar, which closes the window and redraws the grid's bands.
 */
#include "appointments/frmblock.h"

#include <QKeyEvent>

#include "appointments/bandas_pantalla.h"
#include "appointments/bloqueos.h"
#include "appointments/funccombo_turnos_pantalla.h"
#include "appointments/functablaturnos_arrastre.h"
#include "appointments/functablaturnos_ficha_pantalla.h"
#include "appointments/globales.h"
#include "appointments/hojagrilla.h"
#include "appointments/turnos.h"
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

namespace {

// Sizes are in twips, like every place passed to Move and Colocar in this file.
constexpr double kAncho = 5625;  // twips
constexpr double kAlto = 3060;
constexpr quint32 kConFoco = plataforma::kCajaConFoco;
constexpr quint32 kSinFoco = plataforma::kCajaSinFoco;

// The boxes and their captions: index, caption's language text and design
// text, caption's place, box's place (left, top, width), all 330 twips tall.
struct DisenoCaja {
  int i;
  int texto;
  const char* diseno;
  double xEtiqueta, yEtiqueta, anchoEtiqueta;
  double x, y, ancho;
};
// The rows are in layout order, not index order; the i field decides which Text1 and Label1 slot a
// row fills (0 reason, 1 start, 2 end), so reordering rows moves nothing between slots.
constexpr DisenoCaja kCajas[] = {
    {1, 161, "Desde:", 150, 720, 960, 1170, 720, 1530},
    {2, 162, "Hasta:", 150, 1155, 960, 1170, 1155, 1530},
    {0, 160, "Motivo:", 150, 1650, 3825, 150, 1980, 3825},
};

// Passed to frmMsgBox as the form each shown frame belongs to.
const QString kQuien = QStringLiteral("frmBlock");

// Boxes 1 and 2 hold times: their captions align right, and a typed character opens the time
// picker instead of reaching the box.
bool EsCajaDeHora(int i) { return i == 1 || i == 2; }

}  // namespace

frmBlock::frmBlock() : Forma(QStringLiteral("frmBlock")) {
  SetCaption(QStringLiteral("2"));
  SetTag(QStringLiteral("!159"));
  plataforma::FondoNegro(this);
}

void frmBlock::RegistrarMensajes() {
  // AbrirNuevo calls this before any window is fetched, so both frames exist even when Cargar has
  // never run; Guardar registers them again before showing them.
  frmMsgBox::RegistrarFrame({kFrameFinNoPosterior, QStringLiteral("MsgFinAntesDeInicio"), 950,
                             QStringLiteral("La hora de fin del bloqueo debe ser posterior a la hora de inicio."),
                             frmMsgBox::Botones::Uno});
  frmMsgBox::RegistrarFrame({kFrameSinEmpleado, QStringLiteral("MsgColumnaSinProfesional"), 951,
                             QStringLiteral("Esa columna no tiene un profesional. Elija una celda de la columna de un "
                                            "profesional para bloquear su horario."),
                             frmMsgBox::Botones::Uno});
}

void frmBlock::Cargar() {
  Move(0, 0, kAncho, kAlto);
  CrearTitulo(QStringLiteral("Bloqueo de Horario"), 14.25);

  for (const DisenoCaja& d : kCajas) {
    QLabel* l = Label1.Agregar(d.i, new QLabel(QString::fromUtf8(d.diseno), this));
    l->setObjectName(QStringLiteral("Label1_%1").arg(d.i));
    l->setProperty("Tag", QStringLiteral("!%1").arg(d.texto));
    l->setAlignment((EsCajaDeHora(d.i) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    plataforma::Negrita(l);
    Colocar(l, d.xEtiqueta, d.yEtiqueta, d.anchoEtiqueta, 330);
    QLineEdit* t = Text1.Agregar(d.i, new QLineEdit(this));
    t->setObjectName(QStringLiteral("Text1_%1").arg(d.i));
    t->setFrame(false);
    plataforma::Negrita(t);
    // Each box's keys and focus changes go through eventFilter below.
    t->installEventFilter(this);
    Colocar(t, d.x, d.y, d.ancho, 330);
  }

  PilaVentanas::CrearFondo(*this);
  Botonera::CrearBotonera(*this);
  // The same Diseno and Accion lambdas are given to Botonera::Atender in Comando, so buttons and
  // typed commands behave alike.
  Botonera::Conectar(
      *this, [this] { return Diseno(); }, [this](const QString& c) { Accion(c); });
  modInterface::AplicarInterfaz(*this, SFBotonera);
  // Starts every box in the unfocused colour; eventFilter switches between the two colours
  // afterwards.
  for (int i = 0; i < 3; ++i) plataforma::PintarFondo(Text1(i), kSinFoco);
  RegistrarMensajes();
}

Botonera::Diseno frmBlock::Diseno() const {
  Botonera::Diseno d;
  // Delete only while a stored block is edited.
  d.grandes = {
      {Idioma.value(41), 275, 40}, {Idioma.value(43), 275, 90}, {Idioma.value(112), 275, 140, BloqueoEdicion == 1}};
  // The small buttons are always enabled here; the openers' masks ("1,1") keep them that way.
  d.chicos = {{QStringLiteral("Cmb1"), 185, 49}, {QStringLiteral("Cmb2"), 185, 78}};
  return d;
}

// ---------------------------------------------------------------- openers

void frmBlock::AbrirNuevo(const QTime& desde) {
  // The grid's current selection supplies both the column, which decides the employee, and the day
  // the block is stored for.
  const FuncTablaTurnos::SeleccionGrilla sel = FuncTablaTurnos::LeerSeleccionGrilla();
  // The employee of the column as the sheet shows it: a column that only
  // fills the sheet has none.
  const QString idEmp = FuncTablaTurnos::EmpleadoDeColumna(FuncTurnera::Hoja().Geometria(), sel.colSel);
  // Nothing is shown and neither global is touched when the column has no employee.
  if (idEmp.isEmpty()) {
    RegistrarMensajes();
    frmMsgBox::MostrarFrame(kFrameSinEmpleado, kQuien);
    return;
  }
  // BloqueoID keeps whatever it held; Guardar replaces it with the new block's id only after a
  // save succeeds.
  BloqueoEdicion = 0;
  frmBlock& f = plataforma::Ventana<frmBlock>();
  f.idEmp_ = idEmp;
  f.dia_ = sel.dia;
  f.Text1(1)->setText(FuncTurnera::TextoHora(desde));
  // The reason and end boxes are cleared so a reused window shows nothing from the previous block.
  f.Text1(0)->clear();
  f.Text1(2)->clear();
  // The third big-button flag is 0, so delete stays off for a block not yet stored.
  if (f.SFBotonera) Botonera::CambiarMascaras(*f.SFBotonera, QStringLiteral("1,1,0"), QStringLiteral("1,1"));
  PilaVentanas::MostrarForm(f);
}

void frmBlock::AbrirExistente(qint64 id) {
  const std::optional<FuncTurnera::Bloqueo> b = FuncTurnera::LeerBloqueo(id);
  // A block that can no longer be read opens nothing and leaves BloqueoID and BloqueoEdicion as
  // they were.
  if (!b) return;
  BloqueoID = id;
  BloqueoEdicion = 1;
  frmBlock& f = plataforma::Ventana<frmBlock>();
  f.idEmp_ = b->idEmp;
  f.dia_ = b->dia;
  f.Text1(1)->setText(b->desdeTexto);
  f.Text1(2)->setText(b->hastaTexto);
  f.Text1(0)->setText(b->motivo);
  // Here the third flag is 1, so delete is available for the stored block.
  if (f.SFBotonera) Botonera::CambiarMascaras(*f.SFBotonera, QStringLiteral("1,1,1"), QStringLiteral("1,1"));
  PilaVentanas::MostrarForm(f);
}

// ---------------------------------------------------------------- commands

void frmBlock::Accion(const QString& c) {
  if (c == Orden::kHoraDesde || c == Orden::kHoraHasta) {
    // C0 targets the start box and C1 the end box.
    QLineEdit* caja = Text1(c == Orden::kHoraDesde ? 1 : 2);
    // TextoAnterior and CtrlDestino are the shared values the agenda time picker uses: the box it
    // fills and the text that box held before it was cleared.
    TextoAnterior = caja->text();
    CtrlDestino = caja;
    caja->clear();
    FuncCombo::ElegirHoraAgenda();
  } else if (c == Orden::kAceptar) {
    Guardar();
  } else if (c == Orden::kCancelar) {
    Terminar();
  } else if (c == Orden::kBorrar) {
    // Only the block being edited; a new one has nothing stored to delete.
    if (BloqueoEdicion != 1) return;
    // Deletes by BloqueoID, which AbrirExistente set when this block was opened.
    FuncTurnera::BorrarBloqueo(BloqueoID);
    Terminar();
  }
}

void frmBlock::Guardar() {
  // The box still being typed in loses its first apostrophe as it would on
  // leaving it.
  for (int i = 0; i < 3; ++i)
    if (Text1(i)->hasFocus()) FuncSql::QuitarApostrofo(Text1(i));
  // Read before the save, because BloqueoID is replaced only for a new block.
  const bool editando = BloqueoEdicion == 1;
  FuncTurnera::BloqueoGuardado r;
  try {
    // An id of 0 asks for a new block; on success r.id carries the id it was stored under.
    r = FuncTurnera::GuardarBloqueo(editando ? BloqueoID : 0, idEmp_, dia_, Text1(1)->text(), Text1(2)->text(),
                                    Text1(0)->text());
  } catch (const plataforma::ErrorFatal&) {
    // Fatal errors go on to the caller; any other error is logged and shown, and the editor stays
    // open with its boxes intact.
    throw;
  } catch (const std::exception& e) {
    plataforma::RegistrarError("frmBlock / Guardar", e.what());
    frmMsgBox::MostrarFrame(kFrameErrorSoporte, kQuien);
    return;
  }
  switch (r.rechazo) {
    case FuncTurnera::RechazoBloqueo::Incompleto:
      // The shared "complete the items" frame has a single button; pending events are processed
      // before returning so the message is drawn.
      frmMsgBox::MostrarFrame(kFrameCompletarItems, frmMsgBox::Botones::Uno, kQuien);
      plataforma::EjecutarEventosPendientes();
      return;
    case FuncTurnera::RechazoBloqueo::FinNoPosterior:
      RegistrarMensajes();
      frmMsgBox::MostrarFrame(kFrameFinNoPosterior, kQuien);
      return;
    case FuncTurnera::RechazoBloqueo::SinEmpleado:
      RegistrarMensajes();
      frmMsgBox::MostrarFrame(kFrameSinEmpleado, kQuien);
      return;
    case FuncTurnera::RechazoBloqueo::Ninguno:
      break;
  }
  // Keeps the new block as the current one, so BloqueoID names the block just saved.
  if (!editando) BloqueoID = r.id;
  Terminar();
}

// Closes the editor and draws the grid's block bands again.
void frmBlock::Terminar() {
  PilaVentanas::CerrarForm(*this);
  // Zeroed before the bands are drawn again, and BloqueoEdicion reset so the next opener starts
  // from a known state.
  BloqueosDibujados = 0;
  BloqueoEdicion = 0;
  // Redraws for the day the grid now shows, which is read again here rather than taken from dia_.
  FuncTurnera::DibujarBloqueos(FuncTablaTurnos::LeerSeleccionGrilla().dia);
}

// ---------------------------------------------------------------- boxes

void frmBlock::Comando(const QString& comando) {
  // A typed command goes through the toolbar's handler with the same design and action the buttons
  // use, instead of calling Accion directly.
  Botonera::Atender(
      *this, comando, [this] { return Diseno(); }, [this](const QString& c) { Accion(c); });
}

bool frmBlock::eventFilter(QObject* o, QEvent* e) {
  auto* t = qobject_cast<QLineEdit*>(o);
  // IndiceDe gives -1 for any object that is not one of the three boxes, including non-QLineEdit
  // objects, and those go straight to the base filter.
  const int i = Text1.IndiceDe(t, 3);
  if (i < 0) return Forma::eventFilter(o, e);
  switch (e->type()) {
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(e);
      // Only the time boxes are affected; the reason box takes typing normally.
      if (!EsCajaDeHora(i)) break;
      // The Delete key is swallowed in time boxes, so a time can only change through the picker.
      if (k->key() == Qt::Key_Delete) return true;
      // Non-character keys such as arrows and Tab still reach the box.
      if (!plataforma::EsTeclaDeCaracter(k)) break;
      plataforma::Protegido("frmBlock / Text1 / KeyPress",
                            [&] { Comando(i == 1 ? Orden::kHoraDesde : Orden::kHoraHasta); });
      // Returning true keeps the typed character out of the box the picker is about to fill.
      return true;
    }
    case QEvent::FocusIn:
      plataforma::PintarFondo(t, kConFoco);
      CajasTexto::SeleccionarAlEntrar(t);
      break;
    case QEvent::FocusOut:
      // The focus is recorded before the apostrophe is stripped and the box is repainted
      // unfocused.
      RecordarFoco(t);
      FuncSql::QuitarApostrofo(t);
      plataforma::PintarFondo(t, kSinFoco);
      break;
    default:
      break;
  }
  return Forma::eventFilter(o, e);
}
