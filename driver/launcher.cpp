#include "driver/launcher.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <stdexcept>

#include "common/terminal.h"

namespace vt::driver {

std::string executableDir() {
  std::error_code ec;
  auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return ".";
  return p.parent_path().string();
}

#ifndef VANTIRO_PROGRAMS_FROM_BIN
#error "VANTIRO_PROGRAMS_FROM_BIN names the installed programs' folder from the driver's"
#endif

std::string programDir(const std::string& driverDir) {
  // The first program of every test tells the build tree (or an older copy with everything in
  // bin/) from the installed layout.
  if (::access((driverDir + "/symptom1").c_str(), X_OK) == 0) return driverDir;
  return (std::filesystem::path(driverDir) / VANTIRO_PROGRAMS_FROM_BIN).lexically_normal().string();
}

namespace {

// The rest of the keystrokes in an unlinked temporary file: the child reads it as standard
// input, and the shared file offset tells afterwards how much it took.
int keysFile(const std::string& bytes) {
  const char* tmp = std::getenv("TMPDIR");
  std::string tmpl = std::string(tmp && *tmp ? tmp : "/tmp") + "/vantiro-keys-XXXXXX";
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  int fd = ::mkstemp(name.data());
  if (fd < 0) throw std::runtime_error("cannot hand over the keystrokes");
  ::unlink(name.data());
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0 && errno != EINTR) {
      ::close(fd);
      throw std::runtime_error("cannot hand over the keystrokes");
    }
    if (n > 0) done += static_cast<size_t>(n);
  }
  ::lseek(fd, 0, SEEK_SET);
  return fd;
}

// The signals the driver passes on to the program it runs.
constexpr int kPassedOn[] = {SIGINT, SIGTERM, SIGHUP};

volatile sig_atomic_t g_child = 0;
volatile sig_atomic_t g_ending = 0;

// A signal that ends the driver ends its program first, which then restores the terminal as it
// always does; the driver ends after it. Ctrl-C ends only the program, as the terminal sends it
// to both.
void passOn(int sig) {
  if (sig != SIGINT) g_ending = sig;
  if (g_child > 0) ::kill(static_cast<pid_t>(g_child), sig);
}

}  // namespace

int Launcher::launch(const std::string& program) {
  run_.refresh();
  int fd = keys_ ? keysFile(keys_->rest()) : -1;
  if (run_.terminal()) run_.terminal()->suspend();
  const std::string exe = programDir_ + "/" + program;

  sigset_t passed, before;
  sigemptyset(&passed);
  for (int sig : kPassedOn) sigaddset(&passed, sig);
  struct sigaction pass {
  }, ignore{}, oldQuit{};
  struct sigaction old[std::size(kPassedOn)];
  pass.sa_handler = passOn;
  pass.sa_mask = passed;
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  // Until the program's id is known, a signal waits.
  ::sigprocmask(SIG_BLOCK, &passed, &before);
  g_ending = 0;
  for (size_t i = 0; i < std::size(kPassedOn); ++i) ::sigaction(kPassedOn[i], &pass, &old[i]);
  ::sigaction(SIGQUIT, &ignore, &oldQuit);
  const pid_t driver = ::getpid();
  pid_t pid = ::fork();
  if (pid == 0) {
    for (int sig : kPassedOn) ::signal(sig, SIG_DFL);
    ::signal(SIGQUIT, SIG_DFL);
    ::sigprocmask(SIG_SETMASK, &before, nullptr);
    // A driver killed outright takes its program with it, rather than leave it reading the
    // terminal.
    ::prctl(PR_SET_PDEATHSIG, SIGHUP);
    if (::getppid() != driver) ::_exit(127);
    if (::chdir(installDir_.c_str()) != 0) ::_exit(127);
    ::setenv("VANTIRO_NESTED", "1", 1);
    if (fd >= 0) {
      ::dup2(fd, STDIN_FILENO);
      ::close(fd);
      ::unsetenv("VANTIRO_KEYS");
    }
    ::execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 127;
  if (pid > 0) {
    g_child = pid;
    ::sigprocmask(SIG_SETMASK, &before, nullptr);
    int w = 0;
    while (::waitpid(pid, &w, 0) < 0 && errno == EINTR) {
    }
    status = WIFEXITED(w) ? WEXITSTATUS(w) : 128 + WTERMSIG(w);
  }
  ::sigprocmask(SIG_BLOCK, &passed, nullptr);
  g_child = 0;
  ending_ = g_ending;
  for (size_t i = 0; i < std::size(kPassedOn); ++i) ::sigaction(kPassedOn[i], &old[i], nullptr);
  ::sigaction(SIGQUIT, &oldQuit, nullptr);
  ::sigprocmask(SIG_SETMASK, &before, nullptr);
  if (fd >= 0) {
    off_t used = ::lseek(fd, 0, SEEK_CUR);
    if (used > 0) keys_->skip(static_cast<size_t>(used));
    ::close(fd);
  }
  if (run_.terminal()) run_.terminal()->resume();
  return status;
}

}  // namespace vt::driver
