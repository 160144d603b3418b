/*
 * Record form shared by four kinds (clients, products, services, employees). Its pages are frames
 * nested in four kind containers, Frame2 0, 6, 10 and 14. Page commands switch pages; kind
 * commands set the toolbar mask, page, edit collection, TablaReg and per-box input rules, then
 * load the table. Editing state sits in Editando and EditaExistente, and most commands refuse
 * while a record is being edited. Static openers set flags (DesdeTicket, DesdeTomaTurnos,
 * CliDesdeFichaTurno, NuevoCliDesdeTicket); Cerrar reads them to hand the shown client back
 * through registros' hooks.
 */
#include "records/frmcli.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <array>
#include <optional>

#include "core/cajastexto.h"
#include "core/frmcodsuperv.h"
#include "core/frmmsgbox.h"
#include "core/funccam.h"
#include "core/funccam_pantalla.h"
#include "core/funccarga.h"
#include "core/funccombo_pantalla.h"
#include "core/funccontrols_edicion.h"
#include "core/funcsql.h"
#include "core/funcsql_edicion.h"
#include "core/funcsql_pantalla.h"
#include "core/funcsql_registros.h"
#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "core/modinterface.h"
#include "core/pilaforms.h"
#include "movies/pelibotoncombo.h"
#include "movies/pelibotontexto.h"
#include "platform/aplicacion.h"
#include "platform/controles.h"
#include "platform/fin.h"
#include "platform/pelicula.h"
#include "platform/vb.h"
#include "platform/ventanas.h"
#include "records/frmbuscar.h"
#include "records/frmstock.h"
#include "records/funccontrols_edicion_pantalla.h"
#include "records/funcsql_edicion_pantalla.h"
#include "records/globales_pantalla.h"

namespace {

using Respuesta = frmMsgBox::Respuesta;

// The window's name, also the owner named when its message frames are shown and registered.
const QString kNombre = QStringLiteral("frmCli");

// The window's size in twips.
constexpr double kAncho = 15030;  // twips
constexpr double kAlto = 5415;

// Each row holds the kind letter, table, kind command, edit collection (1–4), kind container,
// first page, and a 27-entry mask. Positions 0–20 differ by kind; the last six are 1 in every row.
const std::array<frmCli::Clase, 4> kClases = {{
    {"c", "tblClientes", frmCli::Orden::kClientes, 1, 0, 1, "1,1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,1,1,1,1,1"},
    {"p", "tblProductos", frmCli::Orden::kProductos, 2, 6, 8, "0,0,0,0,0,1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,1,1,1,1,1,1"},
    {"s", "tblServicios", frmCli::Orden::kServicios, 3, 10, 12,
     "0,0,0,0,0,0,0,0,0,0,1,1,1,0,0,0,0,0,0,0,0,1,1,1,1,1,1"},
    {"e", "tblEmpleados", frmCli::Orden::kEmpleados, 4, 14, 15,
     "0,0,0,0,0,0,0,0,0,0,0,0,0,1,1,1,1,0,0,0,0,1,1,1,1,1,1"},
}};

// The toolbar: the 27 big buttons' captions and places (pixels), the four
// small ones.
constexpr std::array<int, 27> kTitulos = {431, 432, 433, 434, 435, 655, 438, 439, 636, 437, 442, 443, 636, 445,
                                          446, 447, 448, 449, 455, 459, 463, 42,  85,  40,  108, 65,  660};
// Index i in kTitulos, kX and kY describes the same big button; places are in pixels.
constexpr std::array<int, 27> kX = {5, 5, 5, 5,  5,   5,   5,   5,  5,   5,   5,   5,   5,  5,
                                    5, 5, 5, 97, 257, 417, 577, 97, 187, 277, 367, 900, 457};
constexpr std::array<int, 27> kY = {56,  106, 156, 206, 256, 206, 56, 106, 156, 206, 56,  106, 156, 56,
                                    106, 156, 206, 5,   5,   5,   5,  318, 318, 318, 318, 318, 318};
// Matches the client row's mask, the kind the form shows first.
const char* const kMascaraInicial = "1,1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,1,1,1,1,1";

// Page commands and their pages.
using Orden = frmCli::Orden;
// Pages 1–5 sit in container 0, 8–9 in 6, 12–13 in 10 and 15–18 in 14, as ContenedorDe maps them.
constexpr std::array<std::pair<const char*, int>, 13> kPaginas = {{{Orden::kPrincipal, 1},
                                                                   {Orden::kFichaColor, 2},
                                                                   {Orden::kASaber, 3},
                                                                   {Orden::kBalance, 4},
                                                                   {Orden::kAlertas, 5},
                                                                   {Orden::kProducto, 8},
                                                                   {Orden::kPedido, 9},
                                                                   {Orden::kServicio, 12},
                                                                   {Orden::kComisiones, 13},
                                                                   {Orden::kPrincipalEmpleado, 15},
                                                                   {Orden::kServiciosEmpleado, 16},
                                                                   {Orden::kOpciones, 17},
                                                                   {Orden::kCertificados, 18}}};
// The kind container of each page.
int ContenedorDe(int pagina) {
  // Upper bounds per kind: page 3 gives 0, 9 gives 6, 12 gives 10, and 17 gives 14.
  if (pagina <= 5) return 0;
  if (pagina <= 9) return 6;
  if (pagina <= 13) return 10;
  return 14;
}

// The client that frame 11 registers, read while the window that asked is
// still loaded.
std::optional<registros::DatosCliente>& Pendiente() {
  // Shared between reading the client and registering it, so a read made while the ticket window
  // is loaded is still available afterwards.
  static std::optional<registros::DatosCliente> p;
  return p;
}

// Frame 11, "register the client now?", accepted.
void LeerClienteNoRegistrado() {
  // Cleared first, so a client from an earlier question can't be registered.
  Pendiente().reset();
  if (DesdeTicket == 1) {
    if (frmCli::Enchufado(registros::ClienteDeTicket)) Pendiente() = registros::ClienteDeTicket();
  }
}

void RegistrarClienteNoRegistrado(bool leido) {
  // leido is false when no earlier handler has read the client; the read then happens here.
  if (!leido) LeerClienteNoRegistrado();
  // Asked from neither the appointment card nor the ticket: a blank new-client form opens instead
  // of a quick creation.
  if (CliDesdeFichaTurno != 1 && DesdeTicket != 1) {
    frmCli::AbrirAltaParaTicket();
    return;
  }
  const std::optional<registros::DatosCliente> d = Pendiente();
  Pendiente().reset();
  // Nothing read means nothing is created.
  if (!d) return;
  QString nombre = d->nombre, apellido = d->apellido, telefono = d->telefono;
  // An installed creator takes precedence over FuncSql's. An empty id means no client was made,
  // and nothing is shown.
  const QString id = registros::CrearClienteRapido ? registros::CrearClienteRapido(nombre, apellido, telefono)
                                                   : FuncSql::CrearClienteRapido(nombre, apellido, telefono);
  if (!id.isEmpty()) frmCli::MostrarClienteCreado(id);
}

}  // namespace

