#include "movies/pelimenu.h"

#include <QCoreApplication>
#include <QDate>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "movies/efectos.h"
#include "movies/menupiezas.h"
#include "platform/listas.h"
#include "platform/rutas.h"
#include "platform/vb.h"

using menu::BotonMenu;
using menu::Fuente;
using menu::Px;
namespace color = menu::color;

namespace {

// Lists of the program's texts are split where their separator is not
// escaped, so a name holding "::" stays one item.
QStringList Partir(const QString& s, const QString& sep, bool quitarEscapes = true) {
  return listas::Partir(s, sep, quitarEscapes);
}
QString En(const QStringList& l, qsizetype i) { return i < l.size() ? l.at(i) : QString(); }

QPainterPath Redondeado(const QRectF& r, double radio) {
  QPainterPath c;
  c.addRoundedRect(r, radio, radio);
  return c;
}

// A panel of the main screen: dark, rounded, a hairline border, its title and
// a count in an orange badge.
void PintarPanel(QPainter& p, const QRect& r, double s, const QString& titulo, const QString& cuenta = QString()) {
  const QPainterPath forma = Redondeado(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), Px(10, s));
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, QColor(0x1a, 0x1a, 0x1f));
  g.setColorAt(1, QColor(0x11, 0x11, 0x14));
  p.fillPath(forma, g);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(color::kBorde, 1));
  p.drawPath(forma);
  if (titulo.isEmpty()) return;
  const QFont f = Fuente(14 * s, true);
  p.setFont(f);
  p.setPen(color::kTexto);
  const QRectF t(r.left() + Px(14, s), r.top() + Px(8, s), r.width() - Px(28, s), Px(22, s));
  p.drawText(t, Qt::AlignLeft | Qt::AlignVCenter, titulo);
  if (cuenta.isEmpty()) return;
  const double ancho = QFontMetricsF(f).horizontalAdvance(titulo);
  const QFont fc = Fuente(12 * s, true);
  const double w = std::max<double>(Px(24, s), QFontMetricsF(fc).horizontalAdvance(cuenta) + Px(14, s));
  const QRectF b(t.left() + ancho + Px(8, s), t.center().y() - Px(10, s), w, Px(20, s));
  p.setPen(Qt::NoPen);
  p.setBrush(color::kAcento);
  p.drawRoundedRect(b, b.height() / 2, b.height() / 2);
  p.setFont(fc);
  p.setPen(Qt::black);
  p.drawText(b, Qt::AlignCenter, cuenta);
}

QString Elidir(const QString& t, const QFont& f, double ancho) {
  return QFontMetricsF(f).elidedText(t, Qt::ElideRight, ancho);
}

// An amount the board was given ("150.5") as the front desk reads it.
QString Importe(const QString& precio) { return vb::Format(vb::Val(precio), QStringLiteral("#,##0.00")); }

// A check mark in a box.
void PintarHecho(QPainter& p, const QRectF& c, const QColor& col) {
  QPainterPath v;
  v.moveTo(c.left() + c.width() * 0.18, c.top() + c.height() * 0.55);
  v.lineTo(c.left() + c.width() * 0.42, c.top() + c.height() * 0.78);
  v.lineTo(c.left() + c.width() * 0.85, c.top() + c.height() * 0.25);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(col, std::max(1.5, c.width() * 0.16), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(v);
}

}  // namespace

namespace menu {

// ---------------------------------------------------------------- the board

class AreaTablero : public AreaDeslizable {
 public:
  explicit AreaTablero(peli::PeliMenu* peli) : AreaDeslizable(peli), peli_(peli) {
    textoVacio_ = QStringLiteral("No hay tickets abiertos");
  }
  double s() const { return peli_->Escala(); }
  int Columnas() const { return std::max(1, (width() + Px(10, s())) / (Px(206, s()) + Px(10, s()))); }
  int AnchoTarjeta() const { return (width() - (Columnas() - 1) * Px(10, s())) / Columnas(); }
  int AltoTarjeta() const { return Px(150, s()); }
  int Desde() const { return peli_->pagina_ * peli::PeliMenu::kPorPagina; }
  int Cuantos() const {
    return std::clamp(static_cast<int>(peli_->tickets_.size()) - Desde(), 0, peli::PeliMenu::kPorPagina);
  }
  QRect RectTarjeta(int k) const {
    const int c = k % Columnas(), f = k / Columnas();
    return QRect(c * (AnchoTarjeta() + Px(10, s())), f * (AltoTarjeta() + Px(10, s())), AnchoTarjeta(),
                 AltoTarjeta());
  }
  // In the area's own coordinates.
  QRect RectTicket(const QString& id) const {
    for (int k = 0; k < Cuantos(); ++k)
      if (peli_->tickets_[Desde() + k].id == id) return RectTarjeta(k).translated(0, -Desplazamiento());
    return {};
  }

 protected:
  int LargoContenido() const override {
    const int n = Cuantos();
    if (n == 0) return 0;
    const int filas = (n + Columnas() - 1) / Columnas();
    return filas * AltoTarjeta() + (filas - 1) * Px(10, s());
  }
  void PintarContenido(QPainter& p, const QRect& visible) override {
    for (int k = 0; k < Cuantos(); ++k) {
      const QRect r = RectTarjeta(k);
      if (r.intersects(visible)) Pintar(p, r, peli_->tickets_[Desde() + k]);
    }
  }
  void Tocado(const QPoint& q) override {
    for (int k = 0; k < Cuantos(); ++k)
      if (RectTarjeta(k).contains(q)) {
        peli_->Enviar(QStringLiteral("T") + peli_->tickets_[Desde() + k].id);
        return;
      }
  }

 private:
  void Pintar(QPainter& p, const QRect& r, const peli::PeliMenu::TicketTablero& t) {
    const double e = s();
    const QPainterPath forma = Redondeado(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), Px(8, e));
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0x26, 0x26, 0x2c));
    g.setColorAt(1, QColor(0x1b, 0x1b, 0x20));
    p.fillPath(forma, g);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(t.sinEmpleado ? QColor(0xe5, 0x48, 0x3a, 160) : QColor(255, 255, 255, 28), 1));
    p.drawPath(forma);
    // A bar of colour on the left: orange, red when a line has no employee.
    p.save();
    p.setClipPath(forma);
    p.fillRect(QRectF(r.left(), r.top(), Px(4, e), r.height()), t.sinEmpleado ? color::kSinAsignar : color::kAcento);
    p.restore();

    const double pad = Px(10, e);
    const QRectF in = QRectF(r).adjusted(pad + Px(3, e), pad, -pad, -pad);
    // Number and amount.
    const QFont fNro = Fuente(13 * e, true);
    p.setFont(fNro);
    p.setPen(color::kAcento);
    p.drawText(QRectF(in.left(), in.top(), in.width() / 2, Px(20, e)), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("N° ") + t.id);
    p.setFont(Fuente(16 * e, true));
    p.setPen(color::kTexto);
    p.drawText(QRectF(in.left() + in.width() / 3, in.top(), in.width() * 2 / 3, Px(20, e)),
               Qt::AlignRight | Qt::AlignVCenter, Importe(t.precio));
    // The client.
    const int d = Px(34, e);
    const QRectF foto(in.left(), in.top() + Px(26, e), d, d);
    p.drawPixmap(foto.topLeft(), menu::FotoRedonda(peli_->RutaFoto(t.foto), d));
    const QFont fNom = Fuente(14 * e, true);
    p.setFont(fNom);
    const QRectF nom(foto.right() + Px(8, e), foto.top(), in.right() - foto.right() - Px(8, e), d);
    p.drawText(nom, Qt::AlignLeft | Qt::AlignVCenter, Elidir(t.nombre.trimmed(), fNom, nom.width()));
    // The lines.
    const QFont fLin = Fuente(12.5 * e);
    p.setFont(fLin);
    double y = foto.bottom() + Px(6, e);
    const double alto = Px(18, e);
    const int caben = std::max(1, static_cast<int>((in.bottom() - y) / alto));
    const int n = static_cast<int>(t.lineas.size());
    const int mostrar = n > caben ? caben - 1 : n;
    for (int i = 0; i < mostrar; ++i) {
      const peli::PeliMenu::LineaTicket& l = t.lineas[i];
      const QRectF marca(in.left(), y + alto / 2 - Px(6, e), Px(12, e), Px(12, e));
      if (l.hecha) {
        PintarHecho(p, marca, color::kHecho);
      } else {
        p.setPen(Qt::NoPen);
        p.setBrush(l.sinAsignar ? color::kSinAsignar : QColor(0x70, 0x70, 0x78));
        p.drawEllipse(marca.center(), Px(3.5, e), Px(3.5, e));
      }
      p.setPen(l.sinAsignar ? QColor(0xff, 0x8a, 0x7e) : (l.hecha ? color::kTextoSuave : color::kTexto));
      const QRectF tx(marca.right() + Px(6, e), y, in.right() - marca.right() - Px(6, e), alto);
      p.drawText(tx, Qt::AlignLeft | Qt::AlignVCenter, Elidir(l.descripcion, fLin, tx.width()));
      y += alto;
    }
    if (mostrar < n) {
      p.setPen(color::kTextoSuave);
      p.drawText(QRectF(in.left() + Px(18, e), y, in.width(), alto), Qt::AlignLeft | Qt::AlignVCenter,
                 QStringLiteral("+ %1 más").arg(n - mostrar));
    }
    if (t.sinEmpleado) {
      const QFont fb = Fuente(10.5 * e, true);
      const QString txt = QStringLiteral("SIN ASIGNAR");
      const double w = QFontMetricsF(fb).horizontalAdvance(txt) + Px(12, e);
      const QRectF b(in.right() - w, in.bottom() - Px(18, e), w, Px(18, e));
      p.setPen(Qt::NoPen);
      p.setBrush(color::kSinAsignar);
      p.drawRoundedRect(b, b.height() / 2, b.height() / 2);
      p.setFont(fb);
      p.setPen(Qt::white);
      p.drawText(b, Qt::AlignCenter, txt);
    }
  }
  peli::PeliMenu* peli_;
};

