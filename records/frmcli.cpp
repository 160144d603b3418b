#include "records/frmcli.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>

#include <array>
#include <optional>

#include "appointments/frmhoraremp.h"
#include "appointments/turnos.h"
#include "core/frmcodsuperv.h"
#include "core/frmmsgbox.h"
#include "core/funccarga.h"
#include "core/funccombo_pantalla.h"
#include "core/funccontrols_edicion.h"
#include "records/funccontrols_edicion_pantalla.h"
#include "core/funcgrales.h"
#include "core/funcgrales_pantalla.h"
#include "core/funcsql.h"
#include "core/funcsql_edicion.h"
#include "records/funcsql_edicion_pantalla.h"
#include "core/funcsql_pantalla.h"
#include "core/funcsql_registros.h"
#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "core/modinterface.h"
#include "core/pilaforms.h"
#include "movies/pelibotoncombo.h"
#include "movies/pelibotontexto.h"
#include "platform/aplicacion.h"
#include "platform/controles.h"
#include "platform/fin.h"
#include "platform/pelicula.h"
#include "platform/vb.h"
#include "platform/ventanas.h"
#include "records/globales_pantalla.h"
#include "staff/frmconsultas.h"
#include "staff/frmetiquetas.h"
#include "records/frmbuscar.h"
#include "records/frmstock.h"
#include "records/funccam.h"
#include "records/funccam_pantalla.h"

namespace {

using Respuesta = frmMsgBox::Respuesta;

const QString kNombre = QStringLiteral("frmCli");

constexpr double kAncho = 15030;  // twips
constexpr double kAlto = 5415;

// Colours of the boxes: while they have the focus, and the bound ones
// otherwise.
constexpr quint32 kConFoco = plataforma::kCajaConFoco;
constexpr quint32 kSinFoco = FuncControls::kFondoColeccion;

const std::array<frmCli::Clase, 4> kClases = {{
    {"c", "tblClientes", "17", 1, 0, 1, "1,1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,1,1,1,1,1"},
    {"p", "tblProductos", "18", 2, 6, 8, "0,0,0,0,0,1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,1,1,1,1,1,1"},
    {"s", "tblServicios", "19", 3, 10, 12, "0,0,0,0,0,0,0,0,0,0,1,1,1,0,0,0,0,0,0,0,0,1,1,1,1,1,1"},
    {"e", "tblEmpleados", "20", 4, 14, 15, "0,0,0,0,0,0,0,0,0,0,0,0,0,1,1,1,1,0,0,0,0,1,1,1,1,1,1"},
}};

// The toolbar: the 27 big buttons' captions and places (pixels), the four
// small ones.
constexpr std::array<int, 27> kTitulos = {431, 432, 433, 434, 435, 655, 438, 439, 636, 437, 442, 443, 636, 445,
                                          446, 447, 448, 449, 455, 459, 463, 42,  85,  40,  108, 65,  660};
constexpr std::array<int, 27> kX = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5,
                                    5, 5, 5, 97, 257, 417, 577, 97, 187, 277, 367, 900, 457};
constexpr std::array<int, 27> kY = {56, 106, 156, 206, 256, 206, 56, 106, 156, 206, 56, 106, 156, 56,
                                    106, 156, 206, 5, 5, 5, 5, 318, 318, 318, 318, 318, 318};
const char* const kMascaraInicial = "1,1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,1,1,1,1,1";

// Page commands and their pages.
constexpr std::array<std::pair<int, int>, 13> kPaginas = {{{0, 1},
                                                           {1, 2},
                                                           {2, 3},
                                                           {3, 4},
                                                           {4, 5},
                                                           {6, 8},
                                                           {7, 9},
                                                           {10, 12},
                                                           {11, 13},
                                                           {13, 15},
                                                           {14, 16},
                                                           {15, 17},
                                                           {16, 18}}};
// The kind container of each page.
int ContenedorDe(int pagina) {
  if (pagina <= 5) return 0;
  if (pagina <= 9) return 6;
  if (pagina <= 13) return 10;
  return 14;
}

// Where the pages sit in the window, in pixels.
constexpr int kPagX = 93, kPagY = 49, kPagAncho = 715, kPagAlto = 264;

// The client that frame 11 registers, read while the window that asked is
// still loaded.
std::optional<registros::DatosCliente>& Pendiente() {
  static std::optional<registros::DatosCliente> p;
  return p;
}

// Frame 11, "register the client now?", accepted.
void LeerClienteNoRegistrado() {
  Pendiente().reset();
  if (DesdeTicket == 1) {
    if (frmCli::Enchufado(registros::ClienteDeTicket)) Pendiente() = registros::ClienteDeTicket();
  }
}

void RegistrarClienteNoRegistrado(bool leido) {
  if (!leido) LeerClienteNoRegistrado();
  if (CliDesdeFichaTurno != 1 && DesdeTicket != 1) {
    frmCli::AbrirAltaParaTicket();
    return;
  }
  const std::optional<registros::DatosCliente> d = Pendiente();
  Pendiente().reset();
  if (!d) return;
  QString nombre = d->nombre, apellido = d->apellido, telefono = d->telefono;
  const QString id = registros::CrearClienteRapido ? registros::CrearClienteRapido(nombre, apellido, telefono)
                                                   : FuncSql::CrearClienteRapido(nombre, apellido, telefono);
  if (!id.isEmpty()) frmCli::MostrarClienteCreado(id);
}

// The rules of the record form's boxes, for every box of the four arrays.
class FiltroCajas : public QObject {
 public:
  explicit FiltroCajas(frmCli* f) : QObject(f), f_(f) {}

  bool eventFilter(QObject* o, QEvent* e) override {
    auto* caja = qobject_cast<QWidget*>(o);
    // A multi-line box's keys and focus go to its inner view.
    if (auto* vista = qobject_cast<QWidget*>(o); vista && vista->objectName() == QLatin1String("qt_scrollarea_viewport"))
      caja = vista->parentWidget();
    if (!caja) return false;
    switch (e->type()) {
      case QEvent::FocusIn:
        f_->AlEntrar(caja);
        break;
      case QEvent::FocusOut:
        f_->AlSalir(caja);
        break;
      case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Delete) return true;  // Delete never deletes
        const int tecla = plataforma::CodigoTecla(k);
        if (tecla != 0 && !f_->AlTeclear(caja, tecla, k->text())) return true;
        break;
      }
      default:
        break;
    }
    return false;
  }

 private:
  frmCli* f_;
};

// One column of labelled boxes on a page: a label left of each box, rows
// one under the other, group headings between them.
class Columna {
 public:
  Columna(frmCli* f, QWidget* pagina, plataforma::Arreglo<QLabel>& etiquetas, plataforma::Arreglo<QWidget>& cajas,
          FiltroCajas* filtro, int x, int y, int anchoEtiqueta, int anchoCaja)
      : f_(f), pagina_(pagina), et_(etiquetas), cajas_(cajas), filtro_(filtro), x_(x), y_(y), anEt_(anchoEtiqueta),
        anCaja_(anchoCaja) {}