// ---------------------------------------------------------------- kinds

const frmCli::Clase* frmCli::ClaseDeTipo(const QString& tipo) {
  for (const Clase& c : kClases)
    if (c.tipo == tipo) return &c;
  return nullptr;
}

const frmCli::Clase* frmCli::ClaseDeComando(const QString& comando) {
  for (const Clase& c : kClases)
    if (c.comando == comando) return &c;
  return nullptr;
}

// Null gives false; a loaded window gives true; any other window gives false.
bool frmCli::VentanaCargada(const QObject* ventana) {
  if (!ventana) return false;
  for (plataforma::Forma* f : plataforma::Cargadas())
    if (f == ventana) return true;
  // A place registered by something that is not a window counts as loaded.
  return qobject_cast<const plataforma::Forma*>(ventana) == nullptr;
}

// ---------------------------------------------------------------- the window

frmCli::frmCli() : Forma(kNombre) {
  SetCaption(QStringLiteral("8"));
  SetTag(QStringLiteral("!649"));
  plataforma::FondoNegro(this);
}

void frmCli::Cargar() {
  Move(0, 0, kAncho, kAlto);
  CrearTitulo(TextoIdioma(649, "Registros"), 14);

  // frame1 holds every page, at the page area's geometry.
  frame1 = new QFrame(this);
  frame1->setObjectName(QStringLiteral("frame1"));
  plataforma::FondoNegro(frame1);
  frame1->setGeometry(kPagX, kPagY, kPagAncho, kPagAlto);
  // The containers are built first and hidden, so the pages can be created inside them.
  for (int c : {0, 6, 10, 14}) {
    QFrame* k = Frame2.Agregar(c, new QFrame(frame1));
    k->setObjectName(QStringLiteral("Frame2_%1").arg(c));
    plataforma::FondoNegro(k);
    k->setGeometry(0, 0, kPagAncho, kPagAlto);
    k->hide();
  }
  for (auto [comando, pagina] : kPaginas) {
    (void)comando;
    // Each page is a child of its kind's container, so hiding the container hides all its pages.
    QFrame* p = Frame2.Agregar(pagina, new QFrame(Frame2(ContenedorDe(pagina))));
    p->setObjectName(QStringLiteral("Frame2_%1").arg(pagina));
    plataforma::FondoNegro(p);
    p->setGeometry(0, 0, kPagAncho, kPagAlto);
    p->hide();
  }

  CrearPaginasClientes();
  CrearPaginasProductos();
  CrearPaginasServicios();
  CrearPaginasEmpleados();
  CrearFoto();
  // Each check box's state as built: what a new record starts from.
  for (int i : Check1.Indices()) Check1(i)->setProperty("inicial", Check1(i)->isChecked());

  PilaVentanas::CrearFondo(*this);
  Botonera::CrearBotonera(*this);
  Botonera::Conectar(
      *this, [this] { return Diseno(); }, [this](const QString& c) { Accion(c); });
  modInterface::AplicarInterfaz(*this, SFBotonera);

  // The captioned buttons' captions; hidden until a record is new or edited.
  const int captions[] = {650, 651, 652, 651, 652, 653, 654, 57};
  for (int i = 0; i < 8; ++i)
    ShockwaveFlash3(i)->SetVariable(QStringLiteral("_root.combo.tbo.text"), Idioma.value(captions[i]));
  MostrarBotonesTexto(false);
  // The picker button beside the status carries no action: not shown.
  ShockwaveFlash2(0)->hide();
  // The form opens on page 1, with the toolbar raised above the page frames.
  PonerPagina(1);
  SFBotonera->raise();
  // The answers are registered again at every load.
  RegistrarRespuestas();
  // The working-hours editor, the lookup grid and the label sheets belong to
  // other subsystems: the program installs them, and a form without them
  // has no such buttons.
  // The product pages' stock button and the small search button open the
  // records' own windows.
  if (!registros::AbrirStock) registros::AbrirStock = frmStock::Abrir;
  if (!registros::AbrirBusqueda) registros::AbrirBusqueda = frmBuscar::Abrir;
  // The photo button's camera, unless the program installed another one.
  if (!registros::EncenderCam) registros::EncenderCam = FuncCam::EncenderCam;
  if (!registros::CerrarCam) registros::CerrarCam = FuncCam::CerrarCam;

  // Opened from a ticket while not yet loaded: the load itself selects clients and, if asked, the
  // colour page. PaginaCli is cleared so the next opening doesn't reuse it.
  if (DesdeTicket == 1) {
    Accion(Orden::kClientes);
    repaint();
    if (PaginaCli == QStringLiteral("color")) Accion(Orden::kFichaColor);
    PaginaCli.clear();
  }
}

