// The month calendar: one month on a page, weeks from Monday, drawn dark in
// one piece. A day is chosen by touch (a day of the months around it too,
// which then shows its month) or with the arrow keys; the arrows of its bar
// turn the page; touching the title shows the months of the year, whose
// arrows turn the year. Turning a page keeps the chosen day.
//
// Drawn by itself rather than made of an item view, buttons, a menu and a
// spin box: the windows that hold one are made anew at each opening, and
// those parts cost about a third of such a window's opening.
#pragma once

#include <QDate>
#include <QRect>
#include <QWidget>

namespace plataforma {

class Calendario : public QWidget {
  Q_OBJECT

 public:
  explicit Calendario(QWidget* padre = nullptr);

  QDate selectedDate() const { return elegida_; }
  // Chooses `d` and shows its month; selectionChanged when the day changes.
  void setSelectedDate(const QDate& d);
  // The day drawn underlined as today.
  void FijarHoy(const QDate& hoy);

  // What the page shows: the first of its month; true while the months of
  // the year are on show.
  QDate MesMostrado() const { return mes_; }
  bool EnMeses() const { return enMeses_; }

  // Where each part is drawn, in the calendar's own coordinates (an empty
  // rectangle for a day that is not on the page, or a month while the days
  // show).
  QRect ZonaFlecha(int sentido) const;  // -1 the previous page, +1 the next
  QRect ZonaTitulo() const;
  QRect ZonaDia(const QDate& d) const;
  QRect ZonaMes(int mes) const;

  QSize sizeHint() const override;

 signals:
  void selectionChanged();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  // A touched part: what it is and which one (the day's date, the month).
  struct Zona {
    enum Tipo { kNada, kFlecha, kTitulo, kDia, kMes } tipo = kNada;
    int valor = 0;
    QDate dia;
    bool operator==(const Zona& o) const { return tipo == o.tipo && valor == o.valor && dia == o.dia; }
  };

  int AltoBarra() const;
  QRectF Celda(int fila, int col, int filas, int cols, int arriba) const;
  QDate PrimeroDeLaPagina() const;
  Zona ZonaEn(const QPoint& p) const;
  void Elegir(const QDate& d);
  void Pasar(int sentido);

  QDate elegida_;
  QDate mes_;
  QDate hoy_;
  bool enMeses_ = false;
  Zona apretada_;
};

}  // namespace plataforma
