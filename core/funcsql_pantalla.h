// The apostrophe rules applied to text boxes: the record editor drops every
// apostrophe of its boxes before saving; a work window's box drops the first
// one when it loses the focus.
#pragma once

#include <QList>

class QLineEdit;

namespace FuncSql {

void QuitarApostrofos(const QList<QLineEdit*>& cajas);
void QuitarApostrofo(QLineEdit* caja);

}  // namespace FuncSql
