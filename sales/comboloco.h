// What the quick line picker finds as the user types: services, then
// products, whose description or id holds the text, with price and length or
// stock; or employees whose nick or id holds it, with the work they still
// have waiting on open tickets and the time of day they will be free. The
// text is a value, its wildcard characters taken literally; each list is read
// a page at a time, walking the description's (or nick's) index in order, so
// a keystroke costs the same whatever the size of the catalogue.
#pragma once

#include <QString>
#include <QTime>
#include <optional>
#include <vector>

namespace FuncTicket {

// One row of the picker's grid: id, description or nick, and the two values
// beside them (price, as money "8.90", and length or stock, a count "4";
// pending work and free-at time).
struct FilaComboLoco {
  QString id, texto, valor1, valor2;
};

// Rows a search reads of each list.
inline constexpr int kPaginaComboLoco = 100;

// Services and then products holding the text in their description (letters
// in any case and without accents, ñ a letter of its own: bd::Buscable) or
// id, each in description order.
std::vector<FilaComboLoco> BuscarItemsLoco(const QString& texto, int limite = kPaginaComboLoco);
// Employees holding the text in their nick or id, in nick order; the pending
// work is the length of their not-done lines of open tickets, the free-at
// time is `ahora` plus it (hours past midnight go on past 24).
std::vector<FilaComboLoco> BuscarEmpleadosLoco(const QString& texto, const QTime& ahora, int limite = kPaginaComboLoco);

// The description of the service, or else the product, whose description or
// id is exactly the text; nothing when neither has one.
std::optional<QString> ItemLoco(const QString& texto);
// The nick of the employee whose nick or id is exactly the text; nothing when
// there is none.
std::optional<QString> NickLoco(const QString& texto);

}  // namespace FuncTicket