  static QLabel* Etiqueta(QWidget* padre, plataforma::Arreglo<QLabel>& a, int i, int codigo, const char* diseno) {
    QLabel* l = a.Agregar(i, new QLabel(TextoIdioma(codigo, diseno), padre));
    l->setObjectName(a.Nombre() + QStringLiteral("_%1").arg(i));
    l->setProperty("Tag", QStringLiteral("!%1").arg(codigo));
    return l;
  }

  void Titulo(int i, int codigo, const char* diseno) {
    QLabel* l = Etiqueta(pagina_, et_, i, codigo, diseno);
    plataforma::Negrita(l);
    l->setGeometry(x_, y_ + 2, anEt_ + anCaja_, 18);
    y_ += 22;
  }

  QWidget* Fila(int iEt, int codigo, const char* diseno, int iCaja, bool multi = false, int alto = 0) {
    QLabel* l = Etiqueta(pagina_, et_, iEt, codigo, diseno);
    l->setGeometry(x_, y_ + 3, anEt_ - 4, 18);
    QWidget* c = Caja(iCaja, multi);
    const int h = multi ? alto : 23;
    c->setGeometry(x_ + anEt_, y_, anCaja_, h);
    f_->Etiquetar(cajas_, iCaja, l);
    y_ += h + 4;
    return c;
  }

  // A label over a box as wide as the column.
  QWidget* Arriba(int iEt, int codigo, const char* diseno, int iCaja, bool multi, int alto) {
    QLabel* l = Etiqueta(pagina_, et_, iEt, codigo, diseno);
    l->setGeometry(x_, y_ + 2, anEt_ + anCaja_, 18);
    QWidget* c = Caja(iCaja, multi);
    c->setGeometry(x_, y_ + 21, anEt_ + anCaja_, alto);
    f_->Etiquetar(cajas_, iCaja, l);
    y_ += 21 + alto + 4;
    return c;
  }

  QWidget* Caja(int i, bool multi) {
    QWidget* c = nullptr;
    if (multi) {
      auto* m = new QPlainTextEdit(pagina_);
      m->setTabChangesFocus(true);
      m->setFrameShape(QFrame::NoFrame);
      m->viewport()->setObjectName(QStringLiteral("qt_scrollarea_viewport"));
      m->viewport()->installEventFilter(filtro_);
      c = m;
    } else {
      auto* l = new QLineEdit(pagina_);
      l->setFrame(false);
      l->setTextMargins(3, 0, 3, 0);
      c = l;
    }
    c->setObjectName(cajas_.Nombre() + QStringLiteral("_%1").arg(i));
    c->installEventFilter(filtro_);
    cajas_.Agregar(i, c);
    f_->Enlazar(c);
    return c;
  }

  void Saltar(int pixeles) { y_ += pixeles; }
  int Y() const { return y_; }

 private:
  frmCli* f_;
  QWidget* pagina_;
  plataforma::Arreglo<QLabel>& et_;
  plataforma::Arreglo<QWidget>& cajas_;
  FiltroCajas* filtro_;
  int x_, y_, anEt_, anCaja_;
};

}  // namespace

// ---------------------------------------------------------------- kinds

const frmCli::Clase* frmCli::ClaseDeTipo(const QString& tipo) {
  for (const Clase& c : kClases)
    if (c.tipo == tipo) return &c;
  return nullptr;
}

const frmCli::Clase* frmCli::ClaseDeComando(const QString& comando) {
  for (const Clase& c : kClases)
    if (c.comando == comando) return &c;
  return nullptr;
}

bool frmCli::VentanaCargada(const QObject* ventana) {
  if (!ventana) return false;
  for (plataforma::Forma* f : plataforma::Cargadas())
    if (f == ventana) return true;
  // A place registered by something that is not a window counts as loaded.
  return qobject_cast<const plataforma::Forma*>(ventana) == nullptr;
}

// ---------------------------------------------------------------- the window

frmCli::frmCli() : Forma(kNombre) {
  SetCaption(QStringLiteral("8"));
  SetTag(QStringLiteral("!649"));
  plataforma::FondoNegro(this);
}

void frmCli::Cargar() {
  Move(0, 0, kAncho, kAlto);
  CrearTitulo(TextoIdioma(649, "Registros"), 14);

  frame1 = new QFrame(this);
  frame1->setObjectName(QStringLiteral("frame1"));
  plataforma::FondoNegro(frame1);
  frame1->setGeometry(kPagX, kPagY, kPagAncho, kPagAlto);
  for (int c : {0, 6, 10, 14}) {
    QFrame* k = Frame2.Agregar(c, new QFrame(frame1));
    k->setObjectName(QStringLiteral("Frame2_%1").arg(c));
    plataforma::FondoNegro(k);
    k->setGeometry(0, 0, kPagAncho, kPagAlto);
    k->hide();
  }
  for (auto [comando, pagina] : kPaginas) {
    (void)comando;
    QFrame* p = Frame2.Agregar(pagina, new QFrame(Frame2(ContenedorDe(pagina))));
    p->setObjectName(QStringLiteral("Frame2_%1").arg(pagina));
    plataforma::FondoNegro(p);
    p->setGeometry(0, 0, kPagAncho, kPagAlto);
    p->hide();
  }

  CrearPaginasClientes();
  CrearPaginasProductos();
  CrearPaginasServicios();
  CrearPaginasEmpleados();
  CrearFoto();

  FuncGrales::CrearFondo(*this);
  Botonera::CrearBotonera(*this);
  Botonera::Conectar(*this, [this] { return Diseno(); }, [this](const QString& c) { Accion(c); });
  modInterface::AplicarInterfaz(*this, SFBotonera);

  // The captioned buttons' captions; hidden until a record is new or edited.
  const int captions[] = {650, 651, 652, 651, 652, 653, 654, 57};
  for (int i = 0; i < 8; ++i) ShockwaveFlash3(i)->SetVariable(QStringLiteral("_root.combo.tbo.text"), Idioma.value(captions[i]));
  MostrarBotonesTexto(false);
  // The picker button beside the status carries no action: not shown.
  ShockwaveFlash2(0)->hide();
  PonerPagina(1);
  SFBotonera->raise();
  RegistrarRespuestas();
  // The employee page's working-hours button opens the appointment book's
  // editor, unless the program installed another opener.
  if (!registros::AbrirHorarios) registros::AbrirHorarios = frmHorarEmp::Abrir;
  // The lookup grid of the product and service pages.
  if (!registros::AbrirConsultas) registros::AbrirConsultas = frmConsultas::Abrir;
  // The label sheets of the products' page.
  if (!registros::AbrirEtiquetas) registros::AbrirEtiquetas = frmEtiquetas::Abrir;
  // The product pages' stock button and the small search button open the
  // records' own windows.
  if (!registros::AbrirStock) registros::AbrirStock = frmStock::Abrir;
  if (!registros::AbrirBusqueda) registros::AbrirBusqueda = frmBuscar::Abrir;
  // The photo button's camera, unless the program installed another one.
  if (!registros::EncenderCam) registros::EncenderCam = FuncCam::EncenderCam;
  if (!registros::CerrarCam) registros::CerrarCam = FuncCam::CerrarCam;

  if (DesdeTicket == 1) {
    Accion(QStringLiteral("17"));
    repaint();
    if (PaginaCli == QStringLiteral("color")) Accion(QStringLiteral("1"));
    PaginaCli.clear();
  }
}