// ---------------------------------------------------------------- the feed

class AreaTurnos : public AreaDeslizable {
 public:
  explicit AreaTurnos(peli::PeliMenu* peli) : AreaDeslizable(peli), peli_(peli) {
    textoVacio_ = QStringLiteral("No hay turnos próximos");
  }
  double s() const { return peli_->Escala(); }
  int Alto() const { return Px(62, s()); }
  int Cuantos() const { return static_cast<int>(peli_->tIds_.size()); }
  QRect RectTurno(const QString& id) const {
    const int i = static_cast<int>(peli_->tIds_.indexOf(id));
    if (i < 0) return {};
    return QRect(0, i * Alto() - Desplazamiento(), width(), Alto());
  }

 protected:
  int LargoContenido() const override { return Cuantos() * Alto(); }
  void PintarContenido(QPainter& p, const QRect& visible) override {
    const double e = s();
    const int desde = std::max(0, visible.top() / Alto());
    const int hasta = std::min(Cuantos() - 1, visible.bottom() / Alto());
    const QDate hoy = QDate::currentDate();
    const QFont fHora = Fuente(18 * e, true), fDia = Fuente(11.5 * e), fNom = Fuente(14 * e, true),
                fSer = Fuente(12 * e);
    for (int i = desde; i <= hasta; ++i) {
      const QRect r(0, i * Alto(), width(), Alto());
      if (i % 2 == 1) p.fillRect(QRectF(r).adjusted(0, 1, -Px(6, e), -1), QColor(255, 255, 255, 7));
      const QString hora = En(peli_->tHoras_, i).left(5);
      const QDate fecha = QDate::fromString(En(peli_->tFechas_, i), QStringLiteral("dd/MM/yyyy"));
      QString dia = fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM")) : En(peli_->tFechas_, i);
      if (fecha == hoy) dia = QStringLiteral("Hoy");
      if (fecha == hoy.addDays(1)) dia = QStringLiteral("Mañana");
      const double izq = Px(8, e), col = Px(70, e);
      p.setFont(fHora);
      p.setPen(color::kAcento);
      p.drawText(QRectF(izq, r.top() + Px(8, e), col, Px(24, e)), Qt::AlignLeft | Qt::AlignVCenter, hora);
      p.setFont(fDia);
      p.setPen(color::kTextoSuave);
      p.drawText(QRectF(izq, r.top() + Px(33, e), col, Px(18, e)), Qt::AlignLeft | Qt::AlignVCenter, dia);
      const double x = izq + col, w = r.width() - x - Px(10, e);
      p.setFont(fNom);
      p.setPen(color::kTexto);
      p.drawText(QRectF(x, r.top() + Px(8, e), w, Px(22, e)), Qt::AlignLeft | Qt::AlignVCenter,
                 Elidir(En(peli_->tNombres_, i), fNom, w));
      p.setFont(fSer);
      const QString emp = En(peli_->tEmpleados_, i);
      const double anchoEmp = std::min(w * 0.45, QFontMetricsF(fSer).horizontalAdvance(emp) + Px(4, e));
      p.setPen(color::kTextoSuave);
      p.drawText(QRectF(x, r.top() + Px(32, e), w - anchoEmp - Px(6, e), Px(20, e)), Qt::AlignLeft | Qt::AlignVCenter,
                 Elidir(En(peli_->tServicios_, i), fSer, w - anchoEmp - Px(6, e)));
      p.setPen(QColor(0xff, 0xb0, 0x60));
      p.drawText(QRectF(x + w - anchoEmp, r.top() + Px(32, e), anchoEmp, Px(20, e)), Qt::AlignRight | Qt::AlignVCenter,
                 Elidir(emp, fSer, anchoEmp));
      p.setPen(QPen(QColor(255, 255, 255, 16), 1));
      p.drawLine(QPointF(izq, r.bottom() + 0.5), QPointF(r.width() - Px(10, e), r.bottom() + 0.5));
    }
  }
  void Tocado(const QPoint& q) override {
    const int i = q.y() / Alto();
    if (i >= 0 && i < Cuantos()) peli_->Enviar(QStringLiteral("A") + peli_->tIds_.at(i));
  }

 private:
  peli::PeliMenu* peli_;
};

// ---------------------------------------------------------------- the strip

class AreaTira : public AreaDeslizable {
 public:
  explicit AreaTira(peli::PeliMenu* peli) : AreaDeslizable(peli, Qt::Horizontal), peli_(peli) {
    textoVacio_ = QStringLiteral("Todavía no hay empleados");
  }
  double s() const { return peli_->Escala(); }
  int Ancho() const { return Px(88, s()); }
  int Cuantos() const { return static_cast<int>(peli_->empleados_.size()); }
  QRect RectEmpleado(const QString& nick) const {
    for (int i = 0; i < Cuantos(); ++i)
      if (peli_->empleados_[i].nick == nick) return QRect(i * Ancho() - Desplazamiento(), 0, Ancho(), height());
    return {};
  }

 protected:
  int LargoContenido() const override { return Cuantos() * Ancho(); }
  void PintarContenido(QPainter& p, const QRect& visible) override {
    const double e = s();
    const int desde = std::max(0, visible.left() / Ancho());
    const int hasta = std::min(Cuantos() - 1, visible.right() / Ancho());
    const int d = std::min(Px(48, e), height() - Px(24, e));
    const QFont fNick = Fuente(12.5 * e, true), fNum = Fuente(11.5 * e, true);
    for (int i = desde; i <= hasta; ++i) {
      const peli::PeliMenu::EmpleadoTira& emp = peli_->empleados_[i];
      const QRect r(i * Ancho(), 0, Ancho(), height());
      const QRectF foto(r.center().x() - d / 2.0, r.top() + Px(2, e), d, d);
      p.drawPixmap(foto.topLeft(), menu::FotoRedonda(peli_->RutaFoto(emp.foto), d));
      p.setPen(QPen(emp.pendientes > 0 ? color::kAcento : QColor(255, 255, 255, 40), Px(2, e)));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(foto.adjusted(-1, -1, 1, 1));
      if (emp.pendientes > 0) {
        const QRectF b(foto.right() - Px(14, e), foto.top() - Px(2, e), Px(22, e), Px(22, e));
        p.setPen(QPen(QColor(0x11, 0x11, 0x14), Px(2, e)));
        p.setBrush(color::kAcento);
        p.drawEllipse(b);
        p.setFont(fNum);
        p.setPen(Qt::black);
        p.drawText(b, Qt::AlignCenter, QString::number(emp.pendientes));
      }
      p.setFont(fNick);
      p.setPen(color::kTexto);
      p.drawText(QRectF(r.left() + 2, foto.bottom() + Px(2, e), r.width() - 4, Px(18, e)), Qt::AlignCenter,
                 Elidir(emp.nick, fNick, r.width() - 4));
    }
  }
  void Tocado(const QPoint& q) override {
    const int i = q.x() / Ancho();
    if (i >= 0 && i < Cuantos()) peli_->Enviar(QStringLiteral("Esp") + peli_->empleados_[i].nick);
  }

