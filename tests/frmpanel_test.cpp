// The settings panel and the category lists as the desk uses them: entry 10
// prepares the panel behind the level-2 code; it opens without its save
// button, which the first key shows, and with its picker buttons; the tax
// and the interval are read by the desk's number rule; the password is kept
// whole; the data folder reads whole; the language and time boxes open their
// pickers instead of taking keys; the interval snaps on leaving its box; a
// save with two different passwords keeps the panel open (frame 35), equal
// ones close it; only a change that waits for a restart asks for one (frame
// 32); the same folder chosen with its final separator is no move; the category buttons open the list editor, whose
// add, remove, clear, close and save reach the table and mark the panel changed.
#include "records/frmpanel.h"

#include <gtest/gtest.h>

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <algorithm>
#include <functional>

#include "core/avisotecleo_pantalla.h"
#include "core/clave.h"
#include "core/frmcerrando.h"
#include "core/frmcombo.h"
#include "core/frmmsgbox.h"
#include "core/frmprincipal.h"
#include "core/frmtextbox.h"
#include "core/globales_pantalla.h"
#include "core/idioma.h"
#include "core/sesion.h"
#include "core/supervisor.h"
#include "movies/pelibotonera.h"
#include "platform/bd.h"
#include "platform/pantalla.h"
#include "platform/pelicula.h"
#include "platform/rutas.h"
#include "platform/ventanas.h"
#include "records/frmlists.h"
#include "records/globales.h"
#include "tests/support/basedatos.h"
#include "tests/support/capturas.h"
#include "tests/support/espera.h"
#include "tests/support/registros_prueba.h"

namespace {

class PanelAjustes : public VentanaDeRegistros {
 protected:
  void SetUp() override {
    VentanaDeRegistros::SetUp();
    frmTextBox::OlvidarRegistros();
    base_.Ejecutar(
        "UPDATE tblConfig SET valorN = 100 WHERE Ref = 'prcatsserv';"
        "INSERT INTO tblCatsServ (id, Descripcion) VALUES (1, 'Color'), (2, 'Corte');"
        "INSERT INTO tblEmpleados (id, Nombre, nick, servdisp) VALUES ('1', 'Ana', 'Ani', 'Color');");
  }
  void TearDown() override {
    VentanaDeRegistros::TearDown();
    frmTextBox::OlvidarRegistros();
  }
  // What entry 10 prepares, shown as the granted code shows it.
  frmPanel& Abrir() {
    plataforma::Forma* f = frmPrincipal::Enlace().prepararPanel();
    EXPECT_EQ(f->Name(), "frmPanel");
    PilaVentanas::MostrarForm(*f);
    return static_cast<frmPanel&>(*f);
  }
  static frmPanel& P() { return plataforma::Ventana<frmPanel>(); }
  // A file of the data folder, last written at that moment.
  static void CrearConFecha(const QString& ruta, const QDateTime& cuando) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.flush();  // a write at close would stamp the file again
    ASSERT_TRUE(f.setFileTime(cuando, QFileDevice::FileModificationTime));
  }
  // The texts of a file's row in the chooser's detailed list; empty while it
  // is not listed.
  static QStringList Fila(QFileDialog& d, const QString& nombre) {
    auto* arbol = d.findChild<QTreeView*>("treeView");
    if (!arbol) return {};
    const QAbstractItemModel& m = *arbol->model();
    const QModelIndex raiz = arbol->rootIndex();
    for (int r = 0; r < m.rowCount(raiz); ++r) {
      if (m.index(r, 0, raiz).data().toString() != nombre) continue;
      QStringList textos;
      for (int c = 0; c < m.columnCount(raiz); ++c) textos << m.index(r, c, raiz).data().toString();
      return textos;
    }
    return {};
  }
  static frmLists& L() { return plataforma::Ventana<frmLists>(); }
  static QString Mascara(plataforma::Forma& f) { return f.SFBotonera->GetVariable("enables"); }
  static void Escribir(QLineEdit* caja, const QString& texto) {
    caja->setFocus();
    QTest::keyClicks(caja, texto);
  }
};