void frmCli::Etiquetar(plataforma::ArregloBase& cajas, int i, QLabel* etiqueta) {
  int col = 0;
  if (&cajas == &Text1) col = 1;
  else if (&cajas == &Text2) col = 2;
  else if (&cajas == &Text3) col = 3;
  else if (&cajas == &Text4) col = 4;
  etiquetas_[{col, i}] = etiqueta;
}

void frmCli::Enlazar(QWidget* caja) {
  if (auto* l = qobject_cast<QLineEdit*>(caja)) {
    connect(l, &QLineEdit::textChanged, this, [this, l] { AlCambiar(l); });
  } else if (auto* m = qobject_cast<QPlainTextEdit*>(caja)) {
    connect(m, &QPlainTextEdit::textChanged, this, [this, m] { AlCambiar(m); });
    // On the scroll bar alone: a style sheet on the box would take over its colours.
    m->verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { background: #202020; width: 12px; margin: 0; }"
        "QScrollBar::handle:vertical { background: #FF8000; min-height: 18px; border-radius: 5px; margin: 1px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"));
  }
}

// A page: its title in bold with a line under it.
static QFrame* Pagina(frmCli& f, int n, plataforma::Arreglo<QLabel>& et, int iTitulo, int codigo, const char* diseno) {
  QFrame* p = f.Frame2(n);
  QLabel* t = Columna::Etiqueta(p, et, iTitulo, codigo, diseno);
  QFont fb = t->font();
  fb.setBold(true);
  fb.setPointSize(10);
  t->setFont(fb);
  t->setGeometry(10, 2, 400, 20);
  auto* linea = new QFrame(p);
  linea->setFrameShape(QFrame::NoFrame);
  linea->setAutoFillBackground(true);
  QPalette pl = linea->palette();
  pl.setColor(QPalette::Window, vb::ColorVB(0x80FF));
  linea->setPalette(pl);
  linea->setGeometry(10, 23, kPagAncho - 20, 1);
  return p;
}

void frmCli::CrearPaginasClientes() {
  auto* filtro = new FiltroCajas(this);
  auto& et = Label1;
  auto& tx = Text1;

  QFrame* p = Pagina(*this, 1, et, 0, 325, "Datos Principales:");
  Columna c0(this, p, et, tx, filtro, 10, 30, 92, 135);
  c0.Titulo(1, 328, "Nombres:");
  c0.Fila(5, 358, "Id:", 0);
  c0.Fila(6, 326, "Nombre:", 1);
  c0.Fila(7, 327, "Apellido:", 2);
  c0.Titulo(2, 329, "Contacto:");
  c0.Fila(10, 330, "Tel. Casa:", 5);
  c0.Fila(11, 331, "Tel. Trabajo:", 6);
  c0.Fila(12, 332, "Tel. Celular:", 7);
  c0.Fila(13, 333, "E-Mail:", 8);
  Columna c1(this, p, et, tx, filtro, 250, 30, 102, 130);
  c1.Titulo(3, 337, "Dirección:");
  c1.Fila(8, 335, "Casa:", 3);
  c1.Fila(9, 336, "Trabajo:", 4);
  c1.Fila(19, 415, "Ciudad:", 27);
  c1.Fila(20, 413, "Estado:", 28);
  c1.Fila(14, 334, "Codigo Postal:", 9);
  Columna c2(this, p, et, tx, filtro, 492, 30, 88, 125);
  c2.Titulo(4, 338, "Otra info:");
  c2.Fila(15, 339, "Ocupación:", 10);
  c2.Fila(16, 340, "Genero:", 11);
  c2.Fila(17, 341, "Titulo:", 12);
  c2.Fila(18, 342, "Aniversario:", 13);
  static_cast<QLineEdit*>(tx(0))->setMaxLength(8);

  p = Pagina(*this, 2, et, 21, 360, "Ficha de Color:");
  Columna cc(this, p, et, tx, filtro, 10, 30, 0, 580);
  QWidget* ficha = cc.Caja(14, true);
  ficha->setGeometry(10, 32, 580, 224);
  Etiquetar(tx, 14, et(21));
  ShockwaveFlash3.Agregar(0, new PeliBotonTexto(p))->move(600, 196);

  p = Pagina(*this, 3, et, 22, 346, "A Saber:");
  Columna s0(this, p, et, tx, filtro, 10, 30, 100, 240);
  s0.Fila(23, 347, "Recomienda:", 15);
  Columna s1(this, p, et, tx, filtro, 365, 30, 100, 240);
  s1.Fila(25, 348, "Prof. Pref.:", 16);
  Columna m0(this, p, et, tx, filtro, 10, 62, 0, 225);
  m0.Arriba(24, 349, "Comentarios:", 17, true, 170);
  Columna m1(this, p, et, tx, filtro, 245, 62, 0, 225);
  m1.Arriba(26, 352, "Log. Visitas:", 18, true, 170);
  Columna m2(this, p, et, tx, filtro, 480, 62, 0, 225);
  m2.Arriba(27, 345, "No Shows:", 19, true, 170);

  p = Pagina(*this, 4, et, 28, 362, "Balance:");
  Columna b0(this, p, et, tx, filtro, 10, 40, 140, 120);
  b0.Fila(29, 361, "Gasto Total:", 20);
  b0.Saltar(8);
  b0.Fila(33, 351, "% de Desc.:", 22);
  b0.Saltar(8);
  b0.Fila(31, 356, "Balance General:", 25);
  b0.Fila(36, 355, "Credito/Prepagos:", 24);
  Columna b1(this, p, et, tx, filtro, 390, 40, 0, 120);
  auto unidad = [&](int i, int codigo, const char* diseno, int x, int y) {
    Columna::Etiqueta(p, et, i, codigo, diseno)->setGeometry(x, y, 110, 18);
  };
  unidad(30, 344, "en Productos.", 274, 43);
  QWidget* gs = b1.Caja(21, false);
  gs->setGeometry(390, 40, 120, 23);
  unidad(32, 350, "en Servicios.", 516, 43);
  unidad(34, 353, "en Productos.", 274, 78);
  QWidget* ds = b1.Caja(23, false);
  ds->setGeometry(390, 75, 120, 23);
  unidad(35, 354, "en Servicios.", 516, 78);
  Etiquetar(tx, 21, et(32));
  Etiquetar(tx, 23, et(35));
  // The credit box is kept through a save but not shown.
  et(36)->hide();
  tx(24)->hide();

  p = Pagina(*this, 5, et, 40, 365, "Alertas:");
  Columna a0(this, p, et, tx, filtro, 10, 30, 0, kPagAncho - 20);
  a0.Arriba(38, 359, "Nota:", 26, false, 23);

  // Label1(39): kept free, so that the alert's title keeps its place 40
  // (other windows read Label1(24), (31) and (40)).
  QLabel* libre = et.Agregar(39, new QLabel(p));
  libre->hide();
}

