// The message catalogue: every question and notice of the program is a
// numbered frame of this one window. A caller brings its frame to the front,
// chooses the answer buttons and opens the window, and goes on at once; the
// answer is carried out later, here, by the frame on show (FrameAct): what an
// answer does is registered by the subsystem that asked, so the catalogue
// needs none of them to be built. A frame without a registered answer only
// closes.
//
// The window stays loaded for the whole run; each show fills the frame's
// extra content again (the amount of frame 10, the record name of frame 14,
// the list of frame 36).
#pragma once

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "platform/forma.h"

class QScrollArea;

// The catalogue's frames by name (their numbers are what older callers and the
// follow-up actions knew them by).
inline constexpr int kFramePosicionOcupada = 3;
inline constexpr int kFrameHoraPasada = 4;
inline constexpr int kFrameFueraPlanilla = 5;
inline constexpr int kFrameTomarFoto = 6;
inline constexpr int kFramePagoMixto = 7;
inline constexpr int kFrameCompletarItems = 8;
inline constexpr int kFrameTicketSinItems = 9;
inline constexpr int kFrameSaldoPendiente = 10;
inline constexpr int kFrameClienteNoRegistrado = 11;
inline constexpr int kFrameDatosGuardados = 12;
inline constexpr int kFrameGuardarRegistro = 13;
inline constexpr int kFrameConfirmarBorrado = 14;
inline constexpr int kFrameGuardarCambios = 15;
inline constexpr int kFrameEditarBorra = 16;
inline constexpr int kFrameNoAutorizado = 17;
inline constexpr int kFrameProfNoDisponible = 18;
inline constexpr int kFrameNickEnUso = 19;
inline constexpr int kFrameSinCamara = 20;
inline constexpr int kFrameSinRegistros = 21;
inline constexpr int kFrameSinServicios = 22;
inline constexpr int kFrameSinProductos = 23;
inline constexpr int kFrameSinEmpleados = 24;
inline constexpr int kFrameSinServidor = 26;
inline constexpr int kFrameSinFacturacion = 27;
inline constexpr int kFrameErrorSoporte = 28;
inline constexpr int kFrameProductoNuevo = 29;
inline constexpr int kFrameSoloIndividuales = 31;
inline constexpr int kFrameReiniciar = 32;
inline constexpr int kFrameDuracionCorregida = 33;
inline constexpr int kFrameFueraHorario = 34;
inline constexpr int kFrameErrorContrasena = 35;
inline constexpr int kFrameDefinirDatos = 36;
inline constexpr int kFrameDefinirAgenda = 37;
inline constexpr int kFramePasswordEnUso = 38;
inline constexpr int kFrameTicketVacio = 39;
inline constexpr int kFrameSinEspera = 40;
inline constexpr int kFrameCompactando = 42;
inline constexpr int kFrameCompactacionFallida = 43;
inline constexpr int kFrameSinInternet = 45;
inline constexpr int kFrameIdEnUso = 46;
inline constexpr int kFrameAvisoMenu6 = 47;
inline constexpr int kFrameNoEsImporte = 48;
inline constexpr int kFrameSoloNombreArchivo = 49;
inline constexpr int kFrameBaseDanada = 110;
inline constexpr int kFrameRespaldoFallido = 111;
inline constexpr int kFrameRespaldoNoHecho = 112;

class frmMsgBox : public plataforma::Forma {
  Q_OBJECT

 public:
  // What each toolbar button sends (the movie's command strings).
  struct Orden {
    static constexpr char kAceptar[] = "0";
    static constexpr char kCancelar[] = "1";
  };
  // The answer buttons a frame shows: none ("0,0"), Aceptar ("1,0") or
  // both ("1,1"). Aceptar carries language text 41 (the accepting answer),
  // Cancelar language text 43, above it.
  enum class Botones { Ninguno, Uno, Dos };
  // An answer: Aceptar, Cancelar, or any other command (the keyboard and
  // help icons included).
  enum class Respuesta { Aceptar, Rechazar, Otra };

  // What an answer does: antes runs while the catalogue is still open,
  // despues once it has closed. Where the close falls is the frame's design
  // (its Secuencias), not the caller's: a frame's answer either closes and then
  // acts, acts and then closes, acts on both sides of the close, or acts
  // without closing (the shutdown's frame, which unloads everything), and
  // Registrar refuses the part an answer does not have.
  struct Seguimiento {
    std::function<void()> antes;
    std::function<void()> despues;
  };
  enum class Secuencia {
    SoloCerrar,          // nothing to register: the answer only closes
    CerrarYActuar,       // close, then despues
    ActuarYCerrar,       // antes, then close
    ActuarCerrarActuar,  // antes, close, despues
    ActuarSinCerrar,     // antes; the catalogue stays
  };
  // The order of each answer of a frame.
  struct Secuencias {
    Secuencia aceptar = Secuencia::ActuarCerrarActuar;
    Secuencia rechazar = Secuencia::ActuarCerrarActuar;
    Secuencia otra = Secuencia::ActuarCerrarActuar;
    Secuencia De(Respuesta r) const;
  };
  // A frame's design. A frame a module adds keeps the default order: its
  // answers act on both sides of the close, as its owner registers them.
  struct DisenoFrame {
    DisenoFrame() = default;
    DisenoFrame(int n, QString nom, int cod, QString tex, Botones b = Botones::Uno)
        : numero(n), nombre(std::move(nom)), codigo(cod), texto(std::move(tex)), botones(b) {}
    DisenoFrame(int n, QString nom, int cod, QString tex, Botones b, Secuencias o,
                std::vector<std::pair<QString, Secuencias>> para = {})
        : numero(n),
          nombre(std::move(nom)),
          codigo(cod),
          texto(std::move(tex)),
          botones(b),
          secuencia(o),
          secuenciaPara(std::move(para)) {}
    int numero = 0;
    QString nombre;  // MsgPosicionOcupada...
    int codigo = 0;  // language text of its message
    QString texto;   // its wording when the language has no such text
    Botones botones = Botones::Uno;
    Secuencias secuencia;
    // Another order for the answers when the window named asked (one that
    // does part of the answer's work itself before the close).
    std::vector<std::pair<QString, Secuencias>> secuenciaPara;
    // A frame that tells of something done well shows a tick, not the
    // warning sign.
    bool exito = false;
    DisenoFrame& Exito() {
      exito = true;
      return *this;
    }
  };
  // The order of an answer of a frame, for the window that asked, as the
  // frame's design says (a frame that does not exist only closes).
  static Secuencia SecuenciaDe(int frame, Respuesta r, const QString& quienPregunta = QString());