TEST_F(PanelAjustes, AbreConLosValoresGuardadosSinGuardarYLaPrimeraTeclaLoMuestra) {
  base_.Ejecutar(
      "UPDATE tblFHt SET HInicial = '08:00:00', Hfinal = '20:00:00', intervalo = 30;"
      "UPDATE tblConfig SET valorN = 21 WHERE Ref = 'impuesto';");
  frmPanel& p = Abrir();
  ASSERT_TRUE(EsperarHasta([&] { return !p.SFBotonera->GetVariable("titulos").isEmpty(); }));
  EXPECT_EQ(p.lblTitulo->text(), "Panel de Configuración");
  EXPECT_EQ(p.SFBotonera->GetVariable("titulos"), "Cancelar,Aceptar,Servicios,Productos,Empleados,Reparar Datos");
  // The main menu's entry installs the data repair: its button is drawn;
  // save is not, yet.
  EXPECT_TRUE(bool(registros::RepararDatos));
  EXPECT_EQ(Mascara(p), "1,0,1,1,1,1");
  const std::pair<int, const char*> cajas[] = {{0, "Español"}, {1, "08:00:00"}, {2, "20:00:00"}, {3, "30"},
                                               {4, ""},        {5, ""},         {7, "21"}};
  for (const auto& [i, texto] : cajas) EXPECT_EQ(p.Text1(i)->text(), texto) << i;
  EXPECT_EQ(p.Carpeta(), CarpetaDatos);
  GuardarCaptura(&p, "panel_configuracion");

  // A key in the tax box: digits pass, letters do not; the save button shows.
  Escribir(p.Text1(7), "a5");
  EXPECT_EQ(p.Text1(7)->text(), "215");
  EXPECT_EQ(Mascara(p), "1,1,1,1,1,1");

  // A key in the language or a time box opens its picker, the box emptied
  // and remembered.
  Escribir(p.Text1(0), "x");
  EXPECT_EQ(Arriba(), "frmCombo");
  EXPECT_EQ(p.Text1(0)->text(), "");
  EXPECT_EQ(TextoAnterior, "Español");
  EXPECT_EQ(CtrlDestino.data(), p.Text1(0));
}

TEST_F(PanelAjustes, ElIntervaloSeAjustaAlSalirDeSuCaja) {
  frmPanel& p = Abrir();
  p.Text1(3)->setFocus();
  p.Text1(3)->selectAll();
  QTest::keyClicks(p.Text1(3), "44");
  p.Text1(7)->setFocus();
  EXPECT_EQ(p.Text1(3)->text(), "30");
  // Not a number: kept as typed, for the save to name it.
  p.Text1(3)->setFocus();
  p.Text1(3)->selectAll();
  QTest::keyClicks(p.Text1(3), "zz");
  p.Text1(7)->setFocus();
  EXPECT_EQ(p.Text1(3)->text(), "zz");
}

TEST_F(PanelAjustes, ClavesDistintasDejanElPanelAbiertoEIgualesLoCierran) {
  const QString antes = Uno("SELECT valorT FROM tblConfig WHERE Ref = 'padm'");
  frmPanel& p = Abrir();
  p.Text1(7)->setText("10");
  Escribir(p.Text1(4), "4321");
  Escribir(p.Text1(5), "4322");
  p.SFBotonera->Enviar(frmPanel::Orden::kAceptar);
  EXPECT_EQ(Mensaje(), kFrameErrorContrasena);
  EXPECT_EQ(Arriba(), "frmPanel");
  EXPECT_EQ(Uno("SELECT valorN FROM tblConfig WHERE Ref = 'impuesto'"), "10");
  EXPECT_EQ(Uno("SELECT valorT FROM tblConfig WHERE Ref = 'padm'"), antes);

  QTest::keyClick(P().Text1(5), Qt::Key_Backspace);
  QTest::keyClick(P().Text1(5), Qt::Key_1);
  P().SFBotonera->Enviar(frmPanel::Orden::kAceptar);
  EXPECT_FALSE(plataforma::EstaCargada<frmPanel>() && P().isVisible());
  EXPECT_EQ(Mensaje(), kFrameReiniciar);
  EXPECT_TRUE(Clave::VerificarAdministrador("4321", Uno("SELECT valorT FROM tblConfig WHERE Ref = 'padm'")));
}

