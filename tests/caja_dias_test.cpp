// The money of the cash movements counted once, by one rule, for the day's
// count and for the drawer's cash of the next morning (db/60_caja_dias.sql):
// an account payment whose method the desk changes in the income detail, and
// one deleted, move the count and the next morning's Saldo Inicial alike, to
// the cent, on a new file, on a file opened without the day table, on one
// whose day table the version before kept and on one an older copy of the
// program opened again; what the income detail shows of a movement is what
// the count does with it; every amount counted to the cent the program reads
// it at.
#include <gtest/gtest.h>

#include <QTest>

#include "core/frmcombo.h"
#include "core/frmmsgbox.h"
#include "core/globales.h"
#include "core/idioma.h"
#include "movies/pelibotonera.h"
#include "platform/bd.h"
#include "platform/reloj.h"
#include "platform/vb.h"
#include "platform/ventanas.h"
#include "sales/cierreticket.h"
#include "sales/dinero.h"
#include "sales/frmcaja.h"
#include "sales/funccaja.h"
#include "sales/funccaja_arqueo.h"
#include "tests/support/arranque_prueba.h"
#include "tests/support/basedatos.h"
#include "tests/support/espera.h"
#include "tests/support/ventas_prueba.h"

namespace {

// What the version before made of the day table: its table, its fill and its
// triggers, which counted an account payment by its own method.
const char kCajaDiasAnterior[] = R"sql(
CREATE TABLE IF NOT EXISTS tblCajaDias (
  fecha    DATE NOT NULL PRIMARY KEY,
  efectivo INTEGER NOT NULL
) WITHOUT ROWID;

INSERT OR IGNORE INTO tblCajaDias (fecha, efectivo)
  SELECT c.fecha,
         SUM(CASE
               WHEN upper(c.Tipo) = 'A' THEN CAST(round(COALESCE(c.importe, 0) * 100) AS INTEGER)
               WHEN upper(c.Tipo) NOT IN ('F', 'I', 'CC', 'E') THEN 0
               WHEN NOT EXISTS (SELECT 1 FROM tblFPagos p WHERE p.id = 1 AND (p.Esp = c.fpago OR p.Eng = c.fpago))
                 THEN 0
               WHEN upper(c.Tipo) = 'E' THEN -CAST(round(COALESCE(c.importe, 0) * 100) AS INTEGER)
               WHEN upper(c.Tipo) = 'CC' AND EXISTS (
                 SELECT 1 FROM tblCaja n
                 WHERE n.MovNro = (SELECT MIN(m.MovNro) FROM tblCaja m
                                   WHERE m.fecha = c.fecha AND m.MovNro > c.MovNro
                                     AND upper(m.Tipo) <> 'CC'
                                     AND NOT (upper(m.Tipo) = 'E' AND upper(substr(ltrim(m.detalle), 1, 2)) = 'T-'))
                   AND upper(n.Tipo) = 'F'
                   AND NOT EXISTS (SELECT 1 FROM tblFPagos p WHERE p.id = 1 AND (p.Esp = n.fpago OR p.Eng = n.fpago)))
                 THEN 0
               ELSE CAST(round(COALESCE(c.importe, 0) * 100) AS INTEGER)
             END)
  FROM tblCaja c
  WHERE c.fecha IS NOT NULL
  GROUP BY c.fecha;

CREATE TRIGGER IF NOT EXISTS trCajaDiasAlta AFTER INSERT ON tblCaja WHEN NEW.fecha IS NOT NULL
BEGIN
  INSERT INTO tblCajaDias (fecha, efectivo)
    VALUES (NEW.fecha,
            CASE
              WHEN upper(NEW.Tipo) = 'A' THEN CAST(round(COALESCE(NEW.importe, 0) * 100) AS INTEGER)
              WHEN upper(NEW.Tipo) NOT IN ('F', 'I', 'CC', 'E') THEN 0
              WHEN NOT EXISTS (SELECT 1 FROM tblFPagos p WHERE p.id = 1 AND (p.Esp = NEW.fpago OR p.Eng = NEW.fpago))
                THEN 0
              WHEN upper(NEW.Tipo) = 'E' THEN -CAST(round(COALESCE(NEW.importe, 0) * 100) AS INTEGER)
              ELSE CAST(round(COALESCE(NEW.importe, 0) * 100) AS INTEGER)
            END)
    ON CONFLICT (fecha) DO UPDATE SET efectivo = efectivo + excluded.efectivo;
END;

CREATE TRIGGER IF NOT EXISTS trCajaDiasBaja AFTER DELETE ON tblCaja WHEN OLD.fecha IS NOT NULL
BEGIN
  UPDATE tblCajaDias
    SET efectivo = efectivo - CASE
          WHEN upper(OLD.Tipo) = 'A' THEN CAST(round(COALESCE(OLD.importe, 0) * 100) AS INTEGER)
          WHEN upper(OLD.Tipo) NOT IN ('F', 'I', 'CC', 'E') THEN 0
          WHEN NOT EXISTS (SELECT 1 FROM tblFPagos p WHERE p.id = 1 AND (p.Esp = OLD.fpago OR p.Eng = OLD.fpago))
            THEN 0
          WHEN upper(OLD.Tipo) = 'E' THEN -CAST(round(COALESCE(OLD.importe, 0) * 100) AS INTEGER)
          ELSE CAST(round(COALESCE(OLD.importe, 0) * 100) AS INTEGER)
        END
    WHERE fecha = OLD.fecha;
END;

CREATE TRIGGER IF NOT EXISTS trCajaDiasCambio AFTER UPDATE OF fecha, importe, Tipo, fpago ON tblCaja
BEGIN
  UPDATE tblCajaDias
    SET efectivo = efectivo - CASE
          WHEN upper(OLD.Tipo) = 'A' THEN CAST(round(COALESCE(OLD.importe, 0) * 100) AS INTEGER)
          WHEN upper(OLD.Tipo) NOT IN ('F', 'I', 'CC', 'E') THEN 0
          WHEN NOT EXISTS (SELECT 1 FROM tblFPagos p WHERE p.id = 1 AND (p.Esp = OLD.fpago OR p.Eng = OLD.fpago))
            THEN 0
          WHEN upper(OLD.Tipo) = 'E' THEN -CAST(round(COALESCE(OLD.importe, 0) * 100) AS INTEGER)
          ELSE CAST(round(COALESCE(OLD.importe, 0) * 100) AS INTEGER)
        END
    WHERE fecha = OLD.fecha;
  INSERT INTO tblCajaDias (fecha, efectivo)
    SELECT NEW.fecha,
           CASE
             WHEN upper(NEW.Tipo) = 'A' THEN CAST(round(COALESCE(NEW.importe, 0) * 100) AS INTEGER)
             WHEN upper(NEW.Tipo) NOT IN ('F', 'I', 'CC', 'E') THEN 0
             WHEN NOT EXISTS (SELECT 1 FROM tblFPagos p WHERE p.id = 1 AND (p.Esp = NEW.fpago OR p.Eng = NEW.fpago))
               THEN 0
             WHEN upper(NEW.Tipo) = 'E' THEN -CAST(round(COALESCE(NEW.importe, 0) * 100) AS INTEGER)
             ELSE CAST(round(COALESCE(NEW.importe, 0) * 100) AS INTEGER)
           END
    WHERE NEW.fecha IS NOT NULL
    ON CONFLICT (fecha) DO UPDATE SET efectivo = efectivo + excluded.efectivo;
END;
)sql";

