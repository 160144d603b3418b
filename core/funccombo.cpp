/*
 * Builds the wheel picker's item files from the database and reads them back at each turn. Writers
 * run their query through ItemsOVacio, which turns a failing query into an empty list. They then
 * pass the rows to EscribirONotar and EscribirItems, which pad them with blank lines and swap the
 * file in whole. Readers split the file with Lineas and index past its two leading blank lines.
 * MoverRueda keeps the wheel's place in the shared PosCombo and TopeCombo.
 */
#include "core/funccombo.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <initializer_list>

#include "core/franjas.h"
#include "core/funcsql.h"
#include "core/globales.h"
#include "platform/ansi.h"
#include "platform/errores.h"
#include "platform/rutas.h"
#include "platform/vb.h"

namespace FuncCombo {

namespace {

// One space, the content of every padding line; MoverRueda's end test compares a row with it
// exactly.
const QString kBlanco = QStringLiteral(" ");

// LlenarHorasDia's loop includes this slot, so slots 0 to 282 give 283 lines.
constexpr int kUltimoSlotDelDia = 282;  // 23:30: the all-day list ends there

// One entry per prompt code, searched in order by ListaDePrompt. Both employee lists skip the end
// test; the double arrows move the hours list 12 items and every other list 5.
const Lista kListas[] = {
    {kPromptCriterios, &kArchivoCriterios, FormaLinea::Simple, true, 5},
    {kPromptCertificados, &kArchivoCertificados, FormaLinea::ConClave, true, 5},
    {kPromptItems, &kArchivoItems, FormaLinea::ConClave, true, 5},
    {kPromptCategorias, &kArchivoCategorias, FormaLinea::ConClave, true, 5},
    {kPromptHoras, &kArchivoHoras, FormaLinea::Simple, true, 12},
    {kPromptNombresDia, &kArchivoNombresDia, FormaLinea::Simple, true, 5},
    {kPromptOrdenDia, &kArchivoOrdenDia, FormaLinea::Simple, true, 5},
    {kPromptIdiomas, &kArchivoIdiomas, FormaLinea::Simple, true, 5},
    {kPromptProfesionales, &kArchivoProfesionales, FormaLinea::Simple, false, 5},
    {kPromptServiciosEmp, &kArchivoServiciosEmp, FormaLinea::Simple, true, 5},
    {kPromptProfLibres, &kArchivoProfLibres, FormaLinea::Simple, false, 5},
    {kPromptTiposServ, &kArchivoTiposServ, FormaLinea::Simple, true, 5},
    {kPromptFormasPago, &kArchivoFormasPago, FormaLinea::Simple, true, 5},
    {kPromptNivAcc, &kArchivoNivAcc, FormaLinea::ConClave, true, 5},
};

// The table a writer reads, as its own list spells it; empty for a table the
// writer does not read (its name never reaches the SQL text).
QString TablaAdmitida(const QString& tabla, std::initializer_list<const char*> tablas) {
  // Case is ignored, but the spelling returned is the list's literal: "TBLSERVICIOS" against
  // {"tblServicios", "tblProductos"} gives "tblServicios".
  for (const char* t : tablas)
    if (tabla.compare(QLatin1String(t), Qt::CaseInsensitive) == 0) return QString::fromLatin1(t);
  return {};
}

// Rows of the table in its own order, one line per row.
using Linea = std::function<QString(const bd::Recordset&, int fila)>;
QStringList Filas(const QString& sql, const bd::Params& p, const Linea& linea) {
  // The Uso guard spans both the query and the copying of its rows; linea gets the whole recordset
  // plus a row index, so it may read any column.
  bd::Uso uso(BdCombo);
  const bd::Recordset rs = BdCombo.OpenRecordset(sql, p);
  QStringList r;
  r.reserve(rs.RecordCount());
  for (int i = 0; i < rs.RecordCount(); ++i) r << linea(rs, i);
  return r;
}

// The first column of every row, in the query's order.
QStringList Textos(const QString& sql, const bd::Params& p) {
  bd::Uso uso(BdCombo);
  QStringList r;
  BdCombo.Recorrer(sql, p, [&](const bd::Fila& f) { r << f.Texto(0); });
  return r;
}

// One list of a per-language table: the active language's column, in the
// table's order, or the key and that column.
void LlenarPorIdioma(const char* donde, const QString& tabla, std::initializer_list<const char*> tablas,
                     const QString& archivo, bool conClave) {
  const QStringList items = ItemsOVacio(donde, [&] {
    const QString t = TablaAdmitida(tabla, tablas);
    // A name outside the writer's own list throws here, so ItemsOVacio logs it and the file is
    // written with no items.
    if (t.isEmpty()) throw bd::ErrorBD("tabla no admitida: " + tabla.toStdString());
    // SELECT * ordered by rowid keeps the table's row order; the active language is found by
    // column index ColIdioma, not by column name, and keyed lists take the key from column 0.
    return Filas(QStringLiteral("SELECT * FROM ") + t + QStringLiteral(" ORDER BY rowid"), {},
                 [conClave](const bd::Recordset& rs, int i) {
                   const QString texto = rs.ValorEn(i, ColIdioma).Texto();
                   return conClave ? LineaConClave(rs.ValorEn(i, 0).Texto(), texto) : texto;
                 });
  });
  EscribirONotar(donde, archivo, items);
}

// "id - Descripcion" of a category table by id.
void LlenarCategoriasEn(const char* donde, const QString& tabla, std::initializer_list<const char*> tablas,
                        const QString& archivo) {
  const QStringList items = ItemsOVacio(donde, [&] {
    const QString t = TablaAdmitida(tabla, tablas);
    if (t.isEmpty()) throw bd::ErrorBD("tabla no admitida: " + tabla.toStdString());
    return Filas(QStringLiteral("SELECT id, Descripcion FROM ") + t + QStringLiteral(" ORDER BY id ASC"), {},
                 [](const bd::Recordset& rs, int i) {
                   return LineaConClave(rs.ValorEn(i, 0).Texto(), rs.ValorEn(i, 1).Texto());
                 });
  });
  EscribirONotar(donde, archivo, items);
}

// CR LF and lone CR both become LF before the split. The final line ending leaves one empty piece,
// dropped here, so "a\r\nb\r\n" gives ["a", "b"].
QStringList Lineas(const QString& texto) {
  QString t = texto;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QChar('\r'), QChar('\n'));
  QStringList r = t.split(QChar('\n'));
  if (!r.isEmpty() && r.back().isEmpty()) r.pop_back();
  return r;
}

}  // namespace

