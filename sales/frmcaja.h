// The cash register: the state of the day (initial balance, income, expenses,
// balance), today's income and expense details with the manual lines the
// front desk adds and corrects, the correction of the initial balance, the
// count of the money in hand against the day, and today's product sales in
// the lookup grid. Four panels share one place and one of them is in front:
// the state (where the window opens), the income detail, the expense detail
// and the money counter. The figures come from the cash engines; nothing of
// the count is stored.
//
// The window shows one day, named in its title: its figures, details, count,
// check and saves are all of that day. Opening takes the day from the
// program's clock; at the change of day the main window's tick moves an open
// window to the new day whole (a command being handled finishes on the day it
// started with).
//
// A detail line shows one movement: its description box's "Tag" holds the
// movement's number, empty for a line added on screen until it is saved. A
// save writes every line of the detail shown in one transaction, each line by
// its own number, so a detail listed before midnight and saved after it
// rewrites the same movements. A save or an added line stopped by an empty
// box beeps and puts the focus there; a save writes nothing then.
#pragma once

#include <QDate>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <array>

#include "core/botonera.h"
#include "core/frmprincipal.h"
#include "platform/forma.h"
#include "sales/funccaja_arqueo.h"
#include "sales/funccaja_detalle.h"

class frmCaja : public plataforma::Forma, public RelojDeVentana {
  Q_OBJECT

 public:
  // What each toolbar button sends (the movie's command strings).
  struct Orden {
    static constexpr char kCerrar[] = "0";
    static constexpr char kVerificar[] = "1";
    static constexpr char kIngresos[] = "2";
    static constexpr char kEgresos[] = "3";
    // The counts of the cash, the card slips and the other payments.
    static constexpr char kEfectivo[] = "4";
    static constexpr char kTarjeta[] = "5";
    static constexpr char kOtros[] = "6";
    static constexpr char kSaldoInicial[] = "7";
    static constexpr char kAgregar[] = "8";
    static constexpr char kGuardar[] = "9";
    static constexpr char kVolver[] = "10";
    static constexpr char kAceptar[] = "11";
    static constexpr char kCancelar[] = "12";
    static constexpr char kVentas[] = "13";
    // The counter's small buttons, ▲ one piece more and ▼ one piece less.
    static constexpr char kSumar[] = "C0";
    static constexpr char kRestar[] = "C1";
  };
  // Their names in the toolbar, which choose how they are drawn.
  static constexpr char kBotonSumar[] = "Flu1";
  static constexpr char kBotonRestar[] = "Fld1";

  frmCaja();
  void Cargar() override;

  // The main menu's entry: the state panel in front with the day's figures,
  // no tick, the verdict in the panel's colour.
  static void Abrir();

  // The day of the loaded register, else the program's clock's: the day a
  // correction of the initial balance typed over it belongs to.
  static QDate DiaCaja();
  // The main window's tick: a new day on the clock moves the window to it.
  void Segundo(const QDateTime& ahora) override;

  // Frame1(0) state, Frame1(1) expenses, Frame1(2) income, Frame1(3) counter.
  plataforma::Arreglo<QFrame>& Frame1 = Controles<QFrame>(QStringLiteral("Frame1"));
  plataforma::Arreglo<QLabel>& Label1 = Controles<QLabel>(QStringLiteral("Label1"));
  // The counter's denominations 0 to 11 and its total, 13.
  plataforma::Arreglo<QLabel>& Label5 = Controles<QLabel>(QStringLiteral("Label5"));
  // The ticks of cash, card and other methods.
  plataforma::Arreglo<QLabel>& Image1 = Controles<QLabel>(QStringLiteral("Image1"));
  // The counter's twelve boxes.
  plataforma::Arreglo<QLineEdit>& Text1 = Controles<QLineEdit>(QStringLiteral("Text1"));
  // Detail lines (element 0 the hidden template): expenses Text2 description,
  // Text5 amount, Text6 method; income Text3, Text4, Text7.
  plataforma::Arreglo<QLineEdit>& Text2 = Controles<QLineEdit>(QStringLiteral("Text2"));
  plataforma::Arreglo<QLineEdit>& Text3 = Controles<QLineEdit>(QStringLiteral("Text3"));
  plataforma::Arreglo<QLineEdit>& Text4 = Controles<QLineEdit>(QStringLiteral("Text4"));
  plataforma::Arreglo<QLineEdit>& Text5 = Controles<QLineEdit>(QStringLiteral("Text5"));
  plataforma::Arreglo<QLineEdit>& Text6 = Controles<QLineEdit>(QStringLiteral("Text6"));
  plataforma::Arreglo<QLineEdit>& Text7 = Controles<QLineEdit>(QStringLiteral("Text7"));