void frmCli::CrearPaginasProductos() {
  auto* filtro = new FiltroCajas(this);
  auto& et = Label2;
  auto& tx = Text2;
  QFrame* p = Pagina(*this, 8, et, 0, 364, "Info Producto:");
  Columna c0(this, p, et, tx, filtro, 10, 30, 130, 230);
  c0.Fila(1, 369, "Id:", 0);
  c0.Fila(2, 371, "Descripcion:", 1);
  c0.Fila(3, 380, "Categoria:", 2);
  c0.Fila(4, 366, "Precio de Venta:", 3);
  c0.Fila(5, 376, "Cantidad Actual:", 4);
  c0.Fila(6, 379, "Dosis:", 5);
  c0.Fila(7, 377, "Comision x Vta:", 6);
  ShockwaveFlash2.Agregar(2, new PeliBotonCombo(p))->move(10 + 130 + 230 - 2, 30 + 2 * 27 - 9);
  Columna::Etiqueta(p, et, 8, 381, "Uso para:")->setGeometry(450, 32, 200, 18);
  QCheckBox* k0 = Check1.Agregar(0, new QCheckBox(TextoIdioma(488, "Complemento de Servicio"), p));
  k0->setProperty("Tag", QStringLiteral("!488"));
  k0->setGeometry(450, 56, 240, 24);
  QCheckBox* k1 = Check1.Agregar(1, new QCheckBox(TextoIdioma(489, "Solo Venta"), p));
  k1->setProperty("Tag", QStringLiteral("!489"));
  k1->setGeometry(450, 84, 240, 24);

  p = Pagina(*this, 9, et, 9, 367, "Info Pedido:");
  Columna c1(this, p, et, tx, filtro, 10, 30, 130, 230);
  c1.Fila(10, 368, "Proveedor:", 7);
  c1.Fila(11, 382, "Precio de Compra:", 8);
  c1.Fila(12, 383, "Stock Minimo:", 9);
  c1.Fila(13, 384, "Compra Minima:", 10);
}

void frmCli::CrearPaginasServicios() {
  auto* filtro = new FiltroCajas(this);
  auto& et = Label3;
  auto& tx = Text3;
  QFrame* p = Pagina(*this, 12, et, 0, 370, "Info Servicio:");
  Columna c0(this, p, et, tx, filtro, 10, 30, 130, 230);
  c0.Fila(1, 369, "Id:", 0);
  c0.Fila(2, 371, "Descripcion:", 1);
  c0.Fila(3, 380, "Categoria:", 2);
  c0.Fila(4, 388, "Precio:", 3);
  QWidget* dur = c0.Fila(5, 389, "Tiempo:", 4);
  dur->resize(110, dur->height());
  Columna::Etiqueta(p, et, 6, 534, "Minutos.")->setGeometry(10 + 130 + 116, 30 + 4 * 27 + 3, 120, 18);
  static_cast<QLineEdit*>(tx(0))->setMaxLength(4);
  ShockwaveFlash2.Agregar(3, new PeliBotonCombo(p))->move(10 + 130 + 230 - 2, 30 + 2 * 27 - 9);

  p = Pagina(*this, 13, et, 7, 374, "Data Servicio:");
  Columna c1(this, p, et, tx, filtro, 10, 30, 130, 230);
  c1.Fila(8, 373, "Comis x Realiz:", 5);
  c1.Fila(9, 390, "Comis x Vend:", 6);
  c1.Fila(10, 391, "Prod. Necesarios:", 7);
  c1.Fila(11, 392, "Cant. x Uso:", 8);
  c1.Fila(12, 393, "Cant. x Compra:", 9);
  Columna::Etiqueta(p, et, 13, 394, "Servicios Prepagos:")->setGeometry(450, 32, 200, 18);
  QCheckBox* k5 = Check1.Agregar(5, new QCheckBox(TextoIdioma(493, "Si"), p));
  QCheckBox* k6 = Check1.Agregar(6, new QCheckBox(TextoIdioma(494, "No"), p));
  k5->setProperty("Tag", QStringLiteral("!493"));
  k5->setGeometry(450, 56, 120, 24);
  k6->setProperty("Tag", QStringLiteral("!494"));
  k6->setGeometry(450, 84, 120, 24);
}

void frmCli::CrearPaginasEmpleados() {
  auto* filtro = new FiltroCajas(this);
  auto& et = Label4;
  auto& tx = Text4;
  QFrame* p = Pagina(*this, 15, et, 0, 399, "Data Principal:");
  Columna c0(this, p, et, tx, filtro, 10, 30, 124, 108);
  c0.Titulo(1, 397, "Nombres:");
  c0.Fila(5, 395, "Id:", 0);
  c0.Fila(6, 396, "Nombre:", 1);
  c0.Fila(7, 398, "Apellido:", 2);
  c0.Fila(8, 414, "Nick:", 20);
  c0.Titulo(2, 404, "Fechas:");
  c0.Fila(9, 401, "Fecha Nacimiento:", 3);
  c0.Fila(10, 402, "Fecha Inicio Activ.:", 4);
  c0.Fila(11, 403, "Fecha Ult. Dia Trab:", 5);
  Columna c1(this, p, et, tx, filtro, 250, 30, 102, 122);
  c1.Titulo(3, 405, "Contacto:");
  c1.Fila(12, 406, "Direccion:", 6);
  c1.Fila(13, 408, "Ciudad:", 7);
  c1.Fila(14, 413, "Estado:", 8);
  c1.Fila(15, 417, "Zip:", 9);
  c1.Fila(16, 419, "E-Mail:", 10);
  c1.Fila(17, 420, "Telefono Casa:", 11);
  c1.Fila(18, 421, "Telefono Movil:", 12);
  Columna c2(this, p, et, tx, filtro, 486, 30, 84, 135);
  c2.Titulo(4, 425, "Otros Datos:");
  c2.Fila(19, 422, "Categoria:", 13);
  c2.Fila(20, 423, "Genero:", 14);
  c2.Fila(21, 424, "Num. Doc.:", 15);
  c2.Arriba(22, 426, "Comentarios:", 16, true, 258 - c2.Y() - 21);
  static_cast<QLineEdit*>(tx(0))->setMaxLength(4);

  p = Pagina(*this, 16, et, 23, 411, "Limitaciones de Servicios:");
  Columna l0(this, p, et, tx, filtro, 10, 30, 0, 430);
  QWidget* cats = l0.Arriba(24, 412, "Categorias que realiza:", 24, true, 204);
  static_cast<QPlainTextEdit*>(cats)->setReadOnly(true);
  ShockwaveFlash3.Agregar(1, new PeliBotonTexto(p))->move(455, 44);
  ShockwaveFlash3.Agregar(2, new PeliBotonTexto(p))->move(455, 104);

  p = Pagina(*this, 17, et, 25, 410, "Configuraciones:");
  Columna c3(this, p, et, tx, filtro, 10, 34, 124, 160);
  c3.Fila(26, 409, "Status:", 17);
  c3.Saltar(8);
  c3.Fila(27, 428, "Nivel de Acceso:", 18);
  c3.Saltar(8);
  QWidget* clave = c3.Fila(28, 429, "Password:", 19);
  static_cast<QLineEdit*>(clave)->setEchoMode(QLineEdit::Password);
  QWidget* extra = c3.Fila(29, 418, "Extra Comision:", 21);
  extra->hide();
  et(29)->hide();
  ShockwaveFlash2.Agregar(0, new PeliBotonCombo(p))->move(10 + 124 + 160 - 2, 34 - 9);
  ShockwaveFlash2.Agregar(1, new PeliBotonCombo(p))->move(10 + 124 + 160 - 2, 34 + 35 - 9);
  const std::pair<int, int> checks[] = {{2, 490}, {3, 491}, {4, 492}};
  int y = 34;
  for (auto [i, codigo] : checks) {
    QCheckBox* k = Check1.Agregar(i, new QCheckBox(Idioma.value(codigo), p));
    k->setProperty("Tag", QStringLiteral("!%1").arg(codigo));
    k->setGeometry(400, y, 280, 24);
    y += 30;
  }
  ShockwaveFlash3.Agregar(5, new PeliBotonTexto(p))->move(395, 140);
  ShockwaveFlash3.Agregar(6, new PeliBotonTexto(p))->move(505, 140);

  p = Pagina(*this, 18, et, 30, 407, "Certificados:");
  Columna l1(this, p, et, tx, filtro, 10, 30, 0, 430);
  QWidget* certs = l1.Caja(25, true);
  certs->setGeometry(10, 32, 430, 224);
  static_cast<QPlainTextEdit*>(certs)->setReadOnly(true);
  ShockwaveFlash3.Agregar(3, new PeliBotonTexto(p))->move(455, 28);
  ShockwaveFlash3.Agregar(4, new PeliBotonTexto(p))->move(455, 88);

  // The hidden marks of the employee: kept through a save, not shown.
  QWidget* certif = l1.Caja(22, false);
  QWidget* servdisp = l1.Caja(23, false);
  certif->hide();
  servdisp->hide();

  QCheckBox* todos = Check1.Agregar(7, new QCheckBox(TextoIdioma(495, "Realiza todos los Servicios"), Frame2(16)));
  todos->setProperty("Tag", QStringLiteral("!495"));
  todos->setGeometry(455, 176, 250, 24);
  connect(todos, &QCheckBox::clicked, this,
          [this] { plataforma::Protegido("frmCli / Check1 / Click", [this] { TodosLosServicios(); }); });
  connect(todos, &QCheckBox::toggled, this, [this] { ActualizarBotonesTexto(); });
}

