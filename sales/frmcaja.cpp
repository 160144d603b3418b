#include "sales/frmcaja.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

#include "core/avisotecleo_pantalla.h"
#include "core/cajastexto.h"
#include "core/frmmsgbox.h"
#include "core/frmteclado.h"
#include "core/frmtextbox.h"
#include "core/funccombo_pantalla.h"
#include "core/funcsql_pantalla.h"
#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "core/modinterface.h"
#include "core/pilaforms.h"
#include "core/sesion.h"
#include "platform/aplicacion.h"
#include "platform/controles.h"
#include "platform/errores.h"
#include "platform/fin.h"
#include "platform/reloj.h"
#include "platform/tecleo.h"
#include "platform/vb.h"
#include "platform/ventanas.h"
#include "sales/dinero.h"
#include "sales/funccaja.h"
#include "sales/funccaja_arqueo.h"
#include "sales/globales.h"

using FuncCaja::Detalle;

namespace {

constexpr double kAncho = 9885;  // twips
constexpr double kAlto = 6645;
// The four panels share one place.
constexpr double kXPanel = 1350, kYPanel = 75, kAnchoPanel = 5595, kAltoPanel = 6390;

constexpr quint32 kConFoco = plataforma::kCajaConFoco;
constexpr quint32 kSinFoco = plataforma::kCajaSinFoco;
constexpr quint32 kAmarillo = 0x80FFFF;
constexpr quint32 kVerde = 0x00FF00;
constexpr quint32 kRojo = 0x0000FF;
constexpr quint32 kVerdeClaro = 0x80FF80;
constexpr quint32 kGris = 0x808080;
constexpr quint32 kGrisClaro = 0xE0E0E0;
constexpr quint32 kNegro = 0;

const QString kQuien = QStringLiteral("frmCaja");

constexpr int kEstado = 0, kPanelEgresos = 1, kPanelIngresos = 2;

// The state panel's rows: name label (language text, design text), value
// label, top. The verdict's row stands inside the panel's lower edge, its
// letters whole.
struct FilaEstado {
  int nombre, texto;
  const char* diseno;
  int valor;
  double y;
};
constexpr FilaEstado kFilas[] = {
    {16, 184, "Saldo Inicial", 17, 900}, {1, 169, "Ingresos", 3, 1440},  {2, 170, "Egresos", 5, 1935},
    {4, 172, "Saldo", 6, 2595},          {8, 176, "Efectivo", 11, 4140}, {9, 177, "Tarjeta", 12, 4590},
    {10, 178, "Otros", 13, 5025},        {14, 182, "Saldo", 15, 5580},   {18, 186, "Descuadre", 19, 5985},
};

QLabel* Etiqueta(QWidget* padre, const QString& texto, quint32 color, double puntos) {
  auto* l = new QLabel(texto, padre);
  plataforma::PintarLetra(l, vb::ColorVB(color));
  frmCaja::Letra(l, puntos);
  return l;
}

// The tick: a red check mark.
QPixmap Tilde() {
  QPixmap px(30, 20);
  px.fill(Qt::transparent);
  QPainter p(&px);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(vb::ColorVB(kRojo), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(QPolygonF({QPointF(4, 10), QPointF(11, 17), QPointF(26, 3)}));
  return px;
}

void Colorear(QLabel* l, quint32 color) { plataforma::PintarLetra(l, vb::ColorVB(color)); }

// A line's method, picked and not typed, is told apart from the white letters
// of the typed boxes by its own on each background the box takes: grey on the
// black of a line not touched (5.3:1), light grey on the grey of a box left
// (4.8:1, where that grey is 1.6:1 and white 6.3:1), and black on the orange
// of the focus (5.4:1, where that grey is 1.0:1 and white 3.9:1).
void LetraDeMetodo(QLineEdit* caja) {
  plataforma::LetraSegunFondo(
      caja, {{kNegro, vb::ColorVB(kGris)}, {kSinFoco, vb::ColorVB(kGrisClaro)}, {kConFoco, Qt::black}});
}

}  // namespace

void frmCaja::Letra(QWidget* w, double puntos, bool negrita, bool subrayada) {
  QFont f = w->font();
  f.setFamily(plataforma::FuentePrograma());
  f.setPointSizeF(puntos);
  f.setBold(negrita);
  f.setUnderline(subrayada);
  w->setFont(f);
}

qint64 frmCaja::CentavosDe(const QLabel* l) { return Dinero::CentavosTexto(l->text()); }

const QString frmCaja::kMascaraEstado = QStringLiteral("1,1,1,1,1,1,1,1,0,0,0,0,0,1");
const QString frmCaja::kMascaraDetalle = QStringLiteral("0,0,0,0,0,0,0,0,1,1,1,0,0,0");
const QString frmCaja::kMascaraLineaNueva = QStringLiteral("0,0,0,0,0,0,0,0,0,0,0,0,0,0");
const QString frmCaja::kMascaraContador = QStringLiteral("0,0,0,0,0,0,0,0,0,0,0,1,1,0");

frmCaja::frmCaja() : Forma(QStringLiteral("frmCaja")) {
  SetCaption(QStringLiteral("4"));
  plataforma::FondoNegro(this);
}

void frmCaja::RegistrarMensajes() {
  // Frame 15 asked by this window while lines were added: save them, or
  // leave them unsaved and go back to the state panel.
  frmMsgBox::Registrar(kFrameGuardarCambios, frmMsgBox::Respuesta::Aceptar,
                       {[] {
                          if (plataforma::EstaCargada<frmCaja>())
                            plataforma::Ventana<frmCaja>().Comando(Orden::kGuardar);
                        },
                        {}},
                       kQuien);
  frmMsgBox::Registrar(kFrameGuardarCambios, frmMsgBox::Respuesta::Rechazar,
                       {[] {
                          if (!plataforma::EstaCargada<frmCaja>()) return;
                          frmCaja& c = plataforma::Ventana<frmCaja>();
                          c.CambiosSi = 0;
                          c.Comando(Orden::kVolver);
                        },
                        {}},
                       kQuien);
  // A correction of the initial balance shows the day again.
  frmTextBox::FijarAlAjustarSaldo([] {
    if (!plataforma::EstaCargada<frmCaja>()) return;
    frmCaja& c = plataforma::Ventana<frmCaja>();
    c.CalcEstadoCaja();
    c.SumarTotalesDetalle();
  });
}

void frmCaja::Cargar() {
  Move(0, 0, kAncho, kAlto);
  for (int i = 0; i < 4; ++i) {
    QFrame* f = Frame1.Agregar(i, new QFrame(this));
    f->setObjectName(QStringLiteral("Frame1_%1").arg(i));
    plataforma::FondoNegro(f);
    Colocar(f, kXPanel, kYPanel, kAnchoPanel, kAltoPanel);
  }
  CrearEstado();
  CrearDetalle(Detalle::Egresos);
  CrearDetalle(Detalle::Ingresos);
  CrearContador();

  PilaVentanas::CrearFondo(*this);
  Botonera::CrearBotonera(*this);
  Botonera::Conectar(
      *this, [this] { return Diseno(); }, [this](const QString& c) { Accion(c); });
  modInterface::AplicarInterfaz(*this, SFBotonera);

  // The design's own colours and letters over the shared skin.
  for (int i = 0; i <= 27; ++i) Colorear(Label1(i), kAmarillo);
  Colorear(Label1(18), kVerde);
  for (int i : {20, 21, 22, 25}) Colorear(Label1(i), kVerdeClaro);
  for (int i : {23, 24}) Colorear(Label1(i), 0xFFFFFF);
  Colorear(Label1(26), 0x80C0FF);
  Colorear(Label1(27), 0x0080FF);
  for (int i : {0, 20, 21}) Letra(Label1(i), 15.75);
  Letra(Label1(7), 14.25);
  Letra(Label1(26), 15.75, false, true);
  Letra(Label1(27), 15.75, true);
  for (Detalle d : {Detalle::Ingresos, Detalle::Egresos}) {
    const CajasDetalle c = Cajas(d);
    for (auto* a : {c.descripcion, c.importe, c.fpago}) {
      plataforma::PintarFondo((*a)(0), kNegro);
      if (a == c.fpago)
        LetraDeMetodo((*a)(0));
      else
        plataforma::PintarLetraCaja((*a)(0), Qt::white);
    }
  }
  for (int k = 0; k < FuncCaja::kDenominaciones; ++k) plataforma::PintarFondo(Text1(k), kSinFoco);
  AlFrente(kEstado);
  RegistrarMensajes();
}

void frmCaja::CrearEstado() {
  QFrame* f = Frame1(kEstado);
  QLabel* titulo = Label1.Agregar(0, Etiqueta(f, QStringLiteral("Estado de Caja"), kAmarillo, 15.75));
  titulo->setProperty("Tag", QStringLiteral("!168"));
  Colocar(titulo, 50, 50, 4500, 420);
  QLabel* arqueo = Label1.Agregar(7, Etiqueta(f, QStringLiteral("Arqueo"), kAmarillo, 14.25));
  arqueo->setProperty("Tag", QStringLiteral("!175"));
  Colocar(arqueo, 825, 3405, 2500, 390);
  for (const FilaEstado& r : kFilas) {
    QLabel* n = Label1.Agregar(r.nombre, Etiqueta(f, QString::fromUtf8(r.diseno), kAmarillo, 12));
    n->setProperty("Tag", QStringLiteral("!%1").arg(r.texto));
    Colocar(n, 795, r.y, 1750, 330);
    // The value keeps its right edge and takes the room to its left, so the
    // largest amount the program keeps shows whole.
    QLabel* v = Label1.Agregar(r.valor, Etiqueta(f, QStringLiteral("0.00"), kAmarillo, 12));
    v->setObjectName(QStringLiteral("Label1_%1").arg(r.valor));
    v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Colocar(v, 2580, r.y, 2415, 330);
  }
  const QPixmap tilde = Tilde();
  const double yTilde[] = {4125, 4560, 5010};
  for (int i = 0; i < 3; ++i) {
    QLabel* t = Image1.Agregar(i, new QLabel(f));
    t->setObjectName(QStringLiteral("Image1_%1").arg(i));
    t->setPixmap(tilde);
    t->setScaledContents(true);
    Colocar(t, 5055, yTilde[i], 405, 285);
    t->hide();
  }
}

void frmCaja::CrearDetalle(Detalle d) {
  const bool ingresos = d == Detalle::Ingresos;
  QFrame* f = Frame1(ingresos ? kPanelIngresos : kPanelEgresos);
  const int iTitulo = ingresos ? 20 : 21, iTexto = ingresos ? 22 : 25, iTotal = ingresos ? 23 : 24;
  QLabel* t = Label1.Agregar(
      iTitulo, Etiqueta(f, ingresos ? QStringLiteral("Detalle de Ingresos") : QStringLiteral("Detalle de Egresos"),
                        kVerdeClaro, 15.75));
  t->setProperty("Tag", ingresos ? QStringLiteral("!188") : QStringLiteral("!189"));
  Colocar(t, 50, ingresos ? 5 : 50, 5000, 420);
  QLabel* n = Label1.Agregar(
      iTexto,
      Etiqueta(f, ingresos ? QStringLiteral("Total Ingresos :") : QStringLiteral("Total Egresos :"), kVerdeClaro, 12));
  n->setProperty("Tag", ingresos ? QStringLiteral("!190") : QStringLiteral("!193"));
  Colocar(n, 180, 1005, 2100, 330);
  QLabel* v = Label1.Agregar(iTotal, Etiqueta(f, QStringLiteral("0.00"), 0xFFFFFF, 12));
  v->setObjectName(QStringLiteral("Label1_%1").arg(iTotal));
  v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Colocar(v, 2300, 1005, 1705, 330);
  auto* linea = new QFrame(f);
  linea->setFrameShape(QFrame::HLine);
  linea->setStyleSheet(QStringLiteral("color: #808080; background: #808080;"));
  Colocar(linea, 85, 1365, 4765, 15);

  // The template row: hidden, never written or saved.
  const CajasDetalle c = Cajas(d);
  const QString textos[] = {ingresos ? QStringLiteral("Ingreso") : QStringLiteral("Egreso"), QStringLiteral("0.00"),
                            QStringLiteral("Efectivo")};
  plataforma::Arreglo<QLineEdit>* arreglos[] = {c.descripcion, c.importe, c.fpago};
  for (int k = 0; k < 3; ++k) {
    auto* e = arreglos[k]->Agregar(0, new QLineEdit(textos[k], f));
    e->setFrame(false);
    e->hide();
  }
}

// The cash window's detail lines: description, amount and method at their
// columns, 330 twips tall, line i 400 twips below line i - 1 (the template,
// hidden, at 1100). The method's box takes the panel's width to its right, so
// a method's whole name shows in the program's letters.
QLineEdit* frmCaja::CajaLinea(Detalle d, int caja, int i) {
  const CajasDetalle c = Cajas(d);
  plataforma::Arreglo<QLineEdit>* a = caja == 0 ? c.descripcion : caja == 1 ? c.importe : c.fpago;
  return a->Existe(i) ? (*a)(i) : nullptr;
}

void frmCaja::CargarLinea(Detalle d, int i) {
  const bool ingresos = d == Detalle::Ingresos;
  QFrame* f = Frame1(ingresos ? kPanelIngresos : kPanelEgresos);
  const CajasDetalle c = Cajas(d);
  const double y = 1100 + 400.0 * i;
  struct Col {
    plataforma::Arreglo<QLineEdit>* a;
    double x, ancho;
  } cols[] = {{c.descripcion, ingresos ? 165.0 : 180.0, ingresos ? 2925.0 : 2910.0},
              {c.importe, 3000, 1020},
              {c.fpago, 4080, 1320}};
  for (int k = 0; k < 3; ++k) {
    QLineEdit* plantilla = (*cols[k].a)(0);
    auto* e = cols[k].a->Agregar(i, new QLineEdit(plantilla->text(), f));
    e->setObjectName(QStringLiteral("%1_%2").arg(cols[k].a->Nombre()).arg(i));
    e->setFrame(false);
    e->setFont(plantilla->font());
    e->setPalette(plantilla->palette());
    if (k == 2) LetraDeMetodo(e);
    e->setAutoFillBackground(true);
    if (k == 1) {
      e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      CajasTexto::Numerica(e);  // the amount: the digits pad, a tap selects it
    }
    Letra(e, ingresos && k == 0 ? 11.25 : k == 0 ? 12 : 11.25);
    Colocar(e, cols[k].x, y, cols[k].ancho, 330);
    e->installEventFilter(this);
    e->show();
  }
}

void frmCaja::QuitarLineas(Detalle d) {
  const CajasDetalle c = Cajas(d);
  quitando_ = true;
  for (int i = Lineas(d); i >= 1; --i)
    for (auto* a : {c.descripcion, c.importe, c.fpago}) a->Quitar(i);
  quitando_ = false;
}

frmCaja::CajasDetalle frmCaja::Cajas(Detalle d) {
  if (d == Detalle::Ingresos) return {&Text3, &Text4, &Text7};
  return {&Text2, &Text5, &Text6};
}

int frmCaja::Lineas(Detalle d) { return std::max(0, Cajas(d).descripcion->UBound()); }

std::vector<FuncCaja::LineaCaja> frmCaja::LineasDetalle(Detalle d) {
  std::vector<FuncCaja::LineaCaja> r;
  for (int i = 1; i <= Lineas(d); ++i)
    r.push_back({CajaLinea(d, 0, i)->property("Tag").toString(), CajaLinea(d, 0, i)->text(), CajaLinea(d, 1, i)->text(),
                 CajaLinea(d, 2, i)->text()});
  return r;
}

void frmCaja::AlFrente(int frame) {
  for (int i = 0; i < 4; ++i) Frame1(i)->setVisible(i == frame);
  // Over the toolbar movie, which lies over the whole window: the panel
  // stands between its two columns of buttons.
  Frame1(frame)->raise();
}

Botonera::Diseno frmCaja::Diseno() const {
  Botonera::Diseno d;
  const int textos[] = {75, 76, 169, 170, 176, 177, 178, 184, 80, 40, 79, 41, 43, 118};
  const double x[] = {569, 569, 5, 5, 5, 5, 5, 5, 569, 569, 569, 569, 569, 569};
  const double y[] = {393, 338, 118, 173, 283, 338, 393, 63, 63, 118, 173, 228, 283, 278};
  for (int i = 0; i < 14; ++i)
    d.grandes.push_back({Idioma.value(textos[i]), x[i], y[i], i != 13 || bool(ventas::MostrarConsulta)});
  d.chicos = {{QString::fromLatin1(kBotonSumar), 480, 171, false},
              {QString::fromLatin1(kBotonRestar), 480, 228, false}};
  return d;
}

void frmCaja::Mascara(const QString& enables, const QString& cenables) {
  if (!SFBotonera) return;
  QString e = enables;
  // No lookup grid installed: no sales button.
  if (!ventas::MostrarConsulta && e.size() == kMascaraEstado.size()) e[e.size() - 1] = QChar('0');
  Botonera::CambiarMascaras(*SFBotonera, e, cenables);
}

// ---------------------------------------------------------------- opening

void frmCaja::Abrir() {
  frmCaja& f = plataforma::Ventana<frmCaja>();
  RegistrarMensajes();
  f.dia_ = reloj::Ahora().date();
  f.MostrarDia();
  for (int i = 0; i < 3; ++i) f.Image1(i)->hide();
  f.AlFrente(kEstado);
  Colorear(f.Label1(18), kAmarillo);
  Colorear(f.Label1(19), kAmarillo);
  f.CalcEstadoCaja();
  f.SumarTotalesDetalle();
  f.Mascara(kMascaraEstado, QStringLiteral("0,0"));
  PilaVentanas::MostrarForm(f);
}

// ---------------------------------------------------------------- the day

QDate frmCaja::DiaCaja() {
  if (plataforma::EstaCargada<frmCaja>() && plataforma::Ventana<frmCaja>().dia_.isValid())
    return plataforma::Ventana<frmCaja>().dia_;
  return reloj::Ahora().date();
}

void frmCaja::MostrarDia() {
  Label1(0)->setText(TextoIdioma(168, "Estado de Caja") + QStringLiteral(" - ") + vb::TextoFecha(dia_));
}

int frmCaja::Frente() const {
  for (int i = 0; i < 4; ++i)
    if (Frame1.Existe(i) && !Frame1(i)->isHidden()) return i;
  return kEstado;
}

void frmCaja::Segundo(const QDateTime& ahora) {
  // A command being handled finishes on its day; the next second moves the
  // window.
  if (!dia_.isValid() || ahora.date() == dia_ || OcupadoBotonera != 0) return;
  CambiarDia(ahora.date());
}

void frmCaja::CambiarDia(const QDate& dia) {
  dia_ = dia;
  MostrarDia();
  CalcEstadoCaja();
  const int frente = Frente();
  if (frente == kPanelIngresos || frente == kPanelEgresos) {
    const Detalle d = frente == kPanelIngresos ? Detalle::Ingresos : Detalle::Egresos;
    const std::vector<FuncCaja::LineaCaja> vistas = LineasDetalle(d);
    const bool igual = std::equal(vistas.begin(), vistas.end(), listadas_.begin(), listadas_.end(),
                                  [](const FuncCaja::LineaCaja& a, const FuncCaja::LineaCaja& b) {
                                    return a.movNro == b.movNro && a.detalle == b.detalle && a.importe == b.importe &&
                                           a.fpago == b.fpago;
                                  });
    if (CambiosSi == 0 && int(d) == ModoDetalle && igual) Listar(d);
  }
  // A tick says its group holds what the day says: on the new day it stands
  // only where it still does.
  bool marcada = false;
  for (int i = 0; i < 3; ++i) marcada = marcada || !Image1(i)->isHidden();
  if (marcada) {
    const std::array<bool, 3> iguales =
        FuncCaja::CheqArqueo({CentavosDe(Label1(11)), CentavosDe(Label1(12)), CentavosDe(Label1(13))}, dia_);
    for (int i = 0; i < 3; ++i)
      if (!Image1(i)->isHidden()) Image1(i)->setVisible(iguales[size_t(i)]);
  }
  SumarTotalesDetalle();
}

// ---------------------------------------------------------------- figures

void frmCaja::CalcEstadoCaja() {
  const FuncCaja::EstadoCaja e = FuncCaja::CalcEstadoCaja(dia_);
  Label1(3)->setText(Dinero::Texto(e.ingresos));
  Label1(5)->setText(Dinero::Texto(e.egresos));
  Label1(17)->setText(Dinero::Texto(e.saldoInicial));
  Label1(6)->setText(Dinero::Texto(e.saldo));
  Descuadre();
}

void frmCaja::SumarTotalesDetalle() {
  // Each box read once by the desk's rule for amounts, here at the window's
  // edge; an empty box or text that is no amount adds 0 (a save refuses it).
  Tecleo::Regla regla = Tecleo::ReglaImporte(true);
  regla.vacioEsCero = true;
  auto importes = [&](Detalle d) {
    std::vector<qint64> r;
    for (int i = 1; i <= Lineas(d); ++i) {
      const Tecleo::Leido l = Tecleo::Leer(CajaLinea(d, 1, i)->text(), regla);
      r.push_back(l ? l.valor : 0);
    }
    return r;
  };
  const FuncCaja::TotalesDetalle t =
      FuncCaja::SumarTotalesDetalle(importes(Detalle::Ingresos), importes(Detalle::Egresos));
  Label1(24)->setText(Dinero::Texto(t.egresos));
  Label1(23)->setText(Dinero::Texto(t.ingresos));
}

// ---------------------------------------------------------------- commands

void frmCaja::Comando(const QString& comando) {
  Botonera::Atender(
      *this, comando, [this] { return Diseno(); }, [this](const QString& c) { Accion(c); });
}

void frmCaja::Accion(const QString& c) {
  if (c == Orden::kSumar || c == Orden::kRestar) return PasoContador(c);
  if (c == Orden::kCerrar) return PilaVentanas::CerrarForm(*this);
  if (c == Orden::kVerificar) {
    CheqArqueo();
    CalcEstadoCaja();
    return SumarTotalesDetalle();
  }
  if (c == Orden::kIngresos) return Listar(Detalle::Ingresos);
  if (c == Orden::kEgresos) return Listar(Detalle::Egresos);
  if (c == Orden::kEfectivo) return EmpezarConteo(Label1(11));
  if (c == Orden::kTarjeta) return EmpezarConteo(Label1(12));
  if (c == Orden::kOtros) return EmpezarConteo(Label1(13));
  if (c == Orden::kSaldoInicial) return CorregirSaldo();
  if (c == Orden::kAgregar) return AgregarLinea();
  if (c == Orden::kGuardar) return Guardar();
  if (c == Orden::kVolver) return Volver();
  if (c == Orden::kAceptar) return AceptarConteo();
  if (c == Orden::kCancelar) return CancelarConteo();
  if (c == Orden::kVentas) return VentasDelDia();
}

void frmCaja::Listar(Detalle d) {
  Mascara(kMascaraDetalle);
  ModoDetalle = int(d);
  QuitarLineas(d);
  AlFrente(d == Detalle::Ingresos ? kPanelIngresos : kPanelEgresos);
  const std::vector<FuncCaja::LineaCaja> lineas = FuncCaja::LeerDetalle(d, dia_);
  for (size_t k = 0; k < lineas.size(); ++k) {
    const int i = int(k) + 1;
    CargarLinea(d, i);
    CajaLinea(d, 0, i)->setText(lineas[k].detalle);
    CajaLinea(d, 0, i)->setProperty("Tag", lineas[k].movNro);
    CajaLinea(d, 1, i)->setText(lineas[k].importe);
    CajaLinea(d, 2, i)->setText(lineas[k].fpago);
    for (int c = 0; c < 3; ++c) CajaLinea(d, c, i)->setCursorPosition(0);
  }
  listadas_ = LineasDetalle(d);
  SumarTotalesDetalle();
}

void frmCaja::AgregarLinea() {
  Mascara(kMascaraLineaNueva);
  CambiosSi = 1;
  const Detalle d = Detalle(ModoDetalle);
  const int n = Lineas(d);
  for (int k = 0; k < 3; ++k) {
    QLineEdit* caja = CajaLinea(d, k, n);
    if (caja->text().isEmpty()) {
      QApplication::beep();
      caja->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
  CargarLinea(d, n + 1);
  QLineEdit* desc = CajaLinea(d, 0, n + 1);
  desc->clear();
  // A new line is paid in cash unless the front desk picks another method:
  // cash in the active language's words.
  const QString efectivo = FuncCaja::NombreFormaPago(FuncCaja::kFormaEfectivo);
  if (!efectivo.isEmpty()) CajaLinea(d, 2, n + 1)->setText(efectivo);
  desc->setFocus(Qt::OtherFocusReason);
  CalcEstadoCaja();
  SumarTotalesDetalle();
}

bool frmCaja::LeerLineas(Detalle d, std::vector<FuncCaja::LineaGuardar>& lineas) {
  lineas.clear();
  auto vacia = [this](QLineEdit* caja) {
    QApplication::beep();
    Mascara(kMascaraDetalle);
    frmMsgBox::MostrarFrame(kFrameCompletarItems, kQuien);
    caja->setFocus(Qt::OtherFocusReason);
    return false;
  };
  for (int i = 1; i <= Lineas(d); ++i) {
    QLineEdit* desc = CajaLinea(d, 0, i);
    QLineEdit* fpago = CajaLinea(d, 2, i);
    if (desc->text().isEmpty()) return vacia(desc);
    const std::optional<qint64> centavos =
        AvisoTecleo::LeerCaja(CajaLinea(d, 1, i), Tecleo::ReglaImporte(), CampoImporte(i), kQuien);
    if (!centavos) {
      Avisado(CajaLinea(d, 1, i));
      Mascara(kMascaraDetalle);
      return false;
    }
    if (fpago->text().isEmpty()) return vacia(fpago);
    lineas.push_back({desc->property("Tag").toLongLong(), desc->text(), *centavos, fpago->text()});
  }
  return true;
}

QString frmCaja::CampoImporte(int linea) { return TextoIdioma(2880, "Importe de la línea %1").arg(linea); }

void frmCaja::Guardar() {
  const Detalle d = Detalle(ModoDetalle);
  // The box still being typed in loses its first apostrophe as it would on
  // leaving it.
  if (auto* f = qobject_cast<QLineEdit*>(QApplication::focusWidget());
      f && f->parentWidget() && f->parentWidget()->parentWidget() == this)
    FuncSql::QuitarApostrofo(f);
  // Every box read first: a line refused writes nothing and keeps the lines.
  std::vector<FuncCaja::LineaGuardar> lineas;
  if (!LeerLineas(d, lineas)) return;
  FuncCaja::DetalleGuardado g;
  try {
    g = FuncCaja::GuardarDetalle(d, lineas, FuncSql::UsuarioResponsable(), dia_);
  } catch (const plataforma::ErrorFatal&) {
    throw;
  } catch (const std::exception& e) {
    plataforma::RegistrarError("frmCaja / Guardar", e.what());
    frmMsgBox::MostrarFrame(kFrameErrorSoporte, kQuien);
    return;
  }
  if (!g.Guardado()) {
    // Nothing written: the lines stay to be completed and saved.
    QLineEdit* caja = CajaLinea(d, g.rechazo.caja, g.rechazo.linea);
    QApplication::beep();
    Mascara(kMascaraDetalle);
    frmMsgBox::MostrarFrame(g.rechazo.importeInvalido ? kFrameNoEsImporte : kFrameCompletarItems, kQuien);
    if (caja) caja->setFocus(Qt::OtherFocusReason);
    return;
  }
  CambiosSi = 0;
  Mascara(kMascaraEstado, QStringLiteral("0,0"));
  for (size_t k = 0; k < g.nros.size(); ++k)
    CajaLinea(d, 0, int(k) + 1)->setProperty("Tag", QString::number(g.nros[k]));
  AlFrente(kEstado);
  // The figures first: the window is shown frozen under the message.
  CalcEstadoCaja();
  SumarTotalesDetalle();
  frmMsgBox::MostrarFrame(kFrameDatosGuardados, kQuien);
}

void frmCaja::Volver() {
  if (CambiosSi == 1) {
    frmMsgBox::MostrarFrame(kFrameGuardarCambios, kQuien);
    return;
  }
  Mascara(kMascaraEstado, QStringLiteral("0,0"));
  AlFrente(kEstado);
  CalcEstadoCaja();
  SumarTotalesDetalle();
}

void frmCaja::CorregirSaldo() {
  RegistrarMensajes();
  TextoAnterior = Label1(17)->text();
  CtrlDestino = Label1(17);
  frmTextBox::Pedir(frmTextBox::kSaldoInicial, Label1(17)->text());
}

void frmCaja::VentasDelDia() {
  if (!ventas::MostrarConsulta) return;
  ventas::MostrarConsulta(FuncCaja::VentasProductosDia(dia_));
}

void frmCaja::ElegirPago(QLineEdit* importe, QLineEdit* fpago, bool desdeImporte) {
  if (desdeImporte) {
    RecordarFoco(importe);
    // The amount means what was typed: one that does not read is said, with
    // the focus back on it, and no method is asked for.
    const Tecleo::Regla regla = Tecleo::ReglaImporte();
    const Tecleo::Leido l = Tecleo::Leer(importe->text(), regla);
    if (!l) {
      int caja = -1, i = 0;
      Detalle d;
      DetalleDeCaja(importe, d, caja, i);
      AvisoTecleo::Avisar(l, regla, CampoImporte(i), importe, kQuien);
      Avisado(importe);
      return;
    }
    importe->setText(Dinero::Texto(l.valor));
    TextoAnterior = fpago->text();
    fpago->clear();
  } else {
    plataforma::EjecutarEventosPendientes();
    fpago->clear();
    TextoAnterior.clear();
  }
  CtrlDestino = fpago;
  FuncCombo::ElegirFormaPago(QStringLiteral("tblFPagos"));
  // Once the method is picked the line's method box holds the focus, also
  // when the amount was left by a touch on another line: a key typed next
  // is for this line.
  if (PilaVentanas::VentanaActiva() != this) Avisado(fpago);
  Mascara(kMascaraDetalle);
}

// ---------------------------------------------------------------- boxes

void frmCaja::Avisado(QWidget* caja) { focoTrasAviso_ = caja; }

void frmCaja::changeEvent(QEvent* e) {
  Forma::changeEvent(e);
  if (e->type() != QEvent::EnabledChange || !isEnabled() || !focoTrasAviso_) return;
  QPointer<QWidget> caja = focoTrasAviso_;
  focoTrasAviso_.clear();
  // At once, while the window above still holds the focus: put later, the
  // focus would first land where that window leaves it, and a key typed in
  // between would go there.
  if (caja && caja->isVisible()) caja->setFocus(Qt::OtherFocusReason);
}

bool frmCaja::DetalleDeCaja(QObject* o, Detalle& d, int& caja, int& i) {
  for (Detalle x : {Detalle::Ingresos, Detalle::Egresos}) {
    const CajasDetalle c = Cajas(x);
    plataforma::Arreglo<QLineEdit>* a[] = {c.descripcion, c.importe, c.fpago};
    for (int k = 0; k < 3; ++k)
      for (int j : a[k]->Indices())
        if (j > 0 && (*a[k])(j) == o) {
          d = x;
          caja = k;
          i = j;
          return true;
        }
  }
  return false;
}

bool frmCaja::eventFilter(QObject* o, QEvent* e) {
  if (auto* t = qobject_cast<QLineEdit*>(o); t && Text1.Indices().size() && t->parentWidget() == Frame1(3))
    if (EventoContador(t, e)) return true;
  Detalle d;
  int caja = -1, i = 0;
  if (quitando_ || !DetalleDeCaja(o, d, caja, i)) return Forma::eventFilter(o, e);
  auto* t = static_cast<QLineEdit*>(o);
  switch (e->type()) {
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(e);
      if (k->key() == Qt::Key_Delete) return true;
      if (caja == FuncCaja::kFormaPago) {
        if (!plataforma::EsTeclaDeCaracter(k)) break;
        plataforma::Protegido("frmCaja / Text6 / KeyPress", [&] { ElegirPago(CajaLinea(d, 1, i), t, false); });
        return true;
      }
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        CajaLinea(d, caja + 1, i)->setFocus(Qt::TabFocusReason);
        return true;
      }
      break;
    }
    case QEvent::FocusIn:
      plataforma::PintarFondo(t, kConFoco);
      if (caja != FuncCaja::kFormaPago) CajasTexto::SeleccionarAlEntrar(t);
      break;
    case QEvent::FocusOut: {
      const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
      plataforma::PintarFondo(t, kSinFoco);
      if (caja == FuncCaja::kImporte) {
        // The method is picked when the front desk moves on from the amount;
        // a window opened over this one or a closing takes the focus too,
        // and then only the amount is put in form.
        const bool sigue = r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::MouseFocusReason;
        if (sigue && isVisible() && OcupadoBotonera == 0)
          plataforma::Protegido("frmCaja / Text4 / LostFocus", [&] { ElegirPago(t, CajaLinea(d, 2, i), true); });
        else
          plataforma::Protegido("frmCaja / Text4 / LostFocus", [&] {
            // Kept as typed when it does not read: the save says so.
            if (const Tecleo::Leido l = Tecleo::Leer(t->text(), Tecleo::ReglaImporte()))
              t->setText(Dinero::Texto(l.valor));
          });
      } else {
        RecordarFoco(t);
        if (caja == FuncCaja::kDescripcion) FuncSql::QuitarApostrofo(t);
      }
      break;
    }
    default:
      break;
  }
  return Forma::eventFilter(o, e);
}
