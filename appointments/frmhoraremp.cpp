/*
 * Builds and runs an employee's working-schedule editor. Two frames share one place: Frame1 holds
 * the time ranges (List2(0) starts beside List2(1) ends) and the dates list List1; Frame2 holds
 * the recurrence creator and its daily, weekly and monthly panels. MostrarFrame swaps the two
 * frames and the toolbar mask. Abrir sets IdEmpHorario and loads the first page of dates; later
 * pages are read as List1 scrolls, and the remaining dates are read before anything appends to the
 * list or needs all of it. While HorarioCargado is 1, any addition first asks whether to delete
 * the stored schedule. Guardar hands the three lists to Horarios, and Generar appends the dates
 * the creator produces.
 */
#include "appointments/frmhoraremp.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>

#include "appointments/funccombo_turnos_pantalla.h"
#include "appointments/globales.h"
#include "core/cajastexto.h"
#include "core/frmcalend.h"
#include "core/frmmsgbox.h"
#include "core/frmteclado.h"
#include "core/funccombo_pantalla.h"
#include "core/globales_pantalla.h"
#include "core/modinterface.h"
#include "core/pilaforms.h"
#include "movies/pelibotoncombo.h"
#include "platform/aplicacion.h"
#include "platform/controles.h"
#include "platform/errores.h"
#include "platform/fin.h"
#include "platform/vb.h"
#include "platform/ventanas.h"

namespace {

constexpr double kAncho = 6570;  // twips
constexpr double kAlto = 8295;
// Both frames are placed on this same rectangle; MostrarFrame decides which one is visible.
constexpr double kMarcoX = 120, kMarcoY = 120;
constexpr double kMarcoAncho = 5100, kMarcoAlto = 7450;

constexpr quint32 kConFoco = plataforma::kCajaConFoco;
constexpr quint32 kSinFoco = plataforma::kCajaSinFoco;
// The lists' selection colour, in the form vb::ColorVB converts.
constexpr quint32 kNaranja = 0x80FF;

// The toolbar: captions (language texts) and places of the eleven buttons.
constexpr int kTitulos[] = {642, 640, 88, 87, 86, 643, 85, 641, 65, 43, 41};
// kTitulos, kX and kY run in parallel: entry i gives big button i its caption and its place.
constexpr int kX[] = {354, 354, 354, 5, 95, 354, 354, 354, 185, 264, 354};
constexpr int kY[] = {72, 132, 362, 512, 512, 292, 412, 462, 512, 512, 512};
// Masks enable big buttons by position: the hours frame enables the first nine, and the creator
// enables only the last two.
const QString kMascaraHoras = QStringLiteral("1,1,1,1,1,1,1,1,1,0,0");
const QString kMascaraRecurrencia = QStringLiteral("0,0,0,0,0,0,0,0,0,1,1");

// Paints the box background and sets white text (grey when the box is disabled), so the text can
// be read on the painted colour.
void Fondo(QWidget* w, quint32 bgr) {
  plataforma::PintarFondo(w, bgr);
  QPalette p = w->palette();
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    plataforma::LetraCaja(p, g, g == QPalette::Disabled ? QColor(0xA0, 0xA0, 0xA0) : QColor(Qt::white), w);
  w->setPalette(p);
}

// The item texts in row order, which is the form Horarios takes the lists in.
QStringList Textos(const QListWidget* l) {
  QStringList r;
  for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
  return r;
}

const QString kQuien = QStringLiteral("frmHorarEmp");

// The answers of frame 16 while the editor asks: accepting deletes the stored
// schedule; refusing leaves everything as it is.
void RegistrarRespuestas() {
  frmMsgBox::Seguimiento borrar;
  // The delete runs only if the editor window is still loaded when the answer arrives.
  borrar.antes = [] {
    if (plataforma::EstaCargada<frmHorarEmp>()) plataforma::Ventana<frmHorarEmp>().BorrarHE();
  };
  frmMsgBox::Registrar(kFrameEditarBorra, frmMsgBox::Respuesta::Aceptar, borrar, kQuien);
  // The refusal is registered with no action, so saying no leaves the lists and the stored
  // schedule untouched.
  frmMsgBox::Registrar(kFrameEditarBorra, frmMsgBox::Respuesta::Rechazar, {}, kQuien);
}

}  // namespace