void frmCli::CrearFoto() {
  QLabel* titulo = Columna::Etiqueta(this, Label1, 37, 343, "Fotografia:");
  Colocar(titulo, 12225, 1170, 2520, 270);
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setAlignment(Qt::AlignCenter);
  Image1->setFrameShape(QFrame::Box);
  QPalette p = Image1->palette();
  p.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
  p.setColor(QPalette::WindowText, QColor(0x60, 0x60, 0x60));
  Image1->setPalette(p);
  Image1->setAutoFillBackground(true);
  Colocar(Image1, 12225, 1470, 2520, 2460);
  ShockwaveFlash3.Agregar(7, new PeliBotonTexto(this))->move(vb::TwipsAPixeles(12225) + 34, 258);

  for (int i : ShockwaveFlash3.Indices()) {
    PeliBotonTexto* b = ShockwaveFlash3(i);
    b->setObjectName(QStringLiteral("ShockwaveFlash3_%1").arg(i));
    connect(b, &plataforma::Pelicula::FSCommand, this, [this, i] {
      plataforma::Protegido("frmCli / ShockwaveFlash3 / FSCommand", [this, i] { BotonTexto(i); });
    });
  }
  for (int i : ShockwaveFlash2.Indices()) {
    PeliBotonCombo* b = ShockwaveFlash2(i);
    b->setObjectName(QStringLiteral("ShockwaveFlash2_%1").arg(i));
    connect(b, &plataforma::Pelicula::FSCommand, this, [this, i] {
      plataforma::Protegido("frmCli / ShockwaveFlash2 / FSCommand", [this, i] { BotonPicker(i); });
    });
  }
  for (int i : Check1.Indices()) {
    QCheckBox* k = Check1(i);
    k->setObjectName(QStringLiteral("Check1_%1").arg(i));
    QPalette pk = k->palette();
    pk.setColor(QPalette::WindowText, Qt::white);
    pk.setColor(QPalette::Base, vb::ColorVB(0x404040));
    k->setPalette(pk);
  }
}

// ---------------------------------------------------------------- toolbar

Botonera::Diseno frmCli::Diseno() const {
  Botonera::Diseno d;
  const QStringList mascara = MascaraDisponible(QString::fromLatin1(kMascaraInicial)).split(QChar(','));
  for (int i = 0; i < 27; ++i)
    d.grandes.push_back({Idioma.value(kTitulos[size_t(i)]), double(kX[size_t(i)]), double(kY[size_t(i)]),
                         mascara.value(i) == QStringLiteral("1")});
  const QStringList chicos = CenablesDisponibles().split(QChar(','));
  const char* nombres[] = {"rat1", "rad2", "lup1", "vol1"};
  for (int i = 0; i < 4; ++i)
    d.chicos.push_back({QString::fromLatin1(nombres[i]), 580.0 + 50 * i, 318, chicos.value(i) == QStringLiteral("1")});
  return d;
}

QString frmCli::MascaraDisponible(const QString& mascara) const {
  QStringList m = mascara.split(QChar(','));
  auto quitar = [&](int i, bool hay) {
    if (!hay && i < m.size()) m[i] = QStringLiteral("0");
  };
  quitar(5, bool(registros::AbrirStock));
  quitar(8, bool(registros::AbrirConsultas));
  quitar(12, bool(registros::AbrirConsultas));
  quitar(26, bool(registros::AbrirEtiquetas));
  return m.join(QChar(','));
}

QString frmCli::CenablesDisponibles() const {
  return registros::AbrirBusqueda ? QStringLiteral("1,1,1,1") : QStringLiteral("1,1,0,1");
}

void frmCli::SFBotonera_FSCommand(const QString& comando, const QString&) {
  Botonera::Atender(*this, comando, [this] { return Diseno(); }, [this](const QString& c) { Accion(c); });
}

void frmCli::PonerPagina(int pagina) {
  const int contenedor = ContenedorDe(pagina);
  for (int c : {0, 6, 10, 14}) Frame2(c)->setVisible(c == contenedor);
  for (auto [comando, p] : kPaginas) {
    (void)comando;
    if (ContenedorDe(p) == contenedor) Frame2(p)->setVisible(p == pagina);
  }
  Frame2(pagina)->raise();
  Frame2(contenedor)->raise();
}

void frmCli::ComandoClase(const Clase& c) {
  if (Editando == 1) {
    FuncSql::AvisarEdicion();
    return;
  }
  Botonera::CambiarMascaras(*SFBotonera, MascaraDisponible(c.mascara), CenablesDisponibles());
  PonerPagina(c.primera);
  FuncControls::ArmarColeccion(c.coleccion);
  TablaReg = c.tabla;
  FuncSql::CargarTabla(TablaReg);
  TipoReg = c.tipo;
}

