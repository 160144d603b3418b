// The before-and-after photos of the ticket on screen: the client before
// the service (left) and after it (right). Either can be taken with the web
// camera; accepting hands both paths back to the ticket window, which keeps
// them with the ticket. The window stays loaded for the whole run: the ticket
// engine puts each ticket's photos into it, whether or not it is shown.
//
// What the ticket window uses: Abrir (its toolbar's photo button),
// PonerFotos (a ticket created or loaded) and the place Entrega, which it
// fills to receive the two paths.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QString>
#include <functional>

#include "core/botonera.h"
#include "core/enchufe.h"
#include "platform/forma.h"

class frmAntesDespues : public plataforma::Forma {
  Q_OBJECT

 public:
  // What each toolbar button sends (the movie's command strings).
  struct Orden {
    static constexpr char kFotoAntes[] = "0";
    static constexpr char kFotoDespues[] = "1";
    static constexpr char kCerrar[] = "2";
  };

  frmAntesDespues();
  void Cargar() override;

  // The ticket's number and its client's id; the client's id names the
  // photos' folder. Set before the window is shown.
  QString IDTAD;
  QString IDCAD;
  // NoDescargar as it was at load: the window refuses to unload while set.
  int CancelAD = 0;

  plataforma::Arreglo<QLabel>& Image1 = Controles<QLabel>(QStringLiteral("Image1"));
  plataforma::Arreglo<QFrame>& Shape2 = Controles<QFrame>(QStringLiteral("Shape2"));

  // The ticket window's photo button: the ticket's number and client, then
  // the window on the stack.
  static void Abrir(const QString& idTicket, const QString& idCliente);
  // The ticket window's photo button as the ticket window calls it: the
  // photos it holds shown (a ticket without its before photo yet shows the
  // client's record photo, one without its after photo the default picture),
  // the window opened, and the two paths handed to `entrega` on accept
  // while the ticket window is loaded.
  static void AbrirParaTicket(QObject* ticket, const QString& idTicket, const QString& idCliente, const QString& fotA,
                              const QString& fotD,
                              std::function<void(const QString& fotA, const QString& fotD)> entrega);
  // A ticket created (the client's record photo and the default picture) or
  // loaded (its stored paths): the two photos shown, each path kept in its
  // image's "Tag" (the default picture for an empty path or a missing file).
  static void PonerFotos(const QString& antes, const QString& despues);
  // The paths the two images show.
  QString RutaAntes() const;
  QString RutaDespues() const;

  // Where accept ("2") hands the two paths: the ticket window's FotA, FotD.
  static inline Enchufe<void(const QString& fotA, const QString& fotD)> Entrega;

  void Responder(const QString& comando);

 private:
  Botonera::Diseno Diseno() const;
  void TomarFoto(int cual);
};