 private:
  peli::PeliMenu* peli_;
};

// ---------------------------------------------------------------- the log

class AreaLog : public AreaDeslizable {
 public:
  explicit AreaLog(peli::PeliMenu* peli) : AreaDeslizable(peli), peli_(peli) {}
  QStringList Lineas() const {
    QStringList l = peli_->vars_.value(QStringLiteral("_root.log.logt.text")).split(QChar('\n'));
    while (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    return l;
  }
  int Alto() const { return Px(19, peli_->Escala()); }

 protected:
  int LargoContenido() const override { return static_cast<int>(Lineas().size()) * Alto(); }
  void PintarContenido(QPainter& p, const QRect&) override {
    const double e = peli_->Escala();
    const QFont f = Fuente(12 * e);
    p.setFont(f);
    const QStringList l = Lineas();
    for (int i = 0; i < l.size(); ++i) {
      p.setPen(i == 0 ? color::kTexto : color::kTextoSuave);
      p.drawText(QRectF(Px(2, e), i * Alto(), width() - Px(10, e), Alto()), Qt::AlignLeft | Qt::AlignVCenter,
                 Elidir(l.at(i), f, width() - Px(10, e)));
    }
  }

 private:
  peli::PeliMenu* peli_;
};

// ---------------------------------------------------------------- login panel

class PanelIngreso : public QWidget {
 public:
  explicit PanelIngreso(peli::PeliMenu* peli) : QWidget(peli), peli_(peli) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const double e = peli_->Escala();
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QPainterPath forma = Redondeado(r, Px(16, e));
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0x22, 0x22, 0x28));
    g.setColorAt(1, QColor(0x14, 0x14, 0x18));
    p.fillPath(forma, g);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 30), 1));
    p.drawPath(forma);
    const double pad = Px(26, e);
    p.setFont(Fuente(26 * e, true));
    p.setPen(color::kTexto);
    p.drawText(QRectF(pad, Px(20, e), width() - 2 * pad, Px(36, e)), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Ingreso"));
    // While the password is being checked the panel says so in the accent
    // colour; the box keeps taking keys.
    const bool comprobando = peli_->Comprobando();
    p.setFont(Fuente(14 * e, comprobando));
    p.setPen(comprobando ? color::kAcento : color::kTextoSuave);
    p.drawText(QRectF(pad, Px(56, e), width() - 2 * pad, Px(22, e)), Qt::AlignLeft | Qt::AlignVCenter,
               comprobando ? QStringLiteral("Comprobando la contraseña...")
                           : QStringLiteral("Escriba su contraseña y toque Entrar"));
    if (!peli_->errorIngreso_.isEmpty()) {
      p.setFont(Fuente(14 * e, true));
      p.setPen(QColor(0xff, 0x6b, 0x5c));
      p.drawText(QRectF(pad, Px(152, e), width() - 2 * pad, Px(24, e)), Qt::AlignCenter, peli_->errorIngreso_);
    }
  }

 private:
  peli::PeliMenu* peli_;
};

// ---------------------------------------------------------------- caller pop-up

class AvisoLlamada : public QWidget {
 public:
  AvisoLlamada(peli::PeliMenu* peli, QString nombre, QString tel, QString titulo, QString foto)
      : QWidget(peli),
        peli_(peli),
        nombre_(std::move(nombre)),
        tel_(std::move(tel)),
        titulo_(std::move(titulo)),
        foto_(std::move(foto)) {
    agendar_ = new BotonMenu(this, QStringLiteral("Agendar"), BotonMenu::Estilo::Acento);
    cerrar_ = new BotonMenu(this, QStringLiteral("✕"), BotonMenu::Estilo::Tecla);
    QObject::connect(agendar_, &peli::Boton::Soltado, this, [this] {
      const QString tel = tel_;
      peli::PeliMenu* peli = peli_;
      peli->QuitarLlamada(this);
      peli->Enviar(QStringLiteral("xtel") + tel);
    });
    QObject::connect(cerrar_, &peli::Boton::Soltado, this, [this] { peli_->QuitarLlamada(this); });
    // The pop-up goes away by itself after a minute.
    QTimer::singleShot(60000, this, [this] { peli_->QuitarLlamada(this); });
  }
  const QString& Telefono() const { return tel_; }
  QRect RectAgendar() const { return agendar_->Cuerpo().translated(pos()); }
  QRect RectCerrar() const { return cerrar_->Cuerpo().translated(pos()); }
  void Disponer() {
    const double e = peli_->Escala();
    resize(Px(300, e), Px(104, e));
    agendar_->FijarLetra(13 * e);
    agendar_->Colocar(QRect(width() - Px(100, e), height() - Px(44, e), Px(88, e), Px(34, e)));
    cerrar_->FijarLetra(12 * e);
    cerrar_->Colocar(QRect(width() - Px(34, e), Px(8, e), Px(26, e), Px(26, e)));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const double e = peli_->Escala();
    const QRectF r = QRectF(rect()).adjusted(Px(2, e), Px(2, e), -Px(2, e), -Px(2, e));
    peli::PintarResplandor(p, Redondeado(r, Px(10, e)), QColor(255, 128, 0, 120), Px(6, e), 1.0);
    const QPainterPath forma = Redondeado(r, Px(10, e));
    p.fillPath(forma, QColor(0x20, 0x20, 0x26));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(color::kAcento, 1.2));
    p.drawPath(forma);
    const int d = Px(58, e);
    const QPointF f(r.left() + Px(12, e), r.top() + (r.height() - d) / 2);
    p.drawPixmap(f, menu::FotoRedonda(peli_->RutaFoto(foto_), d));
    const double x = f.x() + d + Px(10, e), w = r.right() - x - Px(40, e);
    p.setFont(Fuente(11.5 * e, true));
    p.setPen(color::kAcento);
    p.drawText(QRectF(x, r.top() + Px(8, e), w, Px(18, e)), Qt::AlignLeft | Qt::AlignVCenter,
               titulo_.isEmpty() ? QStringLiteral("Llamada entrante") : titulo_);
    const QFont fn = Fuente(15 * e, true);
    p.setFont(fn);
    p.setPen(color::kTexto);
    p.drawText(QRectF(x, r.top() + Px(27, e), w + Px(30, e), Px(22, e)), Qt::AlignLeft | Qt::AlignVCenter,
               Elidir(nombre_.isEmpty() ? QStringLiteral("Número desconocido") : nombre_, fn, w + Px(30, e)));
    p.setFont(Fuente(13 * e));
    p.setPen(color::kTextoSuave);
    p.drawText(QRectF(x, r.top() + Px(52, e), w, Px(20, e)), Qt::AlignLeft | Qt::AlignVCenter, tel_);
  }

 private:
  peli::PeliMenu* peli_;
  QString nombre_, tel_, titulo_, foto_;
  BotonMenu* agendar_;
  BotonMenu* cerrar_;
};

// ---------------------------------------------------------------- update prompt