// The change trigger of the versions before: a movement kept the group it
// had while its type and method's text stayed.
const char kCambioAnterior[] = R"sql(
CREATE TRIGGER trCajaGruposCambio AFTER UPDATE OF MovNro, fecha, importe, Tipo, fpago, detalle ON tblCaja
BEGIN
  UPDATE tblCajaDias
    SET efectivo = efectivo - (SELECT g.centavos FROM tblCajaGrupos g WHERE g.MovNro = OLD.MovNro)
    WHERE fecha = (SELECT g.fecha FROM tblCajaGrupos g WHERE g.MovNro = OLD.MovNro AND g.grupo IN (0, 3));
  INSERT OR REPLACE INTO tblCajaGrupos (MovNro, fecha, tipo, grupo, centavos)
    SELECT v.MovNro, v.fecha, v.tipo,
           COALESCE((SELECT g.grupo FROM tblCajaGrupos g
                     WHERE g.MovNro = OLD.MovNro AND g.grupo < 3 AND v.grupo < 3
                       AND upper(OLD.Tipo) IS upper(NEW.Tipo) AND OLD.fpago IS NEW.fpago), v.grupo),
           v.centavos
    FROM vCajaGrupo v
    WHERE v.MovNro = NEW.MovNro AND v.fecha IS NOT NULL AND v.grupo IS NOT NULL;
  DELETE FROM tblCajaGrupos
    WHERE MovNro = OLD.MovNro
      AND (OLD.MovNro IS NOT NEW.MovNro
           OR NOT EXISTS (SELECT 1 FROM vCajaGrupo v
                          WHERE v.MovNro = NEW.MovNro AND v.fecha IS NOT NULL AND v.grupo IS NOT NULL));
  INSERT INTO tblCajaDias (fecha, efectivo)
    SELECT fecha, centavos FROM tblCajaGrupos WHERE MovNro = NEW.MovNro AND grupo IN (0, 3)
    ON CONFLICT (fecha) DO UPDATE SET efectivo = efectivo + excluded.efectivo;