frmHorarEmp::frmHorarEmp() : Forma(QStringLiteral("frmHorarEmp")) {
  SetCaption(QStringLiteral("17"));
  plataforma::FondoNegro(this);
}

// ---------------------------------------------------------------- building

QLabel* frmHorarEmp::Etiqueta(QWidget* padre, int i, int texto, const char* diseno, double x, double y, double ancho,
                              double alto) {
  QLabel* l = Label1.Agregar(i, new QLabel(QString::fromUtf8(diseno), padre));
  l->setObjectName(QStringLiteral("Label1_%1").arg(i));
  // The Tag "!n" names the language text n for the caption, matching the block editor's captions.
  l->setProperty("Tag", QStringLiteral("!%1").arg(texto));
  plataforma::Negrita(l);
  Colocar(l, x, y, ancho, alto);
  return l;
}

QLineEdit* frmHorarEmp::Caja(plataforma::Arreglo<QLineEdit>& a, const QString& nombre, QWidget* padre, int i, double x,
                             double y, double ancho) {
  QLineEdit* t = a.Agregar(i, new QLineEdit(padre));
  t->setObjectName(QStringLiteral("%1_%2").arg(nombre).arg(i));
  t->setFrame(false);
  // Every box gets the same height, 285 twips, and a small inner margin.
  t->setTextMargins(3, 0, 3, 0);
  plataforma::Negrita(t);
  // Every box, with or without a picker, sends its keys and focus changes to eventFilter.
  t->installEventFilter(this);
  Colocar(t, x, y, ancho, 285);
  return t;
}

// A picker button just right of its box.
void frmHorarEmp::Picker(QWidget* padre, int i, QLineEdit* caja) {
  auto* b = ShockwaveFlash1.Agregar(i, new PeliBotonCombo(padre));
  b->setObjectName(QStringLiteral("ShockwaveFlash1_%1").arg(i));
  const QRect r = caja->geometry();
  // Sits on the box's right edge, with its top 20 pixels above the box's vertical centre.
  b->move(r.right() - 2, r.top() + r.height() / 2 - 20);
  // Picker i sends its command to BotonPicker(i); CajaDePicker maps the same index to the box it
  // fills.
  connect(b, &plataforma::Pelicula::FSCommand, this, [this, i] {
    plataforma::Protegido("frmHorarEmp / ShockwaveFlash1 / FSCommand", [this, i] { BotonPicker(i); });
  });
}

QListWidget* frmHorarEmp::Lista(QWidget* padre, const QString& nombre, double x, double y, double ancho, double alto,
                                quint32 fondo, quint32 texto) {
  auto* l = new QListWidget(padre);
  l->setObjectName(nombre);
  // A thin grey edge, so an empty black list still shows where it is.
  l->setFrameShape(QFrame::Box);
  l->setLineWidth(1);
  QPalette p = l->palette();
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    // fondo and texto arrive in the form vb::ColorVB converts; selected rows get the orange
    // highlight with black text.
    p.setColor(g, QPalette::Base, vb::ColorVB(fondo));
    p.setColor(g, QPalette::Text, vb::ColorVB(texto));
    p.setColor(g, QPalette::Highlight, vb::ColorVB(kNaranja));
    p.setColor(g, QPalette::HighlightedText, Qt::black);
    p.setColor(g, QPalette::WindowText, QColor(0x60, 0x60, 0x60));
  }
  l->setPalette(p);
  plataforma::Negrita(l);
  l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Ten years of working days list at once: every row is one line.
  l->setUniformItemSizes(true);
  Colocar(l, x, y, ancho, alto);
  return l;
}

