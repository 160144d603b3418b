/*
 * Shows a commission settlement for a period: either one employee's items, with base, percentage
 * and commission, or one row per employee for all of them. Liquidar reads the period and the
 * employee from Text2 and fills MSFlexGrid1. For a single employee it also fills the attendance
 * grid MSFlexGrid2, which is created on first need and raised on request. Double-clicking a
 * percentage opens the Text1 editor over the cell. ConfirmarCelda checks the value, flags the row
 * in editadas_, sets HayCambios and recomputes the commissions and totals, and Guardar sends only
 * the flagged rows to Comisiones::Guardar. vista_, filas_ and editadas_ hold the settlement on
 * screen, and LimpiarGrillas resets all three together.
 */
#include "staff/frmsueldos.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include "core/avisotecleo_pantalla.h"
#include "core/cajastexto.h"
#include "core/frmcalend.h"
#include "core/frmmsgbox.h"
#include "core/frmteclado.h"
#include "core/frmtextbox.h"
#include "core/funccombo_pantalla.h"
#include "core/funcsql_pantalla.h"
#include "core/globales_pantalla.h"
#include "core/maestros.h"
#include "core/modinterface.h"
#include "core/pilaforms.h"
#include "platform/aplicacion.h"
#include "platform/controles.h"
#include "platform/errores.h"
#include "platform/fin.h"
#include "platform/reloj.h"
#include "platform/vb.h"
#include "platform/ventanas.h"
#include "staff/asistencia.h"
#include "staff/comisiones.h"
#include "staff/grillas.h"
#include "staff/modprint.h"
#include "staff/modprint_pantalla.h"

namespace {

// The window's size in twips; the grids take the size of Picture1, their parent.
constexpr double kAncho = 11475;  // twips
constexpr double kAlto = 6810;
constexpr double kAnchoGrilla = 7995;
constexpr double kAltoGrilla = 5985;
constexpr quint32 kConFoco = plataforma::kCajaConFoco;
constexpr quint32 kSinFoco = plataforma::kCajaSinFoco;
// The attendance grid shows at least its design's rows; more marks, more rows.
constexpr int kFilasAsistencia = 30;

const QString kQuien = QStringLiteral("frmSueldos");
// The grids' column widths (twips); the item's (or employee's) column gives
// room to the amounts when they need it.
const std::vector<double> kAnchosLiquidacion = {3500, 1380, 1300, 1380};
// The settlement of every employee has no percentage of its own (each item's
// differs): its column is left out of sight rather than shown headless.
const std::vector<double> kAnchosTodos = {4800, 1380, 0, 1380};
// The four marks' columns as wide as their widest heading ("Descanso") needs;
// the nick's, short as a nick is, leaves them that room beside the grid's
// scroll bar.
const std::vector<double> kAnchosAsistencia = {800, 1500, 1400, 1000, 1000, 1000, 1000};
// The heading row of both grids (twips), taller than the rows under it: a
// capital's accent ("Ítem") is drawn whole above the letter.
constexpr double kAltoEncabezado = 300;
// Six comma-separated flags, one for each large toolbar button in Diseno's order, compared there
// with "1". kSinLiquidar applies before any settlement, kLiquidado after a settlement or a save,
// and kEditado while edits are unsaved.
const QString kSinLiquidar = QStringLiteral("1,1,0,0,1,0");
const QString kLiquidado = QStringLiteral("1,1,0,1,1,0");
const QString kEditado = QStringLiteral("1,1,1,1,1,0");

// Turns cents into text with two decimals; 123456 cents becomes 1234.56.
QString Total(qint64 centavos) { return vb::Format(double(centavos) / 100.0, QStringLiteral("###0.00")); }

}  // namespace

frmSueldos::frmSueldos() : Forma(QStringLiteral("frmSueldos")) {
  SetCaption(QStringLiteral("28"));
  SetTag(QStringLiteral("!262"));
  plataforma::FondoNegro(this);
}

