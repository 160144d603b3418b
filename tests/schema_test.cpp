// The shipped database: the tables and the column order the program binds by
// position, the settings it reads at start-up, the languages, the lookup
// names it finds again by their wording, and the texts its windows show.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QString>
#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/clave.h"
#include "tests/support/basedatos.h"

namespace {

using Filas = std::vector<std::vector<std::string>>;

// The program's own collation lives in the data layer; a plain
// case-insensitive compare is enough to read the file here.
int SinMayusculas(void*, int na, const void* a, int nb, const void* b) {
  // Compares only the shared prefix, then lets the shorter text sort first: "ana" against "ANAS"
  // matches on three bytes and returns 3 - 4 = -1. SQLite passes byte lengths, so the texts need
  // not end in a null.
  const int c = sqlite3_strnicmp(static_cast<const char*>(a), static_cast<const char*>(b), std::min(na, nb));
  return c != 0 ? c : na - nb;
}

// Texts compare as the program compares them: without regard to case,
// accented letters included.
QString Plegado(const std::string& t) { return QString::fromStdString(t).toCaseFolded(); }

// Each test opens the shipped file afresh and read-only, so no test can change what the next one
// reads. The test that writes works on a BaseDatosPrueba copy instead.
class BaseEntregada : public ::testing::Test {
 protected:
  void SetUp() override {
    // An ASSERT inside SetUp ends the test when the file cannot be opened, and the path is printed
    // with the failure.
    ASSERT_EQ(sqlite3_open_v2(TREMALO_SHIPPED_DB, &db_, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK)
        << TREMALO_SHIPPED_DB;
    // The shipped tables refer to a collation by this name. SQLite refuses to prepare a statement
    // that needs an unregistered collation, so without this line queries on such columns would
    // fail.
    sqlite3_create_collation_v2(db_, "UNOCASE", SQLITE_UTF8, nullptr, &SinMayusculas, nullptr);
  }
  // This also runs when opening failed, because SQLite still hands back a handle then. Closing a
  // null handle does nothing.
  void TearDown() override { sqlite3_close_v2(db_); }

  // Rows of a query, NULL read as "<NULL>"; the values are bound in order.
  Filas Leer(const std::string& sql, const std::vector<std::string>& valores = {}) {
    Filas filas;
    sqlite3_stmt* s = nullptr;
    // A query that does not prepare is a nonfatal failure and yields no rows. The comparison that
    // follows then fails too, while the test goes on to its other checks.
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) {
      ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
      return filas;
    }
    // Parameters are numbered from 1. SQLITE_TRANSIENT makes SQLite take its own copy of each
    // text.
    for (size_t i = 0; i < valores.size(); ++i)
      sqlite3_bind_text(s, static_cast<int>(i + 1), valores[i].c_str(), -1, SQLITE_TRANSIENT);
    // Reading stops at the first result that is not a row, which at the normal end is SQLITE_DONE.
    while (sqlite3_step(s) == SQLITE_ROW) {
      std::vector<std::string> fila;
      for (int c = 0; c < sqlite3_column_count(s); ++c) {
        const auto* t = sqlite3_column_text(s, c);
        // A NULL comes back as a null pointer, so the marker keeps a NULL apart from an empty
        // text. TextosUsadosPresentesEnCadaIdioma counts both as missing.
        fila.emplace_back(t ? reinterpret_cast<const char*>(t) : "<NULL>");
      }
      filas.push_back(std::move(fila));
    }
    sqlite3_finalize(s);
    return filas;
  }

  std::vector<std::string> Columna(const std::string& sql, const std::vector<std::string>& valores = {}) {
    std::vector<std::string> v;
    // Keeps only the first value of each row, for queries that select one column.
    for (auto& f : Leer(sql, valores)) v.push_back(f.at(0));
    return v;
  }