TEST_F(PanelAjustes, LaMismaCarpetaElegidaNoEsUnaMudanzaYOtraSi) {
  frmPanel& p = Abrir();
  p.SFBotonera->Enviar(frmPanel::Orden::kCarpeta);
  ASSERT_TRUE(p.CommonDialog1);
  EXPECT_EQ(p.Text1(6)->text(), "");
  // The dialog hands back the data.mdb of the same folder: the box gets the
  // folder with its final separator, and the save moves nothing.
  p.CommonDialog1->selectFile(base_.Carpeta() + "/data.mdb");
  QMetaObject::invokeMethod(p.CommonDialog1.data(), "accept");
  EXPECT_TRUE(p.Carpeta().endsWith("\\"));
  p.SFBotonera->Enviar(frmPanel::Orden::kAceptar);
  // Nothing waits for the shutdown: no restart asked for.
  EXPECT_EQ(Mensaje(), 0);
  EXPECT_FALSE(P().isVisible());
  EXPECT_EQ(plataforma::Ventana<frmCerrando>().CambioPathBD, "");

  // Another folder is handed to the shutdown.
  QTemporaryDir otra;
  frmPanel& q = Abrir();
  q.SFBotonera->Enviar(frmPanel::Orden::kCarpeta);
  ASSERT_TRUE(q.CommonDialog1);
  q.CommonDialog1->reject();
  EXPECT_EQ(q.Carpeta(), CarpetaDatos);
  q.CarpetaElegida(otra.path() + "/data.mdb");
  q.SFBotonera->Enviar(frmPanel::Orden::kAceptar);
  EXPECT_EQ(Mensaje(), kFrameReiniciar);
  EXPECT_EQ(plataforma::Ventana<frmCerrando>().CambioPathBD, rutas::DePrograma(otra.path()) + "\\");

  // A folder QZ.ini cannot name is refused before anything is saved.
  frmPanel& r = Abrir();
  r.Text1(7)->setText("7");
  r.CarpetaElegida(otra.path() + "/日本/data.mdb");
  r.SFBotonera->Enviar(frmPanel::Orden::kAceptar);
  EXPECT_EQ(Mensaje(), frmPanel::kFrameCarpetaInvalida);
  EXPECT_EQ(Arriba(), "frmPanel");
  EXPECT_EQ(Uno("SELECT valorN FROM tblConfig WHERE Ref = 'impuesto'"), "21");
  EXPECT_EQ(plataforma::Ventana<frmCerrando>().CambioPathBD, rutas::DePrograma(otra.path()) + "\\");
}

// The folder chooser is the toolkit's own dialog: its labels and buttons
// speak the program's language, as the database says it at start, and its
// dates are written as the program writes them, whatever the desktop's
// locale.
TEST_F(PanelAjustes, ElSelectorDeCarpetaHablaElIdiomaDelPrograma) {
  CrearConFecha(base_.Carpeta() + "/LEAME", QDateTime(QDate(2024, 12, 14), QTime(9, 30)));
  const struct {
    const char* idioma;
    QStringList textos;  // look in, file name, file type, accept, cancel
    QStringList tipos;   // the kind of a folder, of data.mdb and of a file without extension
    const char* fecha;   // LEAME's
  } casos[] = {
      {"Esp",
       {"Ver en:", "Nombre de fichero:", "Ficheros de tipo:", "Guardar", "Cancelar"},
       {"Carpeta", "Archivo mdb", "Archivo"},
       "14/12/2024 09:30:00"},
      {"Eng",
       {"Look in:", "File name:", "Files of type:", "Save", "Cancel"},
       {"Folder", "mdb File", "File"},
       "14/12/2024 09:30:00"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.idioma);
    base_.Ejecutar(QStringLiteral("UPDATE tblLangs SET ActiveLang = (CodLang = '%1')").arg(c.idioma));
    FuncSql::CargarIdioma();
    frmPanel& p = Abrir();
    p.SFBotonera->Enviar(frmPanel::Orden::kCarpeta);
    ASSERT_TRUE(p.CommonDialog1);
    QFileDialog& d = *p.CommonDialog1;
    const auto texto = [&](const char* nombre) {
      auto* l = d.findChild<QLabel*>(nombre);
      return l ? l->text().remove(QChar('&')) : QString("(no está)");
    };
    auto* botones = d.findChild<QDialogButtonBox*>("buttonBox");
    ASSERT_TRUE(botones && botones->button(QDialogButtonBox::Save) && botones->button(QDialogButtonBox::Cancel));
    const QStringList vistos{texto("lookInLabel"), texto("fileNameLabel"), texto("fileTypeLabel"),
                             botones->button(QDialogButtonBox::Save)->text().remove(QChar('&')),
                             botones->button(QDialogButtonBox::Cancel)->text().remove(QChar('&'))};
    EXPECT_EQ(vistos, c.textos);
    // The list's kind column.
    const QDir carpeta = d.directory();
    const QAbstractFileIconProvider* proveedor = d.iconProvider();
    ASSERT_TRUE(proveedor);
    EXPECT_EQ((QStringList{proveedor->type(QFileInfo(carpeta.absolutePath())),
                           proveedor->type(QFileInfo(carpeta.filePath("data.mdb"))),
                           proveedor->type(QFileInfo(carpeta.filePath("LEAME")))}),
              c.tipos);
    QString fecha;
    ASSERT_TRUE(EsperarHasta([&] {
      fecha = Fila(d, "LEAME").value(3);
      return !fecha.isEmpty();
    }));
    EXPECT_EQ(fecha, c.fecha);
    GuardarCaptura(&plataforma::Pantalla::Instancia(), QStringLiteral("panel_carpeta_%1").arg(c.idioma));
    d.reject();
    P().SFBotonera->Enviar(frmPanel::Orden::kCancelar);
  }
}