// Called from Cargar, Guardar and Exportar, each time before a frame is shown or the report is
// asked for.
void frmSueldos::RegistrarMensajes() {
  frmMsgBox::RegistrarFrame({kFrameNoEsNumero, QStringLiteral("MsgPorcentajeNoNumerico"), 2500,
                             QStringLiteral("El porcentaje ingresado no es un número. Corríjalo antes de guardar."),
                             frmMsgBox::Botones::Uno});
  // The first answer to "save now?" saves; the second leaves the edits in the
  // grid, unsaved.
  frmMsgBox::Registrar(kFrameGuardarCambios, frmMsgBox::Respuesta::Aceptar,
                       {{},
                        [] {
                          if (plataforma::EstaCargada<frmSueldos>()) plataforma::Ventana<frmSueldos>().Guardar();
                        }},
                       kQuien);
  // At print time, the report reads the period and the employee from Text2 and the settlement
  // straight from MSFlexGrid1. It does nothing once the window is unloaded.
  modPrint::RegistrarInforme(frmTextBox::kInformeSueldos, [](const QString& nombre) {
    if (!plataforma::EstaCargada<frmSueldos>()) return;
    frmSueldos& f = plataforma::Ventana<frmSueldos>();
    modPrint::ImprimirSueldos(nombre, f.Text2(0)->text(), f.Text2(1)->text(), f.Text2(2)->text(),
                              modPrint::TablaDeGrilla(*f.MSFlexGrid1));
  });
}

void frmSueldos::Cargar() {
  Move(0, 0, kAncho, kAlto);
  CrearTitulo(Idioma.value(262), 14.25);

  // Picture1 is the parent of both grids and of the percentage editor, so their Colocar
  // coordinates are relative to it.
  Picture1 = new QFrame(this);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Colocar(Picture1, 165, 660, 8070, 5985);
  // Starts with the individual settlement's four columns.
  MSFlexGrid1 = NuevaGrilla("MSFlexGrid1", kAnchosLiquidacion);
  connect(MSFlexGrid1, &plataforma::Grilla::DblClick, this,
          [this] { plataforma::Protegido("frmSueldos / MSFlexGrid1 / DblClick", [this] { MSFlexGrid1_DblClick(); }); });

  // Placed over the edited cell by EditarCelda; hidden until then.
  Text1 = new QLineEdit(Picture1);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setFrame(false);
  Colocar(Text1, 0, 0, 1215, 495);
  Text1->installEventFilter(this);
  CajasTexto::Numerica(Text1);  // a commission's percentage
  Text1->hide();

  const struct {
    int i, texto;
    const char* diseno;
    double x, y;
  } etiquetas[] = {{0, 258, "Periodo:", 8595, 720},
                   {1, 259, "Desde:", 8970, 1035},
                   {2, 260, "Hasta:", 8970, 1755},
                   {3, 261, "Profesional:", 8970, 2475}};
  for (const auto& e : etiquetas) {
    QLabel* l = Label1.Agregar(e.i, new QLabel(QString::fromUtf8(e.diseno), this));
    l->setObjectName(QStringLiteral("Label1_%1").arg(e.i));
    l->setProperty("Tag", QStringLiteral("!%1").arg(e.texto));
    plataforma::Negrita(l);
    Colocar(l, e.x, e.y, 1800, 255);
  }
  const double ys[] = {1290, 2010, 2745};
  for (int i = 0; i < 3; ++i) {
    // The two date boxes start with a blank date pattern, and Iniciar fills both with today.
    QLineEdit* t = Text2.Agregar(i, new QLineEdit(i < 2 ? QStringLiteral("---/---/--------") : QString(), this));
    t->setObjectName(QStringLiteral("Text2_%1").arg(i));
    t->setFrame(false);
    t->setAlignment(Qt::AlignCenter);
    t->setContextMenuPolicy(Qt::NoContextMenu);
    plataforma::Negrita(t);
    t->installEventFilter(this);
    // As wide as a date in bold needs.
    Colocar(t, 8970, ys[i], 1245, 315);
  }
  // When checked, Check1_Click empties and disables the employee box, and Liquidar settles every
  // employee.
  QCheckBox* todos = Check1.Agregar(0, new QCheckBox(Idioma.value(504), this));
  todos->setObjectName(QStringLiteral("Check1_0"));
  todos->setProperty("Tag", QStringLiteral("!504"));
  plataforma::PintarLetra(todos, Qt::white);
  Colocar(todos, 9000, 3135, 1215, 495);
  connect(todos, &QCheckBox::clicked, this,
          [this] { plataforma::Protegido("frmSueldos / Check1 / Click", [this] { Check1_Click(); }); });

  PilaVentanas::CrearFondo(*this);
  Botonera::CrearBotonera(*this);
  Botonera::Conectar(
      *this, [this] { return Diseno(); }, [this](const QString& c) { Accion(c); });
  modInterface::AplicarInterfaz(*this, SFBotonera);
  for (int i = 0; i < 3; ++i) {
    plataforma::PintarFondo(Text2(i), kSinFoco);
    plataforma::PintarLetraCaja(Text2(i), Qt::white);
  }
  plataforma::PintarFondo(Text1, kSinFoco);
  // Both grids start blank, with vista_ set to Ninguna.
  LimpiarGrillas();
  modInterface::AplicarEstiloGrilla(*MSFlexGrid1);
  RegistrarMensajes();
}

