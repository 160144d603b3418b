// The commission settlement: what the salon owes its staff for a period. The
// user picks a first and a last date and one employee, or every employee
// ("Todos"). One employee's settlement lists the items sold with their base,
// the employee's percentage and the commission, lets the percentages be
// corrected in the grid (saved into the commission matrix) and lists the
// employee's attendance; every employee's lists one row per employee with
// base and commission, and its percentages are not edited there (each
// employee has their own). Either is exported as an HTML statement.
//
// Each time the window opens it brings the commission matrix in step with
// the catalogue and the staff. Unsaved corrections stop the settle, the exit
// and the pickers behind the question of frame 15; a percentage that is not
// one from 0 to 100 is refused as it is typed (frame 113, naming it) and
// again at the save (frame 95) with nothing written.
#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <vector>

#include "core/botonera.h"
#include "platform/forma.h"
#include "platform/grilla.h"
#include "staff/liquidacion.h"

class frmSueldos : public plataforma::Forma {
  Q_OBJECT

 public:
  // What each toolbar button sends (the movie's command strings).
  struct Orden {
    static constexpr char kCerrar[] = "0";
    static constexpr char kCalcular[] = "1";
    static constexpr char kGuardar[] = "2";
    static constexpr char kExportar[] = "3";
    static constexpr char kAsistencia[] = "4";
    static constexpr char kVolver[] = "5";
    static constexpr char kFechaDesde[] = "C0";
    static constexpr char kFechaHasta[] = "C1";
    static constexpr char kElegirProfesional[] = "C2";
  };

  frmSueldos();
  void Cargar() override;

  // The window loaded and ready for the supervisor code to show it (the main
  // menu's entry Extras).
  static frmSueldos* Preparar();

  QFrame* Picture1 = nullptr;
  plataforma::Grilla* MSFlexGrid1 = nullptr;  // the settlement
  plataforma::Grilla* MSFlexGrid2 = nullptr;  // the attendance, lying on it (null until first shown)
  QLineEdit* Text1 = nullptr;                 // the percentage editor
  // Text2(0) first date, Text2(1) last date, Text2(2) employee's nick.
  plataforma::Arreglo<QLineEdit>& Text2 = Controles<QLineEdit>(QStringLiteral("Text2"));
  plataforma::Arreglo<QLabel>& Label1 = Controles<QLabel>(QStringLiteral("Label1"));
  plataforma::Arreglo<QCheckBox>& Check1 = Controles<QCheckBox>(QStringLiteral("Check1"));

  // 1 while a confirmed percentage edit is not saved.
  int HayCambios = 0;
  int FilaEdit = 0, ColEdit = 0;

  // Writes the corrected percentages of the employee's settlement into the
  // matrix (frame 12); frame 31 without an employee or in the settlement of
  // every employee; frame 95 for a percentage that is not a number, which
  // keeps the edits unsaved. True when written.
  bool Guardar();
  // The attendance grid, made the first time it is needed: most openings
  // never show it, and a grid is a good part of the window's opening.
  plataforma::Grilla& GrillaAsistencia();

  // The grid's double click: opens the editor on a percentage cell of an
  // employee's settlement.
  void MSFlexGrid1_DblClick();
  // The editor's Enter and Escape; the editor's text confirmed into its cell.
  // A percentage that is not one from 0 to 100 (comma or point as the
  // decimal mark) is refused with the message that names it, the editor
  // kept open on it; false then.
  bool ConfirmarCelda();
  void AvanzarCelda();
  void CancelarCelda();
  // The check box "Todos" (Check1(0)) clicked.
  void Check1_Click();

  void Accion(const QString& comando);
  Botonera::Diseno Diseno() const;

  // Which settlement the grid holds.
  enum class Vista { Ninguna, Empleado, Todos };
  Vista VistaActual() const { return vista_; }

  static constexpr int kFrameNoEsNumero = 95;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  plataforma::Grilla* NuevaGrilla(const char* nombre, const std::vector<double>& anchos);
  void Iniciar();
  void Liquidar();
  void LimpiarGrillas();
  void MostrarEmpleado(const Liquidacion::Individual& r);
  void MostrarTodos(const Liquidacion::Todos& t);
  void MostrarAsistencia(const QString& idEmp, const QDate& desde, const QDate& hasta);
  void CalcMontos();
  bool CalcTotales(bool primeros);
  void PreguntarGuardar();
  void Selector(int caja);
  void Exportar();
  void Mascara(const QString& enables);
  void EditarCelda();
  static void RegistrarMensajes();

  Vista vista_ = Vista::Ninguna;
  // The items of the employee's rows (row r is filas_[r - 1]) and the
  // confirmed edits among them.
  std::vector<Liquidacion::FilaItem> filas_;
  std::vector<bool> editadas_;
  bool iniciada_ = false;
  bool editando_ = false;
  bool avisando_ = false;
};
