// The wheel picker's item files: what each writer puts in its file, byte by
// byte, and how the wheel turns over a file (the clamps at both ends, the end
// test, keyed lines and the middle row's key).
#include "core/funccombo.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/globales.h"
#include "tests/support/basedatos.h"

namespace {

unsigned Modo(const QString& ruta) {
  struct stat st {};
  return ::stat(QFile::encodeName(ruta).constData(), &st) == 0 ? st.st_mode & 0777 : 0;
}

using FuncCombo::Rueda;

QByteArray Bytes(const QString& archivo) {
  QFile f(FuncCombo::RutaItems(archivo));
  if (!f.open(QIODevice::ReadOnly)) return "(sin archivo)";
  return f.readAll();
}

// The whole file of a list of items.
QByteArray Archivo(const QList<QByteArray>& items) {
  QByteArray r = " \r\n \r\n";
  for (const QByteArray& i : items) r += i + "\r\n";
  return r + " \r\n \r\n";
}

class ArchivosDeItems : public ::testing::Test {
 protected:
  BaseDatosPrueba base_;
};

TEST_F(ArchivosDeItems, CadaEscritorEscribeSuListaEnSuArchivo) {
  base_.Ejecutar(
      "INSERT INTO tblCatsEmp (id, Descripcion) VALUES (2, 'Colorista'), (1, 'Peluquería - nivel 1');"
      "INSERT INTO tblCatsServ (id, Descripcion) VALUES (10, 'Uñas'), (9, 'Corte');"
      "INSERT INTO tblCatsProd (id, Descripcion) VALUES (1, 'Champú');"
      "INSERT INTO tblServicios (id, Descripcion, cat) VALUES ('9', 'Corte clásico', 'Corte'), "
      "  ('10', 'Corte a navaja', 'corte'), ('11', 'Esmaltado', 'Uñas');"
      "INSERT INTO tblProductos (id, Descripcion, cat) VALUES ('3', 'Champú suave', 'Champú');");
  struct Caso {
    const char* nombre;
    std::function<void()> escribir;
    const QString& archivo;
    QList<QByteArray> items;
  };
  const Caso casos[] = {
      // The payment methods in the table's order, the active language's names.
      {"formas de pago",
       [] { FuncCombo::LlenarFormasPago("tblFPagos"); },
       FuncCombo::kArchivoFormasPago,
       {"Efectivo", "Tarjeta", "Cheque", "Transferencia", "Otros"}},
      // Accented letters in the ANSI code page, one byte each.
      {"días",
       [] { FuncCombo::LlenarNombresDia("tblDiasName"); },
       FuncCombo::kArchivoNombresDia,
       {"Domingo", "Lunes", "Martes", "Mi\xE9rcoles", "Jueves", "Viernes",
        "S\xE1"
        "bado"}},
      {"orden",
       [] { FuncCombo::LlenarOrdenDia("tblOrden"); },
       FuncCombo::kArchivoOrdenDia,
       {"Primer", "Segundo", "Tercer", "Cuarto", "\xDAltimo"}},
      {"tipos",
       [] { FuncCombo::LlenarTiposServ("tblTipoServ"); },
       FuncCombo::kArchivoTiposServ,
       {"Servicio", "Producto"}},
      {"criterios",
       [] { FuncCombo::LlenarCriterios("tblCamposServicios"); },
       FuncCombo::kArchivoCriterios,
       {"Descripci\xF3n",
        "Categor\xED"
        "a",
        "ID Servicio"}},
      // Display names alphabetically.
      {"idiomas", [] { FuncCombo::LlenarIdiomas("tblLangs"); }, FuncCombo::kArchivoIdiomas, {"English", "Espa\xF1ol"}},
      // Keyed lines: the number in its plain form, " - ", the name.
      {"niveles",
       [] { FuncCombo::LlenarNivAcc("tblNivAcc"); },
       FuncCombo::kArchivoNivAcc,
       {"0 - Empleado", "1 - Encargado", "2 - Administrador"}},
      {"certificados",
       [] { FuncCombo::LlenarCertificados("tblCatsEmp"); },
       FuncCombo::kArchivoCertificados,
       {"1 - Peluquer\xED"
        "a - nivel 1",
        "2 - Colorista"}},
      {"categorías de servicios",
       [] { FuncCombo::LlenarCategorias("tblCatsServ"); },
       FuncCombo::kArchivoCategorias,
       {"9 - Corte",
        "10 - U\xF1"
        "as"}},
      {"categorías de productos",
       [] { FuncCombo::LlenarCategorias("tblCatsProd"); },
       FuncCombo::kArchivoCategorias,
       {"1 - Champ\xFA"}},
      // Ids are text: "10" sorts before "9". The category compares as the
      // database compares text.
      {"servicios de una categoría",
       [] { FuncCombo::LlenarItems("tblServicios", "Corte"); },
       FuncCombo::kArchivoItems,
       {"10 - Corte a navaja", "9 - Corte cl\xE1sico"}},
      {"todos los servicios",
       [] { FuncCombo::LlenarItems("tblServicios", ""); },
       FuncCombo::kArchivoItems,
       {"10 - Corte a navaja", "11 - Esmaltado", "9 - Corte cl\xE1sico"}},
      {"productos",
       [] { FuncCombo::LlenarItems("tblProductos", "Champú"); },
       FuncCombo::kArchivoItems,
       {"3 - Champ\xFA suave"}},
      {"categoría sin ítems",
       [] { FuncCombo::LlenarItems("tblServicios", "Maquillaje"); },
       FuncCombo::kArchivoItems,
       {}},
      // A table the writer does not read never reaches the SQL: an empty list.
      {"tabla ajena", [] { FuncCombo::LlenarFormasPago("tblEmpleados"); }, FuncCombo::kArchivoFormasPago, {}},
      {"tabla inventada",
       [] { FuncCombo::LlenarItems("tblServicios; DROP TABLE tblTurnos", ""); },
       FuncCombo::kArchivoItems,
       {}},
  };
  for (const Caso& c : casos) {
    c.escribir();
    EXPECT_EQ(Bytes(c.archivo), Archivo(c.items)) << c.nombre;
  }
  bd::Bd b("prueba");
  bd::Uso u(b);
  EXPECT_TRUE(bd::ExisteTabla("tblTurnos"));
}

TEST_F(ArchivosDeItems, LasListasPorIdiomaSiguenAlIdiomaActivo) {
  ColIdioma = 2;
  FuncCombo::LlenarFormasPago("tblFPagos");
  EXPECT_EQ(Bytes(FuncCombo::kArchivoFormasPago), Archivo({"Cash", "Card", "Cheque", "Bank transfer", "Other"}));
  FuncCombo::LlenarNivAcc("tblNivAcc");
  EXPECT_EQ(Bytes(FuncCombo::kArchivoNivAcc), Archivo({"0 - Employee", "1 - Manager", "2 - Administrator"}));
}

TEST_F(ArchivosDeItems, UnaTablaVaciaDaCuatroLineasDeUnBlanco) {
  base_.Ejecutar("DELETE FROM tblFPagos");
  FuncCombo::LlenarFormasPago("tblFPagos");
  EXPECT_EQ(Bytes(FuncCombo::kArchivoFormasPago), QByteArray(" \r\n \r\n \r\n \r\n"));
}

// The category is a bound value: one holding an apostrophe lists its items.
TEST_F(ArchivosDeItems, UnaCategoriaConApostrofoListaSusItems) {
  base_.Ejecutar(
      "INSERT INTO tblServicios (id, Descripcion, cat) VALUES ('1', 'Brushing', 'L''Oréal'), "
      "('2', 'Corte', 'Corte')");
  FuncCombo::LlenarItems("tblServicios", "L'Oréal");
  EXPECT_EQ(Bytes(FuncCombo::kArchivoItems), Archivo({"1 - Brushing"}));
}

// The lists name clients and staff: the item file is its owner's alone, and
// so is the program folder it is written in.
TEST_F(ArchivosDeItems, ElArchivoYSuCarpetaSonSoloDelDueno) {
  ASSERT_EQ(::chmod(QFile::encodeName(base_.Carpeta()).constData(), 0755), 0);
  FuncCombo::LlenarFormasPago("tblFPagos");
  EXPECT_EQ(Modo(FuncCombo::RutaItems(FuncCombo::kArchivoFormasPago)), 0600u);
  EXPECT_EQ(Modo(base_.Carpeta()), 0700u);
}

TEST_F(ArchivosDeItems, UnArchivoQueNoSePuedeEscribirNoDejaRestos) {
  // Something that is not a file stands where the list goes.
  ASSERT_TRUE(QDir(base_.Carpeta()).mkdir(FuncCombo::kArchivoFormasPago));
  FuncCombo::LlenarFormasPago("tblFPagos");
  EXPECT_TRUE(QFileInfo(FuncCombo::RutaItems(FuncCombo::kArchivoFormasPago)).isDir());
  EXPECT_EQ(QDir(base_.Carpeta()).entryList(QDir::Files | QDir::Hidden).filter("FormasPago"), QStringList());
  // A program folder that is gone: nothing is written, nothing fails.
  CarpetaApp = base_.Carpeta() + "\\falta";
  FuncCombo::LlenarFormasPago("tblFPagos");
  EXPECT_FALSE(QFileInfo::exists(FuncCombo::RutaItems(FuncCombo::kArchivoFormasPago)));
}

// ---------------------------------------------------------------- the wheel

class GiroDeLaRueda : public ::testing::Test {
 protected:
  // A plain list of n items "i1".."in" in its file.
  void Lista(int n, const QString& archivo = FuncCombo::kArchivoFormasPago) {
    QStringList items;
    for (int i = 1; i <= n; ++i) items << QStringLiteral("i%1").arg(i);
    ASSERT_TRUE(FuncCombo::EscribirItems(archivo, items));
  }
  static std::string Filas(const Rueda& r) {
    QStringList l;
    for (const QString& f : r.filas) l << (f.isEmpty() ? QStringLiteral("''") : f == " " ? QStringLiteral("_") : f);
    return l.join(',').toStdString();
  }
  BaseDatosPrueba base_{false};
};

TEST_F(GiroDeLaRueda, LosPasosSeDetienenEnAmbosExtremosSinDarLaVuelta) {
  const FuncCombo::Lista& pago = *FuncCombo::ListaDePrompt(FuncCombo::kPromptFormasPago);
  struct Caso {
    int items, desde, paso, pos;
    const char* filas;
  } casos[] = {
      {10, 0, 0, 0, "_,_,i1,i2,i3"},   // the first item in the middle
      {10, 0, -1, 0, "_,_,i1,i2,i3"},  // "C0" at the first item
      {10, 0, -5, 0, "_,_,i1,i2,i3"},  // "C2" at the first item
      {10, 3, -5, 0, "_,_,i1,i2,i3"},  // "C2" three items from the start
      {10, 0, 1, 1, "_,i1,i2,i3,i4"},   {10, 2, 5, 7, "i6,i7,i8,i9,i10"},
      {10, 5, 5, 9, "i8,i9,i10,_,_"},                                // "C3" four items before the end lands on the last
      {10, 9, 1, 9, "i8,i9,i10,_,_"},                                // "C1" at the last item
      {10, 9, -1, 8, "i7,i8,i9,i10,_"}, {1, 0, 1, 0, "_,_,i1,_,_"},  // one item: every step leaves it so
      {1, 0, -5, 0, "_,_,i1,_,_"},      {0, 0, 0, -1, "_,_,_,_,''"},  // no items: blank rows, position -1
      {0, 0, 1, -1, "_,_,_,_,''"},
  };
  for (const Caso& c : casos) {
    Lista(c.items);
    PosCombo = c.desde;
    Rueda r;  // rows as a fresh window has them: the end test does not stop
    ASSERT_TRUE(FuncCombo::MoverRueda(pago, c.paso, r)) << c.items << " " << c.desde << " " << c.paso;
    EXPECT_EQ(PosCombo, c.pos) << c.items << " " << c.desde << " " << c.paso;
    EXPECT_EQ(TopeCombo, c.items - 1);
    EXPECT_EQ(Filas(r), c.filas) << c.items << " " << c.desde << " " << c.paso;
  }
}

TEST_F(GiroDeLaRueda, LaPruebaDelFinNoLeeElArchivoCuandoElUltimoEstaEnElMedio) {
  const FuncCombo::Lista& pago = *FuncCombo::ListaDePrompt(FuncCombo::kPromptFormasPago);
  const FuncCombo::Lista& profs = *FuncCombo::ListaDePrompt(FuncCombo::kPromptProfesionales);
  EXPECT_TRUE(pago.pruebaFin);
  EXPECT_FALSE(profs.pruebaFin);
  Lista(3);
  Lista(3, FuncCombo::kArchivoProfesionales);
  Rueda r;
  PosCombo = 2;
  ASSERT_TRUE(FuncCombo::MoverRueda(pago, 0, r));
  EXPECT_EQ(Filas(r), "i1,i2,i3,_,_");
  // The list changes under the wheel: a forward step does not look at it.
  Lista(8);
  EXPECT_FALSE(FuncCombo::MoverRueda(pago, 1, r));
  EXPECT_EQ(PosCombo, 2);
  EXPECT_EQ(TopeCombo, 2);
  // Back steps do, and so does a list without the end test.
  EXPECT_TRUE(FuncCombo::MoverRueda(profs, 1, r));
  EXPECT_EQ(Filas(r), "i1,i2,i3,_,_");
  EXPECT_TRUE(FuncCombo::MoverRueda(pago, -1, r));
  EXPECT_EQ(TopeCombo, 7);
}

TEST_F(GiroDeLaRueda, LasLineasConClaveMuestranElTextoYElMedioGuardaLaClave) {
  const FuncCombo::Lista& niveles = *FuncCombo::ListaDePrompt(FuncCombo::kPromptNivAcc);
  ASSERT_TRUE(FuncCombo::EscribirItems(FuncCombo::kArchivoNivAcc,
                                       {"0 - Empleado", "1 - Encargado", "2 - Administrador", "7 - Corte - largo"}));
  Rueda r;
  PosCombo = 0;
  ASSERT_TRUE(FuncCombo::MoverRueda(niveles, 0, r));
  // Blank lines show as empty rows; every row shows only its text.
  EXPECT_EQ(Filas(r), "'','',Empleado,Encargado,Administrador");
  EXPECT_EQ(r.clave, "0 ");
  ASSERT_TRUE(FuncCombo::MoverRueda(niveles, 2, r));
  EXPECT_EQ(r.filas[2], "Administrador");
  EXPECT_EQ(r.clave, "2 ");
  // A text may hold "-": the key ends at the first one.
  ASSERT_TRUE(FuncCombo::MoverRueda(niveles, 5, r));
  EXPECT_EQ(r.filas[2], "Corte - largo");
  EXPECT_EQ(r.clave, "7 ");
  // The keyed end test never stops (the row under the last item is empty),
  // and the clamp gives the same place.
  ASSERT_TRUE(FuncCombo::MoverRueda(niveles, 1, r));
  EXPECT_EQ(PosCombo, 3);
  // A middle row without a key leaves the key as it was.
  ASSERT_TRUE(FuncCombo::EscribirItems(FuncCombo::kArchivoNivAcc, {}));
  PosCombo = 0;
  ASSERT_TRUE(FuncCombo::MoverRueda(niveles, 0, r));
  EXPECT_EQ(r.clave, "7 ");
  EXPECT_EQ(Filas(r), "'','','','',''");
}

TEST_F(GiroDeLaRueda, UnArchivoQueFaltaDejaLasFilasComoEstaban) {
  const FuncCombo::Lista& pago = *FuncCombo::ListaDePrompt(FuncCombo::kPromptFormasPago);
  Rueda r;
  r.filas = {"a", "b", "c", "d", "e"};
  PosCombo = 1;
  TopeCombo = 4;
  EXPECT_FALSE(FuncCombo::MoverRueda(pago, -1, r));
  EXPECT_EQ(Filas(r), "a,b,c,d,e");
  EXPECT_EQ(PosCombo, 1);
  EXPECT_EQ(TopeCombo, 4);
}

TEST_F(GiroDeLaRueda, LaPosicionDondeElMedioMuestraUnTexto) {
  const FuncCombo::Lista& pago = *FuncCombo::ListaDePrompt(FuncCombo::kPromptFormasPago);
  const FuncCombo::Lista& niveles = *FuncCombo::ListaDePrompt(FuncCombo::kPromptNivAcc);
  EXPECT_EQ(FuncCombo::PosicionDe(pago, "i1"), -1);  // no file
  ASSERT_TRUE(FuncCombo::EscribirItems(FuncCombo::kArchivoFormasPago, {"Efectivo", " Tarjeta ", "Efectivo", "Otros"}));
  ASSERT_TRUE(FuncCombo::EscribirItems(FuncCombo::kArchivoNivAcc, {"0 - Empleado", "2 - Administrador"}));
  struct Caso {
    const FuncCombo::Lista& lista;
    const char* texto;
    int pos;
  } casos[] = {
      {pago, "Efectivo", 0}, {pago, "Tarjeta", 1},  // the row's blanks do not count
      {pago, "Otros", 3},    {pago, "otros", 3},    // not found: the last
      {pago, "", 3},         {niveles, "Administrador", 1},
      {niveles, "2", 1},     {niveles, "Empleado", 0},  // a key is not what the row shows
  };
  for (const Caso& c : casos) EXPECT_EQ(FuncCombo::PosicionDe(c.lista, c.texto), c.pos) << c.texto;
  ASSERT_TRUE(FuncCombo::EscribirItems(FuncCombo::kArchivoFormasPago, {}));
  EXPECT_EQ(FuncCombo::PosicionDe(pago, "Efectivo"), 0);
}

TEST(ListasDeLaRueda, CadaPromptConSuArchivoSuFormaYSusPasos) {
  struct Caso {
    int prompt;
    QString archivo;
    bool clave, fin;
    int largo;
  } casos[] = {
      {311, "Criterio.ini", false, true, 5},   {312, "Certif.ini", true, true, 5},
      {313, "Serv.ini", true, true, 5},        {314, "CatServ.ini", true, true, 5},
      {316, "Turnos.ini", false, true, 12},    {317, "NomDias.ini", false, true, 5},
      {318, "PosDias.ini", false, true, 5},    {319, "Idiomas.ini", false, true, 5},
      {320, "Profs.ini", false, false, 5},     {321, "Srvs.ini", false, true, 5},
      {322, "ProfsHora.ini", false, false, 5}, {323, "TipoServ.ini", false, true, 5},
      {324, "FormasPago.ini", false, true, 5}, {657, "NivAcc.ini", true, true, 5},
  };
  for (const Caso& c : casos) {
    const FuncCombo::Lista* l = FuncCombo::ListaDePrompt(c.prompt);
    ASSERT_NE(l, nullptr) << c.prompt;
    EXPECT_EQ(*l->archivo, c.archivo) << c.prompt;
    EXPECT_EQ(l->forma == FuncCombo::FormaLinea::ConClave, c.clave) << c.prompt;
    EXPECT_EQ(l->pruebaFin, c.fin) << c.prompt;
    EXPECT_EQ(l->pasoLargo, c.largo) << c.prompt;
  }
  EXPECT_EQ(FuncCombo::ListaDePrompt(315), nullptr);
  EXPECT_EQ(FuncCombo::ListaDePrompt(72), nullptr);
}

}  // namespace