// Both grids share the same size and starting row count. Each has one fixed heading row, taller
// than the rest, and no fixed columns; column widths are in twips.
plataforma::Grilla* frmSueldos::NuevaGrilla(const char* nombre, const std::vector<double>& anchos) {
  auto* g = new plataforma::Grilla(Picture1);
  g->setObjectName(QString::fromLatin1(nombre));
  Colocar(g, 0, 0, kAnchoGrilla, kAltoGrilla);
  g->SetCols(int(anchos.size()));
  g->SetRows(kFilasAsistencia);
  g->SetFixedRows(1);
  g->SetFixedCols(0);
  g->SetRowHeight(0, kAltoEncabezado);
  for (size_t c = 0; c < anchos.size(); ++c) g->SetColWidth(int(c), anchos[c]);
  return g;
}

plataforma::Grilla& frmSueldos::GrillaAsistencia() {
  // MSFlexGrid2 is created on first need, either by an individual settlement or by the attendance
  // button. It is stacked under MSFlexGrid1, so the settlement stays in front until kAsistencia
  // raises the attendance grid.
  if (!MSFlexGrid2) {
    MSFlexGrid2 = NuevaGrilla("MSFlexGrid2", kAnchosAsistencia);
    MSFlexGrid2->stackUnder(MSFlexGrid1);
    modInterface::AplicarEstiloGrilla(*MSFlexGrid2);
    MSFlexGrid2->show();
  }
  return *MSFlexGrid2;
}

frmSueldos* frmSueldos::Preparar() { return &plataforma::Ventana<frmSueldos>(); }

Botonera::Diseno frmSueldos::Diseno() const {
  Botonera::Diseno d;
  const int textos[] = {75, 115, 40, 575, 120, 79};
  const double x[] = {668, 668, 668, 668, 578, 578};
  const double y[] = {399, 299, 349, 249, 299, 249};
  const QStringList mascara = kSinLiquidar.split(QChar(','));
  // Each large button takes its flag from kSinLiquidar. The small buttons Cmb1 to Cmb3 are placed
  // 48 units apart, starting at 86.
  for (int i = 0; i < 6; ++i) d.grandes.push_back({Idioma.value(textos[i]), x[i], y[i], mascara[i] == "1"});
  for (int i = 0; i < 3; ++i) d.chicos.push_back({QStringLiteral("Cmb%1").arg(i + 1), 684, 86.0 + 48 * i});
  return d;
}

void frmSueldos::Mascara(const QString& enables) {
  // Does nothing before the toolbar exists.
  if (SFBotonera) Botonera::CambiarMascaras(*SFBotonera, enables);
}

// ---------------------------------------------------------------- opening

void frmSueldos::showEvent(QShowEvent* e) {
  Forma::showEvent(e);
  // iniciada_ makes Iniciar run once per window, not at every show.
  if (iniciada_) return;
  iniciada_ = true;
  // Once shown (after the supervisor code): the upkeep may need a message
  // frame on top of this window.
  QTimer::singleShot(0, this, [this] { plataforma::Protegido("frmSueldos / Load", [this] { Iniciar(); }); });
}