END;
)sql";

// Drops the day table and whatever keeps it, leaving the file as a version
// before the day table left it.
const char kQuitarGrupos[] =
    "DROP TRIGGER IF EXISTS trCajaGruposAlta; DROP TRIGGER IF EXISTS trCajaGruposBaja; "
    "DROP TRIGGER IF EXISTS trCajaGruposCambio; DROP TRIGGER IF EXISTS trCajaGruposCambioPorForma; "
    "DROP TRIGGER IF EXISTS trCajaDiasAlta; DROP TRIGGER IF EXISTS trCajaDiasBaja; "
    "DROP TRIGGER IF EXISTS trCajaDiasCambio; DROP VIEW IF EXISTS vCajaCuentaConPago; "
    "DROP VIEW IF EXISTS vCajaCuentaNombrada; DROP VIEW IF EXISTS vCajaGrupo; "
    "DROP TABLE IF EXISTS tblCajaGrupos; DROP TABLE IF EXISTS tblCajaDias;";

class CajaDias : public ::testing::Test {
 protected:
  void SetUp() override {
    EmpezarSobrePrincipal();
    IdUsuario = "4";
    // The register's day is the program's clock.
    const QDateTime ahora(hoy_, QTime(10, 30));
    reloj::Fijar([ahora] { return ahora; });
  }
  void TearDown() override {
    LimpiarVentanas();
    frmMsgBox::OlvidarRegistros();
    reloj::Fijar(nullptr);
  }

  static frmCaja& C() { return plataforma::Ventana<frmCaja>(); }
  static void Enviar(const char* orden) { C().SFBotonera->Enviar(orden); }

  // The file closed and opened again, as the program opens it.
  void Reabrir() {
    ASSERT_TRUE(base_.Reabrir());
    FuncSql::CargarIdioma();
  }
  // A movement as a version of the program wrote it, numbered by hand.
  void Fila(int nro, const QDate& dia, const char* tipo, const char* importe, const char* fpago, const char* detalle) {
    base_.Ejecutar(QStringLiteral("INSERT INTO tblCaja (detalle, importe, fecha, MovNro, Tipo, fpago, resp) "
                                  "VALUES ('%1', %2, '%3', %4, '%5', '%6', '1')")
                       .arg(detalle, importe, dia.toString(Qt::ISODate))
                       .arg(nro)
                       .arg(tipo, fpago));
  }

  // What the count expects of each group today, and the Saldo Inicial of the
  // next morning, which is the cash the count expected. Every movement counts
  // in the group its own method says.
  void Comprobar(qint64 efectivo, qint64 tarjeta, qint64 otros, const char* que) {
    SCOPED_TRACE(que);
    EXPECT_EQ(FuncCaja::CalcArqueo(hoy_), (std::array<qint64, 3>{efectivo, tarjeta, otros}));
    EXPECT_EQ(FuncCaja::CalcEstadoCaja(hoy_).saldo, efectivo + tarjeta + otros);
    EXPECT_EQ(Dinero::Texto(FuncCaja::CalcEstadoCaja(hoy_.addDays(1)).saldoInicial), Dinero::Texto(efectivo));
    EXPECT_EQ(FilasDe("SELECT c.MovNro, c.fpago, g.grupo FROM tblCaja c JOIN tblCajaGrupos g ON g.MovNro = c.MovNro "
                      "JOIN vCajaGrupo v ON v.MovNro = c.MovNro WHERE v.grupo <> g.grupo"),
              QStringList());
  }