void frmCli::Etiquetar(plataforma::ArregloBase& cajas, int i, QLabel* etiqueta) {
  // Text1–Text4 map to collections 1–4, and any other array to 0. NombreCaja later finds a box's
  // label by (collection, index).
  int col = 0;
  if (&cajas == &Text1)
    col = 1;
  else if (&cajas == &Text2)
    col = 2;
  else if (&cajas == &Text3)
    col = 3;
  else if (&cajas == &Text4)
    col = 4;
  etiquetas_[{col, i}] = etiqueta;
}

// Each box reports edits to AlCambiar. Multi-line boxes also get a dark scroll bar with an orange
// handle.
void frmCli::Enlazar(QWidget* caja) {
  if (auto* l = qobject_cast<QLineEdit*>(caja)) {
    connect(l, &QLineEdit::textChanged, this, [this, l] { AlCambiar(l); });
  } else if (auto* m = qobject_cast<QPlainTextEdit*>(caja)) {
    connect(m, &QPlainTextEdit::textChanged, this, [this, m] { AlCambiar(m); });
    // On the scroll bar alone: a style sheet on the box would take over its colours.
    m->verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { background: #202020; width: 12px; margin: 0; }"
        "QScrollBar::handle:vertical { background: #FF8000; min-height: 18px; border-radius: 5px; margin: 1px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"));
  }
}

// ---------------------------------------------------------------- toolbar

Botonera::Diseno frmCli::Diseno() const {
  Botonera::Diseno d;
  // Missing features are zeroed before the mask is applied; a button with no entry in the mask is
  // built disabled.
  const QStringList mascara = MascaraDisponible(QString::fromLatin1(kMascaraInicial)).split(QChar(','));
  for (int i = 0; i < 27; ++i)
    d.grandes.push_back({Idioma.value(kTitulos[size_t(i)]), double(kX[size_t(i)]), double(kY[size_t(i)]),
                         mascara.value(i) == QStringLiteral("1")});
  const QStringList chicos = CenablesDisponibles().split(QChar(','));
  const char* nombres[] = {"rat1", "rad2", "lup1", "vol1"};
  // The four small buttons sit 50 px apart from x = 580, on the big buttons' bottom row.
  for (int i = 0; i < 4; ++i)
    d.chicos.push_back({QString::fromLatin1(nombres[i]), 580.0 + 50 * i, 318, chicos.value(i) == QStringLiteral("1")});
  return d;
}

// Positions 5 (stock), 8 and 12 (consultations) and 26 (labels) are set to "0" when their hook is
// not installed; an index beyond the mask is ignored.
QString frmCli::MascaraDisponible(const QString& mascara) const {
  QStringList m = mascara.split(QChar(','));
  auto quitar = [&](int i, bool hay) {
    if (!hay && i < m.size()) m[i] = QStringLiteral("0");
  };
  quitar(5, bool(registros::AbrirStock));
  quitar(8, bool(registros::AbrirConsultas));
  quitar(12, bool(registros::AbrirConsultas));
  quitar(26, bool(registros::AbrirEtiquetas));
  return m.join(QChar(','));
}

QString frmCli::CenablesDisponibles() const {
  // The third small button is off when no search hook is installed.
  return registros::AbrirBusqueda ? QStringLiteral("1,1,1,1") : QStringLiteral("1,1,0,1");
}

void frmCli::SFBotonera_FSCommand(const QString& comando, const QString&) {
  Botonera::Atender(
      *this, comando, [this] { return Diseno(); }, [this](const QString& c) { Accion(c); });
}

