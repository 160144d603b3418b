// The sales ticket window: the header of one ticket (number, status, date,
// opening time, elapsed service time, client, wardrobe number), its lines,
// one row of twelve boxes each, the cash block (sub-total, tax, total, paid,
// change or amount owed), one or two payments and the client's info bar.
// The ticket being edited lives only in these controls: the ticket opening,
// the loader, the save, the quick line picker, the bar-code capture and the
// supervisor's void read and write them, through VistaTicket (vistaticket.h),
// which keeps the line matrix readable as line n, column k.
//
// Every change of a line box runs its column's rule (the item lookup by
// description, the follow-up pickers, the line rule of the tax split, the
// totals), whether typed, picked or written by code; the arithmetic is the
// data library's (sales/functicket_edicion.h). What other modules do for the
// window (save and close, the client record, the photos, the quick line
// picker, the bar-code capture) goes through the named places of Enlaces.
#pragma once

#include <QCheckBox>
#include <QDate>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "core/botonera.h"
#include "core/clienteentregado.h"
#include "core/frmprincipal.h"
#include "platform/forma.h"
#include "sales/cierreticket.h"
#include "sales/functicket.h"

class frmTicket : public plataforma::Forma, public RelojDeVentana {
  Q_OBJECT

 public:
  // What each toolbar button sends (the movie's command strings).
  struct Orden {
    static constexpr char kGuardarropas[] = "0";
    static constexpr char kCliente[] = "1";
    static constexpr char kFichaColor[] = "2";
    static constexpr char kAgregarItem[] = "3";
    static constexpr char kQuitarItem[] = "4";
    static constexpr char kGuardar[] = "5";
    static constexpr char kCobrar[] = "6";
    static constexpr char kAnular[] = "7";
    static constexpr char kAntesDespues[] = "8";
    static constexpr char kPagoCuenta[] = "9";
    // The way out without saving.
    static constexpr char kSalir[] = "10";
    // The payment type pickers of payment 1 and payment 2.
    static constexpr char kTipoPago1[] = "C0";
    static constexpr char kTipoPago2[] = "C1";
    // The arrows that scroll the lines.
    static constexpr char kFlechaArriba[] = "C2";
    static constexpr char kFlechaAbajo[] = "C3";
    // The F2 key: the ticket's reading window.
    static constexpr char kLectura[] = "F2";
  };

  frmTicket();
  void Cargar() override;

  // ---- controls, by the names and indexes the other modules use
  QFrame* Frame1 = nullptr;  // the lines; its top is the scroll position
  QFrame* Frame2 = nullptr;  // header, cash block, payment 1, headings
  QFrame* Frame3 = nullptr;  // the info bar
  plataforma::Arreglo<QLabel>& Label1 = Controles<QLabel>(QStringLiteral("Label1"));
  plataforma::Arreglo<QLabel>& Label2 = Controles<QLabel>(QStringLiteral("Label2"));
  plataforma::Arreglo<QLabel>& Label3 = Controles<QLabel>(QStringLiteral("Label3"));
  plataforma::Arreglo<QLabel>& Label4 = Controles<QLabel>(QStringLiteral("Label4"));
  plataforma::Arreglo<QLineEdit>& Text1 = Controles<QLineEdit>(QStringLiteral("Text1"));
  plataforma::Arreglo<QLineEdit>& Text2 = Controles<QLineEdit>(QStringLiteral("Text2"));
  plataforma::Arreglo<QLineEdit>& Text3 = Controles<QLineEdit>(QStringLiteral("Text3"));
  plataforma::Arreglo<QLineEdit>& Text5 = Controles<QLineEdit>(QStringLiteral("Text5"));
  plataforma::Arreglo<QCheckBox>& Check1 = Controles<QCheckBox>(QStringLiteral("Check1"));
  QTimer Timer1;  // the info bar's blink, 300 ms

