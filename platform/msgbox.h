// The program's plain message box: a text, an icon, a title and an OK button.
#pragma once

#include <QString>
#include <functional>

namespace plataforma {

enum class Icono { Ninguno, Critico, Pregunta, Exclamacion, Informacion };

struct Mensaje {
  QString texto;
  Icono icono = Icono::Ninguno;
  QString titulo;
};

// Shows a modal box with the OK button only and waits for it. An empty title
// means the program's own title. The text shows whole: a piece wider than the
// room the box gives it (a folder path) breaks anywhere.
void MsgBox(const QString& texto, Icono icono = Icono::Ninguno, const QString& titulo = QString());

// Receives every message instead of the box (the title already filled in);
// an empty handler brings the real box back.
using ManejadorMsgBox = std::function<void(const Mensaje&)>;
void FijarManejadorMsgBox(ManejadorMsgBox manejador);

// "Tremalo"
const QString& TituloPrograma();

}  // namespace plataforma