void frmSueldos::Iniciar() {
  Mascara(kSinLiquidar);
  int marco = 0;
  try {
    // Mantener returns the number of a frame to show, or 0 when there is nothing to tell. After a
    // non-zero frame or an exception, the dates are left unfilled.
    marco = Comisiones::Mantener();
  } catch (const plataforma::ErrorFatal&) {
    throw;
  } catch (const std::exception& e) {
    plataforma::RegistrarError("frmSueldos / Mantener", e.what());
    frmMsgBox::MostrarFrame(kFrameErrorSoporte, kQuien);
    return;
  }
  if (marco != 0) {
    frmMsgBox::MostrarFrame(marco, frmMsgBox::Botones::Uno, kQuien);
    return;
  }
  // Both dates default to today, so a first settlement covers a single day.
  const QString hoy = vb::TextoFecha(reloj::Ahora().date());
  Text2(0)->setText(hoy);
  Text2(1)->setText(hoy);
}

// ---------------------------------------------------------------- commands

void frmSueldos::Accion(const QString& c) {
  if (c == Orden::kCerrar) {
    // With unsaved edits, closing asks about saving instead of closing.
    if (HayCambios == 1) return PreguntarGuardar();
    PilaVentanas::CerrarForm(*this);
  } else if (c == Orden::kCalcular) {
    Liquidar();
  } else if (c == Orden::kGuardar) {
    // Only a successful save clears HayCambios and returns the buttons to the settled mask.
    if (Guardar()) {
      HayCambios = 0;
      Mascara(kLiquidado);
    }
  } else if (c == Orden::kExportar) {
    Exportar();
  } else if (c == Orden::kAsistencia) {
    GrillaAsistencia().raise();
    // Text1 is raised as well, so an open editor stays above whichever grid is in front.
    Text1->raise();
    // While the attendance grid is in front, the fifth button is off and the sixth is on.
    Mascara(HayCambios == 1 ? QStringLiteral("1,1,1,1,0,1") : QStringLiteral("1,1,0,1,0,1"));
  } else if (c == Orden::kVolver) {
    MSFlexGrid1->raise();
    Text1->raise();
    Mascara(HayCambios == 1 ? kEditado : kLiquidado);
  } else if (c == Orden::kFechaDesde) {
    Selector(0);
  } else if (c == Orden::kFechaHasta) {
    Selector(1);
  } else if (c == Orden::kElegirProfesional) {
    Selector(2);
  }
}

void frmSueldos::PreguntarGuardar() {
  // HayCambios is cleared and the settled mask applied right after the question is shown; the
  // frame's registered answer calls Guardar.
  frmMsgBox::MostrarFrame(kFrameGuardarCambios, frmMsgBox::Botones::Dos, kQuien);
  HayCambios = 0;
  Mascara(kLiquidado);
}

void frmSueldos::Selector(int caja) {
  // Unsaved edits are asked about first. A disabled box, such as the employee box while Check1 is
  // checked, opens nothing.
  if (HayCambios == 1) return PreguntarGuardar();
  QLineEdit* t = Text2(caja);
  if (!t->isEnabled()) return;
  // The old text is kept in TextoAnterior, and the box is cleared and set as CtrlDestino. Then the
  // calendar opens for boxes 0 and 1, or the employee picker for box 2.
  TextoAnterior = t->text();
  CtrlDestino = t;
  t->clear();
  if (caja < 2)
    PilaVentanas::MostrarForm(plataforma::Ventana<frmCalend>());
  else
    FuncCombo::ElegirProfesional(QStringLiteral("0"));
}

void frmSueldos::Check1_Click() {
  const bool todos = Check1(0)->isChecked();
  if (todos) Text2(2)->clear();
  Text2(2)->setEnabled(!todos);
  // The third small button's flag follows the checkbox: "1,1,0" while every employee is chosen.
  if (SFBotonera) Botonera::CambiarMascaras(*SFBotonera, QString(), todos ? "1,1,0" : "1,1,1");
}

// ---------------------------------------------------------------- settlement

void frmSueldos::LimpiarGrillas() {
  // Any open edit is dropped first, so no pending confirmation lands in the cleared grid.
  CancelarCelda();
  // MSFlexGrid2 may not exist yet.
  for (plataforma::Grilla* g : {MSFlexGrid1, MSFlexGrid2}) {
    if (!g) continue;
    g->SetRows(kFilasAsistencia);
    g->Clear();
  }
  filas_.clear();
  editadas_.clear();
  vista_ = Vista::Ninguna;
}

