// How long the thread's event loop goes without coming back, watched for a
// while: a timer of one millisecond notes each return, and a stop is the time
// between two returns beyond that millisecond. Of each stop, the time the
// thread waited for a processor (the machine busy with other programs) is
// told apart from the thread's own (its work and what it waited for: the
// disk, a lock), from the system's scheduler figures for the thread. For
// whoever times the program from outside (TREMALO_PARADAS_MS).
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>
#include <vector>

namespace plataforma {

class VigiaParadas : public QObject {
 public:
  struct Parada {
    double desdeMs = 0;    // when it began, from the start of the watch
    double paredMs = 0;    // its length on the clock
    double propiaMs = 0;   // less the time the thread waited for a processor
    double procesoMs = 0;  // the thread's time on a processor
  };
  // Watches the loop of the caller's thread for `duracionMs` and then hands
  // every stop over a millisecond to `alTerminar`, in order.
  VigiaParadas(int duracionMs, std::function<void(const std::vector<Parada>&)> alTerminar, QObject* padre);
  ~VigiaParadas() override;

 private:
  struct Marca {
    qint64 relojNs = 0, procesoNs = 0, esperaNs = 0;
  };
  Marca Ahora() const;
  void Latido();

  int duracionMs_;
  std::function<void(const std::vector<Parada>&)> alTerminar_;
  QTimer latido_;
  QElapsedTimer reloj_;
  int figuras_ = -1;  // the thread's scheduler figures, kept open
  Marca ultima_;
  std::vector<Parada> paradas_;
};

}  // namespace plataforma
