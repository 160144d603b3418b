// The record form's pages (the labelled boxes of each kind, the photo) and
// the rules of their boxes (focus colours, keys, changes); the window's
// commands are in frmcli.cpp.
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <array>
#include <optional>

#include "core/cajastexto.h"
#include "core/funccontrols_edicion.h"
#include "core/funcsql.h"
#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "core/lectorbarras.h"
#include "core/pilaforms.h"
#include "movies/pelibotoncombo.h"
#include "movies/pelibotontexto.h"
#include "platform/aplicacion.h"
#include "platform/controles.h"
#include "platform/pelicula.h"
#include "platform/recorte.h"
#include "platform/vb.h"
#include "records/frmcli.h"
#include "records/funccontrols_edicion_pantalla.h"

namespace {

// Colours of the boxes: while they have the focus, and the bound ones
// otherwise.
constexpr quint32 kConFoco = plataforma::kCajaConFoco;
// Boxes return to this colour in AlSalir; it is the colour of the bound boxes, unlike the plain
// unfocused colour the list window uses.
constexpr quint32 kSinFoco = FuncControls::kFondoColeccion;

// The rules of the record form's boxes, for every box of the four arrays.
class FiltroCajas : public QObject {
 public:
  // Parented to the form, so it is deleted with it. Each page builder makes one filter and shares
  // it among all the boxes of its array, including the inner views of the multi-line boxes.
  explicit FiltroCajas(frmCli* f) : QObject(f), f_(f) {}