  // 0 income, 1 expenses: the detail that adding and saving work on.
  int ModoDetalle = 0;
  // 1 from a line added until the lines are saved or the detail is left.
  int CambiosSi = 0;
  // The count box the small buttons step, and the state label that takes
  // the counter's total when the count is accepted.
  QPointer<QLineEdit> CtrlContador;
  QPointer<QLabel> LblArqueo;

  // The three boxes of a detail, and how many lines it has loaded.
  struct CajasDetalle {
    plataforma::Arreglo<QLineEdit>* descripcion;
    plataforma::Arreglo<QLineEdit>* importe;
    plataforma::Arreglo<QLineEdit>* fpago;
  };
  CajasDetalle Cajas(FuncCaja::Detalle d);
  int Lineas(FuncCaja::Detalle d);
  // The lines of a detail as their boxes show them.
  std::vector<FuncCaja::LineaCaja> LineasDetalle(FuncCaja::Detalle d);
  // The lines as a save takes them, each box read in the order description,
  // amount, method; false after the first refused box was said, the focus on
  // it.
  bool LeerLineas(FuncCaja::Detalle d, std::vector<FuncCaja::LineaGuardar>& lineas);
  // The name a refused amount is said by, and a count box's.
  static QString CampoImporte(int linea);
  static QString CampoPiezas(int denominacion);

  // The day's figures into the state panel, and the totals of the details.
  void CalcEstadoCaja();
  void SumarTotalesDetalle();
  // Checks the counted values against the day's movements: the tick of each
  // group shows whether it matches.
  void CheqArqueo();

  // The toolbar's (and the message catalogue's) commands.
  void Accion(const QString& comando);
  void Comando(const QString& comando);
  Botonera::Diseno Diseno() const;

  // The button sets of the window's views.
  static const QString kMascaraEstado;
  static const QString kMascaraDetalle;
  static const QString kMascaraLineaNueva;
  static const QString kMascaraContador;
  // Sends a set; the sales button stays off while no lookup grid is installed.
  void Mascara(const QString& enables, const QString& cenables = QString());

  // The answers to frame 15 asked by this window, registered on load.
  static void RegistrarMensajes();

  // A control's letters in the program's font at `puntos` points; the amount
  // a label shows, in cents (0 for what is not a number).
  static void Letra(QWidget* w, double puntos, bool negrita = false, bool subrayada = false);
  static qint64 CentavosDe(const QLabel* l);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void CrearEstado();
  void CrearDetalle(FuncCaja::Detalle d);
  void CrearContador();
  QLineEdit* CajaLinea(FuncCaja::Detalle d, int caja, int i);
  void CargarLinea(FuncCaja::Detalle d, int i);
  void QuitarLineas(FuncCaja::Detalle d);
  void AlFrente(int frame);
  // The panel in front (Frame1's index).
  int Frente() const;
  // The day into the state panel's title.
  void MostrarDia();
  // The window moved to another day whole: the figures, a detail listed and
  // left as it was, and the ticks shown (each asked again of the new day). A
  // detail with lines added or changed keeps them to be saved.
  void CambiarDia(const QDate& dia);

  void Listar(FuncCaja::Detalle d);
  void AgregarLinea();
  void Guardar();
  void Volver();
  void CorregirSaldo();
  void VentasDelDia();
  void ElegirPago(QLineEdit* importe, QLineEdit* fpago, bool desdeImporte);

  // The count.
  void EmpezarConteo(QLabel* destino);
  void AceptarConteo();
  void CancelarConteo();
  // The keypad the count was typed with goes with the counter.
  void CerrarTeclado();
  void PasoContador(const QString& comando);
  void TotalContador();
  // The counter's boxes read; false after the first refused one was said.
  bool LeerPiezas(FuncCaja::Piezas& piezas);
  void Descuadre();

  bool DetalleDeCaja(QObject* o, FuncCaja::Detalle& d, int& caja, int& i);
  bool EventoContador(QLineEdit* t, QEvent* e);

  // A refused value is said, or a line's method asked for, over this window,
  // which the window stack disables meanwhile: the box named takes the focus
  // back once the window is enabled again.
  void Avisado(QWidget* caja);
  QPointer<QWidget> focoTrasAviso_;

  bool quitando_ = false;  // lines being unloaded: their events do nothing
  QDate dia_;
  // The lines of the detail last listed, as it listed them.
  std::vector<FuncCaja::LineaCaja> listadas_;
};