  // The income detail listed in the cash window, and the line that shows the
  // movement with that description.
  int LineaDe(const QString& detalle) {
    Enviar(frmCaja::Orden::kIngresos);
    for (int i = 1; i <= C().Lineas(FuncCaja::Detalle::Ingresos); ++i)
      if (C().Text3(i)->text() == detalle) return i;
    ADD_FAILURE() << "no line " << detalle.toStdString();
    return 0;
  }
  // The method the income detail shows for the movement.
  QString Forma(const QString& detalle) {
    const int i = LineaDe(detalle);
    return i > 0 ? C().Text7(i)->text() : QString();
  }
  // The desk moves on from the line's amount to its method, turns the wheel
  // to `forma` and saves the detail.
  void CambiarForma(const QString& detalle, const QString& forma) {
    const int i = LineaDe(detalle);
    ASSERT_GT(i, 0);
    QLineEdit* importe = C().Text4(i);
    importe->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(EsperarHasta([importe] { return importe->hasFocus(); }));
    QTest::keyClick(importe, Qt::Key_Tab);
    ASSERT_EQ(Arriba(), "frmCombo");
    frmCombo& rueda = plataforma::Ventana<frmCombo>();
    for (const char* flecha : {frmCombo::Orden::kFlechaArriba, frmCombo::Orden::kFlechaAbajo})
      for (int k = 0; k < 8 && rueda.Label1(2)->text() != forma; ++k) rueda.SFBotonera->Enviar(flecha);
    ASSERT_EQ(rueda.Label1(2)->text(), forma);
    rueda.SFBotonera->Enviar(frmCombo::Orden::kAceptar);
    ASSERT_EQ(Arriba(), "frmCaja");
    EXPECT_EQ(C().Text7(i)->text(), forma);
    Enviar(frmCaja::Orden::kGuardar);
    ASSERT_EQ(Arriba(), "frmMsgBox");
    EXPECT_EQ(plataforma::Ventana<frmMsgBox>().FrameAct, 12);
    plataforma::Ventana<frmMsgBox>().SFBotonera->Enviar(frmMsgBox::Orden::kAceptar);
    ASSERT_EQ(Arriba(), "frmCaja");
    // The state panel shows the day the count is set against.
    EXPECT_EQ(C().Label1(6)->text(), Dinero::Texto(FuncCaja::CalcEstadoCaja(hoy_).saldo));
  }
  // The file as the versions before left it, once it had taken the day
  // table: the account payments saying cash and counted with the payment
  // after them, and their change trigger, which kept a movement's group
  // while its method's text stayed.
  void ComoLaVersionAnterior() {
    base_.Ejecutar(
        "DROP TRIGGER IF EXISTS trCajaGruposCambioPorForma; DROP TRIGGER IF EXISTS trCajaGruposCambio; "
        "DROP VIEW IF EXISTS vCajaCuentaNombrada; UPDATE tblCaja SET fpago = 'Efectivo' WHERE Tipo = 'CC';");
    base_.Ejecutar(kCambioAnterior);
  }
  void Borrar(const QString& detalle) {
    bd::Uso uso(FuncCaja::BdCaja);
    FuncCaja::BdCaja.Execute(QStringLiteral("DELETE FROM tblCaja WHERE detalle = ?"), {detalle});
  }

  const QDate hoy_ = QDate::currentDate();
  const QDate ayer_ = hoy_.addDays(-1);
  BaseDatosPrueba base_;
};

const QString kDeuda = QStringLiteral("(42) Ana Pérez");

// A debt of 30.00 paid at a close whose payment was the card, written by this
// version: the account payment carries the card.
TEST_F(CajaDias, UnPagoACuentaCambiadoEnElDetalleCuentaIgualEnElArqueoYEnElCajon) {
  base_.Ejecutar(
      "INSERT INTO tblClientes (id, Nombre, Apellido, Balance, gastototS, gastototP) VALUES "
      "('42', 'Ana', 'Pérez', -30, 0, 0)");
  FuncCaja::RegistrarMov({0, "T-1", 10000, ayer_, FuncCaja::CajaVenta, "Efectivo", "1"});
  FuncTicket::TicketPantalla t = TicketDeUnCorte(hoy_, "50.00", "80.00");
  t.cabecera.clienteId = 42;
  t.cabecera.nombCli = "Ana";
  t.cabecera.apeCli = "Pérez";
  t.cabecera.fPago = "Tarjeta";
  t.lineas.push_back(FuncTicket::LineaPagoCuenta(-30, QTime(10, 0)));
  t.pagos.tipo1 = "Tarjeta";
  ASSERT_TRUE(FuncTicket::GuardarTicket(t, FuncTicket::Accion::Cerrar, QTime(10, 30), hoy_).Hecho());
  frmCaja::Abrir();
  Comprobar(10000, 8000, 0, "cerrado con tarjeta");

  CambiarForma(kDeuda, "Efectivo");
  Comprobar(13000, 5000, 0, "pasado a efectivo");
  CambiarForma(kDeuda, "Tarjeta");
  Comprobar(10000, 8000, 0, "de vuelta a tarjeta");
  CambiarForma(kDeuda, "Cheque");
  Comprobar(10000, 5000, 3000, "a otro medio");
  CambiarForma(kDeuda, "Efectivo");
  Comprobar(13000, 5000, 0, "otra vez en efectivo");
  Borrar(kDeuda);
  Comprobar(10000, 5000, 0, "borrado");
}

