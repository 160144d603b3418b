// The supervisor-code dialog: some windows and one action need a code of a
// minimum access level. frmCodSuperv::PedirCodigo shows the dialog and returns
// at once; every change of the typed text is tested, in the order typed and
// away from the screen's thread (the box keeps taking keys meanwhile, and a
// check that takes long says so under the box), and a sufficient code
// shows the granted notice for half a second and then opens the window asked
// for (or cancels the ticket on screen). There is no refusal: the dialog
// waits for a sufficient code or is left with its cancel button; its
// keyboard and help icons show the overlay and leave it open. A user whose own
// level already reaches the level asked is granted as soon as the dialog
// opens, without typing.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTimer>
#include <functional>

#include "core/botonera.h"
#include "core/supervisor.h"
#include "platform/forma.h"

class frmCodSuperv : public plataforma::Forma {
  Q_OBJECT

 public:
  // What each toolbar button sends (the movie's command strings).
  struct Orden {
    static constexpr char kCancelar[] = "0";
  };

  frmCodSuperv();
  void Cargar() override;

  // Asks for a code of at least `nivel` before `ventana` opens (sinVentana 0)
  // or before an action of the caller (sinVentana 1: nothing is remembered and
  // NForm says what follows). Returns at once.
  static void PedirCodigo(plataforma::Forma* ventana, int nivel, int sinVentana);

  // The level the code must reach.
  int Permisos = 0;
  // What follows a granted code: 0 opens FormPendiente, 1 cancels the
  // ticket on screen (the ticket window sets it just before asking).
  int NForm = 0;
  // 1 from the moment a code is granted until the dialog closes.
  int CodigoAceptado = 0;

  plataforma::Arreglo<QFrame>& Frame1 = Controles<QFrame>(QStringLiteral("Frame1"));
  plataforma::Arreglo<QLabel>& Label1 = Controles<QLabel>(QStringLiteral("Label1"));
  QLineEdit* Text1 = nullptr;
  QTimer* Timer1 = nullptr;                     // stopped but for the half second after a grant
  static constexpr int kEsperaConcedido = 500;  // ms
  // The notice under the box while a code is being checked, shown once a
  // check has taken longer than a blink.
  static constexpr int kAvisoComprobando = 150;  // ms

  // The ticket window's cancel of the ticket on screen (NForm 1), registered
  // by the ticket window.
  static void RegistrarAnularTicket(std::function<void()> anular);
  static void OlvidarRegistros();

  // The dialog becomes active: an empty box and the prompt in front; when
  // the logged-in user's level reaches Permisos, granted at once.
  void Activar();
  // Every change of the typed text: queued and checked in turn.
  void ComprobarTexto(const QString& texto);
  // True while a typed text is being checked or waits to be.
  bool Comprobando() const { return enCurso_ || !pendientes_.isEmpty(); }
  bool AvisoComprobandoVisible() const;
  // Half a second after a grant.
  void Cumplido();
  // The toolbar: any command but the icons leaves the dialog without
  // granting.
  void Responder(const QString& comando);

  // The title code of the window this request remembered (-1 for none), for
  // the log line.
  int TituloPedido() const { return tituloPedido_; }
  void FijarTituloPedido(int codigo) { tituloPedido_ = codigo; }

 private:
  Botonera::Diseno Diseno() const;
  void Conceder(const supervisor::Concesion& c);
  // Starts the check of the next text typed, if any.
  void Siguiente();
  // Forgets the texts not yet checked and any answer still to come.
  void Olvidar();
  int tituloPedido_ = -1;
  QStringList pendientes_;
  bool enCurso_ = false;
  int pedido_ = 0;  // changes with every request, so a late answer is dropped
  QTimer* avisoComprobando_ = nullptr;
};