  // The ticket's before and after photos ("" until taken or loaded).
  QString FotA, FotD;
  // The ticket's date as it is stored; the header's label (Label2(2)) shows
  // it as the desk reads dates (dd/mm/yyyy).
  QDate FechaTicket;

  // ---- the ticket on screen
  // Lines 1..LineasTicket exist; Label2(5) shows the same number.
  int LineasTicket = 0;
  // [0] = 1: a change of a line's type or description looks nothing up and
  // opens no picker; [1] = 1: the type opens no item picker and the lookup
  // no professional picker (the writer sets the professional itself).
  std::array<int, 2> CargandoTicket{0, 0};

  // What the last save, close or void read from the boxes, once, at the
  // window's edge: the engine works on these numbers, not on the texts.
  std::optional<FuncTicket::LecturaTicket> Leido;

  // Creates the twelve boxes of line n, empty (n above every existing line).
  void AgregarLinea(int n);
  // Destroys the boxes of the last line.
  void QuitarLinea();
  // The lines' frame back to its design height (the loader's start).
  void EncogerLineas();
  // Where the lines' frame stands and how tall it is, in twips.
  double TopLineas() const;
  double AltoLineas() const;
  // The index of line n's box of column k.
  static int Indice(int n, int k) { return 12 * n + k; }

  // A label's text that other rules follow: the line count (the totals),
  // the total and the paid amount (change or owed), the status (its hint).
  void PonerEtiqueta(QLabel* etiqueta, const QString& texto);
  // The totals of the lines, into the cash block.
  void RecalcularTotales();
  // The paid amount from the payment boxes.
  void RecalcularPagado();

  // ---- commands
  // The toolbar's handler, also called by other windows (the wheel picker
  // and the quick line picker send Orden::kQuitarItem when a new line is
  // cancelled).
  void SFBotonera_FSCommand(const QString& comando, const QString& args = QStringLiteral("0"));
  void Accion(const QString& comando);
  // The toolbar's layout; its masks are the ones PonerBotones decides.
  Botonera::Diseno Diseno() const;
  // What a granted supervisor code does to the ticket on screen: handed to
  // the engine to be voided (stored at price 0, or as one "Cancel" line on an
  // empty ticket). The boxes keep what they show until the void is kept.
  void Anular();
  // The mask of the big buttons for the ten of the ticket's work (as the
  // engine gives them), with the way out of the window always on.
  static QString Mascara(const QString& diez);
  // The one place that decides which toolbar buttons the ticket on screen
  // offers, for a new ticket, a stored one reopened, the reading view of a
  // closed one and either state of the mixed payment: the big ones are the
  // ten of the ticket's work as the engine gives them (diez), the way out
  // always; the small ones follow the window: the first payment's picker on
  // a ticket that can be changed, the second's while the mixed payment is
  // ticked too, the scroll arrows always. soloLectura makes the window the
  // reading view (nothing typed, added or saved). Both masks go to the
  // toolbar together, each with every entry, and the layout sends the same
  // ones: whether the toolbar is laid out before or after the ticket is
  // filled, it shows the same buttons.
  void PonerBotones(const QString& diez, bool soloLectura = false);
  // The small buttons' mask for the window as it is (Cmb1, Cmb2, Flu3, Fld4).
  QString MascaraChicos() const;
  // The elapsed service time, every second while the window is on top.
  void Segundo(const QDateTime& ahora) override;
  // One tick of the info bar's blink.
  void Parpadear();
  // Activation: the lines scroll back to line 1 and the blink restarts.
  void Activar();

  // A stored ticket shown as it was stored, for reading only: its header,
  // lines and payment method; nothing can be typed, added or saved, and the
  // close button only closes the window. A number without lines is told
  // and shows nothing.
  static void AbrirGuardado(qint64 nro);

  // The ticket's client: its id, name, surname and phone written into the
  // header, and read back from it.
  void PonerCliente(const ClienteEntregado& c);
  ClienteEntregado ClienteMostrado() const;
  bool SoloLectura() const { return soloLectura_; }

