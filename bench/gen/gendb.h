// Pieces of the benchmark database generator: a seeded random source, prepared
// inserts, and the tables written by each part.
#pragma once

#include <sqlite3.h>

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "bench/gen/parametros.h"

namespace gendb {

// SplitMix64: the same seed gives the same database on every machine.
class Azar {
 public:
  explicit Azar(uint64_t semilla) : s_(semilla) {}
  uint64_t Siguiente() {
    uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // 0 to n - 1.
  int Entero(int n) { return n <= 0 ? 0 : int(Siguiente() % uint64_t(n)); }
  int Entre(int a, int b) { return a + Entero(b - a + 1); }
  // 0 to 1, excluding 1.
  double Real() { return double(Siguiente() >> 11) / double(1ull << 53); }
  bool Prob(double p) { return Real() < p; }
  template <typename T>
  const T& De(const std::vector<T>& v) {
    return v[size_t(Entero(int(v.size())))];
  }
  QString De(const QStringList& v) { return v[Entero(int(v.size()))]; }

 private:
  uint64_t s_;
};

// A prepared insert: bind the values in column order, then Fila().
class Insercion {
 public:
  Insercion(sqlite3* db, const char* sql);
  ~Insercion();
  Insercion(const Insercion&) = delete;
  Insercion& operator=(const Insercion&) = delete;

  Insercion& operator<<(const QString& t);
  Insercion& operator<<(const char* t);
  Insercion& operator<<(int64_t v);
  Insercion& operator<<(int v) { return *this << int64_t(v); }
  Insercion& operator<<(double v);
  Insercion& operator<<(const QDate& d);
  Insercion& operator<<(std::nullptr_t);
  void Fila();

 private:
  sqlite3* db_;
  sqlite3_stmt* st_ = nullptr;
  int n_ = 0;
};

void Ejecutar(sqlite3* db, const char* sql);

// Splits a total over items of given weights: whole parts that add up to the
// total exactly.
std::vector<int> Repartir(int64_t total, const std::vector<double>& pesos);

// A moment of the history. Kept in UTC: the generator compares millions of
// them, and a local time would read the time zone at every comparison.
inline QDateTime Momento(const QDate& d, const QTime& t) { return QDateTime(d, t, Qt::UTC); }

// What the parts share.
struct Empleado {
  int id;
  QString nick, nombre, apellido;
  QDate desde;  // first working day
  int patron;   // working-hours pattern
  int nivel;    // access level
};
struct Servicio {
  QString id, descripcion;
  int64_t precioCent;
  int largo;  // length in 5-minute steps
};
struct Producto {
  QString id, descripcion;
  int64_t precioCent;
};
struct Cliente {
  QString nombre, apellido, tel;
};

struct Maestros {
  benchdb::Medidas medidas;
  std::vector<Empleado> empleados;
  std::vector<Servicio> servicios;
  std::vector<Producto> productos;
  std::vector<Cliente> clientes;  // client id i + 1 at index i
  // The clients registered by a day: ids 1 to this. A share came with the
  // salon's first day, the rest registered evenly over the years.
  int ClientesAl(const QDate& d) const;
  // A registered client of that day, at random.
  int64_t ClienteDelDia(Azar& azar, const QDate& d) const { return 1 + azar.Entero(ClientesAl(d)); }
};

// What the history leaves in the event log, gathered while the parts write
// and stored at the end, and each client's balance as the closes leave it.
struct Historia {
  struct DeCliente {
    int64_t balance = 0;  // cents; below 0 the client owes
  };
  std::vector<DeCliente> clientes;  // client id i + 1 at index i
  struct Log {
    QDateTime cuando;
    QString texto;
  };
  std::vector<Log> logs;
};

Maestros GenerarMaestros(sqlite3* db, Azar& azar, const benchdb::Medidas& medidas);
// Working hours, blocks and appointments.
void GenerarAgenda(sqlite3* db, Azar& azar, const Maestros& m);
// The no-show sweep over the appointments still booked before "now".
void BarrerNoShows();
// Ticket lines and cash movements; most past appointments' clients arrive
// and their appointments become tickets.
void GenerarVentas(Azar& azar, const Maestros& m, Historia& h);
// The commission matrix and every employee's attendance marks.
void GenerarPersonal(Azar& azar, const Maestros& m);
// The log rows of every working day.
void GenerarRegistro(sqlite3* db, Azar& azar, const Maestros& m, Historia& h);

}  // namespace gendb