void frmSueldos::Liquidar() {
  const QDate desde = vb::LeerFecha(Text2(0)->text());
  const QDate hasta = vb::LeerFecha(Text2(1)->text());
  // The first invalid date gets the focus and a beep. This is checked before unsaved edits are
  // asked about.
  for (int i = 0; i < 2; ++i) {
    if ((i == 0 ? desde : hasta).isValid()) continue;
    QApplication::beep();
    Text2(i)->setFocus();
    return;
  }
  if (HayCambios == 1) return PreguntarGuardar();
  if (!Check1(0)->isChecked()) {
    const Liquidacion::Individual r = Liquidacion::DeEmpleado(Text2(2)->text(), desde, hasta);
    // An empty idEmp means the employee box names nobody.
    if (r.idEmp.isEmpty()) {
      QApplication::beep();
      Text2(2)->setFocus();
      return;
    }
    LimpiarGrillas();
    MostrarEmpleado(r);
    MostrarAsistencia(r.idEmp, desde, hasta);
  } else {
    LimpiarGrillas();
    MostrarTodos(Liquidacion::DeTodos(desde, hasta));
  }
  Mascara(kLiquidado);
  // primeros is true here, so a settlement without any commission is cleared again.
  CalcTotales(true);
  modInterface::AplicarEstiloGrilla(*MSFlexGrid1);
  if (MSFlexGrid2) modInterface::AplicarEstiloGrilla(*MSFlexGrid2);
}

void frmSueldos::MostrarEmpleado(const Liquidacion::Individual& r) {
  plataforma::Grilla& g = *MSFlexGrid1;
  vista_ = Vista::Empleado;
  filas_ = r.filas;
  // editadas_ matches filas_ row for row, with every flag false.
  editadas_.assign(filas_.size(), false);
  // The rows are the heading, one per item, a blank row, and the totals row last. For example, 5
  // items give 8 rows: data in rows 1 to 5 and totals in row 7.
  g.SetRows(int(filas_.size()) + 3);
  const int titulos[] = {583, 584, 585, 586};
  for (int c = 0; c < 4; ++c) g.SetTextMatrix(0, c, Idioma.value(titulos[c]));
  for (size_t i = 0; i < filas_.size(); ++i) {
    const int f = int(i) + 1;
    g.SetTextMatrix(f, 0, filas_[i].item.descripcion);
    g.SetTextMatrix(f, 1, Liquidacion::TextoCentavos(filas_[i].base));
    g.SetTextMatrix(f, 2, filas_[i].porcentaje);
    g.SetTextMatrix(f, 3, Liquidacion::TextoCentavos(filas_[i].comision));
  }
}

void frmSueldos::MostrarTodos(const Liquidacion::Todos& t) {
  plataforma::Grilla& g = *MSFlexGrid1;
  vista_ = Vista::Todos;
  // Same row layout. The percentage column stays empty, and kAnchosTodos gives it zero width.
  g.SetRows(int(t.filas.size()) + 3);
  g.SetTextMatrix(0, 0, Idioma.value(230));
  g.SetTextMatrix(0, 1, Idioma.value(584));
  g.SetTextMatrix(0, 3, Idioma.value(586));
  for (size_t i = 0; i < t.filas.size(); ++i) {
    const int f = int(i) + 1;
    g.SetTextMatrix(f, 0, t.filas[i].nombre);
    g.SetTextMatrix(f, 1, Liquidacion::TextoCentavos(t.filas[i].base));
    g.SetTextMatrix(f, 3, Liquidacion::TextoCentavos(t.filas[i].comision));
  }
}

