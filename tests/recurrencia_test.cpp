// The recurrence creator: the table of rules and their dates (daily 3 and 5,
// weekly Monday and Thursday, day 31, first Monday, last Friday, last Sunday,
// the end-date edges), the refusals that end what would loop for ever, the
// creator's boxes read as typed and picked, and the date list's text form.
#include "appointments/recurrencia.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "core/idioma.h"
#include "tests/support/basedatos.h"

namespace {

using namespace Recurrencia;

// Takes the month first and defaults the year to 2006, so D(3, 6) is 6 March 2006; every date in
// these tables uses this order, not QDate's year-month-day.
QDate D(int mes, int dia, int anio = 2006) { return QDate(anio, mes, dia); }

// Sets only the variation and the step; every other field of the rule keeps Regla's default.
Regla Diaria(int paso) {
  Regla r;
  r.variacion = Variacion::Diaria;
  r.pasoDias = paso;
  return r;
}
// Weekdays by number, 1 Sunday ... 7 Saturday.
Regla Semanal(int semanas, std::initializer_list<int> dias) {
  Regla r;
  r.variacion = Variacion::Semanal;
  // The week count is stored as days, so Semanal(2, …) steps 14 days and Semanal(0, …) gives a
  // step of 0, which Generar refuses.
  r.pasoDias = semanas * 7;
  // The weekdays are numbered from 1, so kLunes (2) ticks dias[1].
  for (int d : dias) r.dias[d - 1] = true;
  return r;
}
// A month without that day is passed over: day 31 from January to mid May gives only 31 January
// and 31 March.
Regla DiaDelMes(int n) {
  Regla r;
  r.variacion = Variacion::Mensual;
  r.mensual = Mensual::NumeroDia;
  r.numeroDia = n;
  return r;
}
// p from 1 to 5 picks the nth such weekday of each month, and 5 is the last one, so last Friday
// over March to May gives 31, 28 and 26.
Regla Posicion(int p, int dia) {
  Regla r;
  r.variacion = Variacion::Mensual;
  r.mensual = Mensual::Posicion;
  r.posicion = p;
  r.diaSemana = dia;
  return r;
}
constexpr int kDomingo = 1, kLunes = 2, kJueves = 5, kViernes = 6;

// Each case runs Generar over its two dates and compares the whole vector, so both the order and
// the count must match.
TEST(Recurrencia, TablaDeReglas) {
  struct Caso {
    const char* nombre;
    Regla regla;
    QDate desde, hasta;
    std::vector<QDate> fechas;
  };
  // Daily 3 from 1 March gives 4, 7 and 10 (10 is the end and is kept); daily 5 gives 6 and then
  // 11, one step past the end. Monthly rules include a date on the start itself ("día 1" keeps 1
  // January, last Friday from 31 March keeps 31 March), while a last Thursday before the start (30
  // March) is skipped. With the end on 1 May the month searched last is April, so the first Monday
  // on 1 May is left out.
  const Caso casos[] = {
      // Daily: the start is not added; the last date reaches or passes the end.
      {"diaria 3", Diaria(3), D(3, 1), D(3, 10), {D(3, 4), D(3, 7), D(3, 10)}},
      {"diaria 5", Diaria(5), D(3, 1), D(3, 10), {D(3, 6), D(3, 11)}},
      {"diaria 1 un día", Diaria(1), D(3, 1), D(3, 2), {D(3, 2)}},
      // Weekly: a block is walked whole even past the end.
      {"semanal lunes y jueves", Semanal(1, {kLunes, kJueves}), D(3, 1), D(3, 3), {D(3, 2), D(3, 6)}},
      {"semanal sin días", Semanal(1, {}), D(3, 1), D(3, 31), {}},
      {"semanal cada 2 lunes", Semanal(2, {kLunes}), D(3, 1), D(3, 31), {D(3, 6), D(3, 20), D(4, 3)}},
      {"semanal domingo y lunes en orden",
       Semanal(1, {kLunes, kDomingo}),
       D(3, 1),
       D(3, 9),
       {D(3, 5), D(3, 6), D(3, 12), D(3, 13)}},
      // Day number: the end date itself is not reached.
      {"día 31", DiaDelMes(31), D(1, 1), D(5, 15), {D(1, 31), D(3, 31)}},
      {"día 31 hasta el 31", DiaDelMes(31), D(1, 1), D(3, 31), {D(1, 31)}},
      {"día 1", DiaDelMes(1), D(1, 1), D(3, 2), {D(1, 1), D(2, 1), D(3, 1)}},
      // Position: whole months, to the end of the month of the day before the end.
      {"primer lunes", Posicion(1, kLunes), D(3, 1), D(5, 2), {D(3, 6), D(4, 3), D(5, 1)}},
      {"primer lunes hasta el 1 de mayo", Posicion(1, kLunes), D(3, 1), D(5, 1), {D(3, 6), D(4, 3)}},
      {"primer lunes desde el 10", Posicion(1, kLunes), D(3, 10), D(5, 2), {D(4, 3), D(5, 1)}},
      {"tercer jueves", Posicion(3, kJueves), D(3, 1), D(4, 1), {D(3, 16)}},
      {"último viernes", Posicion(5, kViernes), D(3, 1), D(5, 2), {D(3, 31), D(4, 28), D(5, 26)}},
      {"último domingo", Posicion(5, kDomingo), D(3, 1), D(6, 1), {D(3, 26), D(4, 30), D(5, 28)}},
      {"último viernes el primer día", Posicion(5, kViernes), D(3, 31), D(4, 2), {D(3, 31), D(4, 28)}},
      {"último jueves ya pasado", Posicion(5, kJueves), D(3, 31), D(4, 2), {D(4, 27)}},
      {"fin de año", Posicion(5, kDomingo), D(12, 1), D(1, 2, 2007), {D(12, 31), D(1, 28, 2007)}},
  };
  // SCOPED_TRACE tags every failure with its case name, because all cases share one loop.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const Resultado r = Generar(c.regla, c.desde, c.hasta);
    EXPECT_FALSE(r.Rechazado());
    EXPECT_EQ(r.fechas, c.fechas);
  }
}