// The chooser opens holding on the smallest screen the program runs on (a
// larger one draws everything larger by one factor), with every column whole
// and its rows and buttons as large for a finger as the program's own.
TEST_F(PanelAjustes, ElSelectorDeCarpetaCabeConSusColumnasEnterasYSeTocaConElDedo) {
  CrearConFecha(base_.Carpeta() + "/LEAME", QDateTime(QDate(2024, 12, 14), QTime(9, 30)));
  frmPanel& p = Abrir();
  p.SFBotonera->Enviar(frmPanel::Orden::kCarpeta);
  ASSERT_TRUE(p.CommonDialog1);
  QFileDialog& d = *p.CommonDialog1;
  ASSERT_TRUE(EsperarHasta([&] { return !Fila(d, "LEAME").isEmpty() && !Fila(d, "data.mdb").isEmpty(); }));
  const QSize pantalla = plataforma::Pantalla::Instancia().Tamano();
  EXPECT_LE(d.frameGeometry().width(), pantalla.width());
  EXPECT_LE(d.frameGeometry().height(), pantalla.height());
  auto* arbol = d.findChild<QTreeView*>("treeView");
  ASSERT_TRUE(arbol && arbol->isVisible());
  QHeaderView* h = arbol->header();
  const QAbstractItemView& vista = *arbol;  // where the widest text of a column is public
  for (int c = 0; c < h->count(); ++c) {
    SCOPED_TRACE(c);
    EXPECT_GE(h->sectionSize(c), std::max(vista.sizeHintForColumn(c), h->sectionSizeHint(c)));
  }
  EXPECT_LE(h->length(), arbol->viewport()->width());
  for (QAbstractItemView* v : d.findChildren<QAbstractItemView*>()) {
    if (!v->isVisible() || qobject_cast<QHeaderView*>(v)) continue;
    SCOPED_TRACE(v->objectName().toStdString());
    EXPECT_GE(v->visualRect(v->model()->index(0, 0, v->rootIndex())).height(), 32);
  }
  for (QAbstractButton* b : d.findChildren<QAbstractButton*>()) {
    if (!b->isVisible()) continue;
    SCOPED_TRACE(b->objectName().toStdString() + " " + b->text().toStdString());
    EXPECT_GE(b->height(), 40);
    EXPECT_GE(b->width(), 40);
  }
  d.reject();
}

// The same texts in every number box of the panel: what the rule reads is
// stored, anything else is named in a message with the focus on its box, and
// nothing is written.
TEST_F(PanelAjustes, LosNumerosSeLeenConLaReglaDelTecleoONoSeGuardaNada) {
  base_.Ejecutar("UPDATE tblFHt SET intervalo = 30; UPDATE tblConfig SET valorN = 21 WHERE Ref = 'impuesto';");
  struct Caso {
    const char* texto;
    const char* impuesto;   // stored, or nullptr: refused
    const char* intervalo;  // stored, or nullptr: refused
  };
  const Caso casos[] = {
      {"12,5", "12.5", "15"},     {"12.50", "12.5", "15"},  {"1.234,56", nullptr, nullptr},
      {"1e20", nullptr, nullptr}, {"-5", nullptr, nullptr}, {"abc", nullptr, nullptr},
      {"", nullptr, nullptr},     {"215", nullptr, "60"},   {"99999999999999999999", nullptr, nullptr},
      {" 100 ", "100", "60"},
  };
  for (const Caso& c : casos) {
    for (const int caja : {7, 3}) {
      SCOPED_TRACE(std::string(c.texto) + " en la caja " + std::to_string(caja));
      const char* esperado = caja == 7 ? c.impuesto : c.intervalo;
      base_.Ejecutar("UPDATE tblFHt SET intervalo = 30; UPDATE tblConfig SET valorN = 21 WHERE Ref = 'impuesto';");
      frmPanel& p = Abrir();
      p.Text1(caja)->setText(QString::fromUtf8(c.texto));
      p.SFBotonera->Enviar(frmPanel::Orden::kAceptar);
      if (esperado) {
        EXPECT_EQ(Mensaje(), kFrameReiniciar);
        EXPECT_EQ(
            Uno(caja == 7 ? "SELECT valorN FROM tblConfig WHERE Ref = 'impuesto'" : "SELECT intervalo FROM tblFHt"),
            esperado);
        continue;
      }
      ASSERT_EQ(Arriba(), "frmMsgBox");
      const QString aviso = plataforma::Ventana<frmMsgBox>().TextoFrame(AvisoTecleo::kFrameValorNoValido)->text();
      EXPECT_TRUE(aviso.contains(caja == 7 ? "«IVA»" : "«Intervalo de Agenda»")) << aviso.toStdString();
      EXPECT_EQ(Mensaje(), 113);
      EXPECT_EQ(Arriba(), "frmPanel");
      EXPECT_EQ(P().focusWidget(), P().Text1(caja));
      EXPECT_EQ(Uno("SELECT valorN FROM tblConfig WHERE Ref = 'impuesto'"), "21");
      EXPECT_EQ(Uno("SELECT intervalo FROM tblFHt"), "30");
      PilaVentanas::CerrarForm(P());
    }
  }
}

