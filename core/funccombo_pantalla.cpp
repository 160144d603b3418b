/*
 * Opens the wheel picker (frmCombo) for one list and exchanges text with the box named in
 * CtrlDestino. Most Elegir openers guard themselves with a static busy flag through UnaVez, then
 * call AbrirRueda with a lambda that fills their list. AbrirRueda resets the wheel, places it with
 * MoverPorPrompt and pushes it onto the window stack. TextoDestino and EscribirDestino translate
 * between each box kind and CR LF-joined text, and RestaurarDestino marks the writes that put
 * TextoAnterior back. ElegirItemPorCat runs twice, and TablaComboPend carries the chosen table
 * from the category wheel to the items wheel.
 */
#include "core/funccombo_pantalla.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <algorithm>

#include "core/frmcombo.h"
#include "core/frmmsgbox.h"
#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "core/pilaforms.h"
#include "platform/ventanas.h"

namespace FuncCombo {

namespace {

// Runs the opener unless the same opener is still running.
void UnaVez(bool& ocupado, const std::function<void()>& abrir) {
  // A nested call made while abrir still runs returns here, so the same opener never opens a
  // second wheel over its first.
  if (ocupado) return;
  // The guard's destructor clears the flag whether abrir returns or throws, so a failed opening
  // does not block the opener for good.
  Ocupado o(ocupado);
  abrir();
}

// The box's window is still loaded (a box outside any window counts as its own).
bool VentanaCargada(QWidget* caja) {
  // Only the nearest Forma ancestor is looked up among the loaded windows; a box with no Forma
  // above it ends the loop and counts as loaded.
  for (QWidget* w = caja; w; w = w->parentWidget()) {
    if (auto* f = qobject_cast<plataforma::Forma*>(w)) {
      const std::vector<plataforma::Forma*> cargadas = plataforma::Cargadas();
      return std::find(cargadas.begin(), cargadas.end(), f) != cargadas.end();
    }
  }
  return true;
}

// Multi-line boxes hold "\n" but the protocol speaks CR LF: "a\nb" goes out as "a\r\nb", and
// "a\r\nb" comes back in as "a\nb"; a lone "\r" is left as it is.
QString ConCrLf(QString t) { return t.replace(QChar('\n'), QStringLiteral("\r\n")); }
QString SinCrLf(QString t) { return t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

}  // namespace

QString TextoDestino() {
  QWidget* w = CtrlDestino.data();
  if (!w) return {};
  if (auto* t = qobject_cast<QLineEdit*>(w)) return t->text();
  if (auto* t = qobject_cast<QPlainTextEdit*>(w)) return ConCrLf(t->toPlainText());
  if (auto* t = qobject_cast<QTextEdit*>(w)) return ConCrLf(t->toPlainText());
  if (auto* t = qobject_cast<QLabel*>(w)) return t->text();
  return {};
}

bool EscribirDestino(const QString& texto) {
  QWidget* w = CtrlDestino.data();
  // An empty CtrlDestino, or a box whose window is no longer loaded, is left untouched and reports
  // false.
  if (!w || !VentanaCargada(w)) return false;
  if (auto* t = qobject_cast<QLineEdit*>(w)) {
    t->setText(texto);
  } else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
    t->setPlainText(SinCrLf(texto));
  } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
    t->setPlainText(SinCrLf(texto));
  } else if (auto* t = qobject_cast<QLabel*>(w)) {
    t->setText(texto);
  } else {
    // Any other widget kind is not written and reports false, the same as a missing box.
    return false;
  }
  return true;
}

void MoverPorPrompt(int prompt, int paso) {
  const Lista* lista = ListaDePrompt(prompt);
  if (!lista) return;
  frmCombo& f = plataforma::Ventana<frmCombo>();
  // Reads the current wheel, lets MoverRueda turn it over the list, and redraws only when
  // MoverRueda reports a change; AbrirRueda uses a paso of 0 to place the first item.
  Rueda r = f.LeerRueda();
  if (MoverRueda(*lista, paso, r)) f.MostrarRueda(r);
}