class AvisoActualizacion : public QWidget {
 public:
  explicit AvisoActualizacion(peli::PeliMenu* peli) : QWidget(peli), peli_(peli) {
    si_ = new BotonMenu(this, QStringLiteral("Actualizar"), BotonMenu::Estilo::Acento);
    no_ = new BotonMenu(this, QStringLiteral("Más tarde"), BotonMenu::Estilo::Normal);
    QObject::connect(si_, &peli::Boton::Soltado, this, [this] {
      hide();
      peli_->Enviar(QStringLiteral("UPD"));
    });
    QObject::connect(no_, &peli::Boton::Soltado, this, [this] { hide(); });
    hide();
  }
  void Mostrar(const QString& version) {
    version_ = version;
    setGeometry(peli_->rect());
    Disponer();
    show();
    raise();
  }
  void Disponer() {
    const double e = peli_->Escala();
    tarjeta_ = QRect(0, 0, Px(460, e), Px(220, e));
    tarjeta_.moveCenter(rect().center());
    si_->FijarLetra(15 * e);
    no_->FijarLetra(15 * e);
    const int alto = Px(52, e), ancho = Px(180, e);
    si_->Colocar(QRect(tarjeta_.right() - Px(24, e) - ancho, tarjeta_.bottom() - Px(22, e) - alto, ancho, alto));
    no_->Colocar(QRect(tarjeta_.left() + Px(24, e), tarjeta_.bottom() - Px(22, e) - alto, ancho, alto));
  }
  QRect RectSi() const { return isVisible() ? si_->Cuerpo() : QRect(); }
  QRect RectNo() const { return isVisible() ? no_->Cuerpo() : QRect(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    p.fillRect(rect(), QColor(0, 0, 0, 170));
    const double e = peli_->Escala();
    const QPainterPath forma = Redondeado(tarjeta_, Px(16, e));
    peli::PintarResplandor(p, forma, QColor(255, 128, 0, 90), Px(12, e), 1.0);
    p.fillPath(forma, QColor(0x1e, 0x1e, 0x24));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    p.drawPath(forma);
    const QRectF t = QRectF(tarjeta_).adjusted(Px(24, e), Px(22, e), -Px(24, e), 0);
    p.setFont(Fuente(22 * e, true));
    p.setPen(color::kTexto);
    p.drawText(QRectF(t.left(), t.top(), t.width(), Px(32, e)), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Hay una versión nueva"));
    p.setFont(Fuente(15 * e));
    p.setPen(color::kTextoSuave);
    p.drawText(QRectF(t.left(), t.top() + Px(40, e), t.width(), Px(50, e)), Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("La versión %1 está lista para instalarse. ¿Actualizar ahora?").arg(version_));
  }
  void mousePressEvent(QMouseEvent* e) override { e->accept(); }

 private:
  peli::PeliMenu* peli_;
  QString version_;
  QRect tarjeta_;
  BotonMenu* si_;
  BotonMenu* no_;
};

// ---------------------------------------------------------------- window frames

// The frames of windows opened above the main screen, over everything it
// shows; the pointer goes through to what lies below.
class CapaMarcos : public QWidget {
 public:
  explicit CapaMarcos(peli::PeliMenu* peli) : QWidget(peli), peli_(peli) {
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (peli_->marcosVentanas_.Marcos().empty()) return;
    QPainter p(this);
    peli_->marcosVentanas_.Pintar(p);
  }

 private:
  peli::PeliMenu* peli_;
};

}  // namespace menu

// ================================================================ PeliMenu

namespace peli {

namespace {
// The menu's icons, entry by entry (0 clients ... 12 exit).
constexpr int kEntradas = 13;
const char* const kTeclasNum[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "ABC", "0", "borrar"};
const char* const kTeclasLetras[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0",
                                     "q", "w", "e", "r", "t", "y", "u", "i", "o", "p",
                                     "a", "s", "d", "f", "g", "h", "j", "k", "l", "ñ",
                                     "123", "z", "x", "c", "v", "b", "n", "m", "mayus", "borrar"};

QString Rotulo(const QString& tecla, bool mayus) {
  if (tecla == QLatin1String("borrar")) return QStringLiteral("⌫");
  if (tecla == QLatin1String("mayus")) return QStringLiteral("⇧");
  if (tecla.size() == 1 && mayus) return tecla.toUpper();
  return tecla;
}
}  // namespace

PeliMenu::PeliMenu(QWidget* padre) : Pelicula(padre) {
  setObjectName(QStringLiteral("PeliMenu"));
  setFocusPolicy(Qt::NoFocus);

  ingreso_ = new menu::PanelIngreso(this);
  clave_ = new QLineEdit(ingreso_);
  clave_->setObjectName(QStringLiteral("clave"));
  clave_->setEchoMode(QLineEdit::Password);
  clave_->setAlignment(Qt::AlignCenter);
  clave_->setMaxLength(40);
  clave_->setContextMenuPolicy(Qt::NoContextMenu);
  clave_->setStyleSheet(QStringLiteral("QLineEdit { background: #0c0c0f; color: white; border: 2px solid #3a3a42; "
                                       "border-radius: 10px; padding: 0 12px; selection-background-color: #ff8000; }"
                                       "QLineEdit:focus { border: 2px solid #ff8000; }"));
  connect(clave_, &QLineEdit::returnPressed, this, &PeliMenu::Entrar);
  for (const char* t : kTeclasNum) {
    auto* b = new BotonMenu(ingreso_, Rotulo(QString::fromUtf8(t), false), BotonMenu::Estilo::Tecla);
    b->setProperty("tecla", QString::fromUtf8(t));
    connect(b, &peli::Boton::Presionado, this, [this, b] { Tecla(b->property("tecla").toString()); });
    teclasNum_.push_back(b);
  }
  for (const char* t : kTeclasLetras) {
    auto* b = new BotonMenu(ingreso_, Rotulo(QString::fromUtf8(t), false), BotonMenu::Estilo::Tecla);
    b->setProperty("tecla", QString::fromUtf8(t));
    connect(b, &peli::Boton::Presionado, this, [this, b] { Tecla(b->property("tecla").toString()); });
    b->hide();
    teclasLetras_.push_back(b);
  }
  entrar_ = new BotonMenu(ingreso_, QStringLiteral("Entrar"), BotonMenu::Estilo::Acento);
  salir_ = new BotonMenu(ingreso_, QStringLiteral("Salir"), BotonMenu::Estilo::Salida, 12);
  connect(entrar_, &peli::Boton::Soltado, this, &PeliMenu::Entrar);
  connect(salir_, &peli::Boton::Soltado, this, [this] { Enviar(QStringLiteral("12")); });
  volver_ = new BotonMenu(ingreso_, QStringLiteral("Volver"), BotonMenu::Estilo::Tecla);
  connect(volver_, &peli::Boton::Soltado, this, [this] {
    clave_->clear();
    errorIngreso_.clear();
    CambiarEscena(Escena::Menu);
  });
  volver_->hide();
  ingreso_->hide();

  for (int i = 0; i < kEntradas; ++i) {
    auto* b = new BotonMenu(this, QString(), i == 12 ? BotonMenu::Estilo::Salida : BotonMenu::Estilo::Normal, i);
    connect(b, &peli::Boton::Presionado, this, [this, i] { Enviar(QString::number(i)); });
    b->hide();
    botones_.push_back(b);
  }
  const char* pestanas[] = {"Tickets", "Turnos", "Empleados"};
  for (int i = 0; i < 3; ++i) {
    auto* b = new BotonMenu(this, QString::fromUtf8(pestanas[i]), BotonMenu::Estilo::Pestana);
    b->FijarElegido(i == 0);
    connect(b, &peli::Boton::Presionado, this, [this, i] {
      pestana_ = i;
      for (int k = 0; k < 3; ++k) pestanas_[k]->FijarElegido(k == i);
      Enviar(QStringLiteral("Bvis") + QString::number(i));
    });
    b->hide();
    pestanas_.push_back(b);
  }
  paginaAnterior_ = new BotonMenu(this, QStringLiteral("‹"), BotonMenu::Estilo::Tecla);
  paginaSiguiente_ = new BotonMenu(this, QStringLiteral("›"), BotonMenu::Estilo::Tecla);
  connect(paginaAnterior_, &peli::Boton::Presionado, this, [this] {
    if (pagina_ > 0) --pagina_;
    Tablero();
  });
  connect(paginaSiguiente_, &peli::Boton::Presionado, this, [this] {
    if (pagina_ + 1 < Paginas()) ++pagina_;
    Tablero();
  });
  paginaAnterior_->hide();
  paginaSiguiente_->hide();

  tablero_ = new menu::AreaTablero(this);
  turnos_ = new menu::AreaTurnos(this);
  tira_ = new menu::AreaTira(this);
  log_ = new menu::AreaLog(this);
  for (QWidget* w : std::initializer_list<QWidget*>{tablero_, turnos_, tira_, log_}) w->hide();
  actualizacion_ = new menu::AvisoActualizacion(this);
  marcos_ = new menu::CapaMarcos(this);

  intro_.setStartValue(0.0);
  intro_.setEndValue(1.0);
  intro_.setDuration(600);
  intro_.setEasingCurve(QEasingCurve::OutCubic);
  connect(&intro_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
    progresoIntro_ = v.toDouble();
    update();
  });
  connect(&intro_, &QVariantAnimation::finished, this, [this] {
    if (escena_ == Escena::Intro) CambiarEscena(Escena::Ingreso);
  });

  entrada_.setStartValue(1.0);
  entrada_.setEndValue(0.0);
  entrada_.setDuration(380);
  entrada_.setEasingCurve(QEasingCurve::OutCubic);
  connect(&entrada_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
    // The board slides in from the right.
    const int dx = qRound(v.toDouble() * width() * 0.35);
    tablero_->move(panelTablero_.left() + Px(10, Escala()) + dx, tablero_->y());
  });

