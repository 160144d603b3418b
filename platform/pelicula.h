// The movie host: every movie of the program (toolbars, backgrounds, the
// keyboard, the help viewer, the main menu...) is a native widget that speaks
// the movie's protocol. A window drives it with SetVariable / TPlay and reads
// it with GetVariable; the movie reports presses with the FSCommand signal,
// carrying the command and its arguments as text.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

namespace plataforma {

class Pelicula : public QWidget {
  Q_OBJECT

 public:
  // One call the window made on the movie, kept in order (while the movie
  // records) so a test can check the exact conversation.
  struct Llamada {
    enum Tipo { Variable, Play } tipo;
    QString nombre;  // variable name or play target
    QString valor;   // value set (empty for plays)
  };

  explicit Pelicula(QWidget* padre = nullptr);

  virtual void SetVariable(const QString& nombre, const QString& valor);
  virtual QString GetVariable(const QString& nombre) const;
  // Runs one of the movie's actions ("_root.fifu5", ...); each movie gives the
  // targets their own meaning. Unknown targets are ignored, as a player does.
  virtual void TPlay(const QString& destino);
  // Brings what the movie is moving to where it comes to rest, at once: a
  // picture taken of it next (its window frozen under another) shows it as
  // it stays, not caught halfway. Nothing for a movie that moves nothing.
  virtual void Reposar() {}

  // The calls are recorded only when a test asks for it: a movie of the
  // running program keeps no log. Grabar starts recording (or stops it) with
  // an empty log.
  void Grabar(bool si) {
    grabar_ = si;
    llamadas_.clear();
  }
  bool Grabando() const { return grabar_; }
  // Tests that read what a window says to its movies while it loads: every
  // movie made from now on records from the start.
  static void GrabarNuevas(bool si) { grabarNuevas_ = si; }
  const std::vector<Llamada>& Llamadas() const { return llamadas_; }
  void OlvidarLlamadas() { llamadas_.clear(); }

  // Sends a command to the window as if the movie had raised it.
  void Enviar(const QString& comando, const QString& args = QStringLiteral("ok")) { emit FSCommand(comando, args); }

 signals:
  void FSCommand(const QString& comando, const QString& args);

 protected:
  // Sends "Valor" once the window that hosts the movie has finished loading:
  // queued, so whatever the window sets while it loads is kept.
  void EnviarValorAlCargar();
  virtual void Reproducir(const QString& destino);

  QHash<QString, QString> vars_;

 private:
  std::vector<Llamada> llamadas_;
  inline static bool grabarNuevas_ = false;
  bool grabar_ = grabarNuevas_;
};

// A movie with no drawing of its own: keeps variables and plays, and records
// every call from the start. Tests use it to stand in for any movie.
class PeliculaGrabadora : public Pelicula {
  Q_OBJECT
 public:
  explicit PeliculaGrabadora(QWidget* padre = nullptr) : Pelicula(padre) { Grabar(true); }
  using Pelicula::EnviarValorAlCargar;
};

}  // namespace plataforma
