#include "appointments/hojagrilla.h"

#include <QPainter>
#include <QPointer>

#include "platform/pantalla.h"
#include "platform/vb.h"

namespace {

double P(double twips) { return twips / vb::kTwipsPorPixel; }

void Lineas(QPainter& p, const std::vector<FuncTurnera::LineaHoja>& lineas) {
  for (const FuncTurnera::LineaHoja& l : lineas) {
    p.setPen(QPen(vb::ColorVB(l.color), 1));
    p.drawLine(QPointF(P(l.x1), P(l.y1) + 0.5), QPointF(P(l.x2), P(l.y2) + 0.5));
  }
}

// One part of the sheet, painted from the layout its sheet holds.
class Parte : public QWidget {
 public:
  enum Tipo { Hoja, Horas, Encabezado };
  Parte(HojaGrilla* hoja, Tipo tipo) : QWidget(hoja), hoja_(hoja), tipo_(tipo) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const FuncTurnera::GeometriaGrilla& g = hoja_->Geometria();
    switch (tipo_) {
      case Hoja:
        p.fillRect(rect(), Qt::white);
        Lineas(p, g.lineas);
        break;
      case Horas: {
        p.fillRect(rect(), Qt::black);
        Lineas(p, g.lineasHoras);
        QFont f(font());
        f.setPixelSize(11);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        for (const FuncTurnera::EtiquetaHora& h : g.horas)
          p.drawText(QRectF(0, P(h.top) + 1, width(), P(210)), Qt::AlignHCenter | Qt::AlignTop, h.texto);
        break;
      }
      case Encabezado: {
        p.fillRect(rect(), Qt::black);
        QFont f(font());
        f.setPixelSize(16);
        f.setBold(true);
        p.setFont(f);
        for (const FuncTurnera::ColumnaHoja& c : g.columnasHoja) {
          const QRectF r(P(c.left), 0, P(c.ancho), height());
          p.fillRect(r, Qt::white);
          p.setPen(Qt::black);
          p.drawText(r, Qt::AlignCenter, c.titulo);
        }
        Lineas(p, g.separadores);
        break;
      }
    }
  }

 private:
  HojaGrilla* hoja_;
  Tipo tipo_;
};

}  // namespace

HojaGrilla::HojaGrilla(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("HojaGrilla"));
  Frame1 = new Parte(this, Parte::Hoja);
  Frame2 = new Parte(this, Parte::Horas);
  Frame4 = new Parte(this, Parte::Encabezado);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame2->setObjectName(QStringLiteral("Frame2"));
  Frame4->setObjectName(QStringLiteral("Frame4"));
}

void HojaGrilla::Aplicar(const FuncTurnera::GeometriaGrilla& g) {
  g_ = g;
  const FuncTurnera::MarcoGrilla m;
  Frame4->setGeometry(vb::TwipsAPixeles(m.izquierdaHoja), vb::TwipsAPixeles(1440), vb::TwipsAPixeles(g.anchoHoja),
                      vb::TwipsAPixeles(m.altoEncabezado));
  Frame2->setGeometry(vb::TwipsAPixeles(m.izquierdaBordes), vb::TwipsAPixeles(1995), vb::TwipsAPixeles(m.anchoHoras),
                      vb::TwipsAPixeles(g.altoHoja));
  Frame1->setGeometry(vb::TwipsAPixeles(m.izquierdaHoja), vb::TwipsAPixeles(1995), vb::TwipsAPixeles(g.anchoHoja),
                      vb::TwipsAPixeles(g.altoHoja));
  resize(std::max(Frame1->geometry().right(), Frame4->geometry().right()) + 1,
         std::max(Frame1->geometry().bottom(), Frame2->geometry().bottom()) + 1);
  update();
  for (QWidget* w : {Frame1, Frame2, Frame4}) w->update();
}

namespace FuncTurnera {

HojaGrilla& Hoja() {
  static QPointer<HojaGrilla> hoja;
  if (!hoja) {
    hoja = new HojaGrilla(&plataforma::Pantalla::Instancia());
    hoja->hide();
  }
  return *hoja;
}

}  // namespace FuncTurnera