  busqueda_.setDuration(260);
  connect(&busqueda_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
    resaltarBusqueda_ = v.toDouble();
    update(pildora_.adjusted(-Px(16, Escala()), -Px(16, Escala()), Px(16, Escala()), Px(16, Escala())));
  });

  sinRespuesta_.setSingleShot(true);
  sinRespuesta_.setInterval(kSinRespuestaMs);
  connect(&sinRespuesta_, &QTimer::timeout, this, [this] { FijarComprobando(false); });

  sacudida_.setStartValue(0.0);
  sacudida_.setEndValue(1.0);
  sacudida_.setDuration(420);
  connect(&sacudida_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
    const double t = v.toDouble();
    const int dx = qRound(std::sin(t * M_PI * 6) * (1 - t) * Px(14, Escala()));
    ingreso_->move(rectIngreso_.left() + dx, rectIngreso_.top());
  });

  Disponer();
  EnviarValorAlCargar();
}

PeliMenu::~PeliMenu() = default;

void PeliMenu::FijarDatos(Datos d) {
  datos_ = std::move(d);
  update();
}

// A photo the movie was given: a full path with "/" (the board, the login)
// or one kept relative to the program folder (the strip).
QString PeliMenu::RutaFoto(const QString& ruta) const {
  if (ruta.isEmpty() || menu::EsSinFoto(ruta)) return ruta;
  if (ruta.startsWith(QChar('\\'))) return rutas::Nativa(datos_.carpetaPrograma + ruta);
  return rutas::Nativa(ruta);
}

double PeliMenu::Escala() const { return menu::Escala(size()); }

int PeliMenu::Paginas() const {
  return std::max(1, static_cast<int>((tickets_.size() + kPorPagina - 1) / kPorPagina));
}

int PeliMenu::TicketsMostrados() const { return tablero_->Cuantos(); }
QStringList PeliMenu::FilaTurno(int i) const {
  return {En(tNombres_, i), En(tFechas_, i), En(tHoras_, i), En(tServicios_, i), En(tEmpleados_, i)};
}

QStringList PeliMenu::TextosTicket(int i) const {
  if (i < 0 || i >= static_cast<int>(tickets_.size())) return {};
  QStringList r{tickets_[static_cast<size_t>(i)].nombre};
  for (const LineaTicket& l : tickets_[static_cast<size_t>(i)].lineas) r << l.descripcion;
  return r;
}

int PeliMenu::TurnosMostrados() const { return turnos_->Cuantos(); }
int PeliMenu::EmpleadosMostrados() const { return tira_->Cuantos(); }
int PeliMenu::LlamadasMostradas() const {
  return static_cast<int>(std::count_if(llamadas_.begin(), llamadas_.end(), [](const auto& p) { return !p.isNull(); }));
}
bool PeliMenu::AvisoActualizacionVisible() const { return actualizacion_->isVisible(); }
QStringList PeliMenu::LineasLog() const { return log_->Lineas(); }

void PeliMenu::SetVariable(const QString& nombre, const QString& valor) {
  Pelicula::SetVariable(nombre, valor);
  if (nombre == QLatin1String("_root.log.logt.text")) {
    log_->ContenidoCambiado();
  } else if (nombre == QLatin1String("txtqzver.text")) {
    version_ = valor;
    update(cabecera_);
  }
}

void PeliMenu::Reproducir(const QString& destino) {
  if (destino == QLatin1String("_root.ff.fifu")) {
    titulos_ = Partir(vars_.value(QStringLiteral("titulos")), QStringLiteral(","));
    for (int i = 0; i < kEntradas; ++i) botones_[i]->FijarTexto(En(titulos_, i));
    Intro();
  } else if (destino == QLatin1String("_root.fifu8")) {
    Respuesta();
  } else if (destino == QLatin1String("_root.fifu2")) {
    const int n = static_cast<int>(vb::Val(vars_.value(QStringLiteral("canttkT"))));
    tickets_.clear();
    if (n > 0) {
      const QStringList ids = Partir(vars_.value(QStringLiteral("id")), QStringLiteral("::"));
      const QStringList ser = Partir(vars_.value(QStringLiteral("servicios")), QStringLiteral("::"), false);
      const QStringList nom = Partir(vars_.value(QStringLiteral("nombre")), QStringLiteral("::"));
      const QStringList pre = Partir(vars_.value(QStringLiteral("precios")), QStringLiteral("::"));
      const QStringList fot = Partir(vars_.value(QStringLiteral("foto")), QStringLiteral("::"));
      const QStringList col = Partir(vars_.value(QStringLiteral("tckcolor")), QStringLiteral("::"));
      for (qsizetype i = 0; i < std::min<qsizetype>(n, ids.size()); ++i) {
        TicketTablero t{ids.at(i), En(nom, i), En(pre, i), En(fot, i), En(col, i) == QLatin1String("1"), {}};
        for (const QString& l : Partir(En(ser, i), QStringLiteral(";;"))) {
          // The last two characters of a line are its done and unassigned flags.
          t.lineas.push_back({l.left(std::max<qsizetype>(0, l.size() - 2)), l.size() >= 2 && l.at(l.size() - 2) == '1',
                              l.size() >= 1 && l.back() == '1'});
        }
        tickets_.push_back(std::move(t));
      }
    }
    Tablero();
  } else if (destino == QLatin1String("_root.fifu3")) {
    Turnos();
  } else if (destino == QLatin1String("_root.fifu12")) {
    Tira();
  } else if (destino == QLatin1String("_root.fifu9")) {
    Llamada();
  } else if (destino == QLatin1String("_root.fifu13") || destino == QLatin1String("_root.fifu14")) {
    busqueda_.stop();
    busqueda_.setStartValue(resaltarBusqueda_);
    busqueda_.setEndValue(destino == QLatin1String("_root.fifu13") ? 1.0 : 0.0);
    busqueda_.start();
  } else if (destino == QLatin1String("_root.fifu16")) {
    Actualizacion();
  } else if (destino == QLatin1String("_root.fifu5")) {
    marcosVentanas_.Agregar(vars_.value(QStringLiteral("nuevaw")));
    marcos_->update();
  } else if (destino == QLatin1String("_root.fifu6")) {
    marcosVentanas_.Quitar(vars_.value(QStringLiteral("sacaw")));
    marcos_->update();
  }
}

// ---------------------------------------------------------------- scenes

void PeliMenu::Intro() {
  if (escena_ != Escena::Inicio) return;
  // The login panel is there from the intro's first frame, its box ready:
  // the brand rises beside it, and what is typed meanwhile goes in.
  CambiarEscena(Escena::Intro);
  intro_.start();
}

void PeliMenu::TerminarIntro() {
  if (escena_ != Escena::Intro) return;
  intro_.stop();
  CambiarEscena(Escena::Ingreso);
}

void PeliMenu::CambiarEscena(Escena e) {
  escena_ = e;
  const bool menuVisible = e == Escena::Menu;
  for (QWidget* w : std::initializer_list<QWidget*>{tablero_, turnos_, tira_, log_}) w->setVisible(menuVisible);
  for (BotonMenu* b : botones_) b->setVisible(menuVisible);
  for (BotonMenu* b : pestanas_) b->setVisible(menuVisible);
  paginaAnterior_->setVisible(menuVisible && Paginas() > 1);
  paginaSiguiente_->setVisible(menuVisible && Paginas() > 1);
  for (auto& l : llamadas_)
    if (l) l->setVisible(menuVisible);
  const bool panel = e == Escena::Intro || e == Escena::Ingreso;
  ingreso_->setVisible(panel);
  // Someone already at the desk may go back to the menu without logging in.
  volver_->setVisible(panel && !nombreUsuario_.isEmpty());
  if (e == Escena::Ingreso) progresoIntro_ = 1;
  if (panel) {
    ingreso_->raise();
    clave_->setFocus(Qt::OtherFocusReason);
  }
  marcos_->raise();
  update();
  emit EscenaCambiada();
}

