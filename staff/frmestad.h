// The invoicing listing: the tickets of a period, one row per ticket with
// its number, date, client, amount and status, and under them the period's
// sub-total, tax, total and count. A double click on a ticket shows its
// lines over the list; the discount of a line can be corrected in place and
// saved into that line. The list is exported as the billing report. The main
// menu opens it behind a supervisor code of level 2.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <vector>

#include "core/botonera.h"
#include "platform/forma.h"
#include "platform/grilla.h"

class frmEstad : public plataforma::Forma {
  Q_OBJECT

 public:
  // What each toolbar button sends (the movie's command strings).
  struct Orden {
    static constexpr char kCerrar[] = "0";
    static constexpr char kCalcular[] = "1";
    static constexpr char kGuardar[] = "2";
    static constexpr char kExportar[] = "3";
    static constexpr char kVolver[] = "4";
    static constexpr char kFechaDesde[] = "C0";
    static constexpr char kFechaHasta[] = "C1";
  };

  // A discount that is not a percent from 0 to 100 (frame 101).
  static constexpr int kFrameDescuento = 101;

  frmEstad();
  void Cargar() override;

  // The lines' corrected discounts into their own lines, then frame 12; a
  // discount that is not a percent shows frame 101 and writes nothing.
  // True when saved.
  bool Guardar();

  // The text of column 0 of the list row last double-clicked.
  QString IDTRs;
  // The detail cell last double-clicked.
  int FilaEdit = 0, ColEdit = 0;
  // 1 once a line was edited, until saved or asked about.
  int HayCambios = 0;

  QFrame* Picture1 = nullptr;
  plataforma::Grilla* MSFlexGrid1 = nullptr;  // the tickets
  plataforma::Grilla* MSFlexGrid2 = nullptr;  // the lines of one ticket
  QLineEdit* Text1 = nullptr;                 // the cell editor
  plataforma::Arreglo<QLineEdit>& Text2 = Controles<QLineEdit>(QStringLiteral("Text2"));
  plataforma::Arreglo<QLabel>& Label1 = Controles<QLabel>(QStringLiteral("Label1"));

  // The toolbar's work for one command.
  void Responder(const QString& comando);
  // A double click on the list (open the ticket of the current row) and on
  // the lines (edit the current cell).
  void AbrirTicket();
  void EditarCelda();
  // The editor's keys: Enter commits and moves on, Escape commits only. A
  // discount that is not a percentage from 0 to 100 is refused with the
  // message that names it, the editor kept open on it.
  void TeclaEditor(int tecla);
  // A key in a date box that types no date, or its small button: the date
  // picker (once, however many keys ask for it).
  void ElegirFecha(int i);
  // The date typed in box i, checked: a text that is no date is said, named
  // by the box's label, and the box gets the focus back. True for a date.
  bool LeerFechaCaja(int i);

 private:
  Botonera::Diseno Diseno() const;
  void Mascara(const QString& m);
  void Preguntar(const QString& mascara);
  void Consultar();
  void CargarFacturacion();
  void LimpiarGrilla();
  void CalcTotalTicket(bool trasCarga);
  bool TerminarEdicion();
  void AvanzarCelda();
  void Exportar();

  // The ticket whose lines the detail grid holds, each row's stored item and
  // its discount as loaded (or last saved).
  qint64 nroDetalle_ = 0;
  std::vector<int> items_;
  std::vector<QString> cargados_;
  std::vector<bool> pagosCuenta_;
  bool editando_ = false;
  bool avisando_ = false;
};
