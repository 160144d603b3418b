// tremalo_bench_ventanas: the windows' steps (start-up, login, the tick,
// shutdown, the ticket window, the pickers, the client list, the working
// hours) on the database of a busy salon (a copy of TREMALO_BENCH_DB, by
// default the ten-year build/bench10.mdb, made once at the start). Goal: each step within twice its bare query
// ("ratio") and under 16 ms; every window open and painted under 50 ms, a
// whole booking under 200 ms; the start-up to the login panel under half a
// second, the login with 50 employees under 300 ms, the shutdown under 2 s at
// ten years and 4 s at thirty.
//
// The windows are drawn on an X server, as the desk sees them: a private
// Xvfb of 1024 x 768 started here, unless a platform is named
// (QT_QPA_PLATFORM=offscreen draws them off screen, where no pixel reaches a
// screen; QT_QPA_PLATFORM=xcb uses the DISPLAY given).
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/comun.h"
#include "programa/componer.h"

namespace {

pid_t gXvfb = 0;

void TerminarXvfb() {
  if (gXvfb <= 0) return;
  kill(gXvfb, SIGTERM);
  waitpid(gXvfb, nullptr, 0);
  gXvfb = 0;
}

// Starts a private Xvfb; it picks a free display itself and tells its number
// on a pipe. The display's name, or "" when no Xvfb could be started.
std::string IniciarXvfb() {
  int p[2];
  if (pipe(p) != 0) return {};
  const pid_t pid = fork();
  if (pid < 0) return {};
  if (pid == 0) {
    close(p[0]);
    // Its notes on the displays it tried are not the benchmarks' output.
    if (const int nulo = open("/dev/null", O_WRONLY); nulo >= 0) dup2(nulo, STDERR_FILENO);
    const std::string fd = std::to_string(p[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  close(p[1]);
  gXvfb = pid;
  std::string numero;
  char c;
  while (read(p[0], &c, 1) == 1 && c != '\n') numero += c;
  close(p[0]);
  if (numero.empty()) {
    TerminarXvfb();
    return {};
  }
  std::atexit(TerminarXvfb);
  return ":" + numero;
}

}  // namespace

int main(int argc, char** argv) {
  std::string pantalla = qEnvironmentVariable("QT_QPA_PLATFORM").toStdString();
  if (pantalla.empty()) {
    const std::string display = IniciarXvfb();
    if (display.empty()) {
      std::fputs("Xvfb no está: las ventanas se dibujan fuera de la pantalla\n", stderr);
      pantalla = "offscreen";
    } else {
      qputenv("DISPLAY", display.c_str());
      pantalla = "xcb";
    }
    qputenv("QT_QPA_PLATFORM", pantalla.c_str());
  }
  QApplication app(argc, argv);
  benchmark::AddCustomContext("pantalla",
                              pantalla == "xcb" ? "xcb " + qEnvironmentVariable("DISPLAY").toStdString() : pantalla);
  // The program's wiring, as the program puts it together.
  programa::Componer();
  const int r = benchdb::Correr(argc, argv);
  TerminarXvfb();
  return r;
}