  frmMsgBox();
  void Cargar() override;

  // ---------------------------------------------------------------- callers

  // Shows frame n with its buttons (or the ones given) and returns at once.
  // quienPregunta names the window that asked (its name, "frmEstad"); the
  // answer registered for that window is carried out (frame 15 is asked by
  // several windows).
  static void MostrarFrame(int n, const QString& quienPregunta = QString());
  static void MostrarFrame(int n, Botones botones, const QString& quienPregunta = QString());
  // The frames with extra content.
  static void MostrarSaldoPendiente(const QString& importe, const QString& quienPregunta = QString());   // 10
  static void MostrarConfirmarBorrado(const QString& nombre, const QString& quienPregunta = QString());  // 14
  static void MostrarDefinirDatos(const QStringList& faltan, const QString& quienPregunta = QString());  // 36
  // What the desk must define before it can book, one line each.
  static void MostrarDefinirAgenda(const QStringList& faltan, const QString& quienPregunta = QString());  // 37
  // A frame of a module (registered here if it is not yet) whose message is
  // its language text with %1 replaced by `detalle`: why a job failed.
  static void MostrarConDetalle(const DisenoFrame& d, const QString& detalle, const QString& quienPregunta = QString());

  // The same steps without opening the window: for frame 47, shown once a
  // supervisor code was granted, and for the camera, which opens the window
  // first. A frame that does not exist is an error (std::invalid_argument).
  void PrepararFrame(int n, const QString& quienPregunta = QString());
  void PrepararFrame(int n, Botones botones, const QString& quienPregunta = QString());

  // The frame on show, and the window that asked for it ("" when none said).
  int FrameAct = 0;
  QString QuienPregunta;

  QFrame* Frame(int n) const;       // null when there is none
  QLabel* TextoFrame(int n) const;  // the frame's message label
  int FrameEnFrente() const;        // 0 when none was shown yet
  Botones BotonesDe(int n) const;

  QLabel* Image6 = nullptr;  // the exclamation picture, or the camera's
  QListWidget* List1 = nullptr;
  QLabel* Faltantes = nullptr;  // frame 37's lines
  plataforma::Arreglo<QLabel>& Label1 = Controles<QLabel>(QStringLiteral("Label1"));
  QLabel* Importe() const { return Label1(10); }   // frame 10
  QLabel* Registro() const { return Label1(15); }  // frame 14

  // Loads the active language's camera picture "\fotos\Sistema\lipw" &
  // CodLangActivo & ".jpg" into an image; PonerExclamacion puts the
  // exclamation picture back into Image6. A missing picture leaves the image
  // empty.
  void LIPW(QLabel* imagen);
  void PonerExclamacion();
  // The tick of a frame that tells of something done well.
  void PonerVisto();

  // ---------------------------------------------------------------- owners

  // The answer r to frame n; with quienPregunta, only when that window asked
  // (the one registered without a window answers for every other). Throws
  // std::invalid_argument for a part the answer's order does not have.
  static void Registrar(int frame, Respuesta r, Seguimiento s, const QString& quienPregunta = QString());
  // A frame more (those the catalogue's design does not have).
  static void RegistrarFrame(const DisenoFrame& d);
  // The kinds of master data frame 36's list offers, in its order.
  enum class Maestro { Clientes, Productos, Servicios, Empleados };
  // The double-click on frame 36's list: receives the kind chosen after the
  // catalogue closed.
  static void RegistrarElegirFaltante(std::function<void(Maestro)> f);
  // Forgets every registration (tests).
  static void OlvidarRegistros();

  // The frames of the catalogue's design, in number order.
  static const std::vector<DisenoFrame>& Catalogo();

  // The answer dispatcher's own work for one command; the list's double-click.
  void Responder(const QString& comando);
  void ElegirFaltante(const QString& texto);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  void CrearFrame(const DisenoFrame& d);
  void ColocarFrame(int n);
  // Shows a message's text whole in its place: its letters smaller, down to
  // a size still read at arm's length; past that, at that size in a pane the
  // finger scrolls, from its first line.
  void Encajar(QLabel* l);
  static frmMsgBox& Preparada(int n, const QString& quien);

  std::map<int, QFrame*> frames_;
  std::set<int> exitos_;  // the frames that show the tick
  std::map<int, QLabel*> textos_;
  std::map<int, Botones> botones_;
  std::map<QLabel*, QScrollArea*> paneles_;  // the panes a long text was put in
  int enFrente_ = 0;
};