void frmCli::Accion(const QString& comando) {
  bool esNumero = false;
  const int n = comando.toInt(&esNumero);
  if (esNumero) {
    for (auto [cmd, pagina] : kPaginas)
      if (cmd == n) {
        PonerPagina(pagina);
        return;
      }
  }
  if (const Clase* c = ClaseDeComando(comando)) {
    ComandoClase(*c);
    return;
  }
  if (comando == QStringLiteral("5")) {
    if (registros::AbrirStock) registros::AbrirStock();
  } else if (comando == QStringLiteral("8") || comando == QStringLiteral("12")) {
    if (registros::AbrirConsultas) registros::AbrirConsultas();
  } else if (comando == QStringLiteral("26")) {
    if (registros::AbrirEtiquetas) registros::AbrirEtiquetas();
  } else if (comando == QStringLiteral("21")) {
    if (Editando == 1) {
      FuncSql::AvisarEdicion();
      return;
    }
    Editando = 1;
    EditaExistente = 0;
    FuncControls::HabilitarNuevo();
    FuncSql::AsignarNuevoId(TablaReg);
    MostrarBotonesTexto(true);
  } else if (comando == QStringLiteral("22")) {
    if (Editando == 1) {
      FuncSql::AvisarEdicion();
      return;
    }
    FuncSql::BorrarRegistro(TablaReg, 0);
  } else if (comando == QStringLiteral("23")) {
    // Hidden first: the saved message freezes the window as it is.
    MostrarBotonesTexto(false);
    FuncSql::GuardarRegistro(TablaReg, 0);
  } else if (comando == QStringLiteral("24")) {
    // Edit while creating keeps the insert: the record has no row yet.
    const bool creando = Editando == 1 && EditaExistente == 0;
    if (!creando && IdEdicion.isEmpty()) return;  // no record to edit
    Editando = 1;
    if (!creando) EditaExistente = 1;
    FuncControls::HabilitarEdicion(1);
    MostrarBotonesTexto(true);
  } else if (comando == QStringLiteral("25")) {
    Cerrar();
  } else if (comando.size() == 2 && comando.startsWith(QChar('C'))) {
    if (Editando == 1) {
      FuncSql::AvisarEdicion();
      return;
    }
    if (DesdeTomaTurnos == 1 || DesdeTicket == 1) {
      frmMsgBox::MostrarFrame(17, frmMsgBox::Botones::Uno, kNombre);
      return;
    }
    switch (comando.at(1).unicode()) {
      case '0': FuncControls::NavegarRegistro(QStringLiteral("IZ"), TablaReg); break;
      case '1': FuncControls::NavegarRegistro(QStringLiteral("DE"), TablaReg); break;
      case '2': FuncControls::NavegarRegistro(QStringLiteral("BU"), TablaReg); break;
      case '3':
        if (DesdeCreaTicket == 1)
          frmMsgBox::MostrarFrame(17, frmMsgBox::Botones::Uno, kNombre);
        else
          FuncSql::CargarTabla(TablaReg);
        break;
      default: break;
    }
  }
}

void frmCli::Cerrar() {
  if (Editando == 1) {
    FuncSql::AvisarEdicion();
    return;
  }
  if (registros::CerrarCam) registros::CerrarCam();
  TipoReg.clear();
  const ClienteEntregado c = ClienteMostrado();
  if (DesdeCreaTicket == 1 && Enchufado(registros::EntregaCreaTicket)) registros::EntregaCreaTicket(c);
  if (DesdeTomaTurnos == 1) {
    if (Enchufado(registros::EntregaTomaTurnos)) registros::EntregaTomaTurnos(c);
    DesdeTomaTurnos = 0;
  }
  if (DesdeTicket == 1) {
    if (Enchufado(registros::EntregaTicket)) registros::EntregaTicket(c);
    DesdeTicket = 0;
  }
  // The client being registered for the ticket was handed over at its save.
  NuevoCliDesdeTicket = 0;
  try {
    FuncSql::BdEdicion.Close();
  } catch (...) {
  }
  FuncGrales::CerrarForm(*this);
}

ClienteEntregado frmCli::ClienteMostrado() const {
  using FuncControls::TextoCaja;
  ClienteEntregado c;
  c.id = TextoCaja(Text1(0));
  c.nombre = TextoCaja(Text1(1));
  c.apellido = TextoCaja(Text1(2));
  c.telefono = TextoCaja(Text1(5));
  c.foto = Image1->property("Tag").toString();
  c.saldo = TextoCaja(Text1(25));
  c.debe = vb::Val(c.saldo) < 0;
  if (c.debe) c.lineaSaldo = Label1(31)->text() + QChar(' ') + c.saldo;
  c.lineaAlerta = Label1(40)->text() + QChar(' ') + TextoCaja(Text1(26));
  c.lineaComentarios = Label1(24)->text() + QChar(' ') + TextoCaja(Text1(17));
  return c;
}

QList<QWidget*> frmCli::Cajas(int coleccion) const {
  QList<QWidget*> r;
  const plataforma::Arreglo<QWidget>* a = nullptr;
  int n = 0;
  switch (coleccion) {
    case 1: a = &Text1; n = 29; break;
    case 2: a = &Text2; n = 11; break;
    case 3: a = &Text3; n = 10; break;
    case 4: a = &Text4; n = 24; break;
    default: return r;
  }
  for (int i = 0; i < n; ++i) r << (*a)(i);
  return r;
}

QString frmCli::NombreCaja(int coleccion, int caja) const {
  auto it = etiquetas_.find({coleccion, caja});
  if (it == etiquetas_.end() || !it->second) return {};
  QString t = it->second->text().trimmed();
  if (t.endsWith(QChar(':'))) t.chop(1);
  return t;
}

// ---------------------------------------------------------------- captioned and picker buttons

void frmCli::MostrarBotonesTexto(bool mostrar) {
  botonesTexto_ = mostrar;
  ActualizarBotonesTexto();
}

void frmCli::ActualizarBotonesTexto() {
  if (!ShockwaveFlash3.Existe(7)) return;
  const bool todos = Check1.Existe(7) && Check1(7)->isChecked();
  for (int i = 0; i < 8; ++i) {
    bool v = botonesTexto_;
    if (i == 1 || i == 2) v = v && !todos;
    if (i == 5) v = v && bool(registros::AbrirHorarios);
    if (i == 6) v = false;  // carries no action
    ShockwaveFlash3(i)->setVisible(v);
  }
}

void frmCli::BotonPicker(int i) {
  if (Editando == 0) return;
  auto abrir = [](QWidget* caja, const std::function<void()>& picker) {
    TextoAnterior = FuncControls::TextoCaja(caja);
    FuncControls::PonerTextoCaja(caja, QString());
    CtrlDestino = caja;
    picker();
  };
  switch (i) {
    case 1:
      abrir(Text4(18), [] { FuncCombo::ElegirNivAcc(QStringLiteral("tblNivAcc")); });
      break;
    case 2:
      abrir(Text2(2), [] { FuncCombo::ElegirCategoria(QStringLiteral("tblCatsProd")); });
      break;
    case 3:
      abrir(Text3(2), [] { FuncCombo::ElegirCategoria(QStringLiteral("tblCatsServ")); });
      break;
    default:
      break;
  }
}

