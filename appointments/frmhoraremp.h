// The employees' working-hours editor, opened for one employee from the
// employee page of the record form. It holds two lists, time ranges and
// dates; its save gives every listed date the listed ranges, replacing what
// those dates held, and its delete-all removes every stored day of the
// employee. Dates are added one at a time through the date picker or by the
// recurrence creator, the window's second frame. A schedule opened from the
// stored rows is locked: adding to it first asks (frame 16) and, when
// accepted, deletes the stored schedule.
//
// What the lists read and write is the data half's (horarios_editor.h,
// recurrencia.h); this window shows it.
#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QString>

#include "appointments/horarios_editor.h"
#include "appointments/recurrencia.h"
#include "core/botonera.h"
#include "platform/forma.h"

class PeliBotonCombo;

class frmHorarEmp : public plataforma::Forma {
  Q_OBJECT

 public:
  // What each toolbar button sends (the movie's command strings).
  struct Orden {
    static constexpr char kAgregarHora[] = "0";
    static constexpr char kVaciarHoras[] = "1";
    static constexpr char kRecurrencia[] = "2";
    static constexpr char kGuardar[] = "3";
    static constexpr char kBorrarTodo[] = "4";
    static constexpr char kAgregarDia[] = "5";
    static constexpr char kEliminar[] = "6";
    static constexpr char kVaciarDias[] = "7";
    static constexpr char kSalir[] = "8";
    static constexpr char kCancelar[] = "9";
    static constexpr char kAceptar[] = "10";
  };

  frmHorarEmp();
  void Cargar() override;

  // The record form's working-hours button: the editor loaded on its hours
  // frame, the employee's stored hours listed, the window shown on the stack.
  static void Abrir(const QString& idEmp);

  // Lists the employee's stored dates and the ranges of the latest of them,
  // after what the lists hold, and locks the schedule when it found any.
  void CargarHorarEmp(const QString& idEmp);
  // Deletes every stored working-hours row of the employee being edited,
  // empties the three lists and clears the lock.
  void BorrarHE();
  // Clears the lock when the three lists are all empty.
  void ActLHEmp();
  // Empties the three lists (stored dates not yet read included).
  void VaciarListas();

  // ---- controls
  QFrame* Frame1 = nullptr;                                                           // hours and dates
  QFrame* Frame2 = nullptr;                                                           // recurrence creator
  plataforma::Arreglo<QFrame>& Frame3 = Controles<QFrame>(QStringLiteral("Frame3"));  // its three rule panels
  plataforma::Arreglo<QLineEdit>& Text1 = Controles<QLineEdit>(QStringLiteral("Text1"));
  plataforma::Arreglo<QLineEdit>& Text2 = Controles<QLineEdit>(QStringLiteral("Text2"));
  plataforma::Arreglo<QListWidget>& List2 = Controles<QListWidget>(QStringLiteral("List2"));
  QListWidget* List1 = nullptr;
  plataforma::Arreglo<QLabel>& Label1 = Controles<QLabel>(QStringLiteral("Label1"));
  plataforma::Arreglo<QRadioButton>& Option1 = Controles<QRadioButton>(QStringLiteral("Option1"));
  plataforma::Arreglo<QRadioButton>& Option2 = Controles<QRadioButton>(QStringLiteral("Option2"));
  plataforma::Arreglo<QCheckBox>& Check1 = Controles<QCheckBox>(QStringLiteral("Check1"));
  plataforma::Arreglo<PeliBotonCombo>& ShockwaveFlash1 = Controles<PeliBotonCombo>(QStringLiteral("ShockwaveFlash1"));

  // The lists as texts (the stored dates not yet read into the date list
  // read first), and the recurrence creator's boxes as read.
  Horarios::Listas LeerListas();
  Recurrencia::Creador LeerCreador() const;

  // The toolbar's work for one command; the picker buttons' presses.
  void Accion(const QString& comando);
  void BotonPicker(int i);
  Botonera::Diseno Diseno() const;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  QLabel* Etiqueta(QWidget* padre, int i, int texto, const char* diseno, double x, double y, double ancho,
                   double alto = 285);
  QLineEdit* Caja(plataforma::Arreglo<QLineEdit>& a, const QString& nombre, QWidget* padre, int i, double x, double y,
                  double ancho);
  void Picker(QWidget* padre, int i, QLineEdit* caja);
  QListWidget* Lista(QWidget* padre, const QString& nombre, double x, double y, double ancho, double alto,
                     quint32 fondo, quint32 texto);
  void CrearHoras();
  void CrearRecurrencia();

  void Mascara(const QString& enables);
  bool Bloqueado();
  // The date list holds its stored dates a page at a time: the next page
  // when it is scrolled near its end, the rest before anything that needs
  // the whole list.
  void SeguirLeyendo();
  void LeerPagina(int n);
  void LeerResto() { LeerPagina(-1); }
  void Guardar();
  void Generar();
  void MostrarFrame(bool recurrencia);
  void ElegirVariacion(int i);
  void ElegirMensual(int i);
  void CambioFecha();
  QLineEdit* CajaDePicker(int i) const;

  QString mascara_ = QStringLiteral("1,1,1,1,1,1,1,1,1,0,0");
  int cambiandoFecha_ = 0;
  QString idDias_;                   // whose stored dates the date list reads on
  Horarios::PaginaDias diasLeidos_;  // where it reads on
};