// The panel opens with its small buttons: the agenda's times can be changed
// by touch on the first visit.
TEST_F(PanelAjustes, AbreConSusBotonesDeSelectorYUnToqueAbreLaHora) {
  frmPanel& p = Abrir();
  ASSERT_TRUE(EsperarHasta([&] { return !p.SFBotonera->GetVariable("titulos").isEmpty(); }));
  auto* peli = static_cast<PeliBotonera*>(p.SFBotonera);
  for (const char* chico : {"Cmb1", "Cmb2", "Cmb3", "Cmb4"}) EXPECT_FALSE(peli->RectBoton(chico).isEmpty()) << chico;
  // A finger on the time's button: the press and the lift reach the button
  // drawn there (a button acts when the finger lifts inside it).
  const QPoint centro = peli->RectBoton("Cmb2").center();
  QWidget* boton = peli->childAt(centro);
  ASSERT_TRUE(boton);
  const QPointF local = boton->mapFrom(peli, centro);
  QMouseEvent presion(QEvent::MouseButtonPress, local, boton->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
  QApplication::sendEvent(boton, &presion);
  QMouseEvent soltar(QEvent::MouseButtonRelease, local, boton->mapToGlobal(local), Qt::LeftButton, Qt::NoButton,
                     Qt::NoModifier);
  QApplication::sendEvent(boton, &soltar);
  ASSERT_TRUE(EsperarHasta([] { return Arriba() == "frmCombo"; }));
  EXPECT_EQ(CtrlDestino.data(), p.Text1(1));
}

// The data folder reads whole, as the system writes paths: a long one loses
// its middle, never its start.
TEST_F(PanelAjustes, LaCarpetaDeDatosSeLeeConLosSeparadoresDelSistema) {
  frmPanel& p = Abrir();
  const QString corta = "/srv/zivoz/";
  p.CarpetaElegida(corta + "data.mdb");
  EXPECT_EQ(p.Text1(6)->text(), QDir::toNativeSeparators(corta));
  EXPECT_EQ(p.Carpeta(), rutas::DePrograma(corta));
  const QString larga = "/home/recepcion/salon/copias de seguridad/datos del programa/";
  p.CarpetaElegida(larga + "data.mdb");
  const QString vista = p.Text1(6)->text();
  EXPECT_FALSE(vista.contains('\\')) << vista.toStdString();
  EXPECT_TRUE(vista.startsWith("/home")) << vista.toStdString();
  EXPECT_TRUE(vista.contains(QChar(0x2026)) && vista.endsWith("rograma/")) << vista.toStdString();
  EXPECT_LE(QFontMetrics(p.Text1(6)->font()).horizontalAdvance(vista), p.Text1(6)->width());
  EXPECT_EQ(p.Text1(6)->toolTip(), QDir::toNativeSeparators(larga));
  EXPECT_EQ(p.Carpeta(), rutas::DePrograma(larga));
}

// The administrator's password is stored whole, and the login takes it.
TEST_F(PanelAjustes, LaClaveDelAdministradorSeGuardaEnteraYConEllaSeEntra) {
  frmPanel& p = Abrir();
  const QString antes = Uno("SELECT valorT FROM tblConfig WHERE Ref = 'padm'");
  auto teclear = [&](const QString& clave) {
    for (int i : {4, 5}) {
      p.Text1(i)->clear();
      p.Text1(i)->setFocus();
      // Key by key, as a keyboard with these letters types them.
      for (QChar c : clave) {
        QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(p.Text1(i), &k);
      }
    }
  };
  // An accent and a dash are not on the login's keypad: refused, named,
  // nothing saved and the panel open.
  teclear("Ñandú-7");
  EXPECT_EQ(p.Text1(4)->text(), "Ñandú-7");
  p.SFBotonera->Enviar(frmPanel::Orden::kAceptar);
  ASSERT_EQ(Arriba(), "frmMsgBox");
  EXPECT_TRUE(plataforma::Ventana<frmMsgBox>()
                  .TextoFrame(AvisoTecleo::kFrameValorNoValido)
                  ->text()
                  .startsWith("«Contraseña Admin» solo puede tener letras sin acento, la ñ y cifras"));
  EXPECT_EQ(Mensaje(), AvisoTecleo::kFrameValorNoValido);
  EXPECT_EQ(Arriba(), "frmPanel");
  EXPECT_EQ(Uno("SELECT valorT FROM tblConfig WHERE Ref = 'padm'"), antes);

  // What the keypad types is saved whole, and with it the administrator enters.
  teclear("Ñandu7");
  p.SFBotonera->Enviar(frmPanel::Orden::kAceptar);
  EXPECT_EQ(Mensaje(), 0);
  FuncSql::CargarConfigInicial();
  const FuncSql::ResultadoSesion r = FuncSql::ComprobarSesion("Ñandu7");
  EXPECT_TRUE(r.aceptada);
  EXPECT_TRUE(r.administrador);
  EXPECT_FALSE(FuncSql::ComprobarSesion("Ñand").aceptada);
}

// The login and the supervisor code take the new password at once and
// refuse the old one, with no restart in between: the panel does not ask
// for one.
TEST_F(PanelAjustes, LaClaveNuevaValeEnseguidaYLaViejaYaNo) {
  {
    bd::Bd b("prueba");
    bd::Uso u(b);
    b.Execute("UPDATE tblConfig SET valorT = ? WHERE Ref = 'padm'", {Clave::HashAdministrador("1234")});
  }
  FuncSql::CargarConfigInicial();  // as the program starts
  NivelUsuario = 0;
  ASSERT_TRUE(FuncSql::ComprobarSesion("1234").administrador);
  frmPanel& p = Abrir();
  Escribir(p.Text1(4), "Jefa77");
  Escribir(p.Text1(5), "Jefa77");
  p.SFBotonera->Enviar(frmPanel::Orden::kAceptar);
  EXPECT_EQ(Mensaje(), 0);
  EXPECT_FALSE(P().isVisible());
  struct Caso {
    const char* clave;
    bool vale;
  };
  for (const Caso c : {Caso{"Jefa77", true}, Caso{"1234", false}}) {
    SCOPED_TRACE(c.clave);
    EXPECT_EQ(FuncSql::ComprobarSesion(c.clave).administrador, c.vale);
    EXPECT_EQ(supervisor::ComprobarCodigo(c.clave, 2).por == supervisor::Concesion::Por::Administrador, c.vale);
  }
}

// A restart is asked for only where a change waits for one: the language,
// the agenda and the tax are read as the program starts, the folder moves
// at shutdown. A new password counts at once, and a save that changed
// nothing or only a category list has nothing to wait for: they close the
// panel without a word. Each case changes one thing from what its opening
// showed.
TEST_F(PanelAjustes, SoloPideReiniciarLoQueEsperaAlReinicio) {
  base_.Ejecutar(
      "UPDATE tblFHt SET HInicial = '08:00:00', Hfinal = '20:00:00', intervalo = 30;"
      "UPDATE tblConfig SET valorN = 21 WHERE Ref = 'impuesto';");
  QTemporaryDir otra;
  const auto rueda = [](frmPanel& p, const char* picker, const char* orden, int pasos) {
    p.SFBotonera->Enviar(picker);
    ASSERT_EQ(Arriba(), "frmCombo");
    for (int i = 0; i < pasos; ++i) plataforma::Ventana<frmCombo>().SFBotonera->Enviar(orden);
    plataforma::Ventana<frmCombo>().SFBotonera->Enviar(frmCombo::Orden::kAceptar);
    ASSERT_EQ(Arriba(), "frmPanel");
  };
  struct Caso {
    const char* cambio;
    std::function<void(frmPanel&)> hacer;
    bool reiniciar;
  };
  const Caso casos[] = {
      {"la clave",
       [](frmPanel& p) {
         Escribir(p.Text1(4), "Jefa77");
         Escribir(p.Text1(5), "Jefa77");
       },
       false},
      {"nada (una tecla y su borrado)",
       [](frmPanel& p) {
         Escribir(p.Text1(7), "5");
         QTest::keyClick(p.Text1(7), Qt::Key_Backspace);
       },
       false},
      {"una lista de categorías",
       [](frmPanel& p) {
         p.SFBotonera->Enviar(frmPanel::Orden::kServicios);
         ASSERT_EQ(Arriba(), "frmLists");
         L().SFBotonera->Enviar(frmLists::Orden::kAceptar);
         ASSERT_EQ(Arriba(), "frmPanel");
       },
       false},
      {"el idioma",
       [](frmPanel& p) {
         p.SFBotonera->Enviar(frmPanel::Orden::kIdioma);
         ASSERT_EQ(Arriba(), "frmCombo");
         frmCombo& rueda = plataforma::Ventana<frmCombo>();
         for (int i = 0; i < 5 && rueda.Label1(2)->text().trimmed() != "English"; ++i)
           rueda.SFBotonera->Enviar(frmCombo::Orden::kFlechaArriba);
         rueda.SFBotonera->Enviar(frmCombo::Orden::kAceptar);
         ASSERT_EQ(p.Text1(0)->text(), "English");
       },
       true},
      {"la hora inicial",
       [&](frmPanel& p) { rueda(p, frmPanel::Orden::kHorarioInicial, frmCombo::Orden::kFlechaArriba, 12); }, true},
      {"la hora final",
       [&](frmPanel& p) { rueda(p, frmPanel::Orden::kHorarioFinal, frmCombo::Orden::kFlechaArriba, 12); }, true},
      {"el intervalo",
       [](frmPanel& p) {
         p.Text1(3)->setFocus();
         p.Text1(3)->selectAll();
         QTest::keyClicks(p.Text1(3), "15");
       },
       true},
      {"el impuesto",
       [](frmPanel& p) {
         p.Text1(7)->setFocus();
         p.Text1(7)->selectAll();
         QTest::keyClicks(p.Text1(7), "10");
       },
       true},
      {"la carpeta",
       [&](frmPanel& p) {
         p.SFBotonera->Enviar(frmPanel::Orden::kCarpeta);
         ASSERT_TRUE(p.CommonDialog1);
         p.CommonDialog1->selectFile(otra.path() + "/data.mdb");
         QMetaObject::invokeMethod(p.CommonDialog1.data(), "accept");
       },
       true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cambio);
    const QString antes = Uno("SELECT group_concat(DispLang) FROM tblLangs WHERE ActiveLang = 1") + " " +
                          Uno("SELECT HInicial || ' ' || Hfinal || ' ' || intervalo FROM tblFHt") + " " +
                          Uno("SELECT valorN FROM tblConfig WHERE Ref = 'impuesto'");
    frmPanel& p = Abrir();
    c.hacer(p);
    ASSERT_EQ(Mascara(p), "1,1,1,1,1,1");
    p.SFBotonera->Enviar(frmPanel::Orden::kAceptar);
    EXPECT_FALSE(P().isVisible());
    EXPECT_EQ(Mensaje(), c.reiniciar ? kFrameReiniciar : 0);
    EXPECT_NE(Arriba(), "frmPanel");
    // What changed was saved; what waits for the restart is stored.
    const QString despues = Uno("SELECT group_concat(DispLang) FROM tblLangs WHERE ActiveLang = 1") + " " +
                            Uno("SELECT HInicial || ' ' || Hfinal || ' ' || intervalo FROM tblFHt") + " " +
                            Uno("SELECT valorN FROM tblConfig WHERE Ref = 'impuesto'");
    const bool folder = QString::fromUtf8(c.cambio) == "la carpeta";
    EXPECT_EQ(antes != despues, c.reiniciar && !folder) << antes.toStdString() << " / " << despues.toStdString();
  }
  EXPECT_EQ(plataforma::Ventana<frmCerrando>().CambioPathBD, rutas::DePrograma(otra.path()) + "\\");
}

// Cancelar leaves without writing anything, also after a category list was
// saved in the same opening or in an earlier one.
TEST_F(PanelAjustes, CancelarNoGuardaNada) {
  base_.Ejecutar("UPDATE tblFHt SET Hfinal = '20:00:00'");
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    frmPanel& p = Abrir();
    // A category list saved: the panel's own boxes are still unsaved.
    p.SFBotonera->Enviar(frmPanel::Orden::kServicios);
    ASSERT_EQ(Arriba(), "frmLists");
    L().SFBotonera->Enviar(frmLists::Orden::kAceptar);
    ASSERT_EQ(Arriba(), "frmPanel");
    // The agenda's end moved to 19:00 through its picker, then Cancelar.
    p.SFBotonera->Enviar(frmPanel::Orden::kHorarioFinal);
    ASSERT_EQ(Arriba(), "frmCombo");
    for (int i = 0; i < 12; ++i) plataforma::Ventana<frmCombo>().SFBotonera->Enviar(frmCombo::Orden::kFlechaArriba);
    plataforma::Ventana<frmCombo>().SFBotonera->Enviar(frmCombo::Orden::kAceptar);
    ASSERT_EQ(p.Text1(2)->text(), "19:00:00");
    p.SFBotonera->Enviar(frmPanel::Orden::kCancelar);
    EXPECT_EQ(Mensaje(), 0);
    EXPECT_NE(Arriba(), "frmPanel");
    EXPECT_EQ(Uno("SELECT Hfinal FROM tblFHt"), "20:00:00");
  }
}

