// The database file handled as a file: the free room of a folder, the
// removal of a file with the engine's side files, the refusal of a file that
// another program holds open, and the failure of one step. The compaction
// (compactacion.h) and the move of the data folder (mudanza.h) both build on
// these.
#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>

#include "platform/bd_respaldo.h"

namespace ArchivoBd {

// A failure of one step: its message names the step and the cause; a
// damaged one (the database itself failed the check) stops every step after
// it; one without room (a copy that does not fit) says so.
using Fallo = bd::respaldo::ErrorArchivo;
[[noreturn]] void Fallar(const QString& que);
[[noreturn]] void FallarDanada(const QString& que);
[[noreturn]] void FallarSinLugar(const QString& que);

// The free bytes of a folder (native path); negative when unknown.
qint64 Libre(const QString& carpeta);
// Tests: the free bytes of a folder instead of the disk's; an empty function
// brings the disk's back.
void FijarEspacioLibreDePrueba(std::function<qint64(const QString& carpeta)> libre);

std::filesystem::path Ruta(const QString& nativa);
// The size of a file, -1 when it does not exist.
qint64 Tamano(const QString& ruta);
// True when the file is gone afterwards.
bool Borrar(const QString& ruta);
// The engine's own side files of a database (write-ahead log and its index,
// rollback journal).
QStringList Laterales(const QString& ruta);
void BorrarConLaterales(const QString& ruta);
// Removes the engine's side files a check left beside a copy; fails the step
// when one stays.
void BorrarLaterales(const QString& ruta);

// Committed pages in a log beside the file: the file alone would not be the
// database. The log is folded in (one a crash left is the file's own); fails
// the step, saying why, when it cannot be (another program with the file
// open, or a fold that could not be written).
void ExigirSinRegistroPendiente(const QString& ruta);

}  // namespace ArchivoBd
