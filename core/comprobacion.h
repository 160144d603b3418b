// The integrity check of the database file: the engine's whole check (with
// the program's text order registered) and its quick one, when the whole one
// is due (once a week during the day, at shutdown only when the day's could
// not pass), and the day of the last one that passed, kept in the database
// (tblConfig, "comprobacion"). What the desk sees of the day's check is on
// the screen side (comprobacion_pantalla.h).
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include "platform/bd_respaldo.h"

namespace Comprobacion {

// The whole check is due when the last one ran kDiasComprobacionCompleta days
// ago or more, never ran (ultima empty: the day, ISO), or ran on a day after
// hoy (the clock was set back). It runs during the day, in the background
// (ComprobarDeFondo, started after the first login), so "Salir" does not wait
// for it.
inline constexpr int kDiasComprobacionCompleta = 7;
bool ComprobacionCompletaDebida(const QString& ultima, const QDate& hoy);

// The shutdown runs the whole check itself only when the one of the day could
// not pass for kDiasComprobacionEnCierre days (a program always closed before
// it ended), or when one during the day found something
// (ExigirComprobacionCompleta), or when the quick check of what it copies finds
// something. A database never checked whole (a fresh one) is left to the
// background check.
inline constexpr int kDiasComprobacionEnCierre = 14;
bool ComprobacionEnCierreDebida(const QString& ultima, const QDate& hoy);
void ExigirComprobacionCompleta(bool exigir);
bool ComprobacionExigida();
// The start found a file it cannot use that no check would find wrong (it
// lacks a table the program needs): from then on every check of a copy
// fails with `motivo`, so "Salir" neither compacts the file nor makes it the
// backup copy, and says the database lacks a table (the shutdown's frame
// kFrameBaseIncompletaAlSalir). "" forgets it.
void RechazarCopias(const QString& motivo);
// That reason ("" for none).
QString CopiasRechazadas();
// Whether the shutdown will run the whole check of the file (native path)
// on that day (the quick check's findings aside).
bool ComprobacionCompletaEnCierre(const QString& rutaNativa, const QDate& hoy);

// The day of the last whole check that passed, as the database keeps it
// (ISO; empty for none).
QString UltimaComprobacion(bd::respaldo::Conexion& c);

// A whole check stopped before its end (the day's, by "Salir") keeps what
// passed: the day it began and its parts (bd::respaldo::kPartePaginas and
// table names), in the database (tblConfig, "comprobacionparcial"). The next
// check, during the day or at shutdown, checks only the rest, and the whole
// check is then counted from the day it began. What passed more than a
// week's check ago counts no more.
struct Avance {
  QDate desde;  // invalid: none
  QStringList partes;
  bool Vacio() const { return !desde.isValid(); }
};
Avance LeerAvance(bd::respaldo::Conexion& c, const QDate& hoy);
// The stored text of an avance, and back (an invalid or stale one reads as
// none).
QString TextoAvance(const Avance& a);
Avance AvanceDeTexto(const QString& texto, const QDate& hoy);
// Keeps the avance in the database (native path). A write that fails only
// makes the next check start from the beginning.
void GuardarAvance(const QString& rutaNativa, const Avance& a);
// The SQL that keeps the day of a whole check that passed (one bound value,
// the ISO day) and forgets the avance, for the caller's connection.
inline constexpr char kSqlRegistrar[] =
    "INSERT INTO tblConfig (Ref, valorN, valorT) VALUES ('comprobacion', 0, ?) "
    "ON CONFLICT (Ref) DO UPDATE SET valorT = excluded.valorT";
inline constexpr char kSqlOlvidarAvance[] = "DELETE FROM tblConfig WHERE Ref = 'comprobacionparcial'";

// Keeps the day of a whole check that passed (the day it began) in the
// database (native path) it checked, and forgets the avance. A write that
// fails only brings the whole check back at the next shutdown.
void RegistrarComprobacion(const QString& rutaNativa, const QDate& desde);

// How long after the first login the day's check starts: a minute on the day
// it falls due, kDemoraAtrasadaMs when it was due on an earlier day and did
// not pass then, or a check stopped before left its rest: on the day the
// shutdown would run it, it is done before.
inline constexpr int kDemoraComprobacionMs = 60000;
inline constexpr int kDemoraAtrasadaMs = 5000;
int DemoraComprobacion(const QString& ultima, bool conAvance, const QDate& hoy);

// The day's whole check of the live database file (native path) on
// connections of its own (reads only, in a read transaction each): the
// program goes on writing meanwhile. It takes up where a stopped one left
// off, and when it is stopped itself keeps what passed (GuardarAvance).
// Empty when it finds nothing; the day to keep (*desde: the day the check
// began) is for the caller to keep (through the program's connection).
// `seguimiento` stops it and tells how far it got.
QString ComprobarDeFondo(const QString& rutaNativa, bd::respaldo::Seguimiento* seguimiento, QDate* desde = nullptr,
                         const QDate& hoy = QDate::currentDate());

// The check of a copy: the quick one, and the whole one when it is due or
// when the quick one found something (the whole one says what and where; the
// parts of `seguimiento->saltar`, passed before, are left out when it is due
// and the quick one found nothing). Empty when the copy is sound; *completa
// tells whether the whole one ran. After RechazarCopias, its reason, with no
// check run. With Lectura::SoloElArchivo it checks the bytes of a file a
// Copia's read lock holds as they are copied.
QString ComprobarCopia(const QString& rutaNativa, bool debida, bool* completa,
                       bd::respaldo::Seguimiento* seguimiento = nullptr,
                       bd::respaldo::Lectura lectura = bd::respaldo::Lectura::Normal);

// The engine's whole integrity check of a database file, with the program's
// text order registered, run on several threads (one table at a time, plus
// the check of the file's pages). True when it finds nothing; otherwise the
// first problem goes to *problema.
bool ComprobarArchivo(const QString& rutaNativa, QString* problema = nullptr);

}  // namespace Comprobacion