TEST_F(PanelAjustes, LaListaDeCategoriasAgregaQuitaCierraYGuarda) {
  frmPanel& p = Abrir();
  p.SFBotonera->Enviar(frmPanel::Orden::kServicios);
  ASSERT_EQ(Arriba(), "frmLists");
  ASSERT_TRUE(EsperarHasta([] { return !L().SFBotonera->GetVariable("titulos").isEmpty(); }));
  EXPECT_EQ(L().Clase(), Categorias::Clase::Servicios);
  EXPECT_EQ(L().Label1(0)->text(), "Categorías de Servicios");
  EXPECT_EQ(L().SFBotonera->GetVariable("titulos"), "Agregar,Vaciar,Aceptar,Cancelar,Eliminar");
  EXPECT_EQ(Mascara(L()), "1,1,1,1,0");
  ASSERT_EQ(L().List1->count(), 2);
  GuardarCaptura(&L(), "listas_categorias");

  // Add through the value dialog; close discards it.
  L().SFBotonera->Enviar(frmLists::Orden::kAgregar);
  ASSERT_EQ(Arriba(), "frmTextBox");
  EXPECT_EQ(Mascara(L()), "1,1,1,1,1");
  plataforma::Ventana<frmTextBox>().Text1->setText("Uñas");
  plataforma::Ventana<frmTextBox>().SFBotonera->Enviar(frmTextBox::Orden::kAceptar);
  ASSERT_EQ(Arriba(), "frmLists");
  EXPECT_EQ(L().List1->item(2)->text(), "Uñas");
  L().SFBotonera->Enviar(frmLists::Orden::kCancelar);
  EXPECT_EQ(Arriba(), "frmPanel");
  EXPECT_EQ(Uno("SELECT group_concat(Descripcion) FROM tblCatsServ"), "Color,Corte");
  EXPECT_EQ(PanelHuboCambios, 0);

  // Reopened: the table only. Remove with nothing selected does nothing;
  // remove the selected line, add one, save.
  p.SFBotonera->Enviar(frmPanel::Orden::kServicios);
  ASSERT_EQ(L().List1->count(), 2);
  L().List1->clearSelection();
  L().SFBotonera->Enviar(frmLists::Orden::kEliminar);
  EXPECT_EQ(L().List1->count(), 2);
  L().List1->setCurrentRow(0);
  L().SFBotonera->Enviar(frmLists::Orden::kEliminar);
  L().SFBotonera->Enviar(frmLists::Orden::kAgregar);
  plataforma::Ventana<frmTextBox>().Text1->setText("Uñas");
  plataforma::Ventana<frmTextBox>().SFBotonera->Enviar(frmTextBox::Orden::kAceptar);
  L().SFBotonera->Enviar(frmLists::Orden::kAceptar);
  EXPECT_EQ(Arriba(), "frmPanel");
  EXPECT_EQ(Uno("SELECT group_concat(id || ':' || Descripcion) FROM tblCatsServ"), "101:Corte,102:Uñas");
  EXPECT_EQ(Uno("SELECT servdisp FROM tblEmpleados"), "-");
  EXPECT_EQ(PanelHuboCambios, 1);
  EXPECT_EQ(Mascara(p), "1,1,1,1,1,1");

  // The list is saved; Cancelar leaves the panel's own boxes unsaved.
  p.SFBotonera->Enviar(frmPanel::Orden::kCancelar);
  EXPECT_EQ(Mensaje(), 0);
  EXPECT_EQ(Uno("SELECT group_concat(id || ':' || Descripcion) FROM tblCatsServ"), "101:Corte,102:Uñas");
}

