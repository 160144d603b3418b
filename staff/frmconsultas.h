// The lookup grid: a read-only grid of seven columns under a search box. It
// lists the catalogue of products or services as the desk types, the sales
// of an item, the products below their minimum stock, or what a caller hands
// it (the cash register's sales of the day); a click on a header lists the
// same again sorted by that column, a click on a row takes its second column
// into the search box; the print button prints the grid. The record form
// opens it; it writes nothing.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <vector>

#include "core/botonera.h"
#include "platform/forma.h"
#include "platform/grilla.h"
#include "staff/catalogo.h"

class QPainter;

class frmConsultas : public plataforma::Forma {
  Q_OBJECT

 public:
  // What each toolbar button sends (the movie's command strings).
  struct Orden {
    static constexpr char kProductos[] = "0";
    static constexpr char kServicios[] = "1";
    static constexpr char kStockBajo[] = "2";
    static constexpr char kVentasItem[] = "3";
    static constexpr char kCerrar[] = "4";
    static constexpr char kImprimir[] = "5";
  };

  frmConsultas();
  void Cargar() override;

  // Opens the window (the record form's buttons).
  static void Abrir();
  // The cash register's sales of the day: opens the window and writes the
  // headers, their widths in twips and the rows into its grid, current row
  // 0, selected column 0 and a black selection; a listing without rows
  // keeps the rows the grid had. The window's own state stays as it loaded.
  static void MostrarListado(const QStringList& titulos, const std::vector<int>& anchos,
                             const std::vector<QStringList>& filas);

  // What the grid lists: 0 catalogue, 1 sales of an item, 2 low stock.
  int ModoGrilla = 0;
  // The kind typing searches: 0 products, 1 services.
  int CatalogoServicios = 0;
  QString UltimoTexto;
  QString UltimoTipo;
  // 1 while the window writes the search box itself.
  int LlenandoBusqueda = 0;

  plataforma::Arreglo<QLineEdit>& Text1 = Controles<QLineEdit>(QStringLiteral("Text1"));
  plataforma::Arreglo<QLabel>& Label1 = Controles<QLabel>(QStringLiteral("Label1"));
  plataforma::Arreglo<QFrame>& Line1 = Controles<QFrame>(QStringLiteral("Line1"));
  plataforma::Grilla* MSFlexGrid1 = nullptr;

  void BuscarCatalogo(const QString& texto, const QString& tipo, int columna);
  void BuscarVentas(const QString& texto, int columna);
  void ListarStockBajo(int columna);

  // The toolbar's work for one command.
  void Responder(const QString& comando);
  // A click on the grid: on the header row (fila 0) it sorts by the column,
  // on any other row it takes the row's second column into the search box.
  void ClicGrilla(int fila, int columna);
  // The next page of the sales of an item below the rows shown (the grid
  // scrolled towards its end reads it); false when none follows.
  bool MasVentas();

  // The grid's picture, every row and column, at the painter's top-left
  // corner, `escala` device units to the twip.
  static void PintarGrilla(QPainter& p, const plataforma::Grilla& g, double escala);

 private:
  Botonera::Diseno Diseno() const;
  void Mascara(const QString& m);
  void Poner(const Catalogo::Listado& l);
  void AlCambiar();
  void Imprimir();

  // The sales listed: their text and column, the lines shown, whether more
  // follow; and whether the grid is being filled (its scrolling then reads
  // nothing).
  QString ventasTexto_;
  int ventasColumna_ = 0;
  int ventasMostradas_ = 0;
  bool ventasHayMas_ = false;
  bool poniendo_ = false;
};