const Lista* ListaDePrompt(int codigo) {
  for (const Lista& l : kListas)
    if (l.prompt == codigo) return &l;
  return nullptr;
}

QStringList ItemsOVacio(const char* donde, const std::function<QStringList()>& leer) {
  try {
    return leer();
  } catch (const plataforma::ErrorFatal&) {
    throw;
  } catch (const std::exception& e) {
    plataforma::RegistrarError(donde, e.what());
    return {};
  }
}

void EscribirONotar(const char* donde, const QString& archivo, const QStringList& items) {
  if (!EscribirItems(archivo, items))
    plataforma::RegistrarError(donde, ("no se pudo escribir " + archivo).toUtf8().constData());
}

QString RutaItems(const QString& archivo) { return rutas::Nativa(CarpetaApp + QChar('\\') + archivo); }

bool EscribirItems(const QString& archivo, const QStringList& items) {
  // Two padding lines before and after the items let the five-row wheel bring both the first and
  // the last item into its middle row.
  QStringList lineas{kBlanco, kBlanco};
  lineas += items;
  lineas << kBlanco << kBlanco;
  QString texto;
  for (const QString& l : lineas) texto += l + QStringLiteral("\r\n");
  const QByteArray bytes = ansi::Codificar(texto);

  // Written beside the old file and put in its place once whole; the list is
  // rebuilt at every opening, so it is not worth a wait for the disk.
  const QString ruta = RutaItems(archivo);
  // The lists name clients and staff: the file is owner-only (a temporary
  // file is made so) in an owner-only folder.
  rutas::CarpetaPrivada(QFileInfo(ruta).absolutePath());
  // The temporary file is created in the target's folder, named after it plus a random suffix, so
  // the rename below stays within one folder.
  QTemporaryFile tmp(ruta + QStringLiteral(".XXXXXX"));
  if (!tmp.open()) return false;
  // Returning here leaves auto-removal on, so tmp deletes its own partial file and the old list
  // stays as it was.
  if (tmp.write(bytes) != bytes.size() || !tmp.flush()) return false;
  const QString nombreTmp = tmp.fileName();
  tmp.setAutoRemove(false);
  tmp.close();
  // Auto-removal was turned off above so the written file is left for this rename; when the rename
  // fails, the temporary file is removed here by hand.
  if (std::rename(QFile::encodeName(nombreTmp).constData(), QFile::encodeName(ruta).constData()) != 0) {
    QFile::remove(nombreTmp);
    return false;
  }
  return true;
}

QString LineaConClave(const QString& clave, const QString& texto) { return clave + QStringLiteral(" - ") + texto; }

