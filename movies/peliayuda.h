// The help viewer (650 x 220). On start it reads the help pages of help.xml
// (Windows-1252): the children of the root element are the pages, counted from
// 0, each with an attribute "fecha" and two child elements, the title and the
// body. SetVariable "form" with a window's number and TPlay "_root.fifu" show
// the page of that number + 30. A missing file or page shows nothing.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

#include "platform/pelicula.h"

class PeliAyuda : public plataforma::Pelicula {
  Q_OBJECT
 public:
  struct Pagina {
    QString fecha;
    QString titulo;
    QString cuerpo;
  };

  // Reads RutaPorDefecto().
  explicit PeliAyuda(QWidget* padre = nullptr);

  // help.xml beside the program.
  static QString RutaPorDefecto();
  // Reads the pages of another file (native path) in place of the ones read;
  // the page shown is cleared. False when the file cannot be read.
  bool CargarArchivo(const QString& rutaNativa);
  // The pages of a help document already decoded; a document that breaks off
  // keeps the pages read before the fault.
  static std::vector<Pagina> LeerPaginas(const QString& xml);

  const std::vector<Pagina>& Paginas() const { return paginas_; }

  // What is shown: the page index (-1 when nothing) and its texts.
  int PaginaMostrada() const { return pagina_; }
  QString Titulo() const;
  QString Cuerpo() const;
  QString Numero() const;
  // Whether a body text fits its box whole at the viewer's type.
  static bool CuerpoCabe(const QString& cuerpo);
  static bool TituloCabe(const QString& titulo);

 protected:
  void Reproducir(const QString& destino) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  void PrepararTextos();
  std::vector<Pagina> paginas_;
  int pagina_ = -1;
  QImage textos_;  // the three texts with their shadow, made when the page changes
};
