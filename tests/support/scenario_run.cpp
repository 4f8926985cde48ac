// A run of a built program in a scenario's directory: its own process, with only the automation
// settings given here, its output and screen log read back.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "tests/support/scenario.h"

namespace fs = std::filesystem;

namespace vt::testing {

// Runs with no arguments; runWith does the work.
RunResult Scenario::run(const std::string& program, const std::string& keys,
                        const std::map<std::string, std::string>& extraEnv) {
  return runWith(program, {}, keys, extraEnv);
}

RunResult Scenario::runWith(const std::string& program, const std::vector<std::string>& args,
                            const std::string& keys,
                            const std::map<std::string, std::string>& extraEnv) {
  // The path is made absolute here because the child changes to dir_ before execv, where a
  // relative build/bin would point somewhere else.
  const char* bin = std::getenv("VANTIRO_BIN");
  std::string exe = fs::absolute(std::string(bin ? bin : "build/bin") + "/" + program).string();
  std::string keysFile = dir_ + "/.keys", logFile = dir_ + "/.screens", errFile = dir_ + "/.stderr";
  std::string outFile = dir_ + "/.stdout";
  writeRaw(".keys", keys);
  std::error_code ec;
  // An old log goes first, so a program that draws nothing is not credited with an earlier run's
  // screens. With the error_code a failed removal does not throw.
  fs::remove(logFile, ec);
  std::map<std::string, std::string> vars = {
      {"VANTIRO_KEYS", keysFile},     {"VANTIRO_SCREEN_LOG", logFile},
      {"VANTIRO_PAUSE_US", "0"},      {"VANTIRO_CLOCK_STEP", "0.5"},
      {"VANTIRO_DATE", "03-25-1992"}, {"VANTIRO_PRINTER", dir_ + "/printer.txt"}};
  // Later values replace earlier ones: the defaults above, then the scenario's env, then this
  // run's extraEnv.
  for (const auto& [k, v] : env) vars[k] = v;
  for (const auto& [k, v] : extraEnv) vars[k] = v;
  pid_t pid = ::fork();
  if (pid == 0) {
    if (::chdir(dir_.c_str()) != 0) ::_exit(120);
    int in = ::open("/dev/null", O_RDONLY);
    int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    if (fileSizeLimit > 0) {
      // The limits are read first so that the hard limit stays as it was; only the soft one
      // changes, and it carries over through execv.
      rlimit limit{};
      ::getrlimit(RLIMIT_FSIZE, &limit);
      limit.rlim_cur = static_cast<rlim_t>(fileSizeLimit);
      ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Only the settings given here reach the program, whatever the caller's shell holds.
    std::vector<std::string> inherited;
    // Names are gathered first and removed afterwards, because unsetenv alters the environ array
    // this loop walks.
    for (char** e = environ; *e; ++e) {
      std::string name(*e);
      name = name.substr(0, name.find('='));
      if (name.rfind("VANTIRO_", 0) == 0 && !vars.count(name)) inherited.push_back(name);
    }
    for (const std::string& name : inherited) ::unsetenv(name.c_str());
    for (const auto& [k, v] : vars) {
      // An empty value drops a VANTIRO_ setting, so a test can take away a default such as
      // VANTIRO_DATE. VANTIRO_FAULT is passed on even when empty.
      if (v.empty() && k.rfind("VANTIRO_", 0) == 0 && k != "VANTIRO_FAULT") {
        ::unsetenv(k.c_str());
      } else {
        ::setenv(k.c_str(), v.c_str(), 1);
      }
    }
    std::vector<char*> argv = {const_cast<char*>(exe.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    // execv finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    ::execv(exe.c_str(), argv.data());
    ::_exit(127);
  }
  int wstatus = 0;
  ::waitpid(pid, &wstatus, 0);
  RunResult r;
  // An ordinary exit gives its own code, with 120 for a failed chdir and 127 for a failed execv.
  // Death by a signal gives 128 plus its number: SIGSEGV, 11, becomes 139.
  r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
  r.errorOutput = readRaw(".stderr");
  r.output = readRaw(".stdout");
  r.screens = parseScreenLog(readRaw(".screens"));
  return r;
}

}  // namespace vt::testing