void PeliMenu::Respuesta() {
  FijarComprobando(false);
  const QString login = vars_.value(QStringLiteral("Login"));
  if (login == QLatin1String("NL") || login.isEmpty()) {
    errorIngreso_ = datos_.claveIncorrecta.isEmpty() ? QStringLiteral("Contraseña incorrecta") : datos_.claveIncorrecta;
    clave_->clear();
    if (escena_ != Escena::Ingreso) CambiarEscena(Escena::Ingreso);
    Sacudir();
    ingreso_->update();
    clave_->setFocus(Qt::OtherFocusReason);
    return;
  }
  const QStringList f = Partir(login, QStringLiteral("::"));
  nombreUsuario_ = (En(f, 0) + QChar(' ') + En(f, 1)).trimmed();
  fotoUsuario_ = En(f, 2);
  nivelUsuario_ = vars_.value(QStringLiteral("LoginC"));
  errorIngreso_.clear();
  clave_->clear();
  intro_.stop();
  progresoIntro_ = 1;
  MostrarMenu(true);
  // The movie reports the login once its panel is gone and the board is in.
  QTimer::singleShot(entrada_.duration() + 20, this, [this] { Enviar(QStringLiteral("Empezar")); });
}

void PeliMenu::MostrarMenu(bool animado) {
  CambiarEscena(Escena::Menu);
  Disponer();
  if (animado) entrada_.start();
}

void PeliMenu::Entrar() {
  if (escena_ != Escena::Ingreso && escena_ != Escena::Intro) return;
  // One password at a time: Enter again while it is checked does nothing.
  if (comprobando_) return;
  TerminarIntro();
  // The password leaves the box as it is sent: nothing keeps it.
  const QString texto = clave_->text();
  clave_->clear();
  errorIngreso_.clear();
  FijarComprobando(true);
  Enviar(QStringLiteral("L") + texto);
}

void PeliMenu::FijarComprobando(bool si) {
  comprobando_ = si;
  entrar_->FijarTexto(si ? QStringLiteral("...") : QStringLiteral("Entrar"));
  // An answer that never comes (the command was lost) must not leave the
  // panel refusing passwords.
  if (si)
    sinRespuesta_.start();
  else
    sinRespuesta_.stop();
  ingreso_->update();
}

void PeliMenu::Tecla(const QString& t) {
  TerminarIntro();
  if (t == QLatin1String("borrar")) {
    clave_->backspace();
  } else if (t == QLatin1String("ABC")) {
    CambiarTeclado(true);
  } else if (t == QLatin1String("123")) {
    CambiarTeclado(false);
  } else if (t == QLatin1String("mayus")) {
    mayus_ = !mayus_;
    for (BotonMenu* b : teclasLetras_) b->FijarTexto(Rotulo(b->property("tecla").toString(), mayus_));
  } else {
    clave_->insert(mayus_ ? t.toUpper() : t);
  }
  if (!errorIngreso_.isEmpty()) {
    errorIngreso_.clear();
    ingreso_->update();
  }
  clave_->setFocus(Qt::OtherFocusReason);
}

void PeliMenu::CambiarTeclado(bool letras) {
  letras_ = letras;
  for (BotonMenu* b : teclasNum_) b->setVisible(!letras);
  for (BotonMenu* b : teclasLetras_) b->setVisible(letras);
}

void PeliMenu::Sacudir() {
  sacudida_.stop();
  sacudida_.start();
}

// ---------------------------------------------------------------- lists

void PeliMenu::Tablero() {
  pagina_ = std::clamp(pagina_, 0, Paginas() - 1);
  const bool paginas = escena_ == Escena::Menu && Paginas() > 1;
  paginaAnterior_->setVisible(paginas);
  paginaSiguiente_->setVisible(paginas);
  tablero_->FijarDesplazamiento(0);
  tablero_->ContenidoCambiado();
  update(panelTablero_);
}

void PeliMenu::Turnos() {
  const int n = static_cast<int>(vb::Val(vars_.value(QStringLiteral("canttur"))));
  if (n <= 0) {
    for (QStringList* l : {&tIds_, &tNombres_, &tFechas_, &tHoras_, &tServicios_, &tEmpleados_}) l->clear();
  } else {
    tIds_ = Partir(vars_.value(QStringLiteral("Tid")), QStringLiteral("::")).mid(0, n);
    tNombres_ = Partir(vars_.value(QStringLiteral("Tnombre")), QStringLiteral("::"));
    tFechas_ = Partir(vars_.value(QStringLiteral("Tfecha")), QStringLiteral("::"));
    tHoras_ = Partir(vars_.value(QStringLiteral("Thora")), QStringLiteral("::"));
    tServicios_ = Partir(vars_.value(QStringLiteral("Trest")), QStringLiteral("::"));
    tEmpleados_ = Partir(vars_.value(QStringLiteral("Trecurso")), QStringLiteral("::"));
  }
  turnos_->ContenidoCambiado();
  update(panelTurnos_);
}

void PeliMenu::Tira() {
  const QStringList nicks = Partir(vars_.value(QStringLiteral("Eids")), QStringLiteral("::"));
  const QStringList fotos = Partir(vars_.value(QStringLiteral("efoto")), QStringLiteral("::"));
  const QStringList cant = Partir(vars_.value(QStringLiteral("Ecanservs")), QStringLiteral("::"));
  empleados_.clear();
  for (qsizetype i = 0; i < nicks.size(); ++i)
    empleados_.push_back({nicks.at(i), En(fotos, i), static_cast<int>(vb::Val(En(cant, i)))});
  tira_->ContenidoCambiado();
}

void PeliMenu::Llamada() {
  auto* aviso = new menu::AvisoLlamada(this, vars_.value(QStringLiteral("CIDnom")), vars_.value(QStringLiteral("CIDtel")),
                                       vars_.value(QStringLiteral("CIDtit")), vars_.value(QStringLiteral("CIDfot")));
  llamadas_.push_back(aviso);
  aviso->setVisible(escena_ == Escena::Menu);
  OrdenarLlamadas();
}

void PeliMenu::QuitarLlamada(menu::AvisoLlamada* w) {
  for (auto& l : llamadas_)
    if (l == w) l.clear();
  llamadas_.erase(std::remove_if(llamadas_.begin(), llamadas_.end(), [](const auto& p) { return p.isNull(); }),
                  llamadas_.end());
  w->hide();
  w->deleteLater();
  OrdenarLlamadas();
}

void PeliMenu::OrdenarLlamadas() {
  const double s = Escala();
  int y = cabecera_.bottom() + Px(8, s);
  // The newest call on top.
  for (auto it = llamadas_.rbegin(); it != llamadas_.rend(); ++it) {
    if (!*it) continue;
    (*it)->Disponer();
    (*it)->move(width() - (*it)->width() - Px(14, s), y);
    (*it)->raise();
    y += (*it)->height() + Px(8, s);
  }
  if (actualizacion_->isVisible()) actualizacion_->raise();
  marcos_->raise();
}

void PeliMenu::Actualizacion() {
  actualizacion_->Mostrar(vars_.value(QStringLiteral("vervar")));
  marcos_->raise();
}

// ---------------------------------------------------------------- layout

void PeliMenu::resizeEvent(QResizeEvent*) { Disponer(); }