  // Focus changes go to AlEntrar and AlSalir. Delete is swallowed before the box sees it. Any
  // other key with a nonzero code goes to AlTeclear, and a false answer swallows the key too.
  // Returning false everywhere else lets the box handle the event as usual.
  bool eventFilter(QObject* o, QEvent* e) override {
    auto* caja = qobject_cast<QWidget*>(o);
    // A multi-line box's keys and focus go to its inner view.
    if (auto* vista = qobject_cast<QWidget*>(o);
        vista && vista->objectName() == QLatin1String("qt_scrollarea_viewport"))
      caja = vista->parentWidget();
    // Objects that are not widgets pass through untouched.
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
        // A false answer means the form has already acted on the key, so the box must not type it.
        // For example, a key in Text2(2) opens picker 2 and inserts nothing.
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
  // A layout cursor that lives on the stack of a page builder. x and y are the column's top-left
  // corner in page pixels. Labels take anchoEtiqueta, and boxes start right after them with width
  // anchoCaja. The two arrays are held by reference, so they must outlive the column; here they
  // are members of the form.
  Columna(frmCli* f, QWidget* pagina, plataforma::Arreglo<QLabel>& etiquetas, plataforma::Arreglo<QWidget>& cajas,
          FiltroCajas* filtro, int x, int y, int anchoEtiqueta, int anchoCaja)
      : f_(f),
        pagina_(pagina),
        et_(etiquetas),
        cajas_(cajas),
        filtro_(filtro),
        x_(x),
        y_(y),
        anEt_(anchoEtiqueta),
        anCaja_(anchoCaja) {}

  // Adds the label at index i of the array and names it "<array name>_i". Its Tag is "!" followed
  // by the text code, e.g. "!325" for code 325.
  static QLabel* Etiqueta(QWidget* padre, plataforma::Arreglo<QLabel>& a, int i, int codigo, const char* diseno) {
    QLabel* l = a.Agregar(i, new QLabel(TextoIdioma(codigo, diseno), padre));
    l->setObjectName(a.Nombre() + QStringLiteral("_%1").arg(i));
    l->setProperty("Tag", QStringLiteral("!%1").arg(codigo));
    return l;
  }

  // A heading spans the label and box widths together. The cursor moves down 22: an 18-pixel label
  // plus a gap.
  void Titulo(int i, int codigo, const char* diseno) {
    QLabel* l = Etiqueta(pagina_, et_, i, codigo, diseno);
    plataforma::Negrita(l);
    l->setGeometry(x_, y_ + 2, anEt_ + anCaja_, 18);
    y_ += 22;
  }

  // The label is 3 pixels lower than the box and 4 pixels narrower than its slot, which leaves a
  // gap before the box. Single-line boxes are 23 high. The cursor moves down by the height plus 4.
  // Example: a column starting at y 30 with a heading moves to 52, so the first row's box spans 52
  // to 75 and the next row starts at 79.
  QWidget* Fila(int iEt, int codigo, const char* diseno, int iCaja, bool multi = false, int alto = 0) {
    QLabel* l = Etiqueta(pagina_, et_, iEt, codigo, diseno);
    l->setGeometry(x_, y_ + 3, anEt_ - 4, 18);
    QWidget* c = Caja(iCaja, multi);
    const int h = multi ? alto : 23;
    c->setGeometry(x_ + anEt_, y_, anCaja_, h);
    // Ties the box to its label in the form.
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

  // Makes a multi-line or single-line box, filters it, adds it to the box array at index i and
  // passes it to Enlazar. The cursor does not move, so callers place boxes made this way by hand.
  QWidget* Caja(int i, bool multi) {
    QWidget* c = nullptr;
    if (multi) {
      auto* m = new QPlainTextEdit(pagina_);
      // Tab moves to the next box instead of typing a tab character.
      m->setTabChangesFocus(true);
      m->setFrameShape(QFrame::NoFrame);
      // FiltroCajas recognises the inner view by this name and sends its events to the owning box,
      // so multi-line boxes get the same focus and key rules as single-line ones.
      m->viewport()->setObjectName(QStringLiteral("qt_scrollarea_viewport"));
      m->viewport()->installEventFilter(filtro_);
      c = m;
    } else {
      auto* l = new QLineEdit(pagina_);
      l->setFrame(false);
      l->setTextMargins(3, 0, 3, 0);
      // A long name is read from its start, whole once the box is touched.
      plataforma::RecortarAlFinal(l);
      c = l;
    }
    // The name is "<array name>_i", matching the label naming.
    c->setObjectName(cajas_.Nombre() + QStringLiteral("_%1").arg(i));
    c->installEventFilter(filtro_);
    cajas_.Agregar(i, c);
    f_->Enlazar(c);
    return c;
  }

  // Saltar opens extra space between rows. Y exposes the cursor so that a caller can size a last
  // box to reach the page bottom.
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

// A page: its title in bold with a line under it.
static QFrame* Pagina(frmCli& f, int n, plataforma::Arreglo<QLabel>& et, int iTitulo, int codigo, const char* diseno) {
  // Frame2(n) supplies the page frame. The title goes at 10,2 in bold 10 pt, over a 1-pixel line
  // at y 23 that leaves 10 pixels of margin on each side.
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
  // The same colour value frames the grid in the list window.
  pl.setColor(QPalette::Window, vb::ColorVB(0x80FF));
  linea->setPalette(pl);
  linea->setGeometry(10, 23, frmCli::kPagAncho - 20, 1);
  return p;
}

// Builds client pages 1 to 5 on Label1 and Text1. Box indices do not follow screen order (City is
// Text1(27)), and other code reaches boxes by index, e.g. Caja(1, 14) for the colour chart, so the
// indices must stay as they are.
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
  // The client id box takes at most 8 characters.
  static_cast<QLineEdit*>(tx(0))->setMaxLength(8);

  p = Pagina(*this, 2, et, 21, 360, "Ficha de Color:");
  // A column with no label width, used only to create the chart box, which is then placed by hand.
  Columna cc(this, p, et, tx, filtro, 10, 30, 0, 580);
  QWidget* ficha = cc.Caja(14, true);
  ficha->setGeometry(10, 32, 580, 224);
  // The chart box has no label of its own, so it is tied to the page title.
  Etiquetar(tx, 14, et(21));
  // This button, like every ShockwaveFlash button added here, is connected only in CrearFoto's
  // loops. CrearFoto must therefore run after the page builders.
  ShockwaveFlash3.Agregar(0, new PeliBotonTexto(p))->move(600, 196);

  p = Pagina(*this, 3, et, 22, 346, "A Saber:");
  // Two single rows stand side by side at y 30. Three multi-line columns, each 225 wide, start
  // below them at y 62.
  Columna s0(this, p, et, tx, filtro, 10, 30, 100, 240);
  s0.Fila(23, 347, "Recomienda:", 15);
  Columna s1(this, p, et, tx, filtro, 365, 30, 100, 240);
  s1.Fila(25, 348, "Prof. Pref.:", 16);
  Columna m0(this, p, et, tx, filtro, 10, 62, 0, 225);
  m0.Arriba(24, 349, "Comentarios:", 17, true, 170);
  Columna m1(this, p, et, tx, filtro, 245, 62, 0, 225);
  m1.Arriba(26, 352, "Registro de visitas:", 18, true, 170);
  Columna m2(this, p, et, tx, filtro, 480, 62, 0, 225);
  m2.Arriba(27, 345, "Ausencias:", 19, true, 170);

  p = Pagina(*this, 4, et, 28, 362, "Balance:");
  // Rows are 27 apart, so after Gasto Total at 40 plus the 8-pixel jump, % de Desc. lands at y 75.
  // That matches the hand-placed boxes at 40 and 75.
  Columna b0(this, p, et, tx, filtro, 10, 40, 140, 120);
  b0.Fila(29, 361, "Gasto Total:", 20);
  b0.Saltar(8);
  b0.Fila(33, 351, "% de Desc.:", 22);
  b0.Saltar(8);
  b0.Fila(31, 356, "Balance General:", 25);
  b0.Fila(36, 355, "Credito/Prepagos:", 24);
  Columna b1(this, p, et, tx, filtro, 390, 40, 0, 120);
  // Unit labels placed by hand. x 274 is just right of the first column's boxes (10 + 140 + 120 =
  // 270), and x 516 is just right of the second column's boxes (390 + 120 = 510).
  auto unidad = [&](int i, int codigo, const char* diseno, int x, int y) {
    Columna::Etiqueta(p, et, i, codigo, diseno)->setGeometry(x, y, 110, 18);
  };
  unidad(30, 344, "en Productos.", 274, 43);
  // Text1(21) is made through the second column only to register it; the cursor is never used.
  QWidget* gs = b1.Caja(21, false);
  gs->setGeometry(390, 40, 120, 23);
  unidad(32, 350, "en Servicios.", 516, 43);
  unidad(34, 353, "en Productos.", 274, 78);
  QWidget* ds = b1.Caja(23, false);
  ds->setGeometry(390, 75, 120, 23);
  unidad(35, 354, "en Servicios.", 516, 78);
  // Ties each second box to its "en Servicios." label.
  Etiquetar(tx, 21, et(32));
  Etiquetar(tx, 23, et(35));
  // The credit box is kept through a save but not shown.
  et(36)->hide();
  tx(24)->hide();

  p = Pagina(*this, 5, et, 40, 365, "Alertas:");
  // A single full-width note box, 23 high, under its label.
  Columna a0(this, p, et, tx, filtro, 10, 30, 0, kPagAncho - 20);
  a0.Arriba(38, 359, "Nota:", 26, false, 23);

  // Label1(39): kept free, so that the alert's title keeps its place 40
  // (other windows read Label1(24), (31) and (40)).
  QLabel* libre = et.Agregar(39, new QLabel(p));
  libre->hide();
}

// Builds product pages 8 and 9 on Label2 and Text2, with the same 130 and 230 column sizes on
// both.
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
  // x 368 is the right end of the box column (10 + 130 + 230 - 2). y 75 is 9 above the third row,
  // Categoria (30 + 2 × 27). That box, Text2(2), is the one AlTeclear sends to picker 2.
  ShockwaveFlash2.Agregar(2, new PeliBotonCombo(p))->move(10 + 130 + 230 - 2, 30 + 2 * 27 - 9);
  Columna::Etiqueta(p, et, 8, 381, "Uso para:")->setGeometry(450, 32, 200, 18);
  // Check boxes carry a Tag of "!" plus their text code, like the labels.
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

// Builds service pages 12 and 13 on Label3 and Text3.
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
  // The duration box is narrowed to 110 so that the "Minutos." label fits beside it. That label
  // sits at x 256 (10 + 130 + 116) and y 141 (fifth row, 30 + 4 × 27, plus the usual 3).
  dur->resize(110, dur->height());
  Columna::Etiqueta(p, et, 6, 534, "Minutos.")->setGeometry(10 + 130 + 116, 30 + 4 * 27 + 3, 120, 18);
  // The service id box takes at most 4 characters.
  static_cast<QLineEdit*>(tx(0))->setMaxLength(4);
  ShockwaveFlash2.Agregar(3, new PeliBotonCombo(p))->move(10 + 130 + 230 - 2, 30 + 2 * 27 - 9);

  p = Pagina(*this, 13, et, 7, 374, "Datos del servicio:");
  Columna c1(this, p, et, tx, filtro, 10, 30, 130, 230);
  c1.Fila(8, 373, "Comis x Realiz:", 5);
  c1.Fila(9, 390, "Comis x Vend:", 6);
  c1.Fila(10, 391, "Prod. Necesarios:", 7);
  c1.Fila(11, 392, "Cant. x Uso:", 8);
  c1.Fila(12, 393, "Cant. x Compra:", 9);
  Columna::Etiqueta(p, et, 13, 394, "Servicios Prepagos:")->setGeometry(450, 32, 200, 18);
  // Yes and No are two separate check boxes, Check1(5) and Check1(6).
  QCheckBox* k5 = Check1.Agregar(5, new QCheckBox(TextoIdioma(493, "Si"), p));
  QCheckBox* k6 = Check1.Agregar(6, new QCheckBox(TextoIdioma(494, "No"), p));
  k5->setProperty("Tag", QStringLiteral("!493"));
  k5->setGeometry(450, 56, 120, 24);
  k6->setProperty("Tag", QStringLiteral("!494"));
  k6->setGeometry(450, 84, 120, 24);
}

// Builds employee pages 15 to 18 on Label4 and Text4.
void frmCli::CrearPaginasEmpleados() {
  auto* filtro = new FiltroCajas(this);
  auto& et = Label4;
  auto& tx = Text4;
  QFrame* p = Pagina(*this, 15, et, 0, 399, "Datos principales:");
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
  c1.Fila(15, 417, "Código postal:", 9);
  c1.Fila(16, 419, "E-Mail:", 10);
  c1.Fila(17, 420, "Telefono Casa:", 11);
  c1.Fila(18, 421, "Telefono Movil:", 12);
  Columna c2(this, p, et, tx, filtro, 486, 30, 84, 135);
  c2.Titulo(4, 425, "Otros Datos:");
  c2.Fila(19, 422, "Categoria:", 13);
  c2.Fila(20, 423, "Genero:", 14);
  c2.Fila(21, 424, "Num. Doc.:", 15);
  // The comment box fills down to y 258. After the heading and three rows the cursor is at 133, so
  // alto = 258 − 133 − 21 = 104, and the box spans 154 to 258.
  c2.Arriba(22, 426, "Comentarios:", 16, true, 258 - c2.Y() - 21);
  // The employee id box takes at most 4 characters.
  static_cast<QLineEdit*>(tx(0))->setMaxLength(4);

  p = Pagina(*this, 16, et, 23, 411, "Limitaciones de Servicios:");
  Columna l0(this, p, et, tx, filtro, 10, 30, 0, 430);
  QWidget* cats = l0.Arriba(24, 412, "Categorias que realiza:", 24, true, 204);
  // Read-only: typing cannot change the list of categories.
  static_cast<QPlainTextEdit*>(cats)->setReadOnly(true);
  ShockwaveFlash3.Agregar(1, new PeliBotonTexto(p))->move(455, 44);
  ShockwaveFlash3.Agregar(2, new PeliBotonTexto(p))->move(455, 104);

  p = Pagina(*this, 17, et, 25, 410, "Configuraciones:");
  Columna c3(this, p, et, tx, filtro, 10, 34, 124, 160);
  c3.Fila(26, 409, "Estado:", 17);
  c3.Saltar(8);
  c3.Fila(27, 428, "Nivel de Acceso:", 18);
  c3.Saltar(8);
  QWidget* clave = c3.Fila(28, 429, "Contraseña:", 19);
  // The password is shown masked, and AlCambiar leaves it as typed.
  static_cast<QLineEdit*>(clave)->setEchoMode(QLineEdit::Password);
  QWidget* extra = c3.Fila(29, 418, "Extra Comision:", 21);
  // Hidden together with its label.
  extra->hide();
  et(29)->hide();
  // Both pickers sit at x 292, at the right end of the boxes (10 + 124 + 160 - 2). They are 9
  // above the Estado row (y 34) and the access-level row (y 69). Picker 1 is the one AlTeclear
  // opens for Text4(18).
  ShockwaveFlash2.Agregar(0, new PeliBotonCombo(p))->move(10 + 124 + 160 - 2, 34 - 9);
  ShockwaveFlash2.Agregar(1, new PeliBotonCombo(p))->move(10 + 124 + 160 - 2, 34 + 35 - 9);
  // Check boxes 2 to 4, each with its text code, stacked 30 apart at y 34, 64 and 94.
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
  // Made through a column only to register it. Its cursor never moves, so it is placed by hand.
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

  // This box belongs to page 16, the service limitations page, and sits under that page's two
  // buttons.
  QCheckBox* todos = Check1.Agregar(7, new QCheckBox(TextoIdioma(495, "Realiza todos los Servicios"), Frame2(16)));
  todos->setProperty("Tag", QStringLiteral("!495"));
  todos->setGeometry(455, 176, 250, 24);
  connect(todos, &QCheckBox::clicked, this,
          [this] { plataforma::Protegido("frmCli / Check1 / Click", [this] { TodosLosServicios(); }); });
  connect(todos, &QCheckBox::toggled, this, [this] { ActualizarBotonesTexto(); });
}

// Places the photo title and frame in twips through Colocar, beside the pages. It then wires every
// ShockwaveFlash button and styles every check box made so far, which is why it must come last.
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
  // The button's x converts the frame's twips to pixels and adds 34.
  ShockwaveFlash3.Agregar(7, new PeliBotonTexto(this))->move(vb::TwipsAPixeles(12225) + 34, 258);