TEST_F(PanelAjustes, UnGuardadoDeLaListaQueFallaLaDejaAbiertaConSusLineas) {
  base_.Ejecutar(
      "CREATE TRIGGER falla BEFORE INSERT ON tblCatsServ WHEN NEW.Descripcion = 'Roto' "
      "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END;");
  frmPanel& p = Abrir();
  p.SFBotonera->Enviar(frmPanel::Orden::kServicios);
  L().List1->addItem("Roto");
  L().SFBotonera->Enviar(frmLists::Orden::kAceptar);
  EXPECT_EQ(Mensaje(), kFrameErrorSoporte);
  EXPECT_EQ(Arriba(), "frmLists");
  EXPECT_EQ(L().List1->count(), 3);
  EXPECT_EQ(Uno("SELECT group_concat(Descripcion) FROM tblCatsServ"), "Color,Corte");
  EXPECT_EQ(PanelHuboCambios, 0);
}

TEST_F(PanelAjustes, LaReparacionInstaladaTieneSuBoton) {
  int reparaciones = 0;
  registros::RepararDatos = [&] { ++reparaciones; };
  frmPanel& p = Abrir();
  ASSERT_TRUE(EsperarHasta([&] { return !p.SFBotonera->GetVariable("titulos").isEmpty(); }));
  EXPECT_EQ(Mascara(p), "1,0,1,1,1,1");
  p.SFBotonera->Enviar(frmPanel::Orden::kRepararDatos);
  EXPECT_EQ(reparaciones, 1);
  EXPECT_EQ(Arriba(), "frmPanel");
}

}  // namespace
