// The record form: the one window where the salon keeps its clients,
// products, services and employees. One kind is bound at a time; the window
// shows one record of it, locked, across pages, and lets the user step
// through the records, search, create, edit, save and delete them. The
// database work is the record editor's (core/funcsql_edicion*.h,
// core/funccontrols_edicion*.h); this is the window around it: its toolbar
// and commands, its states, its pages and the rules of its boxes, and the
// hand-back of the client shown to the window that opened it.
//
// How other windows open it (each a function below): the main menu's
// entries 0 to 3 (AbrirDesdeMenu), the missing-data list of message frame 36
// and the answers of frames 11 and 29 (RegistrarRespuestas installs them),
// the appointment card (AbrirDesdeFichaTurno), the booking wizard
// (RegistrarDesdeTomaTurnos) and the ticket window (AbrirDesdeTicket).
#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QString>
#include <map>
#include <utility>
#include <vector>

#include "core/botonera.h"
#include "platform/forma.h"
#include "records/globales.h"

class PeliBotonCombo;
class PeliBotonTexto;

class frmCli : public plataforma::Forma {
  Q_OBJECT

 public:
  // What each toolbar button sends (the movie's command strings).
  struct Orden {
    // The client's pages.
    static constexpr char kPrincipal[] = "0";
    static constexpr char kFichaColor[] = "1";
    static constexpr char kASaber[] = "2";
    static constexpr char kBalance[] = "3";
    static constexpr char kAlertas[] = "4";
    // The product's: the stock window, its pages, the lookup grid.
    static constexpr char kStock[] = "5";
    static constexpr char kProducto[] = "6";
    static constexpr char kPedido[] = "7";
    static constexpr char kConsultasProducto[] = "8";
    // The service's pages and the lookup grid.
    static constexpr char kServicio[] = "10";
    static constexpr char kComisiones[] = "11";
    static constexpr char kConsultasServicio[] = "12";
    // The employee's pages.
    static constexpr char kPrincipalEmpleado[] = "13";
    static constexpr char kServiciosEmpleado[] = "14";
    static constexpr char kOpciones[] = "15";
    static constexpr char kCertificados[] = "16";
    // The four kinds.
    static constexpr char kClientes[] = "17";
    static constexpr char kProductos[] = "18";
    static constexpr char kServicios[] = "19";
    static constexpr char kEmpleados[] = "20";
    static constexpr char kNuevo[] = "21";
    static constexpr char kEliminar[] = "22";
    static constexpr char kGuardar[] = "23";
    static constexpr char kEditar[] = "24";
    static constexpr char kSalir[] = "25";
    static constexpr char kEtiquetas[] = "26";
    // The small buttons: the record before and after, the search, and back
    // to the whole table.
    static constexpr char kAnterior[] = "C0";
    static constexpr char kSiguiente[] = "C1";
    static constexpr char kBuscar[] = "C2";
    static constexpr char kVolver[] = "C3";
  };

  // The four kinds: their command, toolbar mask and pages.
  struct Clase {
    QString tipo;     // TipoReg
    QString tabla;    // TablaReg
    QString comando;  // Orden::kClientes to Orden::kEmpleados
    int coleccion;    // 1 to 4
    int contenedor;   // Frame2 index of the kind's pages
    int primera;      // Frame2 index of its first page
    QString mascara;  // the 27 big buttons of the kind
  };
  static const Clase* ClaseDeTipo(const QString& tipo);
  static const Clase* ClaseDeComando(const QString& comando);

  frmCli();
  void Cargar() override;

  // The toolbar's command, also the entry other windows call (with "0"):
  // dropped while the window handles another one.
  void SFBotonera_FSCommand(const QString& comando, const QString& args = QStringLiteral("0"));

  // ---------------------------------------------------------------- openers

  // Installs the record form's answers in the message catalogue (frames 11,
  // 12, 13, 14, the missing-data list of 36, the refusal frame of the
  // editor). The program calls it once at start; the window also calls it
  // when it loads.
  static void RegistrarRespuestas();
  // The main menu's entries 0 to 3: the kind ("c", "p", "s", "e") bound, then
  // the supervisor code of level 0 opens the window.
  static void AbrirDesdeMenu(const QString& tipo);
  // The same kind bound by its command (Orden::kClientes ... kEmpleados as a
  // number),
  // the window loaded and not shown: what the supervisor code then opens.
  static frmCli* PrepararDesdeMenu(int comando);
  // The appointment card's client button: its client shown (an empty id is
  // no client), or frame 11 when the client has no record.
  static void AbrirDesdeFichaTurno(const QString& idCliente);
  // The ticket window's client button ("color" pages: the colour chart).
  static void AbrirDesdeTicket(const QString& idCliente, bool fichaColor);
  // The booking wizard registers a client: a new client with its name,
  // surname and phone filled in.
  static void RegistrarDesdeTomaTurnos(const QString& nombre, const QString& apellido, const QString& telefono);
  // Frame 29's acceptance: a new product with the id the stock window did
  // not find.
  static void NuevoProductoConId(const QString& id);
  // Frame 11's acceptance when a client is to be registered for the ticket
  // on screen: a new client record.
  static void AbrirAltaParaTicket();
  // Frame 11's acceptance once the client was made: shown for editing.
  static void MostrarClienteCreado(const QString& id);