// Example: in "15 - Corte" the "-" is at index 3, so the text starts at 5 and reads "Corte".
QString TextoDeLinea(const QString& linea) {
  // A line without "-" loses its first character, so a blank line shows empty.
  return linea.mid(linea.indexOf(QChar('-')) + 2);
}

bool ClaveDeLinea(const QString& linea, QString* clave) {
  // The first "-" ends the key, and the blank before it stays part of the key; clave may be null
  // to only test for a key.
  const qsizetype i = linea.indexOf(QChar('-'));
  if (i < 0) return false;
  if (clave) *clave = linea.left(i);
  return true;
}

void LlenarCriterios(const QString& tabla) {
  LlenarPorIdioma("FuncCombo::LlenarCriterios", tabla,
                  {"tblCamposClientes", "tblCamposEmpleados", "tblCamposServicios", "tblCamposProductos"},
                  kArchivoCriterios, false);
}

void LlenarCertificados(const QString& tabla) {
  LlenarCategoriasEn("FuncCombo::LlenarCertificados", tabla, {"tblCatsEmp"}, kArchivoCertificados);
}

void LlenarItems(const QString& tabla, const QString& categoria) {
  const char* donde = "FuncCombo::LlenarItems";
  const QStringList items = ItemsOVacio(donde, [&] {
    const QString t = TablaAdmitida(tabla, {"tblServicios", "tblProductos"});
    if (t.isEmpty()) throw bd::ErrorBD("tabla no admitida: " + tabla.toStdString());
    const Linea linea = [](const bd::Recordset& rs, int i) {
      return LineaConClave(rs.ValorEn(i, 0).Texto(), rs.ValorEn(i, 1).Texto());
    };
    // The category is a value: a text with an apostrophe lists its items too.
    if (categoria.isEmpty())
      return Filas(QStringLiteral("SELECT id, Descripcion FROM ") + t + QStringLiteral(" ORDER BY id ASC"), {}, linea);
    return Filas(QStringLiteral("SELECT id, Descripcion FROM ") + t + QStringLiteral(" WHERE cat = ? ORDER BY id ASC"),
                 {categoria}, linea);
  });
  EscribirONotar(donde, kArchivoItems, items);
}

void LlenarCategorias(const QString& tabla) {
  LlenarCategoriasEn("FuncCombo::LlenarCategorias", tabla, {"tblCatsServ", "tblCatsProd"}, kArchivoCategorias);
}

void LlenarIdiomas(const QString& tabla) {
  const char* donde = "FuncCombo::LlenarIdiomas";
  const QStringList items = ItemsOVacio(donde, [&] {
    const QString t = TablaAdmitida(tabla, {"tblLangs"});
    if (t.isEmpty()) throw bd::ErrorBD("tabla no admitida: " + tabla.toStdString());
    return Filas(QStringLiteral("SELECT DispLang FROM ") + t + QStringLiteral(" ORDER BY DispLang ASC"), {},
                 [](const bd::Recordset& rs, int i) { return rs.ValorEn(i, 0).Texto(); });
  });
  EscribirONotar(donde, kArchivoIdiomas, items);
}

void LlenarNombresDia(const QString& tabla) {
  LlenarPorIdioma("FuncCombo::LlenarNombresDia", tabla, {"tblDiasName"}, kArchivoNombresDia, false);
}

void LlenarOrdenDia(const QString& tabla) {
  LlenarPorIdioma("FuncCombo::LlenarOrdenDia", tabla, {"tblOrden"}, kArchivoOrdenDia, false);
}

void LlenarTiposServ(const QString& tabla) {
  LlenarPorIdioma("FuncCombo::LlenarTiposServ", tabla, {"tblTipoServ"}, kArchivoTiposServ, false);
}

void LlenarFormasPago(const QString& tabla) {
  LlenarPorIdioma("FuncCombo::LlenarFormasPago", tabla, {"tblFPagos"}, kArchivoFormasPago, false);
}

void LlenarNivAcc(const QString& tabla) {
  // The only per-language writer with keys: column 0, " - ", then the active language's text.
  LlenarPorIdioma("FuncCombo::LlenarNivAcc", tabla, {"tblNivAcc"}, kArchivoNivAcc, true);
}

bool SinId(const QString& id) {
  const QString t = id.trimmed();
  // Example: " 0 " trims to "0", which is numeric with value 0, so it is no id; "abc" is not
  // numeric and counts as an id.
  return t.isEmpty() || (vb::IsNumeric(t) && vb::Val(t) == 0);
}