void frmHorarEmp::CrearHoras() {
  Frame1 = new QFrame(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  plataforma::FondoNegro(Frame1);
  Colocar(Frame1, kMarcoX, kMarcoY, kMarcoAncho, kMarcoAlto);
  QFrame* f = Frame1;
  // Label1(0) is the frame heading, which Cargar turns white and shrinks to fit.
  Etiqueta(f, 0, 210, "Horarios de Trabajo de Empleados", 60, 60, 5000, 375);

  Etiqueta(f, 6, 216, "Horas", 60, 630, 2000);
  Etiqueta(f, 2, 212, "Start:", 240, 1005, 900);
  Caja(Text1, QStringLiteral("Text1"), f, 1, 1140, 990, 1500);
  Etiqueta(f, 3, 213, "End:", 240, 1500, 900);
  Caja(Text1, QStringLiteral("Text1"), f, 2, 1140, 1485, 1500);
  Etiqueta(f, 4, 212, "Start:", 240, 2010, 2220);
  Etiqueta(f, 5, 213, "End:", 2640, 2010, 2220);
  // Row n of List2(0) and row n of List2(1) together make one range; the add command always
  // appends to both, so the rows stay paired.
  List2.Agregar(0, Lista(f, QStringLiteral("List2_0"), 240, 2310, 2220, 1560, 0x000000, 0x00FFFF));
  List2.Agregar(1, Lista(f, QStringLiteral("List2_1"), 2640, 2310, 2220, 1560, 0x000000, 0x00FFFF));

  Etiqueta(f, 7, 217, "Dias", 60, 4020, 2000);
  Etiqueta(f, 1, 211, "Fecha:", 240, 4320, 900);
  Caja(Text1, QStringLiteral("Text1"), f, 0, 1140, 4305, 2900);
  // Grey with black text, unlike the black time lists, and filled a page at a time.
  List1 = Lista(f, QStringLiteral("List1"), 240, 4800, 4620, 2550, 0xC0C0C0, 0x000000);
  // Every scroll may read another page of dates once the view nears the end.
  connect(List1->verticalScrollBar(), &QScrollBar::valueChanged, this,
          [this] { plataforma::Protegido("frmHorarEmp / List1 / Scroll", [this] { SeguirLeyendo(); }); });
  // Pickers 0, 1 and 2 fill the date, start and end boxes, the same indices CajaDePicker uses.
  Picker(f, 0, Text1(0));
  Picker(f, 1, Text1(1));
  Picker(f, 2, Text1(2));
}

void frmHorarEmp::CrearRecurrencia() {
  Frame2 = new QFrame(this);
  Frame2->setObjectName(QStringLiteral("Frame2"));
  plataforma::FondoNegro(Frame2);
  Colocar(Frame2, kMarcoX, kMarcoY, kMarcoAncho, kMarcoAlto);
  QFrame* f = Frame2;
  Etiqueta(f, 11, 221, "Creador de Recurrencias", 60, 60, 5000, 375);
  Etiqueta(f, 8, 218, "Empezando de:", 60, 645, 2280);
  // Text2(0) and Text2(1) are the creator's first date and its end-before date; pickers 5 and 6
  // fill them.
  Caja(Text2, QStringLiteral("Text2"), f, 0, 2400, 630, 1980);
  Etiqueta(f, 9, 219, "Terminar antes de:", 60, 1125, 2280);
  Caja(Text2, QStringLiteral("Text2"), f, 1, 2400, 1110, 1980);
  Etiqueta(f, 10, 220, "Seleccione el tipo de variación:", 60, 1650, 5000);
  const char* variaciones[] = {"Variación Diaria", "Variación Semanal", "Variación Mensual"};
  for (int i = 0; i < 3; ++i) {
    QRadioButton* o = Option1.Agregar(i, new QRadioButton(QString::fromUtf8(variaciones[i]), f));
    o->setObjectName(QStringLiteral("Option1_%1").arg(i));
    o->setProperty("Tag", QStringLiteral("!%1").arg(506 + i));
    Colocar(o, 240, 1980 + 330 * i, 4700, 300);
    connect(o, &QRadioButton::clicked, this,
            [this, i] { plataforma::Protegido("frmHorarEmp / Option1 / Click", [&] { ElegirVariacion(i); }); });
  }

  // The three rule panels, one place.
  for (int i = 0; i < 3; ++i) {
    QFrame* p = Frame3.Agregar(i, new QFrame(f));
    p->setObjectName(QStringLiteral("Frame3_%1").arg(i));
    p->setFrameShape(QFrame::Box);
    plataforma::FondoNegro(p);
    QPalette pb = p->palette();
    pb.setColor(QPalette::WindowText, QColor(0x60, 0x60, 0x60));
    p->setPalette(pb);
    // All three panels take the same rectangle; ElegirVariacion leaves exactly one of them
    // visible.
    Colocar(p, 60, 3060, 4980, 4260);
  }
  QFrame* d = Frame3(0);
  Etiqueta(d, 12, 222, "Variación Diaria", 120, 90, 4700);
  Etiqueta(d, 13, 223, "Indique intervalo de dias:", 120, 570, 3000);
  // Text2(2) is the daily interval, Text2(3) the weekly one and Text2(4) the monthly one.
  Caja(Text2, QStringLiteral("Text2"), d, 2, 3240, 555, 900);

  QFrame* s = Frame3(1);
  Etiqueta(s, 14, 224, "Variación Semanal", 120, 90, 4700);
  Etiqueta(s, 15, 225, "Indique intervalo de semanas:", 120, 570, 3000);
  Caja(Text2, QStringLiteral("Text2"), s, 3, 3240, 555, 900);
  const char* dias[] = {"Domingo", "Lunes", "Martes", "Miercoles", "Jueves", "Viernes", "Sabado"};
  for (int i = 0; i < 7; ++i) {
    QCheckBox* k = Check1.Agregar(i, new QCheckBox(QString::fromLatin1(dias[i]), s));
    k->setObjectName(QStringLiteral("Check1_%1").arg(i));
    k->setProperty("Tag", QStringLiteral("!%1").arg(497 + i));
    // Two columns, Sunday first.
    Colocar(k, i < 4 ? 240 : 2520, 1110 + 420 * (i % 4), 2200, 330);
  }

  QFrame* m = Frame3(2);
  Etiqueta(m, 16, 226, "Variación Mensual", 120, 90, 4700);
  Etiqueta(m, 17, 227, "Indique intervalo de Meses:", 120, 570, 3000);
  Caja(Text2, QStringLiteral("Text2"), m, 4, 3240, 555, 900);
  const char* mensuales[] = {"Número de Día", "Posición del Dia en el Mes"};
  for (int i = 0; i < 2; ++i) {
    QRadioButton* o = Option2.Agregar(i, new QRadioButton(QString::fromUtf8(mensuales[i]), m));
    o->setObjectName(QStringLiteral("Option2_%1").arg(i));
    o->setProperty("Tag", QStringLiteral("!%1").arg(509 + i));
    Colocar(o, 120, 1140 + 750 * i, 3000, 300);
    connect(o, &QRadioButton::clicked, this,
            [this, i] { plataforma::Protegido("frmHorarEmp / Option2 / Click", [&] { ElegirMensual(i); }); });
  }
  // Text2(5) is the day number; Text2(6) and Text2(7) are the position and weekday name, which
  // only the position option enables.
  Caja(Text2, QStringLiteral("Text2"), m, 5, 3240, 1140, 900);
  Caja(Text2, QStringLiteral("Text2"), m, 6, 360, 2340, 1650);
  Caja(Text2, QStringLiteral("Text2"), m, 7, 2640, 2340, 1650);
  // Pickers 3 and 4 belong to the monthly panel, and ElegirMensual hides them when the day number
  // is chosen.
  Picker(m, 3, Text2(6));
  Picker(m, 4, Text2(7));
  Picker(f, 5, Text2(0));
  Picker(f, 6, Text2(1));
}

void frmHorarEmp::Cargar() {
  Move(0, 0, kAncho, kAlto);
  CrearHoras();
  // Both frames must exist before the toolbar and MostrarFrame at the end, which uses Frame1 and
  // Frame2.
  CrearRecurrencia();

  PilaVentanas::CrearFondo(*this);
  Botonera::CrearBotonera(*this);
  Botonera::Conectar(
      *this, [this] { return Diseno(); }, [this](const QString& c) { Accion(c); });
  modInterface::AplicarInterfaz(*this, SFBotonera);

  // The headings in white; Sunday in red; the option buttons and ticks in the
  // program's grey on black.
  for (int i : {0, 11}) {
    QLabel* l = Label1(i);
    plataforma::PintarLetra(l, Qt::white);
    // The heading as large as the frame's width lets it be.
    QFont f = l->font();
    f.setPointSizeF(13.5);
    l->setFont(f);
    // Steps down by half a point until the text fits the label's width less 4 pixels, stopping at
    // 8 points. For example, text 30 pixels too wide at 13.5 points shrinks until it fits or
    // reaches 8.
    while (l->fontMetrics().horizontalAdvance(l->text()) > l->width() - 4 && f.pointSizeF() > 8) {
      f.setPointSizeF(f.pointSizeF() - 0.5);
      l->setFont(f);
    }
  }
  // The three panel headings are cyan.
  for (int i : {12, 14, 16}) plataforma::PintarLetra(Label1(i), QColor(0x00, 0xFF, 0xFF));
  // The two option arrays and the check array are walked through their common base to style them
  // the same way.
  for (auto* a : {static_cast<plataforma::ArregloBase*>(&Option1), static_cast<plataforma::ArregloBase*>(&Option2),
                  static_cast<plataforma::ArregloBase*>(&Check1)})
    for (int i : a->Indices()) {
      QWidget* w = a->Elemento(i);
      plataforma::PintarLetra(w, QColor(0xC0, 0xC0, 0xC0));
      plataforma::Negrita(w);
    }
  plataforma::PintarLetra(Check1(0), Qt::red);
  for (int i : Text1.Indices()) Fondo(Text1(i), kSinFoco);
  for (int i : Text2.Indices()) Fondo(Text2(i), kSinFoco);

  // The creator's design: daily and the day number chosen, nothing ticked.
  Option1(0)->setChecked(true);
  // Called directly because setChecked does not emit clicked, which is the signal connected to
  // ElegirVariacion.
  ElegirVariacion(0);
  Option2(0)->setChecked(true);
  ElegirMensual(0);

  // textChanged fires for the picker's setText as well as for typing; CambioFecha guards against
  // the rewrite it makes itself.
  connect(Text1(0), &QLineEdit::textChanged, this,
          [this] { plataforma::Protegido("frmHorarEmp / Text1 / Change", [this] { CambioFecha(); }); });
  RegistrarRespuestas();
  // The editor starts on the hours frame with its mask.
  MostrarFrame(false);
}

// ---------------------------------------------------------------- opening

void frmHorarEmp::Abrir(const QString& idEmp) {
  // Set before the window is fetched; BorrarHE and Guardar both work on this employee.
  IdEmpHorario = idEmp;
  frmHorarEmp& w = plataforma::Ventana<frmHorarEmp>();
  // Each opening returns to the hours frame, even if the creator was open when the window was last
  // left.
  w.MostrarFrame(false);
  w.CargarHorarEmp(idEmp);
  PilaVentanas::MostrarForm(w);
}

void frmHorarEmp::CargarHorarEmp(const QString& idEmp) {
  // What the list holds comes whole before another employee's dates.
  LeerResto();
  // Reads only the first kPaginaDias dates; a.pagina is the cursor that later reads continue from,
  // and its quedan flag says whether more remain.
  const Horarios::Apertura a = Horarios::AbrirEmpleado(idEmp, Horarios::kPaginaDias);
  const Horarios::Listas& l = a.listas;
  // Remembers whose dates LeerPagina continues reading.
  idDias_ = idEmp;
  diasLeidos_ = a.pagina;
  // The items are appended to whatever the lists already hold.
  List1->addItems(l.fechas);
  List2(0)->addItems(l.desde);
  List2(1)->addItems(l.hasta);
  // A schedule counts as stored when it has a date read or dates still unread; stored ranges alone
  // do not set the flag here.
  if (!l.fechas.isEmpty() || diasLeidos_.quedan) HorarioCargado = 1;
}

void frmHorarEmp::LeerPagina(int n) {
  // Once nothing remains this call does nothing.
  if (!diasLeidos_.quedan) return;
  diasLeidos_ = Horarios::LeerDias(idDias_, n, diasLeidos_);
  List1->addItems(Horarios::TextosFechaLista(diasLeidos_.dias));
  // Only the cursor is kept after a page is read; its dates already live in List1 as text.
  diasLeidos_.dias.clear();
}

// Near the end: within a screenful of the last row read, or fewer rows left
// than a screenful (rows deleted from a list not yet laid out).
void frmHorarEmp::SeguirLeyendo() {
  if (!diasLeidos_.quedan) return;
  const QScrollBar* s = List1->verticalScrollBar();
  // With a scrollbar (maximum 100, pageStep 20) a value of 80 or more reads the next page; with no
  // scrollbar (maximum 0) fewer than 16 rows does.
  const bool cerca = s->maximum() > 0 ? s->value() >= s->maximum() - s->pageStep() : List1->count() < 16;
  if (cerca) LeerPagina(Horarios::kPaginaDias);
}

void frmHorarEmp::BorrarHE() {
  try {
    // Deletes the stored schedule of IdEmpHorario, which Abrir set, and not idDias_.
    Horarios::BorrarEmpleado(IdEmpHorario);
  } catch (const plataforma::ErrorFatal&) {
    throw;
  } catch (const std::exception& e) {
    // Nothing was deleted: the lists stay as they are.
    plataforma::RegistrarError("frmHorarEmp.BorrarHE", e.what());
    frmMsgBox::MostrarFrame(kFrameErrorSoporte, frmMsgBox::Botones::Uno, Name());
    return;
  }
  // Emptying the lists after the delete lets ActLHEmp clear HorarioCargado.
  VaciarListas();
  ActLHEmp();
}

void frmHorarEmp::ActLHEmp() {
  // Cleared only when all three lists are empty and no dates are still unread, so a partly read
  // list still counts as stored.
  if (List1->count() + List2(0)->count() + List2(1)->count() == 0 && !diasLeidos_.quedan) HorarioCargado = 0;
}

void frmHorarEmp::VaciarListas() {
  // The dates not yet read go with the rest.
  diasLeidos_ = {};
  List1->clear();
  List2(0)->clear();
  List2(1)->clear();
}

Horarios::Listas frmHorarEmp::LeerListas() {
  // Reads the unread pages first so the save gets every date, not only those already scrolled into
  // view.
  LeerResto();
  return {Textos(List1), Textos(List2(0)), Textos(List2(1))};
}

Recurrencia::Creador frmHorarEmp::LeerCreador() const {
  Recurrencia::Creador c;
  // Weekly or monthly when that option is checked; anything else reads as daily.
  c.variacion = Option1(1)->isChecked()   ? Recurrencia::Variacion::Semanal
                : Option1(2)->isChecked() ? Recurrencia::Variacion::Mensual
                                          : Recurrencia::Variacion::Diaria;
  c.empezando = Text2(0)->text();
  c.terminar = Text2(1)->text();
  c.intervaloDias = Text2(2)->text();
  c.intervaloSemanas = Text2(3)->text();
  c.intervaloMeses = Text2(4)->text();
  // Sunday is index 0, matching the order of Check1.
  for (int i = 0; i < 7; ++i) c.dias[size_t(i)] = Check1(i)->isChecked();
  c.mensual = Option2(1)->isChecked() ? Recurrencia::Mensual::Posicion : Recurrencia::Mensual::NumeroDia;
  c.numeroDia = Text2(5)->text();
  c.posicion = Text2(6)->text();
  c.diaSemana = Text2(7)->text();
  return c;
}

// ---------------------------------------------------------------- toolbar

Botonera::Diseno frmHorarEmp::Diseno() const {
  // An index past the end of the mask gives an empty value, which leaves that button disabled.
  const QStringList m = mascara_.split(QChar(','));
  Botonera::Diseno d;
  for (int i = 0; i < 11; ++i)
    d.grandes.push_back({Idioma.value(kTitulos[i]), double(kX[i]), double(kY[i]), m.value(i) == QStringLiteral("1")});
  // Its one small button lies outside the window and is never shown.
  d.chicos = {{QStringLiteral("Cmb1"), 517, 40, false}};
  return d;
}

void frmHorarEmp::Mascara(const QString& enables) {
  // Kept so Diseno applies the same mask whenever the toolbar is built or asked again; SFBotonera
  // may not exist yet.
  mascara_ = enables;
  if (SFBotonera) Botonera::CambiarMascaras(*SFBotonera, enables);
}

void frmHorarEmp::MostrarFrame(bool recurrencia) {
  Frame1->setVisible(!recurrencia);
  Frame2->setVisible(recurrencia);
  (recurrencia ? Frame2 : Frame1)->raise();
  Mascara(recurrencia ? kMascaraRecurrencia : kMascaraHoras);
  if (SFBotonera) SFBotonera->raise();
}

// Adding to a schedule opened from the stored rows asks first.
bool frmHorarEmp::Bloqueado() {
  if (HorarioCargado != 1) return false;
  // The answers are registered again before each question, so accepting always reaches BorrarHE.
  RegistrarRespuestas();
  frmMsgBox::MostrarFrame(kFrameEditarBorra, frmMsgBox::Botones::Dos, kQuien);
  // Returns true even when the user will accept: the addition that asked is dropped and must be
  // made again after the delete.
  return true;
}

void frmHorarEmp::Accion(const QString& c) {
  if (c == Orden::kAgregarHora) {
    if (Bloqueado()) return;
    // A range with a missing time is ignored without a message.
    if (Text1(1)->text().isEmpty() || Text1(2)->text().isEmpty()) return;
    // A range that does not end after it starts would leave the day without
    // hours when saved.
    if (!Horarios::TramoValido(Text1(1)->text(), Text1(2)->text())) {
      // Focus moves to the end box, the one to correct.
      Text1(2)->setFocus(Qt::OtherFocusReason);
      frmMsgBox::MostrarFrame(kFrameCompletarItems, frmMsgBox::Botones::Uno, Name());
      return;
    }
    List2(0)->addItem(Text1(1)->text());
    // Both lists gain a row together, keeping start n paired with end n.
    List2(1)->addItem(Text1(2)->text());
  } else if (c == Orden::kVaciarHoras) {
    List2(0)->clear();
    List2(1)->clear();
    // Emptying the ranges can clear HorarioCargado when the dates are also gone.
    ActLHEmp();
  } else if (c == Orden::kRecurrencia) {
    if (Bloqueado()) return;
    MostrarFrame(true);
  } else if (c == Orden::kGuardar) {
    Guardar();
  } else if (c == Orden::kBorrarTodo) {
    BorrarHE();
  } else if (c == Orden::kAgregarDia) {
    if (Bloqueado()) return;
    // A date added goes after every stored one.
    LeerResto();
    if (!Text1(0)->text().isEmpty()) List1->addItem(Text1(0)->text());
  } else if (c == Orden::kEliminar) {
    const int fila = List1->currentRow();
    // Only a current row that is actually selected is removed.
    if (fila >= 0 && List1->currentItem() && List1->currentItem()->isSelected()) delete List1->takeItem(fila);
    // Removing rows can shrink the list below a screenful, so more dates may be read at once.
    SeguirLeyendo();
    ActLHEmp();
  } else if (c == Orden::kVaciarDias) {
    // Emptied: the dates not yet read go too.
    diasLeidos_ = {};
    List1->clear();
    ActLHEmp();
  } else if (c == Orden::kSalir) {
    PilaVentanas::CerrarForm(*this);
    // The lists and the unread dates are emptied after closing, so the next Abrir starts clean.
    VaciarListas();
    ActLHEmp();
  } else if (c == Orden::kCancelar) {
    MostrarFrame(false);
  } else if (c == Orden::kAceptar) {
    Generar();
  }
}

void frmHorarEmp::Guardar() {
  Horarios::PlanGuardar p;
  try {
    // Any error leaves the lists in place; a refused plan shows the "complete the items" frame.
    p = Horarios::GuardarListas(IdEmpHorario, LeerListas());
  } catch (const plataforma::ErrorFatal&) {
    throw;
  } catch (const std::exception& e) {
    // Nothing was written: the lists stay for another try.
    plataforma::RegistrarError("frmHorarEmp.Guardar", e.what());
    frmMsgBox::MostrarFrame(kFrameErrorSoporte, frmMsgBox::Botones::Uno, Name());
    return;
  }
  if (p.Rechazado()) {
    frmMsgBox::MostrarFrame(kFrameCompletarItems, frmMsgBox::Botones::Uno, Name());
    return;
  }
  // Only a successful save empties the lists; this call does not reset HorarioCargado.
  VaciarListas();
}

void frmHorarEmp::Generar() {
  // With no variation checked, the creator closes without generating anything.
  if (!Option1(0)->isChecked() && !Option1(1)->isChecked() && !Option1(2)->isChecked()) {
    MostrarFrame(false);
    return;
  }
  const Recurrencia::Resultado r = Recurrencia::Generar(LeerCreador());
  if (r.Rechazado()) {
    // The creator stays open for the values to be corrected.
    frmMsgBox::MostrarFrame(kFrameCompletarItems, frmMsgBox::Botones::Uno, Name());
    return;
  }
  // The remaining stored dates are read first, so generated dates go after all of them.
  LeerResto();
  List1->addItems(r.Textos());
  MostrarFrame(false);
}

void frmHorarEmp::ElegirVariacion(int i) {
  for (int k = 0; k < 3; ++k) Frame3(k)->setVisible(k == i);
  // The chosen panel is raised above the others, which are hidden anyway.
  Frame3(i)->raise();
}

void frmHorarEmp::ElegirMensual(int i) {
  // Day number enables Text2(5); position enables Text2(6) and Text2(7) and shows their two
  // pickers.
  const bool numero = i == 0;
  Text2(5)->setEnabled(numero);
  Text2(6)->setEnabled(!numero);
  Text2(7)->setEnabled(!numero);
  ShockwaveFlash1(3)->setVisible(!numero);
  ShockwaveFlash1(4)->setVisible(!numero);
}

// ---------------------------------------------------------------- pickers

QLineEdit* frmHorarEmp::CajaDePicker(int i) const {
  // Indices outside 0 to 6 have no box, and BotonPicker ignores them.
  switch (i) {
    case 0:
      return Text1(0);
    case 1:
      return Text1(1);
    case 2:
      return Text1(2);
    case 3:
      return Text2(6);
    case 4:
      return Text2(7);
    case 5:
      return Text2(0);
    case 6:
      return Text2(1);
    default:
      return nullptr;
  }
}

void frmHorarEmp::BotonPicker(int i) {
  QLineEdit* caja = CajaDePicker(i);
  if (!caja) return;
  // TextoAnterior and CtrlDestino are the shared values each picker uses: the box it fills and the
  // text it held.
  TextoAnterior = caja->text();
  CtrlDestino = caja;
  switch (i) {
    case 0:
    case 5:
    case 6:
      // The date picker writes over what the box holds.
      PilaVentanas::MostrarForm(plataforma::Ventana<frmCalend>());
      break;
    case 1:
    case 2:
      // The time, position and weekday pickers all start from an empty box.
      caja->clear();
      FuncCombo::ElegirHoraAgenda();
      break;
    case 3:
      caja->clear();
      // The position picker offers rows from tblOrden, and the weekday picker offers rows from
      // tblDiasName.
      FuncCombo::ElegirOrdenDia(QStringLiteral("tblOrden"));
      break;
    case 4:
      caja->clear();
      FuncCombo::ElegirNombreDia(QStringLiteral("tblDiasName"));
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- boxes

// The date box shows the date in the date list's form ("miércoles, 1 mar
// 2006"), whatever form the date picker wrote.
void frmHorarEmp::CambioFecha() {
  // The setText below raises textChanged again; the counter makes that nested call return at once.
  if (cambiandoFecha_ > 0) return;
  const QDate d = Recurrencia::LeerFechaLista(Text1(0)->text());
  // Text that does not read as a date stays as it is.
  if (!d.isValid()) return;
  const QString texto = Recurrencia::TextoFechaLista(d);
  // Stops when the text is already in the list's form, so nothing is rewritten.
  if (texto == Text1(0)->text()) return;
  ++cambiandoFecha_;
  Text1(0)->setText(texto);
  --cambiandoFecha_;
}

bool frmHorarEmp::eventFilter(QObject* o, QEvent* e) {
  auto* t = qobject_cast<QLineEdit*>(o);
  if (!t) return Forma::eventFilter(o, e);
  switch (e->type()) {
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(e);
      // Delete is swallowed in every box of this form, including the interval boxes that take
      // typing.
      if (k->key() == Qt::Key_Delete) return true;
      if (!plataforma::EsTeclaDeCaracter(k)) break;
      // The boxes filled by a picker take no typing: a key opens the picker.
      for (int i = 0; i <= 6; ++i)
        if (CajaDePicker(i) == t) {
          // Pending events run before the picker opens.
          plataforma::EjecutarEventosPendientes();
          plataforma::Protegido("frmHorarEmp / KeyPress", [&] { BotonPicker(i); });
          return true;
        }
      break;
    }
    case QEvent::FocusIn:
      Fondo(t, kConFoco);
      // Select-on-enter applies only to the date, start and end boxes; Existe(0) keeps the check
      // safe before those boxes are built.
      if (Text1.Existe(0) && (t == Text1(0) || t == Text1(1) || t == Text1(2))) CajasTexto::SeleccionarAlEntrar(t);
      break;
    case QEvent::FocusOut:
      RecordarFoco(t);
      Fondo(t, kSinFoco);
      break;
    default:
      break;
  }
  return Forma::eventFilter(o, e);
}
