#include "core/frmcombo.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "core/funccombo_pantalla.h"
#include "core/modinterface.h"
#include "core/pilaforms.h"
#include "platform/controles.h"
#include "platform/fin.h"
#include "platform/pelicula.h"
#include "platform/vb.h"
#include "platform/ventanas.h"

namespace {

// A row of the wheel. Its text is the item as the list holds it (accept
// hands it back as it is); a text too wide for the row is drawn in a smaller
// type, and cut with "..." only when even that does not fit.
class FilaRueda : public QLabel {
 public:
  explicit FilaRueda(QWidget* padre) : QLabel(padre) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QRect caja = contentsRect();
    QFont f = font();
    const double original = f.pointSizeF();
    double tam = original;
    while (QFontMetricsF(f).horizontalAdvance(text()) > caja.width() && tam > original * 0.7) {
      tam -= 0.5;
      f.setPointSizeF(tam);
    }
    p.setFont(f);
    p.setPen(palette().color(QPalette::WindowText));
    const QString mostrado = QFontMetrics(f).elidedText(text(), Qt::ElideRight, caja.width());
    p.drawText(caja, static_cast<int>(alignment()), mostrado);
  }
};

// The program's logo: its initials in a ring of the program's orange, its
// name under them.
QPixmap Logo(const QSize& tam) {
  QPixmap pm(tam);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const double w = tam.width(), h = tam.height();
  const double r = std::min(w, h) * 0.34;
  const QPointF centro(w / 2, r + h * 0.06);

  QRadialGradient fondo(centro, r);
  fondo.setColorAt(0, QColor(70, 70, 70));
  fondo.setColorAt(1, QColor(18, 18, 18));
  p.setBrush(fondo);
  p.setPen(QPen(vb::ColorVB(0x80FF), std::max(2.0, r * 0.09)));
  p.drawEllipse(centro, r, r);

  QFont iniciales(plataforma::FuentePrograma());
  iniciales.setBold(true);
  iniciales.setPixelSize(static_cast<int>(r * 0.95));
  p.setFont(iniciales);
  p.setPen(Qt::white);
  p.drawText(QRectF(centro.x() - r, centro.y() - r, 2 * r, 2 * r), Qt::AlignCenter, QStringLiteral("T"));

  QFont nombre(plataforma::FuentePrograma());
  nombre.setPixelSize(static_cast<int>(h * 0.17));
  nombre.setLetterSpacing(QFont::PercentageSpacing, 118);
  p.setFont(nombre);
  QLinearGradient brillo(0, centro.y() + r, 0, h);
  brillo.setColorAt(0, QColor(235, 235, 235));
  brillo.setColorAt(1, QColor(150, 150, 150));
  p.setPen(QPen(QBrush(brillo), 1));
  p.drawText(QRectF(0, centro.y() + r + h * 0.02, w, h - (centro.y() + r)), Qt::AlignHCenter | Qt::AlignTop,
             QStringLiteral("TREMALO"));
  return pm;
}

void Colorear(QWidget* w, quint32 bgr) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, vb::ColorVB(bgr));
  w->setPalette(p);
}

constexpr quint32 kGris = 0xC0C0C0;
constexpr quint32 kBlanco = 0xFFFFFF;

// Outside the resets on purpose: the program puts it once.
std::function<void()>& CancelarDesdeTicket() {
  static std::function<void()> f;
  return f;
}

}  // namespace

frmCombo::frmCombo() : Forma(QStringLiteral("frmCombo")) {
  SetCaption(QStringLiteral("10"));
  SetTag(QStringLiteral("!72"));
  // The wheel takes no keys: its keyboard icon does nothing, its help icon
  // shows its page; it stays loaded while the program runs.
  FijarIconos(plataforma::ReglaIconos::Ignorar);
  FijarIconoAyuda(plataforma::ReglaIconos::Alternar);
  PermaneceCargada(true);
  plataforma::FondoNegro(this);
}

void frmCombo::Cargar() {
  Move(0, 0, 9945, 3810);

  CrearTitulo(QString(), 14.25);
  Colocar(lblTitulo, 0, 0, 5700, 360);

  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Colocar(Image1, 120, 585, 2820, 2070);
  Image1->setPixmap(Logo(Image1->size()));

  QLabel* prompt = Label2.Agregar(0, new FilaRueda(this));
  prompt->setObjectName(QStringLiteral("Label2_0"));
  plataforma::Negrita(prompt, 12);
  prompt->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  Colorear(prompt, kBlanco);
  Colocar(prompt, 3075, 540, 3795, 375);

  Shape1 = new QFrame(this);
  Shape1->setObjectName(QStringLiteral("Shape1"));
  Shape1->setStyleSheet(QStringLiteral("QFrame#Shape1 { border: 2px solid #FF0000; background: transparent; }"));
  // The frame takes the whole gap between the rows above and below, so the
  // middle row's type fits inside it with its descenders.
  Colocar(Shape1, 3075, 1815, 4575, 450);

  // Tops and type sizes of the rows; each row is as high as the space down to
  // the next one, the middle row fills its frame.
  const double arriba[5] = {1185, 1455, 1815, 2235, 2595};
  const double alto[5] = {270, 360, 450, 360, 300};
  const double puntos[5] = {11.25, 14.25, 18, 14.25, 11.25};
  for (int i = 0; i < 5; ++i) {
    QLabel* fila = Label1.Agregar(i, new FilaRueda(this));
    fila->setObjectName(QStringLiteral("Label1_%1").arg(i));
    fila->setAlignment(Qt::AlignCenter);
    QFont f = fila->font();
    f.setPointSizeF(puntos[i]);
    fila->setFont(f);
    Colorear(fila, i == 2 ? kBlanco : kGris);
    Colocar(fila, 3105, arriba[i], 4500, alto[i]);
    fila->installEventFilter(this);
  }
  Shape1->raise();

  Botonera::CrearBotonera(*this);
  Botonera::Conectar(
      *this, [this] { return Diseno(); }, [this](const QString& c) { Accion(c); });
  modInterface::AplicarInterfaz(*this, SFBotonera);
}