// An older file: its account payments said cash whatever the payment was.
// The one of a close paid by card takes the card's method when the file first
// takes the day table, in the language it was written in, and counts there;
// the detail shows it so, and cash picked there makes it cash. An amount of an
// older program off the cent counts as the program reads it.
TEST_F(CajaDias, UnArchivoAnteriorCuentaSusPagosACuentaConElPagoQueLosSigue) {
  base_.Ejecutar(kQuitarGrupos);
  Fila(1, ayer_, "F", "100", "Efectivo", "T-1");
  Fila(2, hoy_, "CC", "30", "Efectivo", "(42) Ana Pérez");
  Fila(3, hoy_, "F", "50", "Tarjeta", "T-7");
  Fila(4, hoy_, "I", "5", "Efectivo", "Propina");
  Fila(5, hoy_, "E", "12.5", "Efectivo", "Café");
  Fila(6, hoy_, "I", "1.005", "Efectivo", "Rifa");
  Fila(7, hoy_, "CC", "8", "Cash", "(43) Luis Gil");
  Fila(8, hoy_, "F", "20", "Cheque", "T-8");
  Reabrir();
  frmCaja::Abrir();
  Comprobar(9351, 8000, 2800, "al abrirse");
  EXPECT_EQ(C().Label1(17)->text(), "100.00");
  EXPECT_EQ(Forma(kDeuda), "Tarjeta");
  EXPECT_EQ(Forma("(43) Luis Gil"), "Cheque");
  EXPECT_EQ(Forma("Propina"), "Efectivo");

  CambiarForma(kDeuda, "Efectivo");
  Comprobar(12351, 5000, 2800, "dado en efectivo");
  Borrar(kDeuda);
  Comprobar(9351, 5000, 2800, "borrado");

  // Opened again, nothing is counted twice; a movement written now by hand,
  // off the cent, counts as it is read.
  Reabrir();
  Comprobar(9351, 5000, 2800, "abierto otra vez");
  Fila(9, hoy_, "I", "2.675", "Efectivo", "Bono");
  Comprobar(9619, 5000, 2800, "2.675 es 2.68");
}

// A file that took the day table before its account payments of the older
// version were given their method: each counts with the payment after it
// while it says cash. Since then the desk moved Ana's payment after hers from
// the card to a cheque and Eva's from a transfer to the card, and gave Luis
// cash (by way of the card, the only way it could), and the last version
// started on it and left them so. Opened now, each says what the count does
// with it: Ana the card, Eva "Otros", which claims no more than the count
// knows (not the first other method, a cheque she never gave); Luis stays
// cash. Cash picked in the detail makes Ana cash, today and in the next
// morning's drawer.
TEST_F(CajaDias, UnPagoACuentaQueSeContabaConOtraFormaDiciendoEfectivoDiceLaQueCuenta) {
  const QString luis = QStringLiteral("(43) Luis Gil");
  const QString eva = QStringLiteral("(44) Eva Sol");
  base_.Ejecutar(kQuitarGrupos);
  Fila(1, ayer_, "F", "100", "Efectivo", "T-1");
  Fila(2, hoy_, "CC", "30", "Efectivo", kDeuda.toUtf8().constData());
  Fila(3, hoy_, "F", "50", "Tarjeta", "T-7");
  Fila(4, hoy_, "CC", "12", "Efectivo", luis.toUtf8().constData());
  Fila(5, hoy_, "F", "20", "Tarjeta", "T-8");
  Fila(6, hoy_, "CC", "7", "Efectivo", eva.toUtf8().constData());
  Fila(7, hoy_, "F", "40", "Transferencia", "T-9");
  Reabrir();
  ComoLaVersionAnterior();
  ASSERT_EQ(FilasDe("SELECT MovNro, fpago, grupo FROM tblCaja c JOIN tblCajaGrupos USING (MovNro) WHERE c.Tipo = 'CC'"),
            (QStringList{"2|Efectivo|1", "4|Efectivo|1", "6|Efectivo|2"}));
  base_.Ejecutar(
      "UPDATE tblCaja SET fpago = 'Tarjeta' WHERE MovNro = 4; UPDATE tblCaja SET fpago = 'Efectivo' WHERE MovNro = 4; "
      "UPDATE tblCaja SET fpago = 'Cheque' WHERE MovNro = 3; UPDATE tblCaja SET fpago = 'Tarjeta' WHERE MovNro = 7");

  Reabrir();
  frmCaja::Abrir();
  Comprobar(11200, 9000, 5700, "al abrirse");
  EXPECT_EQ(Forma(kDeuda), "Tarjeta");
  EXPECT_EQ(Forma(eva), "Otros");
  EXPECT_EQ(Forma(luis), "Efectivo");
  CambiarForma(kDeuda, "Efectivo");
  Comprobar(14200, 6000, 5700, "dado en efectivo");
}