  // "name TYPE" of every column, in table order.
  std::vector<std::string> Columnas(const std::string& tabla) {
    std::vector<std::string> v;
    // The table name is bound, not spliced into the SQL. A table that does not exist gives no rows
    // and so an empty list.
    for (auto& f : Leer("SELECT name, type FROM pragma_table_info(?)", {tabla})) v.push_back(f[0] + " " + f[1]);
    return v;
  }

  // The language codes are also the names of the per-language columns, in this rowid order. Later
  // queries splice them into the SQL text, because a column name cannot be bound.
  std::vector<std::string> Idiomas() { return Columna("SELECT CodLang FROM tblLangs ORDER BY rowid"); }

  // Opened in SetUp and closed in TearDown, once for each test.
  sqlite3* db_ = nullptr;
};

// Lists the expected name and declared type of every column, position by position. A column moved,
// renamed or retyped fails the check even when the set of names stays the same.
const std::vector<std::pair<std::string, std::vector<std::string>>> kTablas = {
    {"tblClientes", {"id TEXT",          "Nombre TEXT",      "Apellido TEXT",   "dircasa TEXT",     "dirtrabajo TEXT",
                     "tel1 TEXT",        "tel2 TEXT",        "tel3 TEXT",       "email TEXT",       "codpostal TEXT",
                     "ocupacion TEXT",   "genero TEXT",      "titulo TEXT",     "aniversario TEXT", "fichacolor TEXT",
                     "recomienda TEXT",  "profpref TEXT",    "coment TEXT",     "logvisitas TEXT",  "noshows TEXT",
                     "gastototP DOUBLE", "gastototS DOUBLE", "Descprod DOUBLE", "DescServ DOUBLE",  "credito TEXT",
                     "Balance DOUBLE",   "alertas TEXT",     "ciudad TEXT",     "estado TEXT",      "Foto TEXT"}},
    {"tblProductos",
     {"id TEXT", "Descripcion TEXT", "cat TEXT", "Preciovta DOUBLE", "cantactual INTEGER", "dosis DOUBLE",
      "comisvend DOUBLE", "proveed TEXT", "preciocomp TEXT", "stockmin INTEGER", "compramin TEXT", "Foto TEXT"}},
    {"tblServicios",
     {"id TEXT", "Descripcion TEXT", "cat TEXT", "Precio DOUBLE", "Duracion TIME", "comisserv DOUBLE", "comisvta TEXT",
      "prodnec TEXT", "cantxuso TEXT", "cantxcomp DOUBLE", "Foto TEXT"}},
    {"tblEmpleados", {"id TEXT",          "Nombre TEXT",        "Apellido TEXT",       "fechanac TEXT",
                      "fechaini TEXT",    "fechault TEXT",      "direccion TEXT",      "ciudad TEXT",
                      "estado TEXT",      "codpostal TEXT",     "email TEXT",          "telcasa TEXT",
                      "telmovil TEXT",    "categoria TEXT",     "genero TEXT",         "numdoc TEXT",
                      "coment TEXT",      "statusemp TEXT",     "nivelacceso INTEGER", "pass TEXT",
                      "nick TEXT",        "extracomis TEXT",    "certif TEXT",         "servdisp TEXT",
                      "ShowTurn INTEGER", "showticket INTEGER", "showsched INTEGER",   "allcheck INTEGER",
                      "posLT INTEGER",    "Foto TEXT"}},
    {"tblServDisp", {"idemp TEXT", "catserv TEXT"}},
    {"tblCertEmp", {"idemp TEXT", "certemp TEXT"}},
    {"tblCatsServ", {"id INTEGER", "Descripcion TEXT"}},
    {"tblCatsProd", {"id INTEGER", "Descripcion TEXT"}},
    {"tblCatsEmp", {"id INTEGER", "Descripcion TEXT"}},
    {"tblConfig", {"Ref TEXT", "valorN DOUBLE", "valorT TEXT"}},
    {"tblLangs", {"CodLang TEXT", "DispLang TEXT", "ActiveLang INTEGER"}},
    {"tblIdioma", {"Codigo INTEGER", "Esp TEXT", "Eng TEXT"}},
    {"tblNivAcc", {"nro INTEGER", "Esp TEXT", "Eng TEXT"}},
    {"tblDiasName", {"Nro INTEGER", "Esp TEXT", "Eng TEXT"}},
    {"tblOrden", {"Nro INTEGER", "Esp TEXT", "Eng TEXT"}},
    {"tblCamposClientes", {"Nro INTEGER", "Esp TEXT", "Eng TEXT", "Libre TEXT"}},
    {"tblCamposProductos", {"Nro INTEGER", "Esp TEXT", "Eng TEXT", "Libre TEXT"}},
    {"tblCamposServicios", {"Nro INTEGER", "Esp TEXT", "Eng TEXT", "Libre TEXT"}},
    {"tblCamposEmpleados", {"Nro INTEGER", "Esp TEXT", "Eng TEXT", "Libre TEXT"}},
    {"tblStatus", {"nro TEXT", "Esp TEXT", "Eng TEXT"}},
    {"tblTipoServ", {"Sigla TEXT", "Esp TEXT", "Eng TEXT"}},
    {"tblFPagos", {"id INTEGER", "Esp TEXT", "Eng TEXT"}},
    {"tblLogs", {"orden INTEGER", "fecha DATE", "hora TIME", "descrip TEXT"}},
};

// These tables are laid out as a key column followed by one text column per language in tblLangs;
// CadaTablaPorIdiomaTieneLaClaveYUnaColumnaPorIdioma checks that layout.
const std::vector<std::string> kTablasPorIdioma = {
    "tblIdioma",          "tblNivAcc",          "tblDiasName", "tblOrden",    "tblCamposClientes", "tblCamposProductos",
    "tblCamposServicios", "tblCamposEmpleados", "tblStatus",   "tblTipoServ", "tblFPagos"};

// Every text number the windows, messages, toolbars, grids and log lines ask for.
const std::vector<int> kTextosUsados = {
    0,   5,   7,   22,  29,  33,  34,  35,  36,  40,  41,  42,  43,  49,  57,  63,  64,  65,  67,  71,  72,  74,  75,
    76,  79,  80,  81,  82,  84,  85,  86,  87,  88,  93,  94,  95,  96,  97,  98,  100, 101, 102, 103, 104, 105, 108,
    111, 112, 114, 115, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 132, 133, 134, 135,
    136, 137, 138, 139, 140, 141, 142, 143, 144, 145, 146, 147, 148, 149, 150, 152, 153, 154, 155, 156, 157, 158, 159,
    160, 161, 162, 163, 164, 165, 167, 168, 169, 170, 172, 175, 176, 177, 178, 182, 184, 186, 188, 189, 190, 193, 194,
    195, 196, 197, 198, 199, 200, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 216, 217, 218, 219, 220,
    221, 222, 223, 224, 225, 226, 227, 228, 229, 230, 231, 232, 237, 238, 239, 240, 241, 242, 243, 244, 245, 247, 249,
    253, 254, 255, 256, 257, 258, 259, 260, 261, 262, 263, 264, 265, 266, 267, 268, 269, 270, 271, 272, 273, 274, 275,
    276, 277, 281, 282, 283, 284, 285, 286, 287, 288, 289, 290, 291, 292, 293, 294, 296, 297, 298, 299, 302, 303, 308,
    309, 310, 311, 312, 313, 314, 316, 317, 318, 319, 320, 321, 322, 323, 324, 325, 326, 327, 328, 329, 330, 331, 332,
    333, 334, 335, 336, 337, 338, 339, 340, 341, 342, 343, 344, 345, 346, 347, 348, 349, 350, 351, 352, 353, 354, 355,
    356, 358, 359, 360, 361, 362, 364, 365, 366, 367, 368, 369, 370, 371, 373, 374, 375, 376, 377, 379, 380, 381, 382,
    383, 384, 388, 389, 390, 391, 392, 393, 394, 395, 396, 397, 398, 399, 401, 402, 403, 404, 405, 406, 407, 408, 409,
    410, 411, 412, 413, 414, 415, 417, 418, 419, 420, 421, 422, 423, 424, 425, 426, 428, 429, 431, 432, 433, 434, 435,
    437, 438, 439, 442, 443, 445, 446, 447, 448, 449, 455, 459, 463, 466, 467, 468, 469, 470, 471, 472, 473, 474, 475,
    476, 477, 478, 481, 482, 483, 484, 485, 486, 487, 488, 489, 490, 491, 492, 493, 494, 495, 496, 497, 498, 499, 500,
    501, 502, 503, 504, 505, 506, 507, 508, 509, 510, 511, 512, 513, 514, 515, 516, 517, 518, 519, 520, 521, 523, 524,
    525, 526, 527, 528, 529, 530, 531, 532, 533, 534, 535, 536, 537, 538, 539, 540, 541, 542, 543, 544, 545, 547, 548,
    549, 550, 551, 552, 553, 554, 555, 556, 557, 558, 559, 560, 561, 562, 563, 564, 565, 566, 567, 568, 569, 571, 572,
    573, 574, 575, 576, 577, 578, 579, 580, 581, 582, 583, 584, 585, 586, 587, 588, 589, 590, 591, 592, 593, 594, 595,
    596, 597, 598, 599, 600, 601, 602, 603, 604, 605, 606, 607, 608, 609, 610, 612, 613, 614, 615, 616, 617, 618, 619,
    620, 621, 622, 623, 624, 625, 626, 627, 628, 629, 630, 631, 632, 633, 634, 635, 636, 637, 638, 640, 641, 642, 643,
    644, 645, 647, 648, 649, 650, 651, 652, 653, 654, 655, 656, 657, 658, 659, 660, 661, 662, 663, 664};

// Texts the program finds again by their wording: the prompts of the wheel
// picker and the headings of the category lists.
const std::vector<int> kTextosBuscados = {311, 312, 313, 314, 316, 317, 318, 319, 320,
                                          321, 322, 323, 324, 657, 535, 536, 537};

// Captions sent to a toolbar or the main menu in one text joined by commas.
const std::vector<int> kTitulosDeBotones = {
    35,  36,  40,  41,  42,  43,  63,  64,  65,  67,  74,  75,  76,  79,  80,  81,  82,  84,  85,  86,
    87,  88,  93,  94,  95,  96,  97,  98,  100, 101, 102, 103, 104, 105, 108, 111, 112, 114, 115, 117,
    118, 119, 120, 121, 122, 123, 169, 170, 176, 177, 178, 184, 431, 432, 433, 434, 435, 437, 438, 439,
    442, 443, 445, 446, 447, 448, 449, 455, 459, 463, 518, 519, 520, 521, 523, 524, 525, 526, 527, 528,
    545, 551, 552, 575, 599, 614, 633, 634, 636, 640, 641, 642, 643, 655, 656, 660};

// Columnas keeps table order, so the comparison fails on any added, missing or reordered column,
// and the table is named in the failure.
TEST_F(BaseEntregada, TablasConSusColumnasEnOrden) {
  for (const auto& [tabla, columnas] : kTablas) EXPECT_EQ(Columnas(tabla), columnas) << tabla;
  // The scratch tables of the advanced search are made by every search.
  EXPECT_TRUE(Columnas("tblIndex").empty());
  EXPECT_TRUE(Columnas("tblIndex2").empty());
}

// The business tables must read a count of 0. The count is compared as the text "0" because Leer
// returns every value as text.
TEST_F(BaseEntregada, SeEntregaSinRegistrosDelNegocio) {
  for (const char* t :
       {"tblClientes", "tblProductos", "tblServicios", "tblEmpleados", "tblServDisp", "tblCertEmp", "tblLogs"})
    EXPECT_EQ(Columna(std::string("SELECT count(*) FROM ") + t), std::vector<std::string>{"0"}) << t;
}

// This is a plain TEST, not the read-only fixture, because it writes; it works on a
// BaseDatosPrueba copy.
TEST(BaseEntregadaEnUso, IdsYNicksNoSeRepitenPeroLasClavesSi) {
  // A copy opened as the program opens it, with its own text collation.
  BaseDatosPrueba base;
  base.Ejecutar("INSERT INTO tblEmpleados (id, nick, pass) VALUES ('1', 'Ana', 'h1')");
  // This nick differs from 'Ana' only in case, and the copy's collation treats the two as equal.
  // The insert is refused, and Ejecutar reports that by throwing.
  EXPECT_THROW(base.Ejecutar("INSERT INTO tblEmpleados (id, nick, pass) VALUES ('2', 'ANA', 'h2')"),
               std::runtime_error);
  // The id '1' is reused with a new nick, so the id alone must be unique.
  EXPECT_THROW(base.Ejecutar("INSERT INTO tblEmpleados (id, nick, pass) VALUES ('1', 'Bea', 'h2')"),
               std::runtime_error);
  // Passwords are salted hashes; the program itself refuses a password in use.
  EXPECT_NO_THROW(base.Ejecutar("INSERT INTO tblEmpleados (id, nick, pass) VALUES ('2', 'Bea', 'h1')"));
  // Client ids are unique as well.
  base.Ejecutar("INSERT INTO tblClientes (id, Nombre) VALUES ('10', 'Eva')");
  EXPECT_THROW(base.Ejecutar("INSERT INTO tblClientes (id, Nombre) VALUES ('10', 'Otra')"), std::runtime_error);
}

// Each start-up key must appear exactly once. A count of 0 means the key is missing, and 2 means
// two rows whose values would be ambiguous.
TEST_F(BaseEntregada, ClavesDeConfiguracion) {
  for (const char* k : {"padm", "update", "impuesto", "cantserv", "cantcertif", "cantemp", "cantprod", "cantcli",
                        "prcatsserv", "prcatsprod", "prcatsemp"})
    EXPECT_EQ(Columna("SELECT count(*) FROM tblConfig WHERE Ref = ?", {k}), std::vector<std::string>{"1"}) << k;
  // valorN is a DOUBLE, and the cast drops any fraction, so the whole number is compared as text.
  EXPECT_EQ(Columna("SELECT CAST(valorN AS INTEGER) FROM tblConfig WHERE Ref = 'impuesto'"),
            std::vector<std::string>{"21"});
  // Compare LaConfiguracionInicialLeeElTextoVacioLaClaveYLaVersion, which expects VersionActual to
  // be "v100".
  EXPECT_EQ(Columna("SELECT CAST(valorN AS INTEGER) FROM tblConfig WHERE Ref = 'update'"),
            std::vector<std::string>{"100"});
}

// The administrator key must be stored as a hash. The row must differ from the plain text, have
// hash form, and still verify against the start-up password.
TEST_F(BaseEntregada, ClaveDelAdministradorGuardadaComoHash) {
  const auto v = Columna("SELECT valorT FROM tblConfig WHERE Ref = 'padm'");
  // The ASSERT keeps v[0] from being read when the result is empty.
  ASSERT_EQ(v.size(), 1u);
  EXPECT_NE(v[0], "1234");
  EXPECT_TRUE(Clave::EsHash(QString::fromStdString(v[0]))) << v[0];
  EXPECT_TRUE(Clave::VerificarAdministrador(QStringLiteral("1234"), QString::fromStdString(v[0])));
}

// Ordering by rowid fixes the language order that the per-language tables follow. Only Esp has
// ActiveLang 1.
TEST_F(BaseEntregada, EspanolPrimeroYUnicoActivo) {
  EXPECT_EQ(Leer("SELECT CodLang, DispLang, ActiveLang FROM tblLangs ORDER BY rowid"),
            (Filas{{"Esp", "Español", "1"}, {"Eng", "English", "0"}}));
}

// Column 0 is the key, and columns 1 to n must be the language codes in tblLangs order. With Esp
// and Eng, tblCamposClientes (Nro, Esp, Eng, Libre) gives the slice [1, 3), which is Esp, Eng.
TEST_F(BaseEntregada, CadaTablaPorIdiomaTieneLaClaveYUnaColumnaPorIdioma) {
  const auto idiomas = Idiomas();
  for (const auto& t : kTablasPorIdioma) {
    const auto cols = Columna("SELECT name FROM pragma_table_info(?)", {t});
    // Keeps the slice below inside cols. The ASSERT ends the test at the first table that is too
    // short.
    ASSERT_GT(cols.size(), idiomas.size()) << t;
    EXPECT_EQ(std::vector<std::string>(cols.begin() + 1, cols.begin() + 1 + idiomas.size()), idiomas) << t;
  }
}

TEST_F(BaseEntregada, TextosUsadosPresentesEnCadaIdioma) {
  for (const auto& idioma : Idiomas()) {
    std::vector<int> faltan;
    // Collects every missing number before failing, so one run reports them all.
    for (int n : kTextosUsados) {
      // The language code is spliced in as the column name, while the number is bound.
      const auto v = Columna("SELECT " + idioma + " FROM tblIdioma WHERE Codigo = ?", {std::to_string(n)});
      // No row, more than one row, an empty text, or a NULL (read as "<NULL>") all count as
      // missing.
      if (v.size() != 1 || v[0].empty() || v[0] == "<NULL>") faltan.push_back(n);
    }
    EXPECT_TRUE(faltan.empty()) << idioma << ": " << ::testing::PrintToString(faltan);
    // Every shipped row is shown somewhere, so none may be empty either.
    EXPECT_EQ(Columna("SELECT count(*) FROM tblIdioma WHERE coalesce(" + idioma + ", '') = ''"),
              std::vector<std::string>{"0"})
        << idioma;
  }
}

// In every language each looked-up text must match exactly one row, compared case-folded. Finding
// a row by that wording then yields this number and no other.
TEST_F(BaseEntregada, TextosBuscadosPorSuRedaccionSonUnicos) {
  for (const auto& idioma : Idiomas()) {
    // Every row is read once per language. Codigo comes back as text, hence the to_string
    // comparisons.
    const Filas textos = Leer("SELECT Codigo, " + idioma + " FROM tblIdioma");
    for (int n : kTextosBuscados) {
      const auto propio =
          std::find_if(textos.begin(), textos.end(), [&](const auto& f) { return f[0] == std::to_string(n); });
      // The text's own row must exist before its wording is read.
      ASSERT_NE(propio, textos.end()) << n;
      // The wording must hold no single quote.
      EXPECT_EQ((*propio)[1].find('\''), std::string::npos) << n;
      std::vector<std::string> iguales;
      for (const auto& f : textos)
        if (Plegado(f[1]) == Plegado((*propio)[1])) iguales.push_back(f[0]);
      // Passes only when the list holds nothing but n's own code.
      EXPECT_EQ(iguales, std::vector<std::string>{std::to_string(n)}) << idioma << ": " << (*propio)[1];
    }
  }
}

// These captions are sent as one text joined by commas, so a comma inside a caption would split it
// into two.
TEST_F(BaseEntregada, TitulosDeBotonesSinComas) {
  for (const auto& idioma : Idiomas())
    for (int n : kTitulosDeBotones) {
      const auto v = Columna("SELECT " + idioma + " FROM tblIdioma WHERE Codigo = ?", {std::to_string(n)});
      // Each caption number must have exactly one row before its text is checked.
      ASSERT_EQ(v.size(), 1u) << n;
      EXPECT_EQ(v[0].find(','), std::string::npos) << idioma << " " << n << ": " << v[0];
    }
}

TEST_F(BaseEntregada, NombresQueSeBuscanPorSuTextoNoSeRepiten) {
  // A shown name is turned back into its key by its text, so within a table
  // two rows never share a name in the same language.
  for (const auto& t : kTablasPorIdioma) {
    // tblIdioma is left out here, because only its looked-up texts must be unique;
    // TextosBuscadosPorSuRedaccionSonUnicos covers those.
    if (t == "tblIdioma") continue;
    for (const auto& idioma : Idiomas()) {
      std::vector<QString> nombres;
      // Names are folded first, so names that differ only in case count as repeats. NULL names
      // become "<NULL>", so two NULLs repeat as well.
      for (const auto& n : Columna("SELECT " + idioma + " FROM " + t)) nombres.push_back(Plegado(n));
      std::sort(nombres.begin(), nombres.end());
      // After sorting, equal names are neighbours, so the first adjacent equal pair is a
      // duplicate.
      const auto doble = std::adjacent_find(nombres.begin(), nombres.end());
      // The streamed message, which reads *doble, is built only when the check fails, and then
      // doble points at a real element.
      EXPECT_TRUE(doble == nombres.end()) << t << "." << idioma << ": " << doble->toStdString();
    }
  }
}

// Every value is compared as text. ORDER BY rowid also checks the order in which the rows are
// stored, not only their values.
TEST_F(BaseEntregada, FilasDeLasTablasDeConsulta) {
  const std::vector<std::pair<std::string, Filas>> casos = {
      {"SELECT nro FROM tblStatus ORDER BY rowid", {{"1"}, {"2"}, {"3"}, {"5"}}},
      {"SELECT Sigla FROM tblTipoServ ORDER BY rowid", {{"S"}, {"P"}}},
      {"SELECT nro FROM tblNivAcc ORDER BY nro", {{"0"}, {"1"}, {"2"}}},
      {"SELECT Nro, Esp FROM tblDiasName WHERE Nro IN (1, 2, 7) ORDER BY Nro",
       {{"1", "Domingo"}, {"2", "Lunes"}, {"7", "Sábado"}}},
      {"SELECT count(*), min(Nro), max(Nro) FROM tblDiasName", {{"7", "1", "7"}}},
      {"SELECT Nro FROM tblOrden ORDER BY Nro", {{"1"}, {"2"}, {"3"}, {"4"}, {"5"}}},
      // Cash and card are recognised by these exact names.
      {"SELECT count(*) FROM tblFPagos WHERE Esp IN ('Efectivo', 'Tarjeta')", {{"2"}}},
  };
  // The failing query is printed alongside its mismatch.
  for (const auto& [sql, esperado] : casos) EXPECT_EQ(Leer(sql), esperado) << sql;
}

// Each Libre value of a search-field table must name exactly one column of its master table,
// compared with exact case. A NULL Libre reads "<NULL>" and so fails.
TEST_F(BaseEntregada, CriteriosDeBusquedaNombranColumnasDelMaestro) {
  for (const char* maestro : {"tblClientes", "tblProductos", "tblServicios", "tblEmpleados"}) {
    // maestro + 3 skips "tbl", so "tblClientes" gives "tblCamposClientes".
    const std::string campos = std::string("tblCampos") + (maestro + 3);
    const auto libres = Columna("SELECT Libre FROM " + campos);
    // An empty field table would leave the loop below with nothing to check.
    EXPECT_FALSE(libres.empty()) << campos;
    const auto columnas = Columna("SELECT name FROM pragma_table_info(?)", {maestro});
    for (const auto& l : libres) EXPECT_EQ(std::count(columnas.begin(), columnas.end(), l), 1) << campos << ": " << l;
  }
}

}  // namespace
