#include "bench/comun.h"

#include <QFileInfo>

#include <stdexcept>

namespace benchdb {

namespace {

sqlite3* Cruda() {
  static sqlite3* db = [] {
    sqlite3* d = nullptr;
    const QByteArray ruta = RutaBd().toUtf8();
    // Opened as the program opens its own: no mutex, one thread.
    if (sqlite3_open_v2(ruta.constData(), &d, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
      throw std::runtime_error("no se puede abrir la base de datos de prueba");
    bd::conexion::RegistrarFunciones(d);
    sqlite3_exec(d, bd::conexion::kAjustesLectura, nullptr, nullptr, nullptr);
    return d;
  }();
  return db;
}

}  // namespace

QString RutaBd() {
  const QByteArray env = qgetenv("TREMALO_BENCH_DB");
  return env.isEmpty() ? QStringLiteral(TREMALO_BENCH_DB) : QString::fromLocal8Bit(env);
}

bool AbrirBd(benchmark::State& state) {
  if (bd::conexion::Abierta()) return true;
  QString error;
  if (!QFileInfo(RutaBd()).isFile() || !bd::conexion::Abrir(RutaBd(), &error)) {
    static std::string mensaje;
    mensaje = ("no se puede abrir " + RutaBd() + " " + error +
               " (genérela con: cmake --build build --target bench10)")
                  .toStdString();
    state.SkipWithError(mensaje.c_str());
    return false;
  }
  return true;
}

ConsultaCruda::ConsultaCruda(const char* sql, std::vector<bd::Valor> params) : params_(std::move(params)) {
  if (sqlite3_prepare_v2(Cruda(), sql, -1, &st_, nullptr) != SQLITE_OK)
    throw std::runtime_error(std::string(sqlite3_errmsg(Cruda())) + " [" + sql + "]");
}

ConsultaCruda::ConsultaCruda(sqlite3* db, const char* sql, std::vector<bd::Valor> params)
    : params_(std::move(params)) {
  if (sqlite3_prepare_v2(db, sql, -1, &st_, nullptr) != SQLITE_OK)
    throw std::runtime_error(std::string(sqlite3_errmsg(db)) + " [" + sql + "]");
}

ConsultaCruda::~ConsultaCruda() { sqlite3_finalize(st_); }

int ConsultaCruda::Ejecutar() {
  for (size_t i = 0; i < params_.size(); ++i) {
    const bd::Valor& v = params_[i];
    const int n = int(i) + 1;
    switch (v.tipo()) {
      case bd::Valor::Tipo::Nulo: sqlite3_bind_null(st_, n); break;
      case bd::Valor::Tipo::Entero: sqlite3_bind_int64(st_, n, v.Entero()); break;
      case bd::Valor::Tipo::Real: sqlite3_bind_double(st_, n, v.Num()); break;
      case bd::Valor::Tipo::Texto: {
        const std::string t = v.Utf8();
        sqlite3_bind_text(st_, n, t.data(), int(t.size()), SQLITE_TRANSIENT);
        break;
      }
    }
  }
  int filas = 0;
  const int cols = sqlite3_column_count(st_);
  while (sqlite3_step(st_) == SQLITE_ROW) {
    ++filas;
    for (int c = 0; c < cols; ++c) {
      switch (sqlite3_column_type(st_, c)) {
        case SQLITE_INTEGER: benchmark::DoNotOptimize(sqlite3_column_int64(st_, c)); break;
        case SQLITE_FLOAT: benchmark::DoNotOptimize(sqlite3_column_double(st_, c)); break;
        case SQLITE_NULL: break;
        default: benchmark::DoNotOptimize(sqlite3_column_text(st_, c));
      }
    }
  }
  sqlite3_reset(st_);
  return filas;
}

void Medir(benchmark::State& state, const std::function<void()>& nuestra, std::vector<ConsultaCruda*> crudas) {
  using Reloj = std::chrono::steady_clock;
  int64_t vueltas = 0;
  const auto t0 = Reloj::now();
  for (auto _ : state) {
    nuestra();
    ++vueltas;
  }
  const double nuestraSeg = std::chrono::duration<double>(Reloj::now() - t0).count();
  const int64_t n = std::max<int64_t>(vueltas, 20);
  for (ConsultaCruda* c : crudas) c->Ejecutar();  // warm, as the timed loop was
  const auto t1 = Reloj::now();
  for (int64_t i = 0; i < n; ++i)
    for (ConsultaCruda* c : crudas) c->Ejecutar();
  const double crudaSeg = std::chrono::duration<double>(Reloj::now() - t1).count() / double(n);
  state.counters["bare_us"] = crudaSeg * 1e6;
  if (vueltas > 0 && crudaSeg > 0) state.counters["ratio"] = (nuestraSeg / double(vueltas)) / crudaSeg;
}

}  // namespace benchdb