// A file of the version before whose list of payment methods holds only the
// cash and the card (an older or hand-kept file: no screen edits the list).
// Its account payments said cash while they counted with the payment after
// them, for years; the desk has since moved those payments to other methods.
// The start names what it can (the card) and leaves the others' word as it
// is, and no day's cash, nor any morning's Saldo Inicial, moves.
TEST_F(CajaDias, UnArranqueNoMueveElDineroDeUnDiaYaContado) {
  const QDate antes = hoy_.addDays(-3), anteayer = hoy_.addDays(-2);
  base_.Ejecutar(kQuitarGrupos);
  Fila(1, antes, "F", "100", "Efectivo", "T-1");
  Fila(2, anteayer, "CC", "30", "Efectivo", "(42) Ana Pérez");
  Fila(3, anteayer, "F", "50", "Transferencia", "T-7");
  Fila(4, ayer_, "CC", "12", "Efectivo", "(43) Luis Gil");
  Fila(5, ayer_, "F", "20", "Tarjeta", "T-8");
  Fila(6, hoy_, "CC", "7", "Efectivo", "(44) Eva Sol");
  Fila(7, hoy_, "F", "40", "Otros", "T-9");
  Fila(8, hoy_, "I", "5", "Efectivo", "Propina");
  Reabrir();
  ComoLaVersionAnterior();
  base_.Ejecutar(
      "UPDATE tblCaja SET fpago = 'Efectivo' WHERE MovNro = 3; UPDATE tblCaja SET fpago = 'Efectivo' WHERE MovNro = 5;"
      "UPDATE tblCaja SET fpago = 'Tarjeta' WHERE MovNro = 7; DELETE FROM tblFPagos WHERE id > 2;");
  ASSERT_EQ(FilasDe("SELECT MovNro, fpago, grupo FROM tblCaja c JOIN tblCajaGrupos USING (MovNro) WHERE c.Tipo = 'CC'"),
            (QStringList{"2|Efectivo|2", "4|Efectivo|1", "6|Efectivo|2"}));
  const auto contado = [&] {
    QStringList r = FilasDe("SELECT fecha, efectivo FROM tblCajaDias ORDER BY fecha");
    for (QDate d = antes; d <= hoy_.addDays(1); d = d.addDays(1))
      r << d.toString(Qt::ISODate) + " " + Dinero::Texto(FuncCaja::CalcEstadoCaja(d).saldoInicial) + " " +
               Dinero::Texto(FuncCaja::CalcEstadoCaja(d).saldo);
    return r;
  };
  const QStringList antesDeEmpezar = contado();
  ASSERT_EQ(FuncCaja::CalcArqueo(hoy_), (std::array<qint64, 3>{17500, 4000, 700}));

  Reabrir();
  EXPECT_EQ(contado(), antesDeEmpezar);
  EXPECT_EQ(FuncCaja::CalcArqueo(hoy_), (std::array<qint64, 3>{17500, 4000, 700}));
  EXPECT_EQ(FilasDe("SELECT MovNro, fpago, grupo FROM tblCaja c JOIN tblCajaGrupos USING (MovNro) WHERE c.Tipo = 'CC'"),
            (QStringList{"2|Efectivo|2", "4|Tarjeta|1", "6|Efectivo|2"}));
  EXPECT_EQ(bd::conexion::Pendientes(bd::conexion::Crudo()), QStringList());
}