void AbrirRueda(int prompt, const std::function<void()>& escribir) {
  // The list is written before any wheel state is reset, so the stepper below already sees the new
  // items.
  if (escribir) escribir();
  PosCombo = 0;
  frmCombo& f = plataforma::Ventana<frmCombo>();
  // A list whose middle row holds no key hands back none, not the key of an
  // earlier opening.
  f.OlvidarClave();
  MoverPorPrompt(prompt, 0);
  f.FijarPrompt(prompt);
  PilaVentanas::MostrarForm(f);
  f.AcomItem();
}

namespace {
bool restaurando = false;
}  // namespace

bool RestaurarDestino(const QString& texto) {
  // The previous value is saved rather than cleared to false, so a nested restore made from the
  // box's change handlers leaves the outer one still marked.
  const bool antes = restaurando;
  restaurando = true;
  const bool escrito = EscribirDestino(texto);
  restaurando = antes;
  return escrito;
}

bool RestaurandoDestino() { return restaurando; }

void AvisarFaltante(const QStringList& faltan) {
  // The old text goes back before the message is shown, and RestaurandoDestino is true during that
  // write.
  RestaurarDestino(TextoAnterior);
  frmMsgBox::MostrarDefinirAgenda(faltan);
}

void AbrirRuedaOAvisar(int prompt, const std::function<void()>& escribir, const std::function<QStringList()>& faltan) {
  // The list is filled first because its count decides the branch; faltan runs only for an
  // existing empty list, and if it returns no lines the empty wheel opens anyway.
  if (escribir) escribir();
  const Lista* lista = ListaDePrompt(prompt);
  if (lista && CuantosItems(*lista) == 0 && faltan) {
    if (const QStringList f = faltan(); !f.isEmpty()) return AvisarFaltante(f);
  }
  // escribir is passed empty because the list was already written above.
  AbrirRueda(prompt, {});
}

void ElegirCriterio(const QString& tabla) {
  static bool ocupado = false;
  UnaVez(ocupado, [&] { AbrirRueda(kPromptCriterios, [&] { LlenarCriterios(tabla); }); });
}

void ElegirCertificado(const QString& tabla) {
  static bool ocupado = false;
  UnaVez(ocupado, [&] { AbrirRueda(kPromptCertificados, [&] { LlenarCertificados(tabla); }); });
}

void ElegirCategoria(const QString& tabla) {
  static bool ocupado = false;
  UnaVez(ocupado, [&] {
    AbrirRuedaOAvisar(
        kPromptCategorias, [&] { LlenarCategorias(tabla); },
        [&] {
          // Compared case-insensitively; any table name other than tblCatsServ gets the product
          // wording.
          const bool servicios = tabla.compare(QLatin1String("tblCatsServ"), Qt::CaseInsensitive) == 0;
          return QStringList{TextoIdioma(servicios ? kTextoFaltanCatsServ : kTextoFaltanCatsProd,
                                         servicios ? "Categorías de servicios, en el Panel de Configuración"
                                                   : "Categorías de productos, en el Panel de Configuración")};
        });
  });
}

void ElegirItemPorCat(const QString& nombreTabla) {
  static bool ocupado = false;
  // Copied because the second step clears TablaComboPend, which may be the very string nombreTabla
  // refers to.
  const QString tabla = nombreTabla;  // it may be TablaComboPend itself
  UnaVez(ocupado, [&] {
    if (TablaComboPend.isEmpty()) {
      // First step, called by a window: the categories of the table.
      if (tabla.compare(QLatin1String("tblServicios"), Qt::CaseInsensitive) == 0) {
        TablaComboPend = QStringLiteral("tblServicios");
        ElegirCategoria(QStringLiteral("tblCatsServ"));
      } else if (tabla.compare(QLatin1String("tblProductos"), Qt::CaseInsensitive) == 0) {
        TablaComboPend = QStringLiteral("tblProductos");
        ElegirCategoria(QStringLiteral("tblCatsProd"));
      }
      // No category to choose: no second wheel follows.
      if (PilaVentanas::VentanaActiva() != static_cast<plataforma::Forma*>(&plataforma::Ventana<frmCombo>()))
        TablaComboPend.clear();
      return;
    }
    // Second step, called by the wheel's accept of a category.
    TablaComboPend.clear();
    // Copied so the category used in the message is the one LlenarItems used.
    const QString categoria = CatElegida;
    LlenarItems(tabla, categoria);
    const Lista* lista = ListaDePrompt(kPromptItems);
    if (lista && CuantosItems(*lista) == 0) {
      const bool servicios = tabla.compare(QLatin1String("tblServicios"), Qt::CaseInsensitive) == 0;
      return AvisarFaltante({TextoIdioma(servicios ? kTextoFaltanServicios : kTextoFaltanProductos,
                                         servicios ? "Servicios de la categoría «%1», en Registros"
                                                   : "Productos de la categoría «%1», en Registros")
                                 .arg(categoria)});
    }
    // The items open on their first one; the box's text before the picker
    // stays what a cancel gives back.
    const QString previo = TextoAnterior;
    TextoAnterior.clear();
    AbrirRueda(kPromptItems, {});
    // Restored right after opening, so a cancel of the items wheel gives back the text the box had
    // before the category wheel.
    TextoAnterior = previo;
  });
}

