/*
 * Fills a loaded window's labels, check boxes, option buttons and title with texts of the active
 * language picked by "!n" tags, and gives them and the text boxes the program's colours and font.
 * Each control array is walked from index 0 to its upper bound, and the walk of one call is
 * wrapped so that the first thrown error silently ends all that call's remaining work. PonerTitulo
 * is not wrapped, so its missing-label error reaches the caller.
 */
#include "core/funccontrols_idioma.h"

#include <QAbstractButton>
#include <QLabel>
#include <algorithm>
#include <stdexcept>

#include "core/globales.h"
#include "platform/controles.h"
#include "platform/forma.h"
#include "platform/vb.h"

namespace FuncControls {

namespace {

// The language text a tag names, when the tag begins with "!"; throws for a
// tag whose rest is not a number or names no text.
bool TextoDeTag(const QVariant& tag, QString& texto) {
  const QString t = tag.toString();
  if (!t.startsWith(QChar('!'))) return false;
  const QString resto = t.mid(1);
  // "!abc" or a bare "!" throws here; the caller's wrapper then stops every array still to be
  // walked.
  if (!vb::IsNumeric(resto)) throw std::invalid_argument("etiqueta no numérica: " + t.toStdString());
  // The rest is read as a double and then converted, so a tag such as "!3.0" names text 3.
  const int n = vb::CInt(vb::CDbl(resto));
  // Idioma indices run from 0 to size-1; anything outside throws rather than showing an empty
  // text.
  if (n < 0 || n >= Idioma.size()) throw std::out_of_range("texto inexistente: " + t.toStdString());
  texto = Idioma.at(n);
  return true;
}

void PonerColorTexto(QWidget* w, QPalette::ColorRole rol, quint32 bgr) {
  QPalette p = w->palette();
  p.setColor(rol, vb::ColorVB(bgr));
  w->setPalette(p);
}

void PonerFuente(QWidget* w) {
  QFont f = w->font();
  f.setFamily(plataforma::FuentePrograma());
  w->setFont(f);
}

// Walks one array from index 0 to its upper bound; throws at the first
// array or control that is missing.
template <class F>
void Recorrer(plataforma::Forma& forma, const QString& nombre, F&& hacer) {
  plataforma::ArregloBase* a = forma.BuscarArreglo(nombre);
  if (!a) throw std::out_of_range("la ventana no tiene " + nombre.toStdString());
  // UBound is inclusive, hence <=; a missing element makes Elemento's caller stop there too.
  for (int i = 0; i <= a->UBound(); ++i) hacer(a->Elemento(i));
}

void Traducir(QWidget* w, bool etiqueta) {
  QString texto;
  // A control whose Tag lacks the "!" prefix keeps its designed text and, for a label, its colour
  // and font too.
  if (!TextoDeTag(w->property("Tag"), texto)) return;
  if (auto* l = qobject_cast<QLabel*>(w)) {
    l->setText(texto);
  } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    b->setText(texto);
  } else {
    // A tagged control that is neither a label nor a button counts as an error and ends the walk.
    throw std::invalid_argument("control sin texto");
  }
  if (etiqueta) {
    PonerColorTexto(w, QPalette::WindowText, 0x80FF);
    PonerFuente(w);
  }
}

template <class F>
void HastaElPrimerError(F&& f) {
  try {
    f();
  } catch (const std::exception&) {
  }
}

}  // namespace

void TraducirEtiquetas(plataforma::Forma& forma) {
  HastaElPrimerError([&] {
    for (const char* n : {"Label1", "Label2", "Label3", "Label4"})
      Recorrer(forma, QString::fromLatin1(n), [](QWidget* w) { Traducir(w, true); });
  });
}

void TraducirChecks(plataforma::Forma& forma) {
  HastaElPrimerError([&] { Recorrer(forma, QStringLiteral("Check1"), [](QWidget* w) { Traducir(w, false); }); });
}

void TraducirOpciones(plataforma::Forma& forma) {
  HastaElPrimerError([&] {
    for (const char* n : {"Option1", "Option2"})
      Recorrer(forma, QString::fromLatin1(n), [](QWidget* w) { Traducir(w, false); });
  });
}

void PonerTitulo(plataforma::Forma& forma) {
  QLabel* titulo = forma.lblTitulo;
  if (!titulo) throw std::out_of_range("la ventana no tiene lblTitulo");
  QString texto;
  if (TextoDeTag(forma.Tag(), texto)) titulo->setText(texto);
  PonerColorTexto(titulo, QPalette::WindowText, 0xFFFFFF);
  PonerFuente(titulo);
  // Keeps its designed height, but never less than one line of its font.
  const int alto = std::max(titulo->height(), titulo->fontMetrics().height() + 4);
  // The width is the window's less 1800 twips; the height is converted from pixels because Colocar
  // takes twips.
  plataforma::Forma::Colocar(titulo, 150, 45, forma.Width() - 1800, vb::PixelesATwips(alto));
}

void PintarTextos(plataforma::Forma& forma) {
  HastaElPrimerError([&] {
    for (int k = 1; k <= 7; ++k)
      Recorrer(forma, QStringLiteral("Text%1").arg(k), [](QWidget* w) {
        QPalette p = w->palette();
        plataforma::LetraCaja(p, QPalette::All, vb::ColorVB(0xFFFFFF), w);
        p.setColor(QPalette::Base, vb::ColorVB(0x606060));
        w->setPalette(p);
        // Without this the widget does not paint its own background, and the palette's background
        // colour would not show.
        w->setAutoFillBackground(true);
        PonerFuente(w);
      });
  });
}

}  // namespace FuncControls