// A payment that says cash while it counts with the card, however a file came
// to it: cash picked in the detail, the method it already shows, makes it
// cash, and the next morning's drawer holds it.
TEST_F(CajaDias, EfectivoElegidoEnUnPagoQueYaLoDiceLoCuentaEnEfectivo) {
  const QString luis = QStringLiteral("(43) Luis Gil");
  Fila(1, ayer_, "F", "100", "Efectivo", "T-1");
  Fila(2, hoy_, "CC", "12", "Efectivo", luis.toUtf8().constData());
  Fila(3, hoy_, "F", "20", "Tarjeta", "T-8");
  base_.Ejecutar(QStringLiteral("UPDATE tblCajaGrupos SET grupo = 1 WHERE MovNro = 2; "
                                "UPDATE tblCajaDias SET efectivo = efectivo - 1200 WHERE fecha = '%1'")
                     .arg(hoy_.toString(Qt::ISODate)));
  frmCaja::Abrir();
  ASSERT_EQ(Forma(luis), "Efectivo");
  ASSERT_EQ(FuncCaja::CalcArqueo(hoy_), (std::array<qint64, 3>{10000, 3200, 0}));

  CambiarForma(luis, "Efectivo");
  Comprobar(11200, 2000, 0, "efectivo elegido sobre efectivo");
}

// A file of this version that an older copy of the program then opened: the
// older copy took its own day-table file again, its triggers beside these,
// and its 20.00 in cash moved the day by 40.00. At the next start its
// triggers are gone and the day table is worked out again from the
// movements; 20.00 booked in cash then moves the day once, and the next
// morning starts with the cash the count expects.
TEST_F(CajaDias, LosDisparadoresDeUnaCopiaAnteriorSeQuitanAlEmpezar) {
  FuncCaja::RegistrarMov({0, "T-1", 10000, ayer_, FuncCaja::CajaVenta, "Efectivo", "1"});
  FuncCaja::RegistrarMov({0, "T-2", 4000, hoy_, FuncCaja::CajaVenta, "Tarjeta", "1"});
  base_.Ejecutar(kCajaDiasAnterior);
  Fila(3, hoy_, "I", "20", "Efectivo", "Propina");
  ASSERT_EQ(FuncCaja::EfectivoInicial(hoy_.addDays(1)), 14000);

  Reabrir();
  EXPECT_EQ(FilasDe("SELECT name FROM sqlite_master WHERE type = 'trigger' AND tbl_name = 'tblCaja' ORDER BY name"),
            (QStringList{"trCajaGruposAlta", "trCajaGruposBaja", "trCajaGruposCambioPorForma"}));
  EXPECT_EQ(bd::conexion::Pendientes(bd::conexion::Crudo()), QStringList());
  Comprobar(12000, 4000, 0, "al empezar");
  FuncCaja::RegistrarMov({0, "Rifa", 2000, hoy_, FuncCaja::CajaIngreso, "Efectivo", "1"});
  Comprobar(14000, 4000, 0, "20.00 en efectivo");
}

// A file the version before opened: its fill counted the account payment with
// the card, and then a change of its method took it off the cash, where it
// never was. Opened now, its triggers are replaced and its drawer worked out
// again from the movements.
TEST_F(CajaDias, UnArchivoDeLaVersionAnteriorSeEnmiendaAlAbrirse) {
  base_.Ejecutar(kQuitarGrupos);
  Fila(1, ayer_, "F", "100", "Efectivo", "T-1");
  Fila(2, hoy_, "CC", "52.25", "Efectivo", "(42) Ana Pérez");
  Fila(3, hoy_, "F", "47.75", "Tarjeta", "T-7");
  Fila(4, hoy_, "E", "12.5", "Efectivo", "Café");
  base_.Ejecutar(kCajaDiasAnterior);
  base_.Ejecutar("UPDATE tblCaja SET fpago = 'Tarjeta' WHERE MovNro = 2");
  ASSERT_EQ(
      FilasDe(QStringLiteral("SELECT efectivo FROM tblCajaDias WHERE fecha = '%1'").arg(hoy_.toString(Qt::ISODate))),
      QStringList{"-6475"});  // 52.25 taken off a cash it never counted in

  Reabrir();
  EXPECT_EQ(FilasDe("SELECT name FROM sqlite_master WHERE type = 'trigger' AND tbl_name = 'tblCaja' ORDER BY name"),
            (QStringList{"trCajaGruposAlta", "trCajaGruposBaja", "trCajaGruposCambioPorForma"}));
  frmCaja::Abrir();
  Comprobar(8750, 10000, 0, "enmendado");
  CambiarForma(kDeuda, "Efectivo");
  Comprobar(13975, 4775, 0, "dado en efectivo");
  CambiarForma(kDeuda, "Tarjeta");
  Comprobar(8750, 10000, 0, "y otra vez con tarjeta");

  // Should the file take the day table again (an index of it lost), what the
  // desk set stays as it was set.
  CambiarForma(kDeuda, "Efectivo");
  base_.Ejecutar("DROP INDEX ixCajaGruposFecha");
  Reabrir();
  Comprobar(13975, 4775, 0, "tras tomar el archivo otra vez");
}

