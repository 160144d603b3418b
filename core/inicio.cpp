#include "core/inicio.h"

#include <QLocale>
#include <new>
#include <optional>
#include <system_error>

#include "core/comprobacion.h"
#include "core/funcsql.h"
#include "core/globales.h"
#include "platform/bd.h"
#include "platform/errores.h"

namespace FuncLang {

namespace {

std::function<LocaleUsuario()>& Lector() {
  static std::function<LocaleUsuario()> l;
  return l;
}

// The program's default locale before ForzarLocale replaced it; empty when
// nothing was replaced.
std::optional<QLocale>& Anterior() {
  static std::optional<QLocale> a;
  return a;
}

const QString kDecimal = QStringLiteral(".");
const QString kMiles = QStringLiteral(",");
const QString kHora = QStringLiteral("HH:mm:ss");

}  // namespace

LocaleUsuario LeerLocaleUsuario() {
  if (Lector()) return Lector()();
  const QLocale s = QLocale::system();
  return {s.decimalPoint(), s.groupSeparator(), s.timeFormat(QLocale::LongFormat)};
}

void FijarLocaleUsuario(std::function<LocaleUsuario()> lector) { Lector() = std::move(lector); }

void ForzarLocale() {
  const LocaleUsuario u = LeerLocaleUsuario();
  bool cambio = false;
  if (u.decimal != kDecimal) {
    LocaleDecimalPrevio = u.decimal;
    cambio = true;
  }
  if (u.miles != kMiles) {
    LocaleMilesPrevio = u.miles;
    cambio = true;
  }
  if (u.hora != kHora) {
    LocaleHoraPrevio = u.hora;
    cambio = true;
  }
  if (cambio && !Anterior()) {
    Anterior() = QLocale();
    // The C locale writes "." decimals, "," thousands and 24-hour times.
    QLocale::setDefault(QLocale::c());
  }
}

void RestaurarLocale() {
  const bool alguno = (!LocaleDecimalPrevio.isEmpty() && LocaleDecimalPrevio != kDecimal) ||
                      (!LocaleMilesPrevio.isEmpty() && LocaleMilesPrevio != kMiles) ||
                      (!LocaleHoraPrevio.isEmpty() && LocaleHoraPrevio != kHora);
  if (alguno && Anterior()) QLocale::setDefault(*Anterior());
  Anterior().reset();
}

bool LeerImpuesto() {
  bd::Bd& b = FuncSql::BdGrales;
  bd::Uso u(b);
  const bd::Recordset rs = b.OpenRecordset(QStringLiteral("SELECT valorN FROM tblConfig WHERE Ref = 'impuesto'"));
  if (rs.Vacio()) {
    TasaImpuesto = 0;
    return false;
  }
  TasaImpuesto = rs[0].Num() / 100.0;
  return true;
}

BaseInservible InservibleSegun(const std::exception& e) {
  const auto* b = dynamic_cast<const bd::ErrorBD*>(&e);
  if (!b) return BaseInservible::No;
  if (b->Danada()) return BaseInservible::Danada;
  return b->TablaFaltante().isEmpty() ? BaseInservible::No : BaseInservible::Incompleta;
}

QString AvisoDeInicio(const std::exception& e) {
  const QString archivo = bd::conexion::Archivo();
  // "Salir" must not make a file the program cannot use the backup copy: a
  // damaged one is found by the whole check, one without a table only by
  // what the start read.
  switch (InservibleSegun(e)) {
    case BaseInservible::Danada:
      Comprobacion::ExigirComprobacionCompleta(true);
      return bd::MensajeBaseDanada(archivo, true);
    case BaseInservible::Incompleta:
      Comprobacion::RechazarCopias(
          QStringLiteral("a la base le falta la tabla %1").arg(dynamic_cast<const bd::ErrorBD&>(e).TablaFaltante()));
      return bd::MensajeBaseIncompleta(archivo, true);
    case BaseInservible::No:
      break;
  }
  const auto* conAviso = dynamic_cast<const plataforma::ErrorConAviso*>(&e);
  const QString que = conAviso && !conAviso->Aviso().isEmpty() ? conAviso->Aviso() : QString::fromUtf8(e.what());
  return QStringLiteral("No se pudo completar el inicio del sistema: ") + que;
}

namespace {

// The system or the engine refused a file or a folder for lack of
// permission.
bool FaltaPermiso(const std::exception& e) {
  if (const auto* b = dynamic_cast<const bd::ErrorBD*>(&e)) return b->SinPermiso();
  if (const auto* a = dynamic_cast<const plataforma::ErrorDeArchivo*>(&e)) return a->SinPermiso();
  if (const auto* s = dynamic_cast<const std::system_error*>(&e)) return plataforma::EsFaltaDePermiso(s->code());
  return false;
}

}  // namespace

QString MensajeDeArranqueFallido(const std::exception& e) {
  const QString archivo = bd::conexion::Archivo();
  switch (InservibleSegun(e)) {
    case BaseInservible::Danada:
      return bd::MensajeBaseDanada(archivo);
    case BaseInservible::Incompleta:
      return bd::MensajeBaseIncompleta(archivo);
    case BaseInservible::No:
      break;
  }
  if (FaltaPermiso(e))
    return QStringLiteral("Usted necesita tener privilegios de administrador para poder usar este software");
  // What failed, in the desk's words; the engine's and the system's own
  // texts are English and stay in the error log.
  QString que;
  if (dynamic_cast<const bd::ErrorBD*>(&e))
    que = QStringLiteral("no se pudo leer la Base de Datos \"%1\"").arg(archivo);
  else if (const auto* c = dynamic_cast<const plataforma::ErrorConAviso*>(&e); c && !c->Aviso().isEmpty())
    que = c->Aviso();
  else if (dynamic_cast<const std::bad_alloc*>(&e))
    que = QStringLiteral("no hay memoria suficiente");
  else
    que = QStringLiteral("falló un paso del inicio");
  while (que.endsWith(QChar('.'))) que.chop(1);
  return QStringLiteral(
             "Tremalo no puede iniciarse: %1. Avise al servicio técnico; el detalle quedó en Errores.log, en "
             "la carpeta de datos.")
      .arg(que);
}

}  // namespace FuncLang
