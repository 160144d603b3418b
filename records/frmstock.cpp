#include "records/frmstock.h"

#include <QApplication>
#include <QKeyEvent>

#include "core/frmmsgbox.h"
#include "core/frmteclado.h"
#include "core/funcsql_pantalla.h"
#include "core/globales.h"
#include "core/modinterface.h"
#include "core/pilaforms.h"
#include "platform/aplicacion.h"
#include "platform/controles.h"
#include "platform/errores.h"
#include "platform/fin.h"
#include "platform/vb.h"
#include "platform/ventanas.h"
#include "records/frmcli.h"
#include "records/stock.h"

namespace {

constexpr double kAncho = 4530;  // twips
constexpr double kAlto = 6705;
const QString kQuien = QStringLiteral("frmStock");

std::function<void()>& Pitido() {
  static std::function<void()> f;
  return f;
}

void Solo(QLineEdit* t) {
  t->setReadOnly(true);
  t->setFocusPolicy(Qt::NoFocus);
  t->setFrame(false);
}

}  // namespace

frmStock::frmStock() : Forma(QStringLiteral("frmStock")) {
  SetCaption(QStringLiteral("27"));
  SetTag(QStringLiteral("!257"));
  plataforma::FondoNegro(this);
}

void frmStock::FijarPitido(std::function<void()> pitido) { Pitido() = std::move(pitido); }

void frmStock::Pitar(int veces) {
  for (int i = 0; i < veces; ++i) {
    if (Pitido())
      Pitido()();
    else
      QApplication::beep();
  }
}

void frmStock::Cargar() {
  Move(0, 0, kAncho, kAlto);
  CrearTitulo(QStringLiteral("Movimiento de Stock"), 11);

  const struct {
    int texto;
    const char* diseno;
    double y;
  } etiquetas[] = {{253, "ID Producto:", 1935}, {254, "Descripción", 2625}, {255, "Cantidad:", 3525}, {256, "En Stock:", 5100}};
  for (int i = 0; i < 4; ++i) {
    QLabel* l = Label1.Agregar(i, new QLabel(QString::fromUtf8(etiquetas[i].diseno), this));
    l->setProperty("Tag", QStringLiteral("!%1").arg(etiquetas[i].texto));
    plataforma::Negrita(l);
    Colocar(l, 240, etiquetas[i].y, 1800, 285);
  }

  QLineEdit* id = Text1.Agregar(0, new QLineEdit(this));
  id->setObjectName(QStringLiteral("Text1_0"));
  id->setFrame(false);
  plataforma::Negrita(id, 10);
  id->installEventFilter(this);
  // Wide enough for a 13-digit bar code.
  Colocar(id, 1230, 2235, 2400, 300);
  QLineEdit* desc = Text1.Agregar(1, new QLineEdit(this));
  Solo(desc);
  plataforma::Negrita(desc);
  Colocar(desc, 240, 2925, 3990, 270);
  QLineEdit* cant = Text1.Agregar(2, new QLineEdit(QStringLiteral("0"), this));
  Solo(cant);
  cant->setAlignment(Qt::AlignCenter);
  QFont grande(QStringLiteral("Tahoma"));
  grande.setPixelSize(48 * 96 / 72);
  cant->setFont(grande);
  QPalette pc = cant->palette();
  pc.setColor(QPalette::Base, Qt::black);
  pc.setColor(QPalette::Text, vb::ColorVB(0x0080FF));
  cant->setPalette(pc);
  Colocar(cant, 960, 3825, 1575, 1155);
  QLineEdit* stock = Text1.Agregar(3, new QLineEdit(this));
  Solo(stock);
  plataforma::Negrita(stock, 11);
  Colocar(stock, 1710, 5070, 1920, 330);
  plataforma::PintarFondo(desc, 0x404040);
  plataforma::PintarFondo(stock, 0x404040);

  // The two pairs of options, each in its own group.
  auto* frame1 = new QGroupBox(this);
  frame1->setObjectName(QStringLiteral("Frame1"));
  frame1->setFlat(true);
  Colocar(frame1, 240, 720, 1950, 1035);
  auto* frame2 = new QGroupBox(this);
  frame2->setFlat(true);
  Colocar(frame2, 2310, 720, 1950, 1035);
  const struct {
    plataforma::Arreglo<QRadioButton>* arreglo;
    int i, texto;
    const char* diseno;
    QGroupBox* grupo;
  } opciones[] = {{&Option1, 0, 511, "Ingreso", frame1},
                  {&Option1, 1, 512, "Egreso", frame1},
                  {&Option2, 0, 513, "Automático", frame2},
                  {&Option2, 1, 514, "Manual", frame2}};
  for (const auto& o : opciones) {
    QRadioButton* b = o.arreglo->Agregar(o.i, new QRadioButton(QString::fromUtf8(o.diseno), o.grupo));
    b->setProperty("Tag", QStringLiteral("!%1").arg(o.texto));
    b->setFocusPolicy(Qt::NoFocus);
    plataforma::Negrita(b);
    QPalette pb = b->palette();
    pb.setColor(QPalette::WindowText, Qt::white);
    b->setPalette(pb);
    b->setGeometry(8, 6 + o.i * 32, 120, 26);
  }
  Option1(0)->setChecked(true);
  Option2(1)->setChecked(true);
  connect(Option2(0), &QRadioButton::clicked, this, [this] {
    plataforma::Protegido("frmStock / Option2", [this] { CambiarModo(0); });
  });
  connect(Option2(1), &QRadioButton::clicked, this, [this] {
    plataforma::Protegido("frmStock / Option2", [this] { CambiarModo(1); });
  });

  espera_.setSingleShot(true);
  espera_.setInterval(kPausaLector);
  connect(&espera_, &QTimer::timeout, this, [this] { plataforma::Protegido("frmStock / Buscar", [this] { Buscar(); }); });
  connect(id, &QLineEdit::textEdited, this, [this] { espera_.start(); });

  FuncGrales::CrearFondo(*this);
  Botonera::CrearBotonera(*this);
  Botonera::Conectar(
      *this, [this] { return Diseno(); }, [this](const QString& c) { Accion(c); });
  modInterface::AplicarInterfaz(*this, SFBotonera);
  plataforma::PintarFondo(id, 0xFFFFFF);
  RegistrarRespuestas();
}