// Whether the end equals the start or comes before it, no variation yields even one date.
TEST(Recurrencia, UnComienzoEnOTrasElFinNoAgregaNada) {
  for (const Regla& r :
       {Diaria(1), Semanal(1, {1, 2, 3, 4, 5, 6, 7}), DiaDelMes(1), Posicion(1, kLunes), Posicion(5, kLunes)}) {
    EXPECT_TRUE(Generar(r, D(3, 6), D(3, 6)).fechas.empty());
    EXPECT_TRUE(Generar(r, D(3, 7), D(3, 6)).fechas.empty());
  }
}

// Each bad input maps to one Rechazo kind and always leaves the list empty: a step of 0 or below
// would never advance, an invalid QDate on either side is Fechas, day numbers must stay within 1
// to 31, and positions within 1 to 5 with a non-zero weekday.
TEST(Recurrencia, LoQueNuncaTerminariaSeRechaza) {
  struct Caso {
    Regla regla;
    QDate desde, hasta;
    Rechazo rechazo;
  };
  const Caso casos[] = {
      {Diaria(0), D(3, 1), D(3, 10), Rechazo::Intervalo},
      {Diaria(-2), D(3, 1), D(3, 10), Rechazo::Intervalo},
      {Semanal(0, {kLunes}), D(3, 1), D(3, 10), Rechazo::Intervalo},
      {Diaria(1), QDate(), D(3, 10), Rechazo::Fechas},
      {Diaria(1), D(3, 1), QDate(), Rechazo::Fechas},
      {DiaDelMes(0), D(3, 1), D(3, 10), Rechazo::NumeroDia},
      {DiaDelMes(32), D(3, 1), D(3, 10), Rechazo::NumeroDia},
      {Posicion(0, kLunes), D(3, 1), D(3, 10), Rechazo::Posicion},
      {Posicion(6, kLunes), D(3, 1), D(3, 10), Rechazo::Posicion},
      {Posicion(1, 0), D(3, 1), D(3, 10), Rechazo::Posicion},
  };
  for (const Caso& c : casos) {
    const Resultado r = Generar(c.regla, c.desde, c.hasta);
    EXPECT_EQ(r.rechazo, c.rechazo);
    EXPECT_TRUE(r.fechas.empty());
  }
}

class Creador_ : public ::testing::Test {
 protected:
  // The expected texts hold Spanish weekday and month names, so the language is loaded again
  // before each test.
  void SetUp() override { FuncSql::CargarIdioma(); }
  // The date boxes are dd/MM/yyyy text and default to 1 to 10 March 2006; each test fills in the
  // interval, day and position boxes itself.
  static Creador Caja(Variacion v, const char* desde = "01/03/2006", const char* hasta = "10/03/2006") {
    Creador c;
    c.variacion = v;
    c.empezando = QString::fromUtf8(desde);
    c.terminar = QString::fromUtf8(hasta);
    return c;
  }
  BaseDatosPrueba base_;
};