void ElegirIdioma(const QString& tabla) {
  static bool ocupado = false;
  UnaVez(ocupado, [&] { AbrirRueda(kPromptIdiomas, [&] { LlenarIdiomas(tabla); }); });
}

void ElegirNombreDia(const QString& tabla) {
  static bool ocupado = false;
  UnaVez(ocupado, [&] { AbrirRueda(kPromptNombresDia, [&] { LlenarNombresDia(tabla); }); });
}

void ElegirOrdenDia(const QString& tabla) {
  static bool ocupado = false;
  UnaVez(ocupado, [&] { AbrirRueda(kPromptOrdenDia, [&] { LlenarOrdenDia(tabla); }); });
}

void ElegirTipoServ(const QString& tabla) {
  static bool ocupado = false;
  UnaVez(ocupado, [&] { AbrirRueda(kPromptTiposServ, [&] { LlenarTiposServ(tabla); }); });
}

void ElegirFormaPago(const QString& tabla) {
  static bool ocupado = false;
  UnaVez(ocupado, [&] { AbrirRueda(kPromptFormasPago, [&] { LlenarFormasPago(tabla); }); });
}

void ElegirNivAcc(const QString& tabla) {
  static bool ocupado = false;
  UnaVez(ocupado, [&] { AbrirRueda(kPromptNivAcc, [&] { LlenarNivAcc(tabla); }); });
}

void ElegirProfesional(const QString& idServ) {
  static bool ocupado = false;
  UnaVez(ocupado, [&] {
    AbrirRuedaOAvisar(
        kPromptProfesionales, [&] { LlenarProfesionales(idServ); },
        [&] {
          // With no service id, the message asks for employees in general instead of one who
          // performs the service's category.
          if (SinId(idServ)) return QStringList{TextoIdioma(kTextoFaltanEmpleadosAgenda, "Empleados, en Registros")};
          return QStringList{
              TextoIdioma(kTextoFaltanProfesional,
                          "Un empleado que realice la categoría «%1»: sus categorías, en su ficha de Registros")
                  .arg(CategoriaServicio(idServ))};
        });
  });
}

void ElegirHoraDia() {
  static bool ocupado = false;
  UnaVez(ocupado, [] { AbrirRueda(kPromptHoras, [] { LlenarHorasDia(); }); });
}

// Each stepper binds one prompt code; MoverCombo is the stepper of kPromptHoras.
void MoverCriterios(int paso) { MoverPorPrompt(kPromptCriterios, paso); }
void MoverCertificados(int paso) { MoverPorPrompt(kPromptCertificados, paso); }
void MoverItems(int paso) { MoverPorPrompt(kPromptItems, paso); }
void MoverCategorias(int paso) { MoverPorPrompt(kPromptCategorias, paso); }
void MoverIdiomas(int paso) { MoverPorPrompt(kPromptIdiomas, paso); }
void MoverNombresDia(int paso) { MoverPorPrompt(kPromptNombresDia, paso); }
void MoverOrdenDia(int paso) { MoverPorPrompt(kPromptOrdenDia, paso); }
void MoverTiposServ(int paso) { MoverPorPrompt(kPromptTiposServ, paso); }
void MoverFormasPago(int paso) { MoverPorPrompt(kPromptFormasPago, paso); }
void MoverNivAcc(int paso) { MoverPorPrompt(kPromptNivAcc, paso); }
void MoverProfesionales(int paso) { MoverPorPrompt(kPromptProfesionales, paso); }
void MoverCombo(int paso) { MoverPorPrompt(kPromptHoras, paso); }

}  // namespace FuncCombo