void PeliMenu::Disponer() {
  const int W = width(), H = height();
  const double s = Escala();
  const int m = Px(12, s);
  cabecera_ = QRect(0, 0, W, Px(64, s));

  // Search tabs and the search box, in the middle of the header.
  const int anchoPestana = Px(100, s), altoPestana = Px(36, s), sep = Px(6, s);
  const int anchoPildora = Px(226, s);
  const int grupo = 3 * anchoPestana + 2 * sep + Px(12, s) + anchoPildora;
  const int libreIzq = Px(236, s), libreDer = W - Px(290, s);
  int x = libreIzq + std::max(0, (libreDer - libreIzq - grupo) / 2);
  for (int i = 0; i < 3; ++i) {
    pestanas_[i]->FijarLetra(13 * s);
    pestanas_[i]->Colocar(QRect(x, Px(14, s), anchoPestana, altoPestana));
    x += anchoPestana + sep;
  }
  pildora_ = QRect(x + Px(12, s) - sep, Px(12, s), anchoPildora, Px(40, s));
  tarjetaUsuario_ = QRect(W - m - Px(270, s), Px(8, s), Px(270, s), Px(48, s));

  // Menu column and the log below it.
  const int top = Px(76, s), bottom = H - m;
  const int anchoMenu = Px(252, s), gap = Px(8, s);
  const int bw = (anchoMenu - gap) / 2;
  const int bh = std::max(Px(50, s), std::min(Px(60, s), (bottom - top - Px(150, s) - 6 * gap) / 7));
  panelMenu_ = QRect(m, top, anchoMenu, 7 * bh + 6 * gap);
  for (int i = 0; i < kEntradas; ++i) {
    botones_[i]->FijarLetra((i == 12 ? 15 : 12.5) * s);
    const int f = i / 2, c = i % 2;
    if (i == 12)
      botones_[i]->Colocar(QRect(m, top + 6 * (bh + gap), anchoMenu, bh));
    else
      botones_[i]->Colocar(QRect(m + c * (bw + gap), top + f * (bh + gap), bw, bh));
  }
  panelLog_ = QRect(m, panelMenu_.bottom() + 1 + Px(12, s), anchoMenu, bottom - panelMenu_.bottom() - Px(12, s));
  log_->setGeometry(panelLog_.adjusted(Px(10, s), Px(36, s), -Px(4, s), -Px(8, s)));

  // The board in the middle, the feed on the right, the strip under both.
  const int izq = panelMenu_.right() + 1 + m;
  const int anchoFeed = Px(276, s);
  const int altoTira = Px(104, s);
  panelTira_ = QRect(izq, bottom - altoTira, W - m - izq, altoTira);
  panelTurnos_ = QRect(W - m - anchoFeed, top, anchoFeed, panelTira_.top() - m - top);
  panelTablero_ = QRect(izq, top, panelTurnos_.left() - m - izq, panelTurnos_.height());
  tablero_->setGeometry(panelTablero_.adjusted(Px(10, s), Px(40, s), -Px(6, s), -Px(10, s)));
  turnos_->setGeometry(panelTurnos_.adjusted(Px(4, s), Px(40, s), -Px(4, s), -Px(6, s)));
  tira_->setGeometry(panelTira_.adjusted(Px(96, s), Px(8, s), -Px(8, s), -Px(6, s)));
  const int bp = Px(34, s);
  paginaSiguiente_->FijarLetra(18 * s);
  paginaAnterior_->FijarLetra(18 * s);
  paginaSiguiente_->Colocar(QRect(panelTablero_.right() - Px(10, s) - bp, panelTablero_.top() + Px(6, s), bp, Px(28, s)));
  paginaAnterior_->Colocar(
      QRect(panelTablero_.right() - Px(10, s) - 2 * bp - Px(64, s), panelTablero_.top() + Px(6, s), bp, Px(28, s)));

  // The login panel on the right of the intro's brand.
  const int ancho = Px(440, s), alto = std::min(H - 2 * m, Px(600, s));
  rectIngreso_ = QRect(std::max(W / 2, W - ancho - Px(80, s)), (H - alto) / 2, ancho, alto);
  ingreso_->setGeometry(rectIngreso_);
  const int pad = Px(26, s);
  clave_->setFont(Fuente(26 * s, true));
  clave_->setGeometry(pad, Px(90, s), ancho - 2 * pad, Px(58, s));
  const int teclasTop = Px(184, s);
  const int botonesAlto = Px(60, s);
  const int teclasAlto = alto - teclasTop - pad - botonesAlto - Px(14, s);
  {
    const int cols = 3, filas = 4, g = Px(10, s);
    const int kw = (ancho - 2 * pad - (cols - 1) * g) / cols;
    const int kh = (teclasAlto - (filas - 1) * g) / filas;
    for (int i = 0; i < 12; ++i) {
      teclasNum_[i]->FijarLetra((i == 9 ? 17 : 24) * s);
      teclasNum_[i]->Colocar(QRect(pad + (i % cols) * (kw + g), teclasTop + (i / cols) * (kh + g), kw, kh));
    }
  }
  {
    const int cols = 10, filas = 4, g = Px(5, s);
    const int kw = (ancho - 2 * pad - (cols - 1) * g) / cols;
    const int kh = (teclasAlto - (filas - 1) * g) / filas;
    for (int i = 0; i < 40; ++i) {
      teclasLetras_[i]->FijarLetra((i == 30 ? 12 : 17) * s);
      teclasLetras_[i]->Colocar(QRect(pad + (i % cols) * (kw + g), teclasTop + (i / cols) * (kh + g), kw, kh));
    }
  }
  volver_->FijarLetra(14 * s);
  volver_->Colocar(QRect(ancho - pad - Px(96, s), Px(24, s), Px(96, s), Px(40, s)));
  const int yb = alto - pad - botonesAlto;
  const int anchoSalir = (ancho - 2 * pad) * 34 / 100;
  salir_->FijarLetra(16 * s);
  entrar_->FijarLetra(19 * s);
  salir_->Colocar(QRect(pad, yb, anchoSalir, botonesAlto));
  entrar_->Colocar(QRect(pad + anchoSalir + Px(12, s), yb, ancho - 2 * pad - anchoSalir - Px(12, s), botonesAlto));

  actualizacion_->setGeometry(rect());
  actualizacion_->Disponer();
  marcos_->setGeometry(rect());
  marcos_->raise();
  OrdenarLlamadas();
  update();
  emit Dispuesto();
}

QRect PeliMenu::RectBusqueda() const {
  const double s = Escala();
  return pildora_.adjusted(Px(40, s), Px(7, s), -Px(12, s), -Px(7, s));
}

QRect PeliMenu::RectDe(const QString& nombre) const {
  auto visible = [](const QWidget* w, const QRect& r) { return w->isVisible() ? r : QRect(); };
  const QString tipo = nombre.section(QChar(':'), 0, 0);
  const QString valor = nombre.section(QChar(':'), 1);
  if (tipo == QLatin1String("menu")) {
    const int i = valor.toInt();
    return i >= 0 && i < kEntradas ? visible(botones_[i], botones_[i]->Cuerpo()) : QRect();
  }
  if (tipo == QLatin1String("pestana")) {
    const int i = valor.toInt();
    return i >= 0 && i < 3 ? visible(pestanas_[i], pestanas_[i]->Cuerpo()) : QRect();
  }
  if (tipo == QLatin1String("busq")) return escena_ == Escena::Menu ? pildora_ : QRect();
  if (tipo == QLatin1String("usuario")) return escena_ == Escena::Menu ? tarjetaUsuario_ : QRect();
  if (tipo == QLatin1String("pagina"))
    return valor == QLatin1String("+") ? visible(paginaSiguiente_, paginaSiguiente_->Cuerpo())
                                       : visible(paginaAnterior_, paginaAnterior_->Cuerpo());
  if (tipo == QLatin1String("ticket")) {
    const QRect r = tablero_->RectTicket(valor);
    return tablero_->isVisible() && !r.isEmpty() ? r.translated(tablero_->pos()).intersected(tablero_->geometry())
                                                 : QRect();
  }
  if (tipo == QLatin1String("turno")) {
    const QRect r = turnos_->RectTurno(valor);
    return turnos_->isVisible() && !r.isEmpty() ? r.translated(turnos_->pos()).intersected(turnos_->geometry())
                                                : QRect();
  }
  if (tipo == QLatin1String("emp")) {
    const QRect r = tira_->RectEmpleado(valor);
    return tira_->isVisible() && !r.isEmpty() ? r.translated(tira_->pos()).intersected(tira_->geometry()) : QRect();
  }
  if (tipo == QLatin1String("tecla")) {
    for (const auto* lista : {&teclasNum_, &teclasLetras_})
      for (BotonMenu* b : *lista)
        if (b->isVisible() && b->property("tecla").toString() == valor)
          return b->Cuerpo().translated(ingreso_->pos());
    return {};
  }
  if (tipo == QLatin1String("entrar")) return visible(ingreso_, entrar_->Cuerpo().translated(ingreso_->pos()));
  if (tipo == QLatin1String("salir")) return visible(ingreso_, salir_->Cuerpo().translated(ingreso_->pos()));
  if (tipo == QLatin1String("volver")) return visible(volver_, volver_->Cuerpo().translated(ingreso_->pos()));
  if (tipo == QLatin1String("llamada") || tipo == QLatin1String("llamada_cerrar")) {
    for (const auto& l : llamadas_)
      if (l && l->isVisible() && l->Telefono() == valor)
        return tipo == QLatin1String("llamada") ? l->RectAgendar() : l->RectCerrar();
    return {};
  }
  if (tipo == QLatin1String("upd"))
    return valor == QLatin1String("si") ? actualizacion_->RectSi() : actualizacion_->RectNo();
  return {};
}

void PeliMenu::mousePressEvent(QMouseEvent* e) {
  // A touch during the intro goes straight to the password box.
  if (escena_ == Escena::Intro) {
    TerminarIntro();
    return;
  }
  if (escena_ != Escena::Menu || e->button() != Qt::LeftButton) return;
  const QPoint q = e->position().toPoint();
  if (pildora_.contains(q)) {
    Enviar(QStringLiteral("busq"));
  } else if (tarjetaUsuario_.contains(q)) {
    // Another employee takes the desk: the login panel again, over the menu.
    CambiarEscena(Escena::Ingreso);
  }
}