// Generar(Creador) parses the boxes into the same rules as the table; daily 3 here matches the
// table's first case, written out as text.
TEST_F(Creador_, LasCajasSeLeenComoSeEscribenYEligen) {
  Creador c = Caja(Variacion::Diaria);
  c.intervaloDias = "3";
  EXPECT_EQ(Generar(c).Textos(), QStringList({"sábado, 4 mar 2006", "martes, 7 mar 2006", "viernes, 10 mar 2006"}));
  c.intervaloDias = "2.5";  // a half goes to the even neighbour: 2
  // With a 2-day step from 1 March, the first date is 3 March.
  EXPECT_EQ(Generar(c).fechas.front(), D(3, 3));

  c = Caja(Variacion::Semanal, "01/03/2006", "03/03/2006");
  c.intervaloSemanas = "1";
  // The chained assignment ticks both Monday and Thursday.
  c.dias[kLunes - 1] = c.dias[kJueves - 1] = true;
  EXPECT_EQ(Generar(c).Textos(), QStringList({"jueves, 2 mar 2006", "lunes, 6 mar 2006"}));

  c = Caja(Variacion::Mensual, "01/03/2006", "02/05/2006");
  c.mensual = Mensual::Posicion;
  // Position and weekday are chosen by their displayed words, and "Último" selects the last
  // position.
  c.posicion = "Último";
  c.diaSemana = "Viernes";
  c.intervaloMeses = "3";  // read and not applied
  EXPECT_EQ(Generar(c).fechas, std::vector<QDate>({D(3, 31), D(4, 28), D(5, 26)}));
  c.posicion = "Primer";
  c.diaSemana = "Lunes";
  EXPECT_EQ(Generar(c).fechas, std::vector<QDate>({D(3, 6), D(4, 3), D(5, 1)}));

  // mensual keeps its default here, and the expected dates show that the default reads the
  // day-number box.
  c = Caja(Variacion::Mensual, "01/01/2006", "15/05/2006");
  c.numeroDia = "31";
  EXPECT_EQ(Generar(c).Textos(), QStringList({"martes, 31 ene 2006", "viernes, 31 mar 2006"}));
}

TEST_F(Creador_, LoQueFaltaOEstaMalSeRechaza) {
  // Below one day once rounded: 0.4 days, 0.05 weeks.
  for (const auto& [dias, semanas] :
       {std::pair{"", ""}, {"0", "0"}, {"-2", "-2"}, {"abc", "abc"}, {"0.4", "0.05"}, {"99999999999", "99999999999"}}) {
    // Each text goes to both the daily and the weekly interval box. Empty, zero, negative,
    // non-numeric, below one day after rounding, and too large are all refused as Intervalo.
    Creador c = Caja(Variacion::Diaria);
    c.intervaloDias = dias;
    EXPECT_EQ(Generar(c).rechazo, Rechazo::Intervalo) << dias;
    c = Caja(Variacion::Semanal);
    c.intervaloSemanas = semanas;
    // A Monday is ticked, so only the interval can be at fault.
    c.dias[kLunes - 1] = true;
    EXPECT_EQ(Generar(c).rechazo, Rechazo::Intervalo) << semanas;
  }
  for (const auto& [desde, hasta] :
       {std::pair{"", "10/03/2006"}, {"01/03/2006", ""}, {"31/02/2006", "10/03/2006"}, {"mañana", "10/03/2006"}}) {
    // 31/02/2006 is not a real date and is refused just like an empty box or a word.
    Creador c = Caja(Variacion::Diaria, desde, hasta);
    c.intervaloDias = "1";
    EXPECT_EQ(Generar(c).rechazo, Rechazo::Fechas) << desde << " " << hasta;
  }
  for (const char* dia : {"", "abc", "0", "32"}) {
    Creador c = Caja(Variacion::Mensual);
    c.numeroDia = dia;
    EXPECT_EQ(Generar(c).rechazo, Rechazo::NumeroDia) << dia;
  }
  // Only the known position words are read, so "Quinto" is refused even though position 5 exists
  // as "Último"; a misspelt weekday is refused as well.
  for (const auto& [pos, dia] : {std::pair{"", "Lunes"}, {"Primer", ""}, {"Quinto", "Lunes"}, {"Primer", "Lunis"}}) {
    Creador c = Caja(Variacion::Mensual);
    c.mensual = Mensual::Posicion;
    c.posicion = QString::fromUtf8(pos);
    c.diaSemana = QString::fromUtf8(dia);
    EXPECT_EQ(Generar(c).rechazo, Rechazo::Posicion) << pos << " " << dia;
  }
}

// TextoFechaLista writes "weekday, day, abbreviated month, year", and an invalid date gives empty
// text.
TEST(FechaLista, TextoYLecturaDeLaListaDeFechas) {
  EXPECT_EQ(TextoFechaLista(D(3, 1)), "miércoles, 1 mar 2006");
  EXPECT_EQ(TextoFechaLista(D(12, 31)), "domingo, 31 dic 2006");
  EXPECT_EQ(TextoFechaLista(QDate()), "");
  // Stepping seven days through 2006 covers every month and every weekday, and each one must read
  // back to the same date.
  for (QDate d = D(1, 1); d <= D(12, 31); d = d.addDays(7)) EXPECT_EQ(LeerFechaLista(TextoFechaLista(d)), d);
  // Reading also accepts the full month name and the dd/MM/yyyy form, but not an unknown
  // abbreviation or an impossible day.
  EXPECT_EQ(LeerFechaLista("miércoles, 1 marzo 2006"), D(3, 1));
  EXPECT_EQ(LeerFechaLista("01/03/2006"), D(3, 1));
  EXPECT_FALSE(LeerFechaLista("miércoles, 1 mzo 2006").isValid());
  EXPECT_FALSE(LeerFechaLista("miércoles, 31 feb 2006").isValid());
  EXPECT_FALSE(LeerFechaLista("").isValid());
}

}  // namespace