  // Each button's index is captured by value, so button i always calls BotonTexto(i), inside
  // Protegido under the given label.
  for (int i : ShockwaveFlash3.Indices()) {
    PeliBotonTexto* b = ShockwaveFlash3(i);
    b->setObjectName(QStringLiteral("ShockwaveFlash3_%1").arg(i));
    connect(b, &plataforma::Pelicula::FSCommand, this,
            [this, i] { plataforma::Protegido("frmCli / ShockwaveFlash3 / FSCommand", [this, i] { BotonTexto(i); }); });
  }
  for (int i : ShockwaveFlash2.Indices()) {
    PeliBotonCombo* b = ShockwaveFlash2(i);
    b->setObjectName(QStringLiteral("ShockwaveFlash2_%1").arg(i));
    connect(b, &plataforma::Pelicula::FSCommand, this, [this, i] {
      plataforma::Protegido("frmCli / ShockwaveFlash2 / FSCommand", [this, i] { BotonPicker(i); });
    });
  }
  // Every check box gets white text on the dark base.
  for (int i : Check1.Indices()) {
    QCheckBox* k = Check1(i);
    k->setObjectName(QStringLiteral("Check1_%1").arg(i));
    QPalette pk = k->palette();
    pk.setColor(QPalette::WindowText, Qt::white);
    pk.setColor(QPalette::Base, vb::ColorVB(0x404040));
    k->setPalette(pk);
  }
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

// Returns null for an array number outside 1 to 4 or a missing index. Callers compare it with a
// box, so a box that does not exist never matches.
QWidget* frmCli::Caja(int arreglo, int i) const {
  const plataforma::Arreglo<QWidget>* a[] = {&Text1, &Text2, &Text3, &Text4};
  if (arreglo < 1 || arreglo > 4 || !a[arreglo - 1]->Existe(i)) return nullptr;
  return (*a[arreglo - 1])(i);
}

// Paints the focus colour first. Then, unless the box is the colour chart or FocoDevuelto says the
// focus came back, it selects the whole text once the event loop is free.
void frmCli::AlEntrar(QWidget* caja) {
  plataforma::PintarFondo(caja, kConFoco);
  if (caja == Caja(1, 14)) return;             // the colour chart only changes colour
  if (CajasTexto::FocoDevuelto(caja)) return;  // given back as the desk left it
  // After the press that gave the focus has placed the caret.
  QTimer::singleShot(0, caja, [caja] {
    // The focus may have gone on meanwhile (a box locked while it had it).
    if (!caja->hasFocus()) return;
    if (auto* l = qobject_cast<QLineEdit*>(caja)) {
      // Selects backwards so the caret ends at the start and the start of a long text stays in
      // view. For "Ana" the anchor is 3 and the caret is 0.
      l->setSelection(l->text().size(), -int(l->text().size()));
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(caja)) {
      QTextCursor c = m->textCursor();
      c.movePosition(QTextCursor::End);
      c.movePosition(QTextCursor::Start, QTextCursor::KeepAnchor);
      m->setTextCursor(c);
    }
  });
}

// Records the box in CtrlFoco before the colour changes back. On the service duration box,
// Text3(4), the text is normalised by DuracionAlSalir.
void frmCli::AlSalir(QWidget* caja) {
  CtrlFoco = caja;
  if (auto* l = qobject_cast<QLineEdit*>(caja)) l->deselect();
  // The text stays as typed, apostrophes too: the record editor binds it.
  plataforma::PintarFondo(caja, kSinFoco);
  if (caja == Caja(3, 4)) {
    const QString t = FuncControls::TextoCaja(caja);
    const QString d = FuncControls::DuracionAlSalir(t);
    // The text is written back only when normalising changed it.
    if (d != t) FuncControls::PonerTextoCaja(caja, d);
  }
}

// Capitalises a lone first letter. Typing "a" into an empty box gives "A" with the caret after it.
// "ab", digits and capitals are left alone, because only a one-character text that differs from
// its upper case is changed.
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

// True lets the box take the key and false swallows it. Widgets that are not boxes always get
// true. The key code and text are not used: any key in the three picker boxes opens its picker
// instead.
bool frmCli::AlTeclear(QWidget* caja, int, const QString&) {
  int a = 0, i = 0;
  if (!EsCaja(caja, &a, &i)) return true;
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

// F2 switches every open form in PilaForms between black and white backgrounds. The new colour
// follows this form's current colour, and entries already destroyed are skipped. Any other key
// with text passes its first character to LectorBarras. The event is always accepted.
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
    if (!e->text().isEmpty()) LectorBarras::ProcesarTeclaLector(e->text().at(0).unicode());
  });
  e->accept();
}