  // ---- named places
  struct Enlaces {
    // Saves (1), closes (2) or voids (3) the ticket on screen, as the ticket
    // engine does (FuncTicket::GuardarTicket): its checks, its messages,
    // writing tblFact, the charge, closing the window and showing the status
    // stored. A refusal leaves the window as it was.
    std::function<void(int modo)> guardarTicket;
    // The client record on the client shown (color: the colour chart page);
    // a client without a record asks whether to register it. Left empty,
    // the client buttons do nothing.
    std::function<void(const QString& idCliente, bool color)> abrirCliente;
    // The before and after photos of the ticket; they come back in FotA and
    // FotD. Left empty: the desk is told there is no camera.
    std::function<void(const QString& idTicket, const QString& idCliente)> abrirFotos;
    // The quick line picker for the new last line; it writes the line's
    // description and employee, or sends "4" when cancelled. Left empty,
    // the new line starts with the type picker.
    std::function<void()> abrirComboLoco;
    // The bar-code capture, with the ticket number (F2). Left empty, F2 does
    // nothing.
    std::function<void(const QString& idTicket)> abrirLectura;
    // Called as the window loads and as it unloads: the client record's
    // hand-backs (PonerCliente, ClienteMostrado) reach the window only in
    // between. Left empty, the record form hands nothing back here.
    std::function<void(frmTicket& ventana)> alCargar;
    std::function<void()> alDescargar;
  };
  static Enlaces& Enlace();
  // Puts the places (tests); an empty client, save, load or unload place
  // keeps the program's own.
  static void FijarEnlaces(Enlaces e);
  // The program's own places, put as the program starts: the window's own
  // in the places left empty; the window starts with them.
  static void FijarEnlacesDelPrograma(Enlaces e);

  // Message frames of the window: a line the save cannot keep, and a notice
  // (an account payment without debt, a function not there).
  static constexpr int kFrameLineaInvalida = 75;
  static constexpr int kFrameAvisoTicket = 76;
  // The questions before a void and before leaving without saving.
  static constexpr int kFramePreguntaAnular = 114;
  static constexpr int kFrameSalirSinGuardar = 115;
  static void RegistrarMensajes();
  static void Avisar(int frame, const QString& texto);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void changeEvent(QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* k) override;
  void AlDescargar() override;

 private:
  void CrearCabecera();
  void CrearPagos();
  void CrearInfo();
  void Cambio(int indice);
  void CambioTipo(int n);
  void CambioDescripcion(int n);
  void AplicarRegla(int n);
  void Alinear(QLineEdit* t);
  void CambioPago(QLineEdit* t);
  void CambioTipoPago();
  void CambioMixto();
  bool TeclaLinea(int indice, class QKeyEvent* k);
  bool TeclaPago(QLineEdit* t, class QKeyEvent* k);
  void Objetivo(QLineEdit* t);
  void Seguir(const std::function<void()>& abrir, int esperas = 0);
  void AbrirSelectorPago(QLineEdit* t);
  void Guardar(int modo);
  bool LeerCajas();
  void PreguntarAnular();
  void PagoCuenta();
  void AbrirCliente(bool color);
  void Fotos();
  void Desplazar(double paso);
  int IndiceDe(const QObject* o) const;

  QString colorGuardado_;  // background of the box that got the focus last
  // The box a refusal named: it gets the focus back once the message closes.
  QPointer<QLineEdit> cajaRechazada_;
  bool soloLectura_ = false;
  // The ten big buttons of the ticket's work on offer (PonerBotones), and
  // the masks last sent to the toolbar.
  QString diez_ = QStringLiteral("1,1,1,1,1,1,1,1,1,0");
  QString enviadas_;
  void EnviarMascaras();
  // Boxes of removed lines, hidden, for the next lines.
  std::vector<std::array<QLineEdit*, 12>> reserva_;
};
