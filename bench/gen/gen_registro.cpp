// What the days leave besides appointments and tickets: the event log's
// rows (each morning's logins, each evening's shutdown, and the supervisor
// grants and the closes' own lines gathered with the tickets). What a close
// leaves on the client (spend, visit log, balance) its own transaction wrote.
#include <QHash>
#include <QTime>
#include <algorithm>

#include "bench/gen/gendb.h"
#include "bench/gen/parametros.h"
#include "core/globales.h"
#include "platform/vb.h"
#include "sales/dinero.h"

namespace gendb {

namespace {
using namespace benchdb;
}  // namespace

void GenerarRegistro(sqlite3* db, Azar& azar, const Maestros& m, Historia& h) {
  // The login line is language text 284, ": " and the time; the shutdown's
  // text 559, ": " and the time. The desk logs in each morning (and again
  // when someone else takes over) and shuts the program down each evening.
  const QString apertura = Idioma.value(284);
  const QString cierre = Idioma.value(559);
  if (apertura.isEmpty() || cierre.isEmpty()) throw std::runtime_error("faltan los textos del idioma");
  // The program is shut down after the last thing logged that day.
  QHash<QDate, QTime> ultimo;
  for (const Historia::Log& l : h.logs) {
    QTime& t = ultimo[l.cuando.date()];
    if (!t.isValid() || l.cuando.time() > t) t = l.cuando.time();
  }
  for (QDate d = m.medidas.PrimerDia(); d <= kHoy; d = d.addDays(1)) {
    if (d.dayOfWeek() == 7) continue;
    QTime t = QTime(8, 45).addSecs(azar.Entero(25 * 60));
    for (int i = 0, n = 1 + azar.Entero(3); i < n; ++i) {
      h.logs.push_back(
          {Momento(d, t), apertura + QStringLiteral(": ") + vb::FormatHora(t, QStringLiteral("hh:mm:ss"))});
      t = t.addSecs(azar.Entre(2, 5) * 3600 + azar.Entero(3600));
      if (t > QTime(20, 0) || (d == kHoy && t > kHoraAhora)) break;
    }
    if (d == kHoy) continue;
    QTime fin = QTime(21, 0).addSecs(azar.Entero(40 * 60));
    if (const QTime t = ultimo.value(d); t.isValid() && t >= fin) fin = t.addSecs(azar.Entre(60, 900));
    h.logs.push_back({Momento(d, fin), cierre + QStringLiteral(": ") + fin.toString(QStringLiteral("HH:mm:ss"))});
  }
  std::stable_sort(h.logs.begin(), h.logs.end(),
                   [](const Historia::Log& a, const Historia::Log& b) { return a.cuando < b.cuando; });
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "SELECT COALESCE(MAX(orden), 0) FROM tblLogs", -1, &st, nullptr);
  int64_t orden = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : 0;
  sqlite3_finalize(st);
  Insercion log(db, "INSERT INTO tblLogs (orden, fecha, hora, descrip) VALUES (?, ?, ?, ?)");
  for (const Historia::Log& l : h.logs) {
    log << ++orden << l.cuando.date() << vb::TextoHora(l.cuando.time()) << l.texto;
    log.Fila();
  }
}

}  // namespace gendb
