// The appointment list window, full screen: the grid's bin (cancelled,
// no-show and binned appointments, newest first) or the active appointments
// (every one not cancelled, oldest first, with the time left until each), 36
// rows a page. A row can be ticked; the toolbar opens the first ticked row's
// card, deletes the ticked rows for good (bin) or cancels them (active list),
// each after a question of the message catalogue (frames 1 and 2), and pages
// back and forth. Ticks stay while the user pages.
//
// It is opened from the grid's "Mostrar Todos" labels (FuncTurnera::
// AbrirPapelera) and filled by FuncTurnera::CargarPapelera and
// CargarTurnosActivos.
#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <optional>
#include <vector>

#include "appointments/papelera.h"
#include "core/botonera.h"
#include "platform/forma.h"

class TfrmPapElim : public plataforma::Forma {
  Q_OBJECT

 public:
  // What each toolbar button sends (the movie's command strings).
  struct Orden {
    static constexpr char kCerrar[] = "0";
    static constexpr char kAbrirTurnoPapelera[] = "1";
    static constexpr char kEliminar[] = "2";
    static constexpr char kAbrirTurnoActivos[] = "3";
    static constexpr char kAnular[] = "4";
    static constexpr char kAnteriorPapelera[] = "5";
    static constexpr char kSiguientePapelera[] = "6";
    static constexpr char kAnteriorActivos[] = "7";
    static constexpr char kSiguienteActivos[] = "8";
  };

  TfrmPapElim();
  void Cargar() override;

  // The questions before a delete and before sending to the bin.
  static constexpr int kFrameBorrarDefinitivo = 1;
  static constexpr int kFrameEnviarPapelera = 2;

  // Row j (1 to 36) of the page shown: Check1(j) its tick, Label2(j) the
  // client's first name (its Tag the appointment number), Label3(j) the date,
  // Label4(j) the start time, Label5(j) the time left, Label6(j) the
  // employee. Check2(0) ticks or clears every row shown. Label1(5) is the
  // title, Label1(6) the text of an empty list, Label1(7) the page.
  plataforma::Arreglo<QCheckBox>& Check1 = Controles<QCheckBox>(QStringLiteral("Check1"));
  plataforma::Arreglo<QCheckBox>& Check2 = Controles<QCheckBox>(QStringLiteral("Check2"));
  plataforma::Arreglo<QLabel>& Label1 = Controles<QLabel>(QStringLiteral("Label1"));
  plataforma::Arreglo<QLabel>& Label2 = Controles<QLabel>(QStringLiteral("Label2"));
  plataforma::Arreglo<QLabel>& Label3 = Controles<QLabel>(QStringLiteral("Label3"));
  plataforma::Arreglo<QLabel>& Label4 = Controles<QLabel>(QStringLiteral("Label4"));
  plataforma::Arreglo<QLabel>& Label5 = Controles<QLabel>(QStringLiteral("Label5"));
  plataforma::Arreglo<QLabel>& Label6 = Controles<QLabel>(QStringLiteral("Label6"));
  QFrame* Frame2 = nullptr;  // the rows
  QFrame* Frame3 = nullptr;  // the bin's column headings
  QFrame* Frame4 = nullptr;  // the active list's column headings

  // Fills the window with a list, on the page it shows (the first one when
  // the list is a different one).
  void Llenar(FuncTurnera::ModoLista modo);
  // Deletes (true) or cancels (false) the ticked rows behind the progress
  // window, then fills the list again.
  void ProcesarMarcados(bool borrar);

  FuncTurnera::ModoLista Modo() const { return modo_; }
  int Pagina() const { return pagina_; }
  int FilasMostradas() const { return filas_; }
  bool HayMas() const { return hayMas_; }
  // The ticked appointments, in the order they were ticked.
  const std::vector<qint64>& Marcados() const { return marcados_; }

  Botonera::Diseno Diseno() const;
  QString Mascara() const;

 private:
  void Accion(const QString& comando);
  void MostrarPagina();
  void Marcar(int fila, bool marcada);
  void MarcarTodas(bool marcadas);

  FuncTurnera::ModoLista modo_ = FuncTurnera::ModoLista::Papelera;
  bool lleno_ = false;
  int pagina_ = 0;
  bool hayMas_ = false;
  int filas_ = 0;
  // Where each page seen starts (none for the first).
  std::vector<std::optional<FuncTurnera::FilaLista::Clave>> claves_{std::nullopt};
  std::vector<qint64> marcados_;
};