void PeliMenu::keyPressEvent(QKeyEvent* e) {
  // A key that reaches the movie itself while the login panel shows (the
  // focus was elsewhere) is typed into the password box.
  // (One the box had and passed on, as Enter, goes no further.)
  if ((escena_ == Escena::Intro || escena_ == Escena::Ingreso) && clave_->isVisible() && !clave_->hasFocus()) {
    TerminarIntro();
    clave_->setFocus(Qt::OtherFocusReason);
    QCoreApplication::sendEvent(clave_, e);
    return;
  }
  Pelicula::keyPressEvent(e);
}

// ---------------------------------------------------------------- drawing

void PeliMenu::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  const double s = Escala();
  QLinearGradient fondo(0, 0, 0, height());
  fondo.setColorAt(0, color::kFondoArriba);
  fondo.setColorAt(1, color::kFondoAbajo);
  p.fillRect(rect(), fondo);
  if (escena_ == Escena::Inicio) return;

  if (escena_ == Escena::Intro || escena_ == Escena::Ingreso) {
    // A warm glow behind the brand.
    QRadialGradient luz(QPointF(Px(300, s), Px(330, s)), Px(420, s));
    luz.setColorAt(0, QColor(255, 128, 0, int(38 * progresoIntro_)));
    luz.setColorAt(1, QColor(255, 128, 0, 0));
    p.fillRect(rect(), luz);
    p.setOpacity(progresoIntro_);
    const double sube = (1 - progresoIntro_) * Px(24, s);
    p.setFont(Fuente(66 * s, true));
    p.setPen(color::kTexto);
    const QRectF marca(Px(182, s), Px(250, s) + sube, Px(520, s), Px(84, s));
    p.drawText(marca, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tremalo"));
    const double anchoMarca = QFontMetricsF(Fuente(66 * s, true)).horizontalAdvance(QStringLiteral("Tremalo"));
    p.setPen(Qt::NoPen);
    p.setBrush(color::kAcento);
    p.drawEllipse(QPointF(marca.left() + anchoMarca + Px(10, s), marca.bottom() - Px(22, s)), Px(7, s), Px(7, s));
    p.setFont(Fuente(17 * s));
    p.setPen(color::kTextoSuave);
    p.drawText(QRectF(Px(184, s), Px(338, s) + sube, Px(420, s), Px(28, s)), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Turnos · Ventas · Caja"));
    p.setFont(Fuente(12 * s));
    p.drawText(QRectF(Px(184, s), height() - Px(44, s), Px(400, s), Px(20, s)), Qt::AlignLeft | Qt::AlignVCenter,
               version_.isEmpty() ? QString() : QStringLiteral("Versión ") + version_);
    p.setOpacity(1);
    return;
  }

  // The header: brand, version, search tabs and box, the user.
  p.setFont(Fuente(24 * s, true));
  p.setPen(color::kTexto);
  const QRectF marca(Px(18, s), Px(14, s), Px(160, s), Px(36, s));
  p.drawText(marca, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tremalo"));
  const double anchoMarca = QFontMetricsF(Fuente(24 * s, true)).horizontalAdvance(QStringLiteral("Tremalo"));
  p.setPen(Qt::NoPen);
  p.setBrush(color::kAcento);
  p.drawEllipse(QPointF(marca.left() + anchoMarca + Px(5, s), marca.bottom() - Px(9, s)), Px(3.5, s), Px(3.5, s));
  p.setFont(Fuente(12 * s));
  p.setPen(color::kTextoSuave);
  p.drawText(QRectF(marca.left() + anchoMarca + Px(14, s), marca.top() + Px(4, s), Px(90, s), Px(30, s)),
             Qt::AlignLeft | Qt::AlignVCenter, version_);
  p.setPen(QPen(QColor(255, 255, 255, 18), 1));
  p.drawLine(QPointF(0, cabecera_.bottom() + 0.5), QPointF(width(), cabecera_.bottom() + 0.5));

  // The search box's frame: the window's box lies inside it.
  const QPainterPath pildora = Redondeado(QRectF(pildora_).adjusted(0.5, 0.5, -0.5, -0.5), pildora_.height() / 2.0);
  if (resaltarBusqueda_ > 0.01) {
    p.setOpacity(resaltarBusqueda_);
    peli::PintarResplandor(p, pildora, QColor(255, 128, 0, 200), Px(10, s), 1.4);
    p.setOpacity(1);
  }
  p.fillPath(pildora, QColor(0, 0, 0));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(resaltarBusqueda_ > 0.01 ? color::kAcento : QColor(255, 255, 255, 50), 1.2));
  p.drawPath(pildora);
  {
    const QPointF c(pildora_.left() + Px(20, s), pildora_.center().y() - Px(1.5, s));
    p.setPen(QPen(color::kTextoSuave, Px(2, s), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, Px(6.5, s), Px(6.5, s));
    p.drawLine(c + QPointF(Px(4.8, s), Px(4.8, s)), c + QPointF(Px(9.5, s), Px(9.5, s)));
    p.setFont(Fuente(15 * s));
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawText(RectBusqueda(), Qt::AlignLeft | Qt::AlignVCenter,
               datos_.buscar.isEmpty() ? QStringLiteral("Buscar...") : datos_.buscar);
  }

  // The user at the desk; touching the card lets another one log in.
  if (!nombreUsuario_.isEmpty()) {
    const int d = Px(44, s);
    const QRectF foto(tarjetaUsuario_.right() - d, tarjetaUsuario_.top() + (tarjetaUsuario_.height() - d) / 2.0, d, d);
    p.drawPixmap(foto.topLeft(), menu::FotoRedonda(RutaFoto(fotoUsuario_), d));
    p.setPen(QPen(color::kAcento, Px(2, s)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(foto.adjusted(-1, -1, 1, 1));
    const QFont fn = Fuente(15 * s, true);
    const double w = tarjetaUsuario_.width() - d - Px(12, s);
    p.setFont(fn);
    p.setPen(color::kTexto);
    p.drawText(QRectF(tarjetaUsuario_.left(), tarjetaUsuario_.top() + Px(3, s), w, Px(22, s)),
               Qt::AlignRight | Qt::AlignVCenter, Elidir(nombreUsuario_, fn, w));
    p.setFont(Fuente(12 * s));
    p.setPen(color::kTextoSuave);
    p.drawText(QRectF(tarjetaUsuario_.left(), tarjetaUsuario_.top() + Px(25, s), w, Px(18, s)),
               Qt::AlignRight | Qt::AlignVCenter, nivelUsuario_);
  }

  // The panels.
  PintarPanel(p, panelLog_, s, QStringLiteral("Actividad"));
  PintarPanel(p, panelTablero_, s, QStringLiteral("Tickets abiertos"),
              QString::number(static_cast<int>(vb::Val(vars_.value(QStringLiteral("canttkT"))))));
  if (Paginas() > 1) {
    p.setFont(Fuente(13 * s, true));
    p.setPen(color::kTextoSuave);
    const QRect sig = paginaSiguiente_->Cuerpo();
    p.drawText(QRectF(sig.left() - Px(64, s), sig.top(), Px(64, s), sig.height()), Qt::AlignCenter,
               QStringLiteral("%1 / %2").arg(pagina_ + 1).arg(Paginas()));
  }
  PintarPanel(p, panelTurnos_, s, QStringLiteral("Próximos turnos"), QString::number(tIds_.size()));
  PintarPanel(p, panelTira_, s, QString());
  p.setFont(Fuente(14 * s, true));
  p.setPen(color::kTexto);
  p.drawText(QRectF(panelTira_.left() + Px(14, s), panelTira_.top() + Px(10, s), Px(80, s), Px(22, s)),
             Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Equipo"));
  if (!empleados_.empty()) {
    const QFont fc = Fuente(12 * s, true);
    const QString cuenta = QString::number(empleados_.size());
    const QRectF b(panelTira_.left() + Px(14, s), panelTira_.top() + Px(38, s),
                   std::max<double>(Px(24, s), QFontMetricsF(fc).horizontalAdvance(cuenta) + Px(14, s)), Px(20, s));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3a, 0x3a, 0x42));
    p.drawRoundedRect(b, b.height() / 2, b.height() / 2);
    p.setFont(fc);
    p.setPen(color::kTexto);
    p.drawText(b, Qt::AlignCenter, cuenta);
  }
}

}  // namespace peli