// Every amount counts at the cents the program reads it with (vb::Centavos:
// its decimal text, half a cent away from zero), whoever wrote it; an expense
// takes them out.
TEST_F(CajaDias, CadaImporteCuentaLosCentavosConQueSeLee) {
  std::vector<double> importes = {1.005,
                                  2.675,
                                  0.125,
                                  -0.125,
                                  0.285,
                                  1.115,
                                  -2.675,
                                  1234.565,
                                  0.1 + 0.2,
                                  0.0049999,
                                  0.005,
                                  -0.005,
                                  double(float(20.01f)),
                                  9999999.995,
                                  1e9 + 0.005,
                                  123456789012.345,
                                  9999999999999.99,
                                  -9999999999999.99,
                                  0,
                                  1e-300};
  // A half cent and the cents' carry at every number of whole digits up to
  // the largest amount kept, of both signs (0.005, 1.005 ... 123456789012.005,
  // 0.995, 9.995 ... 999999999999.995), and a spread of amounts of any digits.
  for (int cifras = 0; cifras <= 12; ++cifras)
    for (const char* decimales : {".995", ".005", ".125", ".675"}) {
      const QString texto =
          (decimales == QStringLiteral(".995") ? QString(cifras, u'9') : QStringLiteral("1234567890123").left(cifras)) +
          QLatin1String(decimales);
      importes.push_back(texto.toDouble());
      importes.push_back(-texto.toDouble());
    }
  for (int k = -1000; k <= 1000; k += 13) {
    importes.push_back(k / 1000.0);
    importes.push_back(k / 1000.0 * 37.77);
  }
  // Written as an older program could have, one a day over fifty days, each
  // third an expense.
  auto tipo = [](size_t i) { return i % 3 == 0 ? "E" : "I"; };
  auto contado = [&](size_t i) { return (i % 3 == 0 ? -1 : 1) * vb::Centavos(importes[i]); };
  qint64 efectivo = 0, primerDia = 0;
  {
    bd::Uso uso(FuncCaja::BdCaja);
    bd::Transaccion tr;
    for (size_t i = 0; i < importes.size(); ++i) {
      FuncCaja::BdCaja.Execute(
          QStringLiteral("INSERT INTO tblCaja (detalle, importe, fecha, MovNro, Tipo, fpago, resp) "
                         "VALUES ('x', ?, ?, ?, ?, 'Efectivo', '1')"),
          {importes[i], hoy_.addDays(int(i % 50)), qint64(i + 1), tipo(i)});
      efectivo += contado(i);
      if (i % 50 == 0) primerDia += contado(i);
    }
    tr.Confirmar();
  }
  EXPECT_EQ(FuncCaja::CalcArqueo(hoy_)[FuncCaja::kEfectivo], primerDia);
  EXPECT_EQ(FuncCaja::EfectivoInicial(hoy_.addDays(1)), primerDia);
  EXPECT_EQ(FuncCaja::EfectivoInicial(hoy_.addDays(50)), efectivo);
  // Each one, to see which.
  bd::Uso uso(FuncCaja::BdCaja);
  const bd::Recordset rs = FuncCaja::BdCaja.OpenRecordset(
      "SELECT g.centavos FROM tblCaja c JOIN tblCajaGrupos g ON g.MovNro = c.MovNro ORDER BY c.MovNro");
  ASSERT_EQ(size_t(rs.RecordCount()), importes.size());
  for (int f = 0; f < rs.RecordCount(); ++f) ASSERT_EQ(rs.ValorEn(f, 0).Entero(), contado(size_t(f))) << importes[f];
}

}  // namespace
