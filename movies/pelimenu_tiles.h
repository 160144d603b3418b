// The tiles of the main-menu movie: the menu's buttons, and the cards that come
// over the menu (a caller, the update prompt, the frames of windows opened above).
#pragma once

#include <QMouseEvent>
#include <QPointer>

#include "movies/efectos.h"
#include "movies/pelimenu.h"
#include "movies/pelimenu_partes.h"

namespace menu {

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
