/*
 * Prepares the record form's boxes for the editor. ArmarColeccion fills the shared
 * ColeccionEdicion with one kind's boxes and paints them. HabilitarNuevo, HabilitarEdicion and
 * NavegarRegistro then work over that collection, skipping any entry whose QPointer has gone null.
 * TextoCaja and PonerTextoCaja convert between a multi-line box's line breaks and CR LF text. Both
 * enabling paths lock certain boxes and apply the level rule after enabling the collection, so the
 * locks hold.
 */
#include "records/funccontrols_edicion_pantalla.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include "core/funcsql_edicion.h"
#include "core/globales_pantalla.h"
#include "movies/pelibotoncombo.h"
#include "platform/controles.h"
#include "platform/vb.h"
#include "platform/ventanas.h"
#include "records/frmcli.h"
#include "records/funcsql_edicion_pantalla.h"
#include "records/globales.h"

namespace FuncControls {

namespace {

// The bound boxes' colours: white on their background while they can be
// typed into, a softer grey while they show a record.
void Pintar(QWidget* w, quint32 bgr) {
  QPalette p = w->palette();
  // All three colour groups are set, so a locked box keeps its background but shows light grey
  // text.
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    p.setColor(g, QPalette::Base, vb::ColorVB(bgr));
    plataforma::LetraCaja(p, g, g == QPalette::Disabled ? QColor(0xC8, 0xC8, 0xC8) : QColor(Qt::white), w);
  }
  w->setPalette(p);
}

void Enfocar(QWidget* w) {
  if (w && w->isEnabled() && w->isVisible()) w->setFocus(Qt::OtherFocusReason);
}

// Only a user of level 2 or more sets an employee's access level and password.
void RestringirNivel(frmCli& f) {
  // Levels 0 and 1 are restricted; level 2 or above returns before anything is hidden or locked.
  if (NivelUsuario > 1) return;
  f.ShockwaveFlash2(1)->hide();
  f.Text4(18)->setEnabled(false);
  f.Text4(19)->setEnabled(false);
}

}  // namespace

QString TextoCaja(const QWidget* caja) {
  if (auto* l = qobject_cast<const QLineEdit*>(caja)) return l->text();
  if (auto* m = qobject_cast<const QPlainTextEdit*>(caja))
    return m->toPlainText().replace(QChar('\n'), QStringLiteral("\r\n"));
  return {};
}

void PonerTextoCaja(QWidget* caja, const QString& texto) {
  if (auto* l = qobject_cast<QLineEdit*>(caja)) {
    l->setText(texto);
    l->setCursorPosition(0);  // the beginning of a long text shows
  } else if (auto* m = qobject_cast<QPlainTextEdit*>(caja)) {
    QString t = texto;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Unchanged text is not set again, which leaves the box's cursor and undo history alone.
    if (m->toPlainText() != t) m->setPlainText(t);
  }
}

void ArmarColeccion(int tipo) {
  // Cleared first, so a kind outside 1..4 leaves the collection empty.
  ColeccionEdicion.clear();
  if (tipo < 1 || tipo > 4) return;
  frmCli& f = plataforma::Ventana<frmCli>();
  for (QWidget* c : f.Cajas(tipo)) {
    ColeccionEdicion.push_back(c);
    Pintar(c, kFondoColeccion);
  }
}

void HabilitarNuevo() {
  frmCli& f = plataforma::Ventana<frmCli>();
  for (const QPointer<QWidget>& c : ColeccionEdicion) {
    if (!c) continue;
    c->setEnabled(true);
    PonerTextoCaja(c, QString());
  }
  // Clears the dots of a set password, which a record shown before may have left.
  if (auto* clave = qobject_cast<QLineEdit*>(f.Text4(19))) clave->setPlaceholderText(QString());
  // Locked after every box is enabled, so the loop below skips it when choosing the focus.
  f.Text1(0)->setEnabled(false);
  RestringirNivel(f);
  // The first box that takes typing (the client id's proposal is locked).
  for (const QPointer<QWidget>& c : ColeccionEdicion)
    if (c && c->isEnabled()) {
      Enfocar(c);
      break;
    }
}

void HabilitarEdicion(int habilitado) {
  frmCli& f = plataforma::Ventana<frmCli>();
  for (const QPointer<QWidget>& c : ColeccionEdicion)
    if (c) c->setEnabled(habilitado != 0);
  if (!ColeccionEdicion.isEmpty()) Enfocar(ColeccionEdicion.first());
  // Run after the collection is enabled, so the id boxes stay locked even when they are in it.
  for (auto* a : {&f.Text1, &f.Text2, &f.Text3, &f.Text4}) (*a)(0)->setEnabled(false);
  RestringirNivel(f);
}

void NavegarRegistro(const QString& comando, const QString&) {
  if (comando == QStringLiteral("IZ") || comando == QStringLiteral("DE")) {
    FuncSql::MoverRegistro(comando == QStringLiteral("IZ") ? -1 : 1);
    FuncSql::MostrarRegistro();
  } else if (comando == QStringLiteral("BU")) {
    if (registros::AbrirBusqueda) registros::AbrirBusqueda();
  } else if (comando == QStringLiteral("XX")) {
    for (const QPointer<QWidget>& c : ColeccionEdicion)
      if (c) c->setEnabled(true);
    // Index 1, the box after the first, which holds the id.
    if (ColeccionEdicion.size() > 1) Enfocar(ColeccionEdicion.at(1));
  }
}

}  // namespace FuncControls
