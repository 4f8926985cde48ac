// Starts one program of the suite as a separate process in the installation directory and
// waits for it, handing over the terminal and the rest of the keystrokes.
#pragma once

#include <functional>
#include <string>

#include "common/keyboard.h"
#include "common/run.h"

namespace vt::driver {

class Launcher {
 public:
  // keys: the driver's own keystrokes when they come from a file or a pipe (the child gets
  // what is left of them and the driver takes up after what the child used); nullptr at a
  // terminal, where the child reads the terminal itself.
  Launcher(Run& run, MemorySource* keys, std::string programDir, std::string installDir)
      : run_(run),
        keys_(keys),
        programDir_(std::move(programDir)),
        installDir_(std::move(installDir)) {}
  ~Launcher();
  Launcher(const Launcher&) = delete;
  Launcher& operator=(const Launcher&) = delete;

  // Runs the program to its end; returns its exit status (128 + signal when it was killed,
  // 127 when it could not be started). SIGINT, SIGTERM and SIGHUP to the driver meanwhile are
  // passed on to the program. `meanwhile`, when given, runs once the program has started,
  // while it runs: work of the driver's that neither uses the terminal nor reads keys. What it
  // throws is dropped.
  int launch(const std::string& program, const std::function<void()>& meanwhile = {});
  // The SIGTERM or SIGHUP that came while the last program ran (0: none): the driver ends.
  int endingSignal() const { return ending_; }

 private:
  Run& run_;
  MemorySource* keys_;
  std::string programDir_;
  std::string installDir_;
  int ending_ = 0;
  // The keys handed over, written once at the first program: each program gets the file at the
  // offset of the first key the driver has not taken (keysFile_ holds them from keysBase_ on).
  int keysFile_ = -1;
  size_t keysBase_ = 0;
};

// The folder of the running executable.
std::string executableDir();

// The folder of the programs the driver starts, for a driver in `driverDir`: beside it in the
// build tree, else the installed layout's folder (PREFIX/libexec/vantiro for PREFIX/bin).
std::string programDir(const std::string& driverDir = executableDir());

}  // namespace vt::driver