void frmSueldos::MostrarAsistencia(const QString& idEmp, const QDate& desde, const QDate& hasta) {
  plataforma::Grilla& g = GrillaAsistencia();
  const std::vector<Asistencia::Dia> dias = Asistencia::DelEmpleado(idEmp, desde, hasta);
  // At least kFilasAsistencia rows; 45 days give 46.
  g.SetRows(std::max(kFilasAsistencia, int(dias.size()) + 1));
  const int titulos[] = {29, 230, 303, 587, 588, 589, 590};
  for (int c = 0; c < 7; ++c) g.SetTextMatrix(0, c, Idioma.value(titulos[c]));
  for (size_t i = 0; i < dias.size(); ++i) {
    const int f = int(i) + 1;
    g.SetTextMatrix(f, 0, dias[i].idEmp);
    g.SetTextMatrix(f, 1, dias[i].nick);
    g.SetTextMatrix(f, 2, vb::TextoFecha(dias[i].fecha));
    // Columns 3 to 6 hold the times of the four marks.
    for (int k = 0; k < 4; ++k) g.SetTextMatrix(f, 3 + k, dias[i].horas[size_t(k)]);
  }
}

// The commissions of the employee's rows again, from their bases and the
// percentages the grid holds now.
void frmSueldos::CalcMontos() {
  plataforma::Grilla& g = *MSFlexGrid1;
  for (size_t i = 0; i < filas_.size(); ++i) {
    // Reads the percentage text back, so filas_ follows what the grid shows.
    filas_[i].porcentaje = g.TextMatrix(int(i) + 1, 2);
    filas_[i].comision = Liquidacion::Comision(filas_[i].base, filas_[i].porcentaje);
    g.SetTextMatrix(int(i) + 1, 3, Liquidacion::TextoCentavos(filas_[i].comision));
  }
}

// The totals row, summed in cents from the data rows. A settlement with no
// commission at all empties the grids and says so (frame 27), unless a
// percentage needs correcting; a correction that brings it to 0 only shows
// the new totals, so it can still be saved.
bool frmSueldos::CalcTotales(bool primeros) {
  plataforma::Grilla& g = *MSFlexGrid1;
  qint64 base = 0, comision = 0;
  // Sums only the data rows, from 1 to Rows-3, and works in whole cents so the amounts add up
  // without rounding drift.
  for (int f = 1; f <= g.Rows() - 3; ++f) {
    base += vb::Centavos(vb::Val(g.TextMatrix(f, 1)));
    comision += vb::Centavos(vb::Val(g.TextMatrix(f, 3)));
  }
  // A row whose stored percentage is out of range earns nothing until it
  // is corrected: the rows stay for that.
  bool aCorregir = false;
  for (const Liquidacion::FilaItem& f : filas_)
    if (Liquidacion::PorcentajeFueraDeRango(f.porcentaje)) aCorregir = true;
  // Only a fresh settlement is cleared for having no commission; an edit that brings the total to
  // 0 keeps the rows.
  if (primeros && comision == 0 && !aCorregir) {
    LimpiarGrillas();
    frmMsgBox::MostrarFrame(kFrameSinFacturacion, frmMsgBox::Botones::Uno, kQuien);
    Mascara(kSinLiquidar);
    plataforma::EjecutarEventosPendientes();
    return false;
  }
  // The last row gets the totals label, base and commission; the percentage column stays empty.
  const int ultima = g.Rows() - 1;
  g.SetTextMatrix(ultima, 0, Idioma.value(22));
  g.SetTextMatrix(ultima, 1, Total(base));
  g.SetTextMatrix(ultima, 3, Total(comision));
  // Every amount shown whole, the largest being the totals.
  Grillas::AjustarAnchos(g, vista_ == Vista::Todos ? kAnchosTodos : kAnchosLiquidacion, 0);
  return true;
}