void frmCli::PonerPagina(int pagina) {
  // Only the page's container is shown, and inside it only the page. Pages of other containers
  // keep their state but stay hidden through their parent.
  const int contenedor = ContenedorDe(pagina);
  for (int c : {0, 6, 10, 14}) Frame2(c)->setVisible(c == contenedor);
  for (auto [comando, p] : kPaginas) {
    (void)comando;
    if (ContenedorDe(p) == contenedor) Frame2(p)->setVisible(p == pagina);
  }
  Frame2(pagina)->raise();
  Frame2(contenedor)->raise();
}

// Returns -1 for null or for a widget on no listed page.
int frmCli::PaginaDe(const QWidget* caja) const {
  if (!caja) return -1;
  for (auto [comando, pagina] : kPaginas) {
    (void)comando;
    if (Frame2(pagina)->isAncestorOf(caja)) return pagina;
  }
  return -1;
}

void frmCli::MostrarPaginaDe(const QWidget* caja) {
  const int pagina = PaginaDe(caja);
  if (pagina >= 0) PonerPagina(pagina);
}

// Refused while editing. The order is mask, page, collection, TablaReg, input rules, then the
// load; TipoReg changes only after the table has loaded.
void frmCli::ComandoClase(const Clase& c) {
  if (Editando == 1) {
    FuncSql::AvisarEdicion();
    return;
  }
  Botonera::CambiarMascaras(*SFBotonera, MascaraDisponible(c.mascara), CenablesDisponibles());
  PonerPagina(c.primera);
  FuncControls::ArmarColeccion(c.coleccion);
  TablaReg = c.tabla;
  // A box that takes a number (a price, a stock count, the minutes of a
  // service) or a phone's digits is typed on the digits, as its column
  // takes it; a phone's box drops any other key.
  const std::vector<FuncSql::Toma> tomas = FuncSql::TomaDeCajas(TablaReg);
  // The rules are applied by position, up to the shorter of the collection and the list FuncSql
  // returns.
  for (int i = 0; i < ColeccionEdicion.size() && i < int(tomas.size()); ++i) {
    auto* caja = qobject_cast<QLineEdit*>(ColeccionEdicion.at(i).data());
    if (tomas[size_t(i)] == FuncSql::Toma::Numero) CajasTexto::Numerica(caja);
    if (tomas[size_t(i)] == FuncSql::Toma::Digitos) CajasTexto::SoloDigitos(caja);
  }
  FuncSql::CargarTabla(TablaReg);
  TipoReg = c.tipo;
}

// Page commands are checked first and work even while editing. Kind commands come next, then the
// rest.
void frmCli::Accion(const QString& comando) {
  for (auto [cmd, pagina] : kPaginas)
    if (comando == cmd) {
      PonerPagina(pagina);
      return;
    }
  if (const Clase* c = ClaseDeComando(comando)) {
    ComandoClase(*c);
    return;
  }
  if (comando == Orden::kStock) {
    if (registros::AbrirStock) registros::AbrirStock();
  } else if (comando == Orden::kConsultasProducto || comando == Orden::kConsultasServicio) {
    if (registros::AbrirConsultas) registros::AbrirConsultas();
  } else if (comando == Orden::kEtiquetas) {
    if (registros::AbrirEtiquetas) registros::AbrirEtiquetas();
  } else if (comando == Orden::kNuevo) {
    if (Editando == 1) {
      FuncSql::AvisarEdicion();
      return;
    }
    // Editando 1 with EditaExistente 0 means a record is being created. Its check boxes go back to
    // their built states and a new id is assigned.
    Editando = 1;
    EditaExistente = 0;
    FuncControls::HabilitarNuevo();
    CasillasDeInicio();
    FuncSql::AsignarNuevoId(TablaReg);
    MostrarBotonesTexto(true);
  } else if (comando == Orden::kEliminar) {
    if (Editando == 1) {
      FuncSql::AvisarEdicion();
      return;
    }
    // The confirm-delete frame's accept calls this again with 1.
    FuncSql::BorrarRegistro(TablaReg, 0);
  } else if (comando == Orden::kGuardar) {
    // The save hides the captioned buttons itself once the record is saved;
    // a refused save leaves the form as it was, still being edited.
    FuncSql::GuardarRegistro(TablaReg, 0);
  } else if (comando == Orden::kEditar) {
    // Edit while creating keeps the insert: the record has no row yet.
    const bool creando = Editando == 1 && EditaExistente == 0;
    // Editing a stored record needs IdEdicion. Editing while creating keeps EditaExistente at 0.
    if (!creando && IdEdicion.isEmpty()) return;  // no record to edit
    Editando = 1;
    if (!creando) EditaExistente = 1;
    FuncControls::HabilitarEdicion(1);
    MostrarBotonesTexto(true);
  } else if (comando == Orden::kSalir) {
    Cerrar();
  } else if (comando == Orden::kAnterior || comando == Orden::kSiguiente || comando == Orden::kBuscar ||
             comando == Orden::kVolver) {
    if (Editando == 1) {
      FuncSql::AvisarEdicion();
      return;
    }
    // Browsing is refused when the form was opened for appointment-taking or for a ticket.
    if (DesdeTomaTurnos == 1 || DesdeTicket == 1) {
      frmMsgBox::MostrarFrame(kFrameNoAutorizado, frmMsgBox::Botones::Uno, kNombre);
      return;
    }
    if (comando == Orden::kAnterior)
      FuncControls::NavegarRegistro(QStringLiteral("IZ"), TablaReg);
    else if (comando == Orden::kSiguiente)
      FuncControls::NavegarRegistro(QStringLiteral("DE"), TablaReg);
    else if (comando == Orden::kBuscar)
      FuncControls::NavegarRegistro(QStringLiteral("BU"), TablaReg);
    else if (DesdeCreaTicket == 1)
      frmMsgBox::MostrarFrame(kFrameNoAutorizado, frmMsgBox::Botones::Uno, kNombre);
    else
      FuncSql::CargarTabla(TablaReg);
  }
}