  // Whether a registered place of another window may be called: it is
  // registered and its window is loaded.
  template <class F>
  static bool Enchufado(const Enchufe<F>& e) {
    return e.Activo() && VentanaCargada(e.Ventana());
  }
  static bool VentanaCargada(const QObject* ventana);
  // Where the pages sit in the window, in pixels.
  static constexpr int kPagX = 93, kPagY = 49, kPagAncho = 715, kPagAlto = 264;

  // ---------------------------------------------------------------- controls

  QFrame* frame1 = nullptr;
  plataforma::Arreglo<QFrame>& Frame2 = Controles<QFrame>(QStringLiteral("Frame2"));
  plataforma::Arreglo<QWidget>& Text1 = Controles<QWidget>(QStringLiteral("Text1"));
  plataforma::Arreglo<QWidget>& Text2 = Controles<QWidget>(QStringLiteral("Text2"));
  plataforma::Arreglo<QWidget>& Text3 = Controles<QWidget>(QStringLiteral("Text3"));
  plataforma::Arreglo<QWidget>& Text4 = Controles<QWidget>(QStringLiteral("Text4"));
  plataforma::Arreglo<QLabel>& Label1 = Controles<QLabel>(QStringLiteral("Label1"));
  plataforma::Arreglo<QLabel>& Label2 = Controles<QLabel>(QStringLiteral("Label2"));
  plataforma::Arreglo<QLabel>& Label3 = Controles<QLabel>(QStringLiteral("Label3"));
  plataforma::Arreglo<QLabel>& Label4 = Controles<QLabel>(QStringLiteral("Label4"));
  plataforma::Arreglo<QCheckBox>& Check1 = Controles<QCheckBox>(QStringLiteral("Check1"));
  plataforma::Arreglo<PeliBotonCombo>& ShockwaveFlash2 = Controles<PeliBotonCombo>(QStringLiteral("ShockwaveFlash2"));
  plataforma::Arreglo<PeliBotonTexto>& ShockwaveFlash3 = Controles<PeliBotonTexto>(QStringLiteral("ShockwaveFlash3"));
  QLabel* Image1 = nullptr;

  // Box i of Text1 to Text4 (arreglo 1 to 4), null when there is none.
  QWidget* Caja(int arreglo, int i) const;
  // The bound boxes of a kind (1 to 4), in column order.
  QList<QWidget*> Cajas(int coleccion) const;
  // The label of a bound box, for a message that names it.
  QString NombreCaja(int coleccion, int caja) const;
  // What each bound box showed when the record on screen was loaded, in
  // column order: the save keeps a box still showing it as the record held
  // it (records/funcsql_edicion_pantalla.h).
  std::vector<QString> TextosCargados;

  // The page that holds a box of the form (its Frame2 index), -1 for a box
  // on no page.
  int PaginaDe(const QWidget* caja) const;
  // Brings the page that holds the box into sight, as its page's command
  // does (a box on no page changes nothing): a message that names the box
  // shows it.
  void MostrarPaginaDe(const QWidget* caja);

  // The eight captioned buttons (date stamp, the lists' add and clear, the
  // working hours, the photo): shown while a record is new or edited.
  void MostrarBotonesTexto(bool mostrar);
  bool BotonesTextoVisibles() const { return botonesTexto_; }

  // The client shown, as the record form hands it back.
  ClienteEntregado ClienteMostrado() const;

  // The rules of the boxes, one per box event (public for the tests).
  void AlEntrar(QWidget* caja);
  void AlSalir(QWidget* caja);
  void AlCambiar(QWidget* caja);
  // A key typed into a box: false when the box does not take it.
  bool AlTeclear(QWidget* caja, int tecla, const QString& texto);

  // Building the pages: a box's label (for messages), a box's change event.
  void Etiquetar(plataforma::ArregloBase& cajas, int i, QLabel* etiqueta);
  void Enlazar(QWidget* caja);

  // The captioned buttons' and the picker buttons' presses.
  void BotonTexto(int i);
  void BotonPicker(int i);
  // The photo button: the camera for the record shown or being made.
  void TomarFoto();
  // Whether an id can name a photo's folder and file.
  static bool IdParaFoto(const QString& id);
  // "Realiza todos los Servicios" clicked.
  void TodosLosServicios();

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  Botonera::Diseno Diseno() const;
  void Accion(const QString& comando);
  void ComandoClase(const Clase& c);
  // The check boxes of the kind bound back to their state as built: a new
  // record starts from its defaults, not from the record shown before.
  void CasillasDeInicio();
  void Cerrar();
  void PonerPagina(int pagina);
  QString MascaraDisponible(const QString& mascara) const;
  QString CenablesDisponibles() const;
  void ActualizarBotonesTexto();
  bool EsCaja(QWidget* w, int* arreglo, int* indice) const;

  void CrearPaginasClientes();
  void CrearPaginasProductos();
  void CrearPaginasServicios();
  void CrearPaginasEmpleados();
  void CrearFoto();

  bool botonesTexto_ = false;
  std::map<std::pair<int, int>, QPointer<QLabel>> etiquetas_;  // (kind, box) -> its label
};
