// The one-value dialog: asks for one text and does one of six things with it,
// chosen by the caller through ModoTextBox: corrects the cash register's
// initial balance (1), adds an entry to a category list (2), names one of
// three HTML reports before it is written (3 to 5) or sets the text of a
// control (6). Cancelar cancels, Aceptar (or Enter in the box) accepts.
// What modes 2 to 5 do belongs to the windows that use them, which register
// it; the dialog checks what it can before it hands the text over.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <functional>

#include "core/botonera.h"
#include "platform/forma.h"

class frmTextBox : public plataforma::Forma {
  Q_OBJECT

 public:
  // What each toolbar button sends (the movie's command strings).
  struct Orden {
    static constexpr char kCancelar[] = "0";
    static constexpr char kAceptar[] = "1";
  };

  static constexpr int kSaldoInicial = 1;
  static constexpr int kEntradaLista = 2;
  static constexpr int kInformeEstad = 3;
  static constexpr int kInformeSueldos = 4;
  static constexpr int kInformeEtiquetas = 5;
  static constexpr int kTextoControl = 6;

  frmTextBox();
  void Cargar() override;

  // What a caller does to ask for a value: sets the mode, opens the dialog
  // with the proposed text in the box, all of it selected so typing replaces
  // it. CtrlDestino and TextoAnterior are the caller's to set before (modes
  // 1 and 6).
  static frmTextBox& Pedir(int modo, const QString& propuesta = QString());

  QLineEdit* Text1 = nullptr;
  plataforma::Arreglo<QLabel>& Label1 = Controles<QLabel>(QStringLiteral("Label1"));

  // The accepting answer of modes 2 to 5, registered by the window that owns
  // it: receives the text as typed (modes 3 to 5 only a plain file name, see
  // NombreArchivoValido; the report goes into the data folder, RutaInforme).
  static void RegistrarModo(int modo, std::function<void(const QString& texto)> accion);
  // What shows the cash register's figures again after a correction of the
  // initial balance (the register's own).
  static void FijarAlAjustarSaldo(std::function<void()> refrescar);
  static void OlvidarRegistros();
  // What writes the correction of mode 1 (the cash register's engine, from
  // the amount typed and the balance shown, both in cents): the program
  // installs it and it outlives OlvidarRegistros.
  static void FijarAjusteSaldo(std::function<void(qint64 centavos, qint64 mostrados)> ajustar);

  // The correction of mode 1: an "A" movement for the difference between
  // the amount typed and the balance shown (TextoAnterior), exact to the
  // cent, then the register's figures again.
  void AjustarSaldoInicial(qint64 centavos);

  // A report name the dialog hands over: a plain file name, no folders, not
  // hidden, no control characters. The report is written into the data
  // folder and nowhere else.
  static bool NombreArchivoValido(const QString& nombre);
  static QString RutaInforme(const QString& nombre);

  // The toolbar's (and Enter's) work for one command.
  void Responder(const QString& comando);

  // The entry boxes of both dialogs: &H40F0 while they have the focus;
  // leaving one makes it CtrlFoco (where the on-screen keyboard types), drops
  // its first apostrophe and turns it &H606060 again; Enter accepts (runs
  // the toolbar's Aceptar).
  static void PrepararCaja(QLineEdit* caja, std::function<void()> aceptar);

 private:
  Botonera::Diseno Diseno() const;
  void Aceptar();
};