// Only check boxes inside the current kind's container are reset; an unknown TipoReg changes
// nothing.
void frmCli::CasillasDeInicio() {
  const Clase* c = ClaseDeTipo(TipoReg);
  if (!c) return;
  QFrame* paginas = Frame2(c->contenedor);
  for (int i : Check1.Indices()) {
    QCheckBox* k = Check1(i);
    if (paginas->isAncestorOf(k)) k->setChecked(k->property("inicial").toBool());
  }
}

// Refused while editing. The camera closes, then the client in the boxes goes to each opener whose
// flag is set, and those flags are cleared.
void frmCli::Cerrar() {
  if (Editando == 1) {
    FuncSql::AvisarEdicion();
    return;
  }
  if (registros::CerrarCam) registros::CerrarCam();
  TipoReg.clear();
  const ClienteEntregado c = ClienteMostrado();
  if (DesdeCreaTicket == 1 && Enchufado(registros::EntregaCreaTicket)) registros::EntregaCreaTicket(c);
  if (DesdeTomaTurnos == 1) {
    if (Enchufado(registros::EntregaTomaTurnos)) registros::EntregaTomaTurnos(c);
    DesdeTomaTurnos = 0;
  }
  if (DesdeTicket == 1) {
    if (Enchufado(registros::EntregaTicket)) registros::EntregaTicket(c);
    DesdeTicket = 0;
  }
  // The client being registered for the ticket was handed over at its save.
  NuevoCliDesdeTicket = 0;
  try {
    // An error while closing the edit connection is ignored, so the window still closes.
    FuncSql::BdEdicion.Close();
  } catch (...) {
  }
  PilaVentanas::CerrarForm(*this);
}

ClienteEntregado frmCli::ClienteMostrado() const {
  using FuncControls::TextoCaja;
  ClienteEntregado c;
  c.id = TextoCaja(Text1(0));
  c.nombre = TextoCaja(Text1(1));
  c.apellido = TextoCaja(Text1(2));
  c.telefono = TextoCaja(Text1(5));
  c.foto = Image1->property("Tag").toString();
  c.saldo = TextoCaja(Text1(25));
  // A negative balance adds the saldo line; for example "-150" gives "label -150", while "0" or a
  // positive balance gives none.
  c.debe = vb::Val(c.saldo) < 0;
  if (c.debe) c.lineaSaldo = Label1(31)->text() + QChar(' ') + c.saldo;
  c.lineaAlerta = Label1(40)->text() + QChar(' ') + TextoCaja(Text1(26));
  c.lineaComentarios = Label1(24)->text() + QChar(' ') + TextoCaja(Text1(17));
  return c;
}

// Box counts per collection are 29, 11, 10 and 24. Any other collection number gives an empty
// list.
QList<QWidget*> frmCli::Cajas(int coleccion) const {
  QList<QWidget*> r;
  const plataforma::Arreglo<QWidget>* a = nullptr;
  int n = 0;
  switch (coleccion) {
    case 1:
      a = &Text1;
      n = 29;
      break;
    case 2:
      a = &Text2;
      n = 11;
      break;
    case 3:
      a = &Text3;
      n = 10;
      break;
    case 4:
      a = &Text4;
      n = 24;
      break;
    default:
      return r;
  }
  for (int i = 0; i < n; ++i) r << (*a)(i);
  return r;
}

// The label's text is trimmed and its trailing colon dropped, so "Nombre:" becomes "Nombre". A box
// without a label gives an empty string.
QString frmCli::NombreCaja(int coleccion, int caja) const {
  auto it = etiquetas_.find({coleccion, caja});
  if (it == etiquetas_.end() || !it->second) return {};
  QString t = it->second->text().trimmed();
  if (t.endsWith(QChar(':'))) t.chop(1);
  return t;
}

// ---------------------------------------------------------------- captioned and picker buttons

void frmCli::MostrarBotonesTexto(bool mostrar) {
  botonesTexto_ = mostrar;
  ActualizarBotonesTexto();
}