void frmCli::BotonTexto(int i) {
  switch (i) {
    case 0: {
      QWidget* ficha = Text1(14);
      ficha->setFocus(Qt::OtherFocusReason);
      FuncControls::PonerTextoCaja(ficha, FuncControls::TextoCaja(ficha) +
                                              FuncTurnera::TextoFecha(QDate::currentDate()) + QStringLiteral(" - "));
      if (auto* m = qobject_cast<QPlainTextEdit*>(ficha)) m->moveCursor(QTextCursor::End);
      break;
    }
    case 1:
    case 3: {
      QWidget* lista = Text4(i == 1 ? 24 : 25);
      TextoAnterior = FuncControls::TextoCaja(lista);
      CtrlDestino = lista;
      if (i == 1)
        FuncCombo::ElegirCategoria(QStringLiteral("tblCatsServ"));
      else
        FuncCombo::ElegirCertificado(QStringLiteral("tblCatsEmp"));
      break;
    }
    case 2:
      FuncControls::PonerTextoCaja(Text4(24), QString());
      break;
    case 4:
      FuncControls::PonerTextoCaja(Text4(25), QString());
      break;
    case 5: {
      const QString id = FuncControls::TextoCaja(Text4(0));
      if (registros::AbrirHorarios) registros::AbrirHorarios(id);
      IdEmpHorario = id;
      break;
    }
    case 7:
      TomarFoto();
      break;
    default:
      break;
  }
}

bool frmCli::IdParaFoto(const QString& id) { return FuncCam::NombreParaFoto(id); }

void frmCli::TomarFoto() {
  const Clase* clase = ClaseDeTipo(TipoReg);
  if (!clase) return;
  const QString id = FuncControls::TextoCaja(Cajas(clase->coleccion).first());
  // The id names the photo's folder and file: it must be a plain name, and a
  // record being created must not take the photo of a stored one.
  if (!IdParaFoto(id)) {
    FuncSql::MostrarDatoInvalido(TextoIdioma(1107, "El ID del registro no sirve como nombre de la foto: no puede estar "
                                             "vacío ni llevar los signos \\ / : * ? < > | ni comillas."));
    return;
  }
  if (Editando == 1 && EditaExistente == 0 && FuncSql::ExisteId(TablaReg, id)) {
    frmMsgBox::MostrarFrame(46, frmMsgBox::Botones::Uno, kNombre);
    return;
  }
  if (registros::ContarMaestros)
    registros::ContarMaestros();
  else
    FuncCarga::ContarYGuardarMaestros();
  frmMsgBox& m = plataforma::Ventana<frmMsgBox>();
  m.PrepararFrame(6, frmMsgBox::Botones::Dos, kNombre);
  FuncGrales::MostrarForm(m);
  m.LIPW(m.Image6);
  plataforma::EjecutarEventosPendientes();
  ImgFoto = Image1;
  RutaFoto = FuncCam::RutaFotoRegistro(TipoReg, id);
  if (registros::EncenderCam && registros::EncenderCam()) return;
  // No usable camera: the message says so and nothing is stored.
  m.PrepararFrame(20, frmMsgBox::Botones::Uno, kNombre);
  m.PonerExclamacion();
  plataforma::EjecutarEventosPendientes();
}

void frmCli::TodosLosServicios() {
  if (Check1(7)->isChecked()) {
    bd::Uso u(FuncSql::BdEdicion);
    const int n = int(FuncSql::BdEdicion.Escalar(QStringLiteral("SELECT valorN FROM tblConfig WHERE Ref = 'cantserv'")).Num());
    FuncControls::PonerTextoCaja(Text4(23), QString(std::max(0, n), QChar('1')));
  }
  ActualizarBotonesTexto();
}

// ---------------------------------------------------------------- the boxes' rules

bool frmCli::EsCaja(QWidget* w, int* arreglo, int* indice) const {
  const plataforma::Arreglo<QWidget>* arreglos[] = {&Text1, &Text2, &Text3, &Text4};
  for (int a = 0; a < 4; ++a)
    for (int i : arreglos[a]->Indices())
      if ((*arreglos[a])(i) == w) {
        *arreglo = a + 1;
        *indice = i;
        return true;
      }
  return false;
}

QWidget* frmCli::Caja(int arreglo, int i) const {
  const plataforma::Arreglo<QWidget>* a[] = {&Text1, &Text2, &Text3, &Text4};
  if (arreglo < 1 || arreglo > 4 || !a[arreglo - 1]->Existe(i)) return nullptr;
  return (*a[arreglo - 1])(i);
}

void frmCli::AlEntrar(QWidget* caja) {
  plataforma::PintarFondo(caja, kConFoco);
  if (caja == Caja(1, 14)) return;  // the colour chart only changes colour
  // After the press that gave the focus has placed the caret.
  QTimer::singleShot(0, caja, [caja] {
    // The focus may have gone on meanwhile (a box locked while it had it).
    if (!caja->hasFocus()) return;
    if (auto* l = qobject_cast<QLineEdit*>(caja)) {
      l->setSelection(l->text().size(), -int(l->text().size()));
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(caja)) {
      QTextCursor c = m->textCursor();
      c.movePosition(QTextCursor::End);
      c.movePosition(QTextCursor::Start, QTextCursor::KeepAnchor);
      m->setTextCursor(c);
    }
  });
}

void frmCli::AlSalir(QWidget* caja) {
  CtrlFoco = caja;
  if (auto* l = qobject_cast<QLineEdit*>(caja)) l->deselect();
  if (caja != Caja(4, 19)) {
    QString t = FuncControls::TextoCaja(caja);
    const qsizetype n = t.size();
    FuncSql::QuitarApostrofoTexto(t);
    if (t.size() != n) FuncControls::PonerTextoCaja(caja, t);
  }
  plataforma::PintarFondo(caja, kSinFoco);
  if (caja == Caja(3, 4)) {
    const QString t = FuncControls::TextoCaja(caja);
    const QString d = FuncControls::DuracionAlSalir(t);
    if (d != t) FuncControls::PonerTextoCaja(caja, d);
  }
}

void frmCli::AlCambiar(QWidget* caja) {
  if (caja == Caja(4, 19)) return;  // a password is kept as typed
  const QString t = FuncControls::TextoCaja(caja);
  if (t.size() != 1 || t.toUpper() == t) return;
  FuncControls::PonerTextoCaja(caja, t.toUpper());
  if (auto* l = qobject_cast<QLineEdit*>(caja))
    l->setCursorPosition(1);
  else if (auto* m = qobject_cast<QPlainTextEdit*>(caja))
    m->moveCursor(QTextCursor::End);
}

bool frmCli::AlTeclear(QWidget* caja, int tecla, const QString&) {
  int a = 0, i = 0;
  if (!EsCaja(caja, &a, &i)) return true;
  const bool numerica = (a == 1 && (i == 5 || i == 6 || i == 7)) || (a == 4 && (i == 11 || i == 12));
  if (numerica) return FuncGrales::FiltrarNumerico(tecla) != 0;
  // The category and access-level boxes are filled by their pickers.
  if (a == 2 && i == 2) {
    BotonPicker(2);
    return false;
  }
  if (a == 3 && i == 2) {
    BotonPicker(3);
    return false;
  }
  if (a == 4 && i == 18) {
    BotonPicker(1);
    return false;
  }
  return true;
}

void frmCli::keyPressEvent(QKeyEvent* e) {
  plataforma::Protegido("frmCli / KeyDown", [&] {
    if (e->key() == Qt::Key_F2) {
      const bool negro = palette().color(QPalette::Window) == QColor(Qt::black);
      for (const QPointer<plataforma::Forma>& f : PilaForms) {
        if (!f) continue;
        QPalette p = f->palette();
        p.setColor(QPalette::Window, negro ? QColor(Qt::white) : QColor(Qt::black));
        f->setPalette(p);
      }
      return;
    }
    if (!e->text().isEmpty()) FuncGrales::ProcesarTeclaLector(e->text().at(0).unicode());
  });
  e->accept();
}

