// How the program's next commit reaches the disk. A commit normally waits
// for the disk (a sync), so that a power cut after it keeps it. While a
// SinEsperarDisco lives, the commits of the program's connection write their
// pages to the file's log without a sync, and the fold of the log back into
// the file (which syncs) waits for a later commit: for a row nothing else
// refers to (a note of the event log). A power cut may lose such a commit,
// and only it with what followed it: the file stays whole (the log is
// written in order and read back whole commits at a time), and the next
// commit that waits for the disk, whose sync covers everything written before
// it, keeps it for good.
#pragma once

namespace bd {

class SinEsperarDisco {
 public:
  // Only outside a transaction (the engine sets the level for a whole
  // transaction): inside one it does nothing.
  SinEsperarDisco();
  ~SinEsperarDisco();
  SinEsperarDisco(const SinEsperarDisco&) = delete;
  SinEsperarDisco& operator=(const SinEsperarDisco&) = delete;

 private:
  bool puesto_ = false;
};

}  // namespace bd