QStringList Profesionales(const QString& idServ) {
  return ItemsOVacio("FuncCombo::LlenarProfesionales", [&] {
    if (SinId(idServ)) return Textos(QStringLiteral("SELECT nick FROM tblEmpleados ORDER BY nick ASC"), {});
    bd::Valor cat;
    {
      bd::Uso uso(BdCombo);
      const bd::Recordset rs = BdCombo.OpenRecordset(
          QStringLiteral("SELECT cat FROM tblServicios WHERE id = ? ORDER BY id ASC LIMIT 1"), {idServ.trimmed()});
      if (rs.Vacio()) return QStringList();
      cat = rs.ValorEn(0, 0);
    }
    // An employee ticked "Realiza todos los Servicios" does every category,
    // also those added after the tick: once, in the place of her id.
    return Textos(QStringLiteral("SELECT nick FROM ("
                                 "SELECT d.idemp AS k, d.rowid AS r, e.nick AS nick FROM tblServDisp d "
                                 "LEFT JOIN tblEmpleados e ON e.id = d.idemp WHERE d.catserv = ? AND NOT EXISTS "
                                 "(SELECT 1 FROM tblEmpleados t WHERE t.id = d.idemp AND t.allcheck <> 0) "
                                 "UNION ALL SELECT id, 0, nick FROM tblEmpleados WHERE allcheck <> 0) "
                                 "ORDER BY k, r"),
                  {cat});
  });
}

QString CategoriaServicio(const QString& idServ) {
  if (SinId(idServ)) return QString();
  bd::Uso uso(BdCombo);
  return BdCombo
      .Escalar(QStringLiteral("SELECT cat FROM tblServicios WHERE id = ? ORDER BY id ASC LIMIT 1"), {idServ.trimmed()})
      .Texto();
}

void LlenarProfesionales(const QString& idServ) {
  EscribirONotar("FuncCombo::LlenarProfesionales", kArchivoProfesionales, Profesionales(idServ));
}

void LlenarHorasDia() {
  QStringList horas;
  for (int s = 0; s <= kUltimoSlotDelDia; ++s) horas << vb::TextoHora(Franjas::SlotAHora(s));
  EscribirONotar("FuncCombo::LlenarHorasDia", kArchivoHoras, horas);
}

int CuantosItems(const Lista& lista) {
  QString contenido;
  if (!ansi::LeerTexto(RutaItems(*lista.archivo), &contenido)) return 0;
  // The four padding lines are not items: 3 items make 7 lines and give 3, and a file with fewer
  // than 4 lines gives 0.
  return std::max(static_cast<int>(Lineas(contenido).size()) - 4, 0);
}

int PosicionDe(const Lista& lista, const QString& texto) {
  QString contenido;
  if (!ansi::LeerTexto(RutaItems(*lista.archivo), &contenido)) return -1;
  const QStringList lineas = Lineas(contenido);
  const int tope = static_cast<int>(lineas.size()) - 5;
  for (int p = 0; p <= tope; ++p) {
    const QString& linea = lineas[p + 2];
    // Keyed lines are compared by their text, as the row shows it, never by key.
    const QString fila = lista.forma == FormaLinea::ConClave ? TextoDeLinea(linea) : linea;
    if (fila.trimmed() == texto) return p;
  }
  // With no match the result is the last position; an empty list (tope -1) gives 0.
  return std::max(tope, 0);
}

bool MoverRueda(const Lista& lista, int paso, Rueda& rueda) {
  // Checked before the file is read: when the last item is in the middle row, row 3 holds a
  // padding line and the forward step is refused.
  if (lista.pruebaFin && paso > 0 && rueda.filas[3] == kBlanco) return false;
  QString texto;
  if (!ansi::LeerTexto(RutaItems(*lista.archivo), &texto)) return false;
  const QStringList lineas = Lineas(texto);
  // With 3 items TopeCombo is 2, so pos stays between 0 and 2; at pos 2 the middle row, line pos +
  // 2, shows the last item.
  TopeCombo = static_cast<int>(lineas.size()) - 5;
  int pos = PosCombo + paso;
  if (pos < 0) pos = 0;
  if (pos >= TopeCombo) pos = TopeCombo;
  PosCombo = pos;
  const qsizetype desde = std::max(pos, 0);
  for (int r = 0; r < 5; ++r) {
    const qsizetype i = desde + r;
    const QString linea = i < lineas.size() ? lineas[i] : QString();
    rueda.filas[r] = lista.forma == FormaLinea::ConClave ? TextoDeLinea(linea) : linea;
    if (r == 2 && lista.forma == FormaLinea::ConClave) ClaveDeLinea(linea, &rueda.clave);
  }
  return true;
}

}  // namespace FuncCombo