void frmCli::ActualizarBotonesTexto() {
  // Does nothing until all eight captioned buttons exist.
  if (!ShockwaveFlash3.Existe(7)) return;
  const bool todos = Check1.Existe(7) && Check1(7)->isChecked();
  for (int i = 0; i < 8; ++i) {
    bool v = botonesTexto_;
    // Buttons 1 and 2 hide while Check1(7), "all services", is ticked. Button 5 needs the hours
    // hook, and button 6 never shows.
    if (i == 1 || i == 2) v = v && !todos;
    if (i == 5) v = v && bool(registros::AbrirHorarios);
    if (i == 6) v = false;  // carries no action
    ShockwaveFlash3(i)->setVisible(v);
  }
}

void frmCli::BotonPicker(int i) {
  // Works only while editing. Each picker keeps the old text in TextoAnterior, empties the box and
  // sets CtrlDestino before opening.
  if (Editando == 0) return;
  auto abrir = [](QWidget* caja, const std::function<void()>& picker) {
    TextoAnterior = FuncControls::TextoCaja(caja);
    FuncControls::PonerTextoCaja(caja, QString());
    CtrlDestino = caja;
    picker();
  };
  switch (i) {
    case 1:
      abrir(Text4(18), [] { FuncCombo::ElegirNivAcc(QStringLiteral("tblNivAcc")); });
      break;
    case 2:
      abrir(Text2(2), [] { FuncCombo::ElegirCategoria(QStringLiteral("tblCatsProd")); });
      break;
    case 3:
      abrir(Text3(2), [] { FuncCombo::ElegirCategoria(QStringLiteral("tblCatsServ")); });
      break;
    default:
      break;
  }
}

void frmCli::BotonTexto(int i) {
  switch (i) {
    case 0: {
      QWidget* ficha = Text1(14);
      ficha->setFocus(Qt::OtherFocusReason);
      // Today's date and " - " are appended to Text1(14), and the cursor moves to the end for
      // typing.
      FuncControls::PonerTextoCaja(
          ficha, FuncControls::TextoCaja(ficha) + vb::TextoFecha(QDate::currentDate()) + QStringLiteral(" - "));
      if (auto* m = qobject_cast<QPlainTextEdit*>(ficha)) m->moveCursor(QTextCursor::End);
      break;
    }
    case 1:
    case 3: {
      // Unlike BotonPicker, the list box keeps its text while the picker opens; 1 picks a service
      // category for Text4(24), 3 a certificate for Text4(25).
      QWidget* lista = Text4(i == 1 ? 24 : 25);
      TextoAnterior = FuncControls::TextoCaja(lista);
      CtrlDestino = lista;
      if (i == 1)
        FuncCombo::ElegirCategoria(QStringLiteral("tblCatsServ"));
      else
        FuncCombo::ElegirCertificado(QStringLiteral("tblCatsEmp"));
      break;
    }
    case 2:
      FuncControls::PonerTextoCaja(Text4(24), QString());
      break;
    case 4:
      FuncControls::PonerTextoCaja(Text4(25), QString());
      break;
    case 5: {
      // The employee's id from Text4(0) is passed to the hours editor.
      const QString id = FuncControls::TextoCaja(Text4(0));
      if (registros::AbrirHorarios) registros::AbrirHorarios(id);
      break;
    }
    case 7:
      TomarFoto();
      break;
    default:
      break;
  }
}

bool frmCli::IdParaFoto(const QString& id) { return FuncCam::NombreParaFoto(id); }

void frmCli::TomarFoto() {
  const Clase* clase = ClaseDeTipo(TipoReg);
  if (!clase) return;
  // The id is read from the first box of the current kind's collection; an unknown kind does
  // nothing.
  const QString id = FuncControls::TextoCaja(Cajas(clase->coleccion).first());
  // The id names the photo's folder and file: it must be a plain name, and a
  // record being created must not take the photo of a stored one.
  if (!IdParaFoto(id)) {
    FuncSql::MostrarDatoInvalido(TextoIdioma(1107,
                                             "El ID del registro no sirve como nombre de la foto: no puede estar "
                                             "vacío ni llevar los signos \\ / : * ? < > | ni comillas."));
    return;
  }
  // A record being created may not use an id that is already stored.
  if (Editando == 1 && EditaExistente == 0 && FuncSql::ExisteId(TablaReg, id)) {
    frmMsgBox::MostrarFrame(kFrameIdEnUso, frmMsgBox::Botones::Uno, kNombre);
    return;
  }
  // The masters are counted before the photo, through the installed hook if there is one.
  if (registros::ContarMaestros)
    registros::ContarMaestros();
  else
    FuncCarga::ContarYGuardarMaestros();
  frmMsgBox& m = plataforma::Ventana<frmMsgBox>();
  m.PrepararFrame(kFrameTomarFoto, frmMsgBox::Botones::Dos, kNombre);
  PilaVentanas::MostrarForm(m);
  m.LIPW(m.Image6);
  plataforma::EjecutarEventosPendientes();
  ImgFoto = Image1;
  RutaFoto = FuncCam::RutaFotoRegistro(TipoReg, id);
  // An accepted photo is recorded for the record whose id box shows it then.
  FuncCam::Enlace().idRegistro = [] {
    const Clase* c = ClaseDeTipo(TipoReg);
    if (!c || !plataforma::EstaCargada<frmCli>()) return QString();
    const QList<QWidget*> cajas = plataforma::Ventana<frmCli>().Cajas(c->coleccion);
    return cajas.isEmpty() ? QString() : FuncControls::TextoCaja(cajas.first());
  };
  // A camera that switches on leaves the photo frame showing; otherwise the frame turns into the
  // "no camera" message.
  if (registros::EncenderCam && registros::EncenderCam()) return;
  // No usable camera: the message says so and nothing is stored.
  m.PrepararFrame(kFrameSinCamara, frmMsgBox::Botones::Uno, kNombre);
  m.PonerExclamacion();
  plataforma::EjecutarEventosPendientes();
}