bool frmSueldos::Guardar() {
  RegistrarMensajes();
  // A percentage still in the editor is confirmed first; one that is
  // refused keeps everything unsaved.
  if (editando_ && !ConfirmarCelda()) return false;
  // The all-employees view has no id, and an unknown nick gives an empty one; both are refused
  // with the same frame.
  const QString idEmp = vista_ == Vista::Todos ? QString() : Maestros::IdEmpPorNick(Text2(2)->text());
  if (idEmp.isEmpty() || vista_ != Vista::Empleado) {
    frmMsgBox::MostrarFrame(kFrameSoloIndividuales, frmMsgBox::Botones::Uno, kQuien);
    return false;
  }
  std::vector<Comisiones::Cambio> cambios;
  std::vector<int> filas;
  // Only rows flagged in editadas_ are sent, and each one's grid row is kept. For example, with
  // items 1 and 4 edited, filas is {2, 5}, and a refusal with r.indice 1 selects grid row 5.
  for (size_t i = 0; i < filas_.size(); ++i) {
    if (!editadas_[i]) continue;
    cambios.push_back({filas_[i].item.clave, MSFlexGrid1->TextMatrix(int(i) + 1, 2)});
    filas.push_back(int(i) + 1);
  }
  try {
    // A Rechazo tests true when a change is refused; r.indice is that change's position in
    // cambios.
    if (const Comisiones::Rechazo r = Comisiones::Guardar(idEmp, cambios)) {
      // The edits stay in the grid, unsaved, with the wrong one selected.
      HayCambios = 1;
      Mascara(kEditado);
      MSFlexGrid1->SetRow(filas[size_t(r.indice)]);
      MSFlexGrid1->SetCol(2);
      frmMsgBox::MostrarFrame(kFrameNoEsNumero, kQuien);
      return false;
    }
  } catch (const plataforma::ErrorFatal&) {
    throw;
  } catch (const std::exception& e) {
    plataforma::RegistrarError("frmSueldos / Guardar", e.what());
    HayCambios = 1;
    Mascara(kEditado);
    frmMsgBox::MostrarFrame(kFrameErrorSoporte, kQuien);
    return false;
  }
  // After a save no row counts as edited; the caller clears HayCambios.
  editadas_.assign(filas_.size(), false);
  frmMsgBox::MostrarFrame(kFrameDatosGuardados, frmMsgBox::Botones::Uno, kQuien);
  return true;
}

void frmSueldos::Exportar() {
  const QDate desde = vb::LeerFecha(Text2(0)->text());
  const QDate hasta = vb::LeerFecha(Text2(1)->text());
  // A statement needs a settlement on screen and its period.
  if (vista_ == Vista::Ninguna || !desde.isValid() || !hasta.isValid()) {
    QApplication::beep();
    return;
  }
  RegistrarMensajes();
  // The file name is "Rem ", then both dates as ddmmyy joined by a dash, then ".htm".
  frmTextBox::Pedir(frmTextBox::kInformeSueldos, QStringLiteral("Rem ") +
                                                     vb::FormatFecha(desde, QStringLiteral("ddmmyy")) + '-' +
                                                     vb::FormatFecha(hasta, QStringLiteral("ddmmyy")) + ".htm");
}

// ---------------------------------------------------------------- percentage editor

void frmSueldos::MSFlexGrid1_DblClick() {
  plataforma::Grilla& g = *MSFlexGrid1;
  // The row and column are kept even when the checks below refuse the edit.
  FilaEdit = g.Row();
  ColEdit = g.Col();
  // Only an employee's own percentages: in the settlement of every employee
  // one typed value would stand for all the others.
  if (vista_ != Vista::Empleado) return;
  // Only the percentage column of a data row can be edited; the heading, the blank row and the
  // totals row cannot.
  if (ColEdit != 2 || FilaEdit < 1 || FilaEdit > g.Rows() - 3) return;
  // A selection of more than one cell opens nothing.
  if (g.RowSel() != FilaEdit || g.ColSel() != ColEdit) return;
  EditarCelda();
}

void frmSueldos::EditarCelda() {
  plataforma::Grilla& g = *MSFlexGrid1;
  const double px = vb::kTwipsPorPixel;
  // The editor is one pixel larger on each side, so it covers the cell's border.
  Colocar(Text1, g.CellLeft() - px, g.CellTop() - px, g.CellWidth() + 2 * px, g.CellHeight() + 2 * px);
  QString t = g.TextMatrix(FilaEdit, ColEdit);
  // An empty cell starts with the percentage of the row above it.
  if (t.isEmpty() && FilaEdit > 1) t = g.TextMatrix(FilaEdit - 1, ColEdit);
  editando_ = true;
  Text1->setText(t);
  Text1->show();
  Text1->raise();
  Text1->setFocus();
}

