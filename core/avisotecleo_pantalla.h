// Reading a box the desk typed into, at the window's edge: the value, or the
// message that names the field with the focus put back on the box and
// nothing written.
#pragma once

#include <QString>
#include <optional>

#include "platform/tecleo.h"

class QLineEdit;
class QWidget;

namespace AvisoTecleo {

// The catalogue frame that shows a refused value (its text is the message).
inline constexpr int kFrameValorNoValido = 113;

// The message disables the form under it, which takes the focus from the
// box: once the message is answered the box gets it back.
void VolverALaCajaAlResponder(QWidget* caja, const QString& quienPregunta);

// Shows the refusal of `leido` for `campo` and puts the focus on `caja`.
void Avisar(const Tecleo::Leido& leido, const Tecleo::Regla& regla, const QString& campo, QWidget* caja,
            const QString& quienPregunta = QString());

// Shows `texto` as the refusal of what `caja` holds, puts the focus on it, and
// gives it the focus back once the message is answered.
void RechazarYVolver(QWidget* caja, const QString& texto, const QString& quienPregunta);

// The box's value by the rule, or nothing after the refusal was shown.
std::optional<qint64> LeerCaja(QLineEdit* caja, const Tecleo::Regla& regla, const QString& campo,
                               const QString& quienPregunta = QString());

// LeerCaja, and the box gets the focus back once the message is answered.
std::optional<qint64> LeerCajaYVolver(QLineEdit* caja, const Tecleo::Regla& regla, const QString& campo,
                                      const QString& quienPregunta);

// A box's label as the field's name in a message: without its colons.
QString NombreDeRotulo(const QString& rotulo);

}  // namespace AvisoTecleo