void frmCli::TodosLosServicios() {
  // When ticked, Text4(23) becomes "1" repeated 'cantserv' times: 5 gives "11111", and 0 or less
  // gives "". Unticking leaves the text unchanged.
  if (Check1(7)->isChecked()) {
    bd::Uso u(FuncSql::BdEdicion);
    const int n =
        int(FuncSql::BdEdicion.Escalar(QStringLiteral("SELECT valorN FROM tblConfig WHERE Ref = 'cantserv'")).Num());
    FuncControls::PonerTextoCaja(Text4(23), QString(std::max(0, n), QChar('1')));
  }
  ActualizarBotonesTexto();
}

// ---------------------------------------------------------------- openers

void frmCli::RegistrarRespuestas() {
  FuncSql::RegistrarMensajes();
  // Every answer to "data saved" ends editing. A client registered for a ticket then triggers an
  // exit on the next event-loop turn, but only if this form is the active window.
  for (Respuesta r : {Respuesta::Aceptar, Respuesta::Rechazar, Respuesta::Otra})
    frmMsgBox::Registrar(kFrameDatosGuardados, r,
                         {[] {
                            Editando = 0;
                            // A client registered for the ticket: the ticket goes on with it.
                            if (NuevoCliDesdeTicket == 1 && plataforma::EstaCargada<frmCli>())
                              QTimer::singleShot(0, &plataforma::Ventana<frmCli>(), [] {
                                frmCli& f = plataforma::Ventana<frmCli>();
                                if (PilaVentanas::VentanaActiva() == &f) f.SFBotonera_FSCommand(Orden::kSalir);
                              });
                          },
                          {}},
                         kNombre);
  // After a refused save, Editando stays 1 and the record is kept as typed.
  frmMsgBox::Registrar(kFrameGuardarRegistro, Respuesta::Aceptar,
                       {{},
                        [] {
                          // A refused save keeps the record being edited, as
                          // typed: its message names the box, and the next
                          // command that would leave it asks again.
                          if (!FuncSql::GuardarRegistro(TablaReg, 0)) return;
                          Editando = 0;
                        }},
                       kNombre);
  // Declining to save hides the captioned buttons and ends editing without storing anything.
  frmMsgBox::Registrar(kFrameGuardarRegistro, Respuesta::Rechazar,
                       {{},
                        [] {
                          if (plataforma::EstaCargada<frmCli>())
                            plataforma::Ventana<frmCli>().MostrarBotonesTexto(false);
                          plataforma::EjecutarEventosPendientes();
                          Editando = 0;
                        }},
                       kNombre);
  frmMsgBox::Registrar(kFrameConfirmarBorrado, Respuesta::Aceptar, {[] { FuncSql::BorrarRegistro(TablaReg, 1); }, {}},
                       kNombre);

  // Frame 11, asked by the ticket's charge (no window named) or by the
  // ticket window, which is read before the catalogue closes. (The
  // appointment card registers its own: it makes the client from its boxes.)
  frmMsgBox::Registrar(kFrameClienteNoRegistrado, Respuesta::Aceptar,
                       {{}, [] { RegistrarClienteNoRegistrado(false); }});
  // Declining frame 11 drops the ticket flag.
  frmMsgBox::Registrar(kFrameClienteNoRegistrado, Respuesta::Rechazar, {[] { DesdeTicket = 0; }, {}});
  const QString ticket = QStringLiteral("frmTicket");
  // When the ticket window asks, the first handler reads the client while that window is still
  // loaded; the second registers it.
  frmMsgBox::Registrar(kFrameClienteNoRegistrado, Respuesta::Aceptar,
                       {[] { LeerClienteNoRegistrado(); }, [] { RegistrarClienteNoRegistrado(true); }}, ticket);
  frmMsgBox::Registrar(kFrameClienteNoRegistrado, Respuesta::Rechazar, {[] { DesdeTicket = 0; }, {}}, ticket);

  frmMsgBox::RegistrarElegirFaltante([](frmMsgBox::Maestro m) {
    // The missing master selects its kind by its enum order, then the supervisor code is asked.
    static const char* const kComandos[] = {Orden::kClientes, Orden::kProductos, Orden::kServicios, Orden::kEmpleados};
    frmCli& f = plataforma::Ventana<frmCli>();
    f.SFBotonera_FSCommand(kComandos[static_cast<int>(m)], QStringLiteral("0"));
    frmCodSuperv::PedirCodigo(&f, 0, 0);
  });
}