// ---------------------------------------------------------------- openers

void frmCli::RegistrarRespuestas() {
  FuncSql::RegistrarMensajes();
  for (Respuesta r : {Respuesta::Aceptar, Respuesta::Rechazar, Respuesta::Otra})
    frmMsgBox::Registrar(12, r,
                         {[] {
                            Editando = 0;
                            // A client registered for the ticket: the ticket goes on with it.
                            if (NuevoCliDesdeTicket == 1 && plataforma::EstaCargada<frmCli>())
                              QTimer::singleShot(0, &plataforma::Ventana<frmCli>(), [] {
                                frmCli& f = plataforma::Ventana<frmCli>();
                                if (FuncGrales::VentanaActiva() == &f) f.SFBotonera_FSCommand(QStringLiteral("25"));
                              });
                          },
                          {}},
                         kNombre);
  frmMsgBox::Registrar(13, Respuesta::Aceptar, {{}, [] {
                                                  FuncSql::GuardarRegistro(TablaReg, 0);
                                                  if (plataforma::EstaCargada<frmCli>())
                                                    plataforma::Ventana<frmCli>().MostrarBotonesTexto(false);
                                                  Editando = 0;
                                                }},
                       kNombre);
  frmMsgBox::Registrar(13, Respuesta::Rechazar, {{}, [] {
                                                   if (plataforma::EstaCargada<frmCli>())
                                                     plataforma::Ventana<frmCli>().MostrarBotonesTexto(false);
                                                   plataforma::EjecutarEventosPendientes();
                                                   Editando = 0;
                                                 }},
                       kNombre);
  frmMsgBox::Registrar(14, Respuesta::Aceptar, {[] { FuncSql::BorrarRegistro(TablaReg, 1); }, {}}, kNombre);

  // Frame 11, asked by the ticket's charge (no window named) or by the
  // ticket window, which is read before the catalogue closes. (The
  // appointment card registers its own: it makes the client from its boxes.)
  frmMsgBox::Registrar(11, Respuesta::Aceptar, {{}, [] { RegistrarClienteNoRegistrado(false); }});
  frmMsgBox::Registrar(11, Respuesta::Rechazar, {[] { DesdeTicket = 0; }, {}});
  const QString ticket = QStringLiteral("frmTicket");
  frmMsgBox::Registrar(11, Respuesta::Aceptar,
                       {[] { LeerClienteNoRegistrado(); }, [] { RegistrarClienteNoRegistrado(true); }}, ticket);
  frmMsgBox::Registrar(11, Respuesta::Rechazar, {[] { DesdeTicket = 0; }, {}}, ticket);

  frmMsgBox::RegistrarElegirFaltante([](const QString& comando) {
    frmCli& f = plataforma::Ventana<frmCli>();
    f.SFBotonera_FSCommand(comando, QStringLiteral("0"));
    FuncGrales::PedirCodigo(&f, 0, 0);
  });
}

void frmCli::AbrirDesdeMenu(const QString& tipo) {
  const Clase* c = ClaseDeTipo(tipo);
  if (!c) return;
  FuncGrales::PedirCodigo(PrepararDesdeMenu(c->comando.toInt()), 0, 0);
}

frmCli* frmCli::PrepararDesdeMenu(int comando) {
  if (!ClaseDeComando(QString::number(comando))) return nullptr;
  frmCli& f = plataforma::Ventana<frmCli>();
  f.SFBotonera_FSCommand(QString::number(comando), QStringLiteral("0"));
  return &f;
}

void frmCli::AbrirDesdeFichaTurno(const QString& idCliente) {
  frmCli& f = plataforma::Ventana<frmCli>();
  f.SFBotonera_FSCommand(QStringLiteral("17"));
  NoEncontrado = 0;
  // An empty id is no client: "a" is no id.
  IdMostrar = idCliente.isEmpty() ? QStringLiteral("a") : idCliente;
  FuncSql::CargarTabla(QStringLiteral("tblClientes"));
  CliDesdeFichaTurno = 1;
  if (NoEncontrado == 1) {
    frmMsgBox::MostrarFrame(11, frmMsgBox::Botones::Dos, QStringLiteral("TfrmFichaTurno"));
    NoEncontrado = 0;
  } else {
    FuncGrales::MostrarForm(f);
  }
}

void frmCli::AbrirDesdeTicket(const QString& idCliente, bool fichaColor) {
  if (fichaColor) PaginaCli = QStringLiteral("color");
  if (PaginaCli.isEmpty()) PaginaCli = QStringLiteral("gral");
  DesdeTicket = 1;
  const bool cargada = plataforma::EstaCargada<frmCli>();
  frmCli& f = plataforma::Ventana<frmCli>();
  if (cargada) {
    f.SFBotonera_FSCommand(QStringLiteral("17"));
    if (PaginaCli == QStringLiteral("color")) f.SFBotonera_FSCommand(QStringLiteral("1"));
    PaginaCli.clear();
  }
  NoEncontrado = 0;
  IdMostrar = idCliente;
  FuncSql::CargarTabla(QStringLiteral("tblClientes"));
  if (NoEncontrado == 1) {
    frmMsgBox::MostrarFrame(11, frmMsgBox::Botones::Dos, QStringLiteral("frmTicket"));
    NoEncontrado = 0;
    return;
  }
  FuncGrales::MostrarForm(f);
  IdMostrar = idCliente;
  FuncSql::CargarTabla(QStringLiteral("tblClientes"));
}

void frmCli::RegistrarDesdeTomaTurnos(const QString& nombre, const QString& apellido, const QString& telefono) {
  DesdeTomaTurnos = 1;
  frmCli& f = plataforma::Ventana<frmCli>();
  f.SFBotonera_FSCommand(QStringLiteral("17"));
  FuncGrales::MostrarForm(f);
  f.SFBotonera_FSCommand(QStringLiteral("21"));
  FuncControls::PonerTextoCaja(f.Text1(1), nombre);
  FuncControls::PonerTextoCaja(f.Text1(2), apellido);
  FuncControls::PonerTextoCaja(f.Text1(5), telefono);
}

void frmCli::NuevoProductoConId(const QString& id) {
  frmCli& f = plataforma::Ventana<frmCli>();
  for (const char* c : {"18", "6", "21"}) f.SFBotonera_FSCommand(QString::fromLatin1(c));
  FuncControls::PonerTextoCaja(f.Text2(0), id);
}

void frmCli::AbrirAltaParaTicket() {
  frmCli& f = plataforma::Ventana<frmCli>();
  FuncGrales::MostrarForm(f);
  f.SFBotonera_FSCommand(QStringLiteral("17"));
  NuevoCliDesdeTicket = 1;
  f.SFBotonera_FSCommand(QStringLiteral("21"));
}

void frmCli::MostrarClienteCreado(const QString& id) {
  frmCli& f = plataforma::Ventana<frmCli>();
  IdMostrar = id;
  f.SFBotonera_FSCommand(QStringLiteral("17"));
  FuncGrales::MostrarForm(f);
  f.SFBotonera_FSCommand(QStringLiteral("24"));
}
