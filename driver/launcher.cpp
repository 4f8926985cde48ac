#include "driver/launcher.h"

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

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

// The rest of the keystrokes in a file of no name: the child reads it as standard input, and
// the shared file offset tells afterwards how much it took. A file in memory (memfd) when the
// system makes one, so that no file is made and removed in TMPDIR, on the disk; else an
// unlinked temporary file. One file serves every program of the driver's run.
int keysFile(const std::string& bytes) {
  int fd = static_cast<int>(::memfd_create("vantiro-keys", MFD_CLOEXEC));
  if (fd < 0) {
    const char* tmp = std::getenv("TMPDIR");
    std::string tmpl = std::string(tmp && *tmp ? tmp : "/tmp") + "/vantiro-keys-XXXXXX";
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) throw std::runtime_error("cannot hand over the keystrokes");
    ::unlink(name.data());
  }
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0 && errno != EINTR) {
      ::close(fd);
      throw std::runtime_error("cannot hand over the keystrokes");
    }
    if (n > 0) done += static_cast<size_t>(n);
  }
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

// The environment of a program: the driver's, marked nested, and without the keystroke file
// when the keystrokes come on standard input. It points at the driver's own entries, which stay
// as they are until the program has started.
std::vector<char*> programEnvironment(bool keysOnInput) {
  static char nested[] = "VANTIRO_NESTED=1";
  std::vector<char*> out;
  for (char** e = environ; *e; ++e) {
    const std::string_view entry(*e);
    const std::string_view name = entry.substr(0, entry.find('='));
    if (name == "VANTIRO_NESTED" || (keysOnInput && name == "VANTIRO_KEYS")) continue;
    out.push_back(*e);
  }
  out.push_back(nested);
  out.push_back(nullptr);
  return out;
}

// What the child does between its start and the exec of the program, all made before it
// starts: the child runs on the driver's memory (see startChild), so it only makes system calls.
struct ChildPlan {
  const char* exe;
  char* const* argv;
  char* const* envp;
  const char* dir;
  int keysFd;
  pid_t driver;
  sigset_t mask;             // the signal mask the program starts with
  const cpu_set_t* startOn;  // the processors the program starts on (nullptr: as the driver)
};

int childUntilExec(void* arg) {
  const ChildPlan& plan = *static_cast<const ChildPlan*>(arg);
  // Every signal is blocked here. The driver's handlers would run on the driver's memory, and
  // the program starts with the defaults of the signals the driver catches or passes on. The
  // suite catches none of the real-time signals (and the exec resets any caught one), so only
  // the classic ones are looked at: half the calls of each start.
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  sigemptyset(&byDefault.sa_mask);
  for (int sig = 1; sig < SIGRTMIN; ++sig) {
    struct sigaction now {};
    if (::sigaction(sig, nullptr, &now) != 0 || now.sa_handler == SIG_DFL) continue;
    if (now.sa_handler != SIG_IGN || sig == SIGQUIT) ::sigaction(sig, &byDefault, nullptr);
  }
  // A driver killed outright takes its program with it, rather than leave it reading the
  // terminal.
  ::prctl(PR_SET_PDEATHSIG, SIGHUP);
  if (::getppid() != plan.driver) ::_exit(127);
  if (::chdir(plan.dir) != 0) ::_exit(127);
  if (plan.keysFd == STDIN_FILENO) {
    ::fcntl(STDIN_FILENO, F_SETFD, 0);  // made close-on-exec, as every file of the driver
  } else if (plan.keysFd >= 0) {
    ::dup2(plan.keysFd, STDIN_FILENO);
    ::close(plan.keysFd);
  }
  if (plan.startOn) ::sched_setaffinity(0, sizeof(cpu_set_t), plan.startOn);
  ::sigprocmask(SIG_SETMASK, &plan.mask, nullptr);
  ::execve(plan.exe, plan.argv, plan.envp);
  ::_exit(127);
}

