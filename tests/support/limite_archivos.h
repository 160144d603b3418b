// Files of the process may grow only to a bound while the guard lives, as on
// a disk nearly full: a write past it is refused (EFBIG, which the engine
// reports as a full disk or a failed write) instead of ending the process.
#pragma once

#include <sys/resource.h>

#include <csignal>

class LimiteDeArchivos {
 public:
  explicit LimiteDeArchivos(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &antes_);
    senal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit r = antes_;
    r.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &r);
  }
  ~LimiteDeArchivos() {
    setrlimit(RLIMIT_FSIZE, &antes_);
    std::signal(SIGXFSZ, senal_);
  }
  LimiteDeArchivos(const LimiteDeArchivos&) = delete;
  LimiteDeArchivos& operator=(const LimiteDeArchivos&) = delete;

 private:
  rlimit antes_{};
  void (*senal_)(int) = SIG_DFL;
};