bool frmSueldos::ConfirmarCelda() {
  if (!editando_) return true;
  // A percentage as the desk types numbers, from 0 to 100; one that is not
  // keeps the editor open on what was typed, the cell as it was.
  const Tecleo::Regla regla = Tecleo::ReglaPorcentaje();
  const Tecleo::Leido leido = Tecleo::Leer(Text1->text(), regla);
  if (!leido) {
    // Said once: the editor also loses the focus to the message itself.
    if (!avisando_ && PilaVentanas::VentanaActiva() == this) {
      avisando_ = true;
      const QString campo =
          Idioma.value(585) + QStringLiteral(" (") + MSFlexGrid1->TextMatrix(FilaEdit, 0) + QChar(')');
      AvisoTecleo::Avisar(leido, regla, campo, Text1, kQuien);
      AvisoTecleo::VolverALaCajaAlResponder(Text1, kQuien);
      avisando_ = false;
    }
    return false;
  }
  editando_ = false;
  // The cell is rewritten with the rule's number of decimals, not the raw text that was typed.
  MSFlexGrid1->SetTextMatrix(FilaEdit, ColEdit, Tecleo::Texto(leido.valor, regla.decimales));
  // The index is checked against editadas_ before the row is flagged.
  if (FilaEdit >= 1 && size_t(FilaEdit) <= editadas_.size()) editadas_[size_t(FilaEdit - 1)] = true;
  Text1->hide();
  HayCambios = 1;
  Mascara(kEditado);
  // The commissions are recomputed first, then the totals. primeros is false, so a zero total
  // never clears the grid.
  CalcMontos();
  CalcTotales(false);
  return true;
}

void frmSueldos::CancelarCelda() {
  editando_ = false;
  if (Text1) Text1->hide();
}

void frmSueldos::AvanzarCelda() {
  plataforma::Grilla& g = *MSFlexGrid1;
  // Moves one column to the right. Past the last column it wraps to column 1 of the next row, and
  // on the last row it stays there.
  if (g.Col() < g.Cols() - 1) {
    g.SetCol(g.Col() + 1);
    return;
  }
  g.SetCol(1);
  if (g.Row() < g.Rows() - 1) g.SetRow(g.Row() + 1);
}

// ---------------------------------------------------------------- boxes

bool frmSueldos::eventFilter(QObject* o, QEvent* e) {
  if (o == Text1) {
    switch (e->type()) {
      case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
          plataforma::Protegido("frmSueldos / Text1 / KeyPress", [this] {
            // The cell advances only when the value is accepted; a refused value keeps the editor
            // open.
            if (ConfirmarCelda()) AvanzarCelda();
          });
          return true;
        }
        if (k->key() == Qt::Key_Escape) {
          // Hides the editor and leaves the cell unchanged.
          CancelarCelda();
          return true;
        }
        break;
      }
      case QEvent::FocusIn:
        plataforma::PintarFondo(Text1, kConFoco);
        // The cursor goes to the end of the text.
        Text1->end(false);
        break;
      case QEvent::FocusOut:
        RecordarFoco(Text1);
        // Apostrophes are removed before the value is read. Losing the focus confirms the value
        // like Enter, but does not advance.
        FuncSql::QuitarApostrofo(Text1);
        plataforma::Protegido("frmSueldos / Text1 / LostFocus", [this] { ConfirmarCelda(); });
        plataforma::PintarFondo(Text1, kSinFoco);
        break;
      default:
        break;
    }
    return Forma::eventFilter(o, e);
  }
  auto* t = qobject_cast<QLineEdit*>(o);
  const int i = Text2.IndiceDe(t, 3);
  if (i < 0) return Forma::eventFilter(o, e);
  switch (e->type()) {
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(e);
      // Delete is swallowed, so it cannot empty a date or employee box.
      if (k->key() == Qt::Key_Delete) return true;
      if (!plataforma::EsTeclaDeCaracter(k)) break;
      // Never typed into: a key opens the box's picker.
      plataforma::Protegido("frmSueldos / Text2 / KeyPress", [&] { Selector(i); });
      return true;
    }
    case QEvent::FocusIn:
      plataforma::PintarFondo(t, kConFoco);
      CajasTexto::SeleccionarAlEntrar(t);
      break;
    case QEvent::FocusOut:
      RecordarFoco(t);
      plataforma::PintarFondo(t, kSinFoco);
      break;
    default:
      break;
  }
  return Forma::eventFilter(o, e);
}