// Starts the child as vfork does: it shares the driver's memory until its exec, and the driver
// waits until then. A fork would copy the page tables of the whole driver (SQLite, the archive,
// the screen) for each program, and the exec would tear them down again: about 0.2 ms a
// program. Returns its process id, or -1.
pid_t startChild(ChildPlan& plan) {
  // Left uninitialised: the child uses the top of it for a few calls.
  constexpr size_t kStack = 64 * 1024;
  const std::unique_ptr<char[]> stack = std::make_unique_for_overwrite<char[]>(kStack);
  void* top = stack.get() + kStack - 64;
  top = reinterpret_cast<void*>(reinterpret_cast<uintptr_t>(top) & ~uintptr_t{15});
  return ::clone(childUntilExec, top, CLONE_VM | CLONE_VFORK | SIGCHLD, &plan);
}

// The processors the driver may use, and where a program starts: with work to do meanwhile on
// all of them but the one the driver runs on now, else on that one alone. False when the driver
// may use only that one.
bool placeProgram(bool meanwhile, cpu_set_t* allowed, cpu_set_t* startOn) {
  const int cpu = ::sched_getcpu();
  if (cpu < 0 || cpu >= CPU_SETSIZE || ::sched_getaffinity(0, sizeof *allowed, allowed) != 0 ||
      CPU_COUNT(allowed) < 2 || !CPU_ISSET(cpu, allowed))
    return false;
  if (meanwhile) {
    *startOn = *allowed;
    CPU_CLR(cpu, startOn);
  } else {
    CPU_ZERO(startOn);
    CPU_SET(cpu, startOn);
  }
  return true;
}

}  // namespace

Launcher::~Launcher() {
  if (keysFile_ >= 0) ::close(keysFile_);
}

int Launcher::launch(const std::string& program, const std::function<void()>& meanwhile) {
  run_.refresh();
  if (keys_ && keysFile_ < 0) {
    keysBase_ = keys_->taken();
    keysFile_ = keysFile(keys_->rest());
  }
  const int fd = keysFile_;
  const off_t start = keys_ ? static_cast<off_t>(keys_->taken() - keysBase_) : 0;
  if (fd >= 0) ::lseek(fd, start, SEEK_SET);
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
  std::vector<char*> envp = programEnvironment(fd >= 0);
  std::string exeArg = exe;
  char* argv[] = {exeArg.data(), nullptr};
  // With work to do meanwhile, the program starts on another processor than the driver's: the
  // driver goes on where its caches are warm, and the two do not share one processor until the
  // scheduler parts them, each taking twice as long. Else it starts on the driver's, which only
  // waits for it: the scheduler would start it on an idle one, and the wake-ups across
  // processors, of the program and then of the driver as it ends, cost about 0.1 ms each on a
  // virtual machine. Once started, the program may use every processor the driver may.
  cpu_set_t allowed, startOn;
  const bool placed = placeProgram(static_cast<bool>(meanwhile), &allowed, &startOn);
  ChildPlan plan{exe.c_str(), argv,       envp.data(), installDir_.c_str(),
                 fd,          ::getpid(), before,      placed ? &startOn : nullptr};
  // Every signal waits until the child has its own dispositions.
  sigset_t all;
  sigfillset(&all);
  ::sigprocmask(SIG_BLOCK, &all, nullptr);
  const pid_t pid = startChild(plan);
  int status = 127;
  if (pid > 0) {
    g_child = pid;
    ::sigprocmask(SIG_SETMASK, &before, nullptr);
    if (placed) ::sched_setaffinity(pid, sizeof allowed, &allowed);
    if (meanwhile) {
      try {
        meanwhile();
      } catch (...) {
        // Work on the side: its failure must not disturb the program's run.
      }
    }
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
    const off_t used = ::lseek(fd, 0, SEEK_CUR) - start;
    if (used > 0) keys_->skip(static_cast<size_t>(used));
  }
  if (run_.terminal()) run_.terminal()->resume();
  return status;
}

}  // namespace vt::driver