void frmCli::AbrirDesdeMenu(const QString& tipo) {
  const Clase* c = ClaseDeTipo(tipo);
  // An unknown kind letter opens nothing.
  if (!c) return;
  frmCodSuperv::PedirCodigo(PrepararDesdeMenu(c->comando.toInt()), 0, 0);
}

frmCli* frmCli::PrepararDesdeMenu(int comando) {
  // A command that isn't a kind gives null, and the form is not touched.
  if (!ClaseDeComando(QString::number(comando))) return nullptr;
  frmCli& f = plataforma::Ventana<frmCli>();
  f.SFBotonera_FSCommand(QString::number(comando), QStringLiteral("0"));
  return &f;
}

void frmCli::AbrirDesdeFichaTurno(const QString& idCliente) {
  frmCli& f = plataforma::Ventana<frmCli>();
  f.SFBotonera_FSCommand(Orden::kClientes);
  NoEncontrado = 0;
  // An empty id is no client: "a" is no id.
  IdMostrar = idCliente.isEmpty() ? QStringLiteral("a") : idCliente;
  FuncSql::CargarTabla(QStringLiteral("tblClientes"));
  CliDesdeFichaTurno = 1;
  // A load that finds no such client leaves NoEncontrado at 1; frame 11 then offers to register
  // the client instead of showing the form.
  if (NoEncontrado == 1) {
    frmMsgBox::MostrarFrame(kFrameClienteNoRegistrado, frmMsgBox::Botones::Dos, QStringLiteral("TfrmFichaTurno"));
    NoEncontrado = 0;
  } else {
    PilaVentanas::MostrarForm(f);
  }
}

// Colour page or general page. When the form is already loaded the kind and page are set here;
// otherwise the load does it.
void frmCli::AbrirDesdeTicket(const QString& idCliente, bool fichaColor) {
  if (fichaColor) PaginaCli = QStringLiteral("color");
  if (PaginaCli.isEmpty()) PaginaCli = QStringLiteral("gral");
  DesdeTicket = 1;
  const bool cargada = plataforma::EstaCargada<frmCli>();
  frmCli& f = plataforma::Ventana<frmCli>();
  if (cargada) {
    f.SFBotonera_FSCommand(Orden::kClientes);
    if (PaginaCli == QStringLiteral("color")) f.SFBotonera_FSCommand(Orden::kFichaColor);
    PaginaCli.clear();
  }
  NoEncontrado = 0;
  IdMostrar = idCliente;
  // The first load checks that the client exists; the table is loaded again once the form is
  // showing.
  FuncSql::CargarTabla(QStringLiteral("tblClientes"));
  if (NoEncontrado == 1) {
    frmMsgBox::MostrarFrame(kFrameClienteNoRegistrado, frmMsgBox::Botones::Dos, QStringLiteral("frmTicket"));
    NoEncontrado = 0;
    return;
  }
  PilaVentanas::MostrarForm(f);
  IdMostrar = idCliente;
  FuncSql::CargarTabla(QStringLiteral("tblClientes"));
}

void frmCli::RegistrarDesdeTomaTurnos(const QString& nombre, const QString& apellido, const QString& telefono) {
  DesdeTomaTurnos = 1;
  frmCli& f = plataforma::Ventana<frmCli>();
  f.SFBotonera_FSCommand(Orden::kClientes);
  PilaVentanas::MostrarForm(f);
  // New record first, then the name, surname and phone boxes (Text1 1, 2 and 5) are prefilled.
  f.SFBotonera_FSCommand(Orden::kNuevo);
  FuncControls::PonerTextoCaja(f.Text1(1), nombre);
  FuncControls::PonerTextoCaja(f.Text1(2), apellido);
  FuncControls::PonerTextoCaja(f.Text1(5), telefono);
}

void frmCli::NuevoProductoConId(const QString& id) {
  frmCli& f = plataforma::Ventana<frmCli>();
  // Product kind, product page, new record, then the given id goes into Text2(0).
  for (const char* c : {Orden::kProductos, Orden::kProducto, Orden::kNuevo}) f.SFBotonera_FSCommand(c);
  FuncControls::PonerTextoCaja(f.Text2(0), id);
}

void frmCli::AbrirAltaParaTicket() {
  frmCli& f = plataforma::Ventana<frmCli>();
  PilaVentanas::MostrarForm(f);
  f.SFBotonera_FSCommand(Orden::kClientes);
  // The flag is set before New, so the "data saved" answer knows to return to the ticket.
  NuevoCliDesdeTicket = 1;
  f.SFBotonera_FSCommand(Orden::kNuevo);
}

void frmCli::MostrarClienteCreado(const QString& id) {
  frmCli& f = plataforma::Ventana<frmCli>();
  IdMostrar = id;
  f.SFBotonera_FSCommand(Orden::kClientes);
  PilaVentanas::MostrarForm(f);
  // The created client is shown and opened straight into editing.
  f.SFBotonera_FSCommand(Orden::kEditar);
}