Botonera::Diseno frmStock::Diseno() const {
  Botonera::Diseno d;
  const bool manual = ModoAutomatico == 0;
  d.grandes = {{Idioma.value(41), 67, 378}, {Idioma.value(43), 179, 378, manual}};
  // Up and down arrows: the count one more, one less.
  d.chicos = {{QStringLiteral("Flu1"), 179, 256, manual}, {QStringLiteral("Fld2"), 179, 307, manual}};
  return d;
}

void frmStock::RegistrarRespuestas() {
  frmMsgBox::Registrar(29, frmMsgBox::Respuesta::Aceptar, {nullptr, [] {
                         if (!plataforma::EstaCargada<frmStock>()) return;
                         frmStock& s = plataforma::Ventana<frmStock>();
                         const QString id = s.Text1(0)->text();
                         s.Accion(QStringLiteral("1"));
                         frmCli::NuevoProductoConId(id);
                       }});
}

void frmStock::Abrir() {
  frmStock& s = plataforma::Ventana<frmStock>();
  FuncGrales::MostrarForm(s);
  s.Option2(1)->setChecked(true);
  s.Option1(0)->setChecked(true);
  s.CambiarModo(1);
  s.Text1(0)->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------- commands

int frmStock::Cantidad() const { return int(vb::Val(Text1(2)->text())); }

void frmStock::CambiarModo(int indice) {
  ModoAutomatico = indice == 0 ? 1 : 0;
  Text1(2)->setText(ModoAutomatico ? QStringLiteral("A") : QStringLiteral("0"));
  if (SFBotonera)
    Botonera::CambiarMascaras(*SFBotonera, ModoAutomatico ? QStringLiteral("1,0") : QStringLiteral("1,1"),
                              ModoAutomatico ? QStringLiteral("0,0") : QStringLiteral("1,1"));
}

void frmStock::Accion(const QString& c) {
  if (c.startsWith(QChar('C'))) {
    if (c.back() == QChar('0'))
      Text1(2)->setText(QString::number(std::min(Cantidad() + 1, 99)));
    else if (c.back() == QChar('1'))
      Text1(2)->setText(QString::number(std::max(Cantidad() - 1, 0)));
  } else if (c == QStringLiteral("0")) {
    Aceptar();
  } else if (c == QStringLiteral("1")) {
    Cancelar();
  }
}

void frmStock::Buscar() {
  espera_.stop();
  const QString id = Text1(0)->text();
  if (id.isEmpty()) return;
  Text1(1)->clear();
  Text1(3)->clear();
  const Stock::Producto p = Stock::Buscar(id);
  if (!p.existe) {
    if (ModoAutomatico == 1 && TeclaSinHallazgo == 1) frmMsgBox::MostrarFrame(29, frmMsgBox::Botones::Dos, kQuien);
    return;
  }
  Pitar(3);
  TeclaSinHallazgo = 0;
  Text1(1)->setText(p.descripcion);
  Text1(3)->setText(QString::number(p.cantidad));
  if (ModoAutomatico == 1) {
    Text1(2)->setText(QStringLiteral("1"));
    qint64 queda = p.cantidad;
    Stock::Mover(id, Option1(1)->isChecked() ? -1 : 1, &queda);
    Text1(3)->setText(QString::number(queda));
    Text1(2)->setText(QStringLiteral("A"));
  } else {
    Text1(2)->setText(QString::number(Cantidad() + 1));
  }
  Text1(0)->selectAll();
}

void frmStock::Aceptar() {
  // What the scanner typed last is looked up before the count is booked.
  if (espera_.isActive()) Buscar();
  if (ModoAutomatico == 1) return Cerrar();
  if (TeclaSinHallazgo == 1) {
    TeclaSinHallazgo = 0;
    frmMsgBox::MostrarFrame(29, frmMsgBox::Botones::Dos, kQuien);
    return;
  }
  const int cantidad = Cantidad();
  if (cantidad <= 0) return Cerrar();
  const QString id = Text1(0)->text();
  if (id.isEmpty()) {
    Pitar(1);
    Text1(0)->setFocus(Qt::OtherFocusReason);
    return;
  }
  Stock::Mover(id, Option1(1)->isChecked() ? -cantidad : cantidad);
  Cerrar();
}

void frmStock::Cerrar() {
  espera_.stop();
  for (int i = 0; i < 4; ++i) Text1(i)->clear();
  FuncGrales::CerrarForm(*this);
}

void frmStock::Cancelar() {
  TeclaSinHallazgo = 0;
  Cerrar();
}

// ---------------------------------------------------------------- keys

bool frmStock::eventFilter(QObject* o, QEvent* e) {
  if (!Text1.Existe(0) || o != Text1(0)) return Forma::eventFilter(o, e);
  QLineEdit* t = Text1(0);
  switch (e->type()) {
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(e);
      if (k->key() == Qt::Key_Delete) return true;
      TeclaSinHallazgo = 1;
      if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && espera_.isActive()) {
        plataforma::Protegido("frmStock / Text1 / KeyPress", [this] { Buscar(); });
        return true;
      }
      break;
    }
    case QEvent::FocusIn:
      plataforma::PintarFondo(t, plataforma::kCajaConFoco);
      break;
    case QEvent::FocusOut:
      RecordarFoco(t);
      if (const QString antes = t->text(); (FuncSql::QuitarApostrofo(t), t->text() != antes)) espera_.start();
      plataforma::PintarFondo(t, plataforma::kCajaSinFoco);
      break;
    default:
      break;
  }
  return Forma::eventFilter(o, e);
}

void frmStock::keyPressEvent(QKeyEvent* e) {
  // Any key anywhere in the window goes to the id box.
  Text1(0)->setFocus(Qt::OtherFocusReason);
  QApplication::sendEvent(Text1(0), e);
}
