// The online update, its screen half: the question to the update server at
// the first login, the download when the front desk accepts the main
// screen's prompt ("UPD"), the updater started and the normal shutdown. The
// downloads run in the background of the event loop, and the unpacking on
// the thread pool with the progress window: the program answers meanwhile. A failure at any step is told in message
// frame 106 and the program goes on as it was.
#pragma once

#include <QString>
#include <functional>

#include "core/modunzip.h"

namespace Actualizacion {

// Asks the configured server for its announcement; a newer version is kept
// and the main screen's tick shows the prompt. No server: nothing is asked.
// A server that does not answer, or refuses, passes in silence at the desk;
// the error log says why.
void ComprobarAnuncio();

// The front desk accepted the update: downloads the announced archive.
void UpdateNow();
// Downloads the address into the file (its folder is the program folder),
// streamed to the disk under the progress window, which can cancel it; an
// answer past the largest update (ModUnZip::kMaximoBytes, announced or
// received), an error, a stall, a download too slow to end in
// kPlazoDescargaMs or the cancel leave no file behind. Once the
// archive was checked and unpacked starts the updater and shuts the program
// down.
void UpdateQZ(const QString& direccion, const QString& archivo);

// True while a download of either kind is under way, or a downloaded archive
// is being unpacked.
bool Descargando();

// Message frame of an update that could not be installed.
inline constexpr int kFrameActualizacionFallida = 106;
// The updater in the program folder, started once the files are in place.
inline constexpr const char* kActualizador = ModUnZip::kActualizador;

// A download that brings less than a few kilobytes in this time since it
// last did (nothing at all, or a trickle) is ended with a message of its own.
inline constexpr int kSilencioDescargaMs = 30000;
// A download still under way this long after it started is ended, with a
// message of its own; so is one with an announced size as soon as, past the
// first kSilencioDescargaMs, the rest of it cannot arrive by then at the
// average rate so far.
inline constexpr qint64 kPlazoDescargaMs = 10 * 60 * 1000;
// The most an answer keeps in memory before the program reads it: the
// connection stops reading from the network meanwhile, so however fast the
// server sends, no more than this waits.
inline constexpr qint64 kEsperaEnMemoria = 1 << 20;

// Tests: the shutdown that follows the updater (frmCerrando::CerrarAP by
// default), the time a download may go without progress, the largest answer
// taken (0: the program's own), the clock the time limit reads
// (milliseconds, never going back; empty: the system's), and a look at each
// arrival before it is read (the bytes waiting in memory).
void FijarCierre(std::function<void()> cerrar);
void FijarEsperaDescarga(int ms);
void FijarLimiteDescarga(qint64 bytes);
void FijarRelojDescarga(std::function<qint64()> ms);
void FijarLlegadaDePrueba(std::function<void(qint64 enMemoria)> llegada);

}  // namespace Actualizacion
