// A run's settings, from the environment and the working directory.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string_view>

#include "common/run.h"

namespace vt {

namespace {

std::optional<std::string> env(const char* name) {
  const char* v = std::getenv(name);
  if (!v) return std::nullopt;
  return std::string(v);
}

}  // namespace

std::string workingDirectory() {
  std::vector<char> buf(4096);
  while (!::getcwd(buf.data(), buf.size())) {
    if (errno != ERANGE) return ".";
    buf.resize(buf.size() * 2);
  }
  return buf.data();
}

namespace {

// The suite's own variables of the environment, found in one pass over it: a program looks up
// some forty of them as it starts, each a scan of the whole environment with getenv. The first
// of a name counts, as for getenv.
class SuiteVariables {
 public:
  SuiteVariables() {
    for (char** e = environ; *e; ++e) {
      if (std::strncmp(*e, "VANTIRO_", 8) != 0) continue;
      if (const char* eq = std::strchr(*e, '='))
        vars_.emplace(std::string_view(*e, static_cast<size_t>(eq - *e)), eq + 1);
    }
  }
  std::optional<std::string> operator()(std::string_view name) const {
    auto it = vars_.find(name);
    if (it == vars_.end()) return std::nullopt;
    return std::string(it->second);
  }

 private:
  std::map<std::string_view, const char*> vars_;
};

}  // namespace

RunSettings RunSettings::fromEnvironment() {
  RunSettings s;
  const SuiteVariables var;
  s.keysFile = var("VANTIRO_KEYS");
  s.screenLog = var("VANTIRO_SCREEN_LOG");
  if (auto v = var("VANTIRO_PAUSE_US")) s.pauseMicros = std::max(0L, std::atol(v->c_str()));
  if (auto v = var("VANTIRO_CLOCK_STEP")) s.clockStep = std::atof(v->c_str());
  if (auto v = var("VANTIRO_DATE"); v && v->size() == 10) s.date = v;
  if (auto v = var("VANTIRO_PRINTER"); v && !v->empty()) s.printer = *v;
  if (auto v = var("VANTIRO_PAPER"); v && (*v == "a4" || *v == "A4")) s.paper = Paper::kA4;
  if (auto v = var("VANTIRO_PRINT_NOTE"); v && !v->empty()) s.printNote = v;
  for (char d = 'A'; d <= 'Z'; ++d) {
    std::string name = std::string("VANTIRO_DRIVE_") + d;
    if (auto v = var(name); v && !v->empty()) s.drives[d] = *v;
  }
  if (auto v = var("VANTIRO_CODEWORD"); v && !v->empty()) s.codeWord = *v;
  if (auto v = var("VANTIRO_FAULT")) s.faults = *v;
  if (auto v = var("VANTIRO_NESTED")) s.nested = !v->empty();
  if (auto v = var("VANTIRO_LOCK_FD"); v && !v->empty()) s.lockFd = std::atoi(v->c_str());
  s.terminfo = TerminfoSearch::of(env("TERM"), env("TERMINFO"), env("HOME"), env("TERMINFO_DIRS"));
  return s;
}

}  // namespace vt