Botonera::Diseno frmCombo::Diseno() const {
  Botonera::Diseno d;
  d.grandes = {{Idioma.value(41), 8, 188}, {Idioma.value(43), 117, 188}};
  d.chicos = {{QStringLiteral("Flu1"), 556, 70},
              {QStringLiteral("Fld2"), 556, 140},
              {QStringLiteral("rab3"), 556, 35},
              {QStringLiteral("rar4"), 556, 175}};
  return d;
}

void frmCombo::FijarPrompt(int codigo) {
  prompt_ = codigo;
  Label2(0)->setText(Idioma.value(codigo));
}

FuncCombo::Rueda frmCombo::LeerRueda() const {
  FuncCombo::Rueda r;
  for (int i = 0; i < 5; ++i) r.filas[static_cast<size_t>(i)] = Label1(i)->text();
  r.clave = Label1(2)->property("Tag").toString();
  return r;
}

void frmCombo::MostrarRueda(const FuncCombo::Rueda& r) {
  for (int i = 0; i < 5; ++i) Label1(i)->setText(r.filas[static_cast<size_t>(i)]);
  Label1(2)->setProperty("Tag", r.clave);
}

void frmCombo::OlvidarClave() { Label1(2)->setProperty("Tag", QString()); }

void frmCombo::Comando(const QString& comando) {
  Botonera::Atender(
      *this, comando, [this] { return Diseno(); }, [this](const QString& c) { Accion(c); });
}

bool frmCombo::eventFilter(QObject* objeto, QEvent* evento) {
  // A double-click on any row accepts the middle row.
  if (evento->type() == QEvent::MouseButtonDblClick) {
    for (int i = 0; i < 5; ++i) {
      if (objeto == Label1(i)) {
        Comando(Orden::kAceptar);
        return true;
      }
    }
  }
  return Forma::eventFilter(objeto, evento);
}

void frmCombo::Accion(const QString& comando) {
  if (comando == Orden::kAceptar) {
    Aceptar();
    return;
  }
  if (comando == Orden::kCancelar) {
    Cancelar();
    return;
  }
  const FuncCombo::Lista* lista = FuncCombo::ListaDePrompt(prompt_);
  if (!lista) return;
  if (comando == Orden::kFlechaArriba)
    Mover(-1);
  else if (comando == Orden::kFlechaAbajo)
    Mover(1);
  else if (comando == Orden::kPasoLargoArriba)
    Mover(-lista->pasoLargo);
  else if (comando == Orden::kPasoLargoAbajo)
    Mover(lista->pasoLargo);
}

void frmCombo::Mover(int paso) { FuncCombo::MoverPorPrompt(prompt_, paso); }

void frmCombo::Aceptar() {
  const QString elegido = Label1(2)->text();
  if (!TablaComboPend.isEmpty()) {
    // A category of the item picker: its items open next; the box waits,
    // and a cancel there still gives it back the text it had.
    CatElegida = elegido;
    PilaVentanas::CerrarForm(*this);
    const QString tabla = TablaComboPend;  // the opener empties the shared one
    FuncCombo::ElegirItemPorCat(tabla);
    return;
  }
  if (prompt_ == FuncCombo::kPromptNivAcc) {
    // The access level hands back its number, the key of its line.
    FuncCombo::EscribirDestino(Label1(2)->property("Tag").toString());
  } else {
    const QString antes = FuncCombo::TextoDestino();
    FuncCombo::EscribirDestino(antes.isEmpty() ? elegido : antes + QStringLiteral("\r\n") + elegido);
  }
  TextoAnterior.clear();
  PilaVentanas::CerrarForm(*this);
}

void frmCombo::Cancelar() {
  TablaComboPend.clear();
  PilaVentanas::CerrarForm(*this);
  FuncCombo::RestaurarDestino(TextoAnterior);
  TextoAnterior.clear();
  if (ComboDesdeTicket == 1 && CancelarDesdeTicket()) CancelarDesdeTicket()();
}

void frmCombo::FijarCancelarDesdeTicket(std::function<void()> f) { CancelarDesdeTicket() = std::move(f); }

void frmCombo::AcomItem() {
  TextoAnterior = TextoAnterior.trimmed();
  if (TextoAnterior.isEmpty()) return;
  if (Label1(2)->text().trimmed() != TextoAnterior) {
    // Straight to the row that shows it: the same place that turning the
    // wheel item by item reaches, without drawing every item on the way (the
    // all-day list has 283).
    const FuncCombo::Lista* lista = FuncCombo::ListaDePrompt(prompt_);
    const int destino = lista ? FuncCombo::PosicionDe(*lista, TextoAnterior) : -1;
    if (destino >= 0) Mover(destino - PosCombo);
  }
  plataforma::EjecutarEventosPendientes();
}
