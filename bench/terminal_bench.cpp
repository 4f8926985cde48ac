// Bytes the programs send to a real pseudo-terminal of 80 by 25: a typed character and a
// Backspace in a line read, and a whole food intake, set against the bytes of the cells that
// changed on the screen (read back through a model of the terminal).
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "bench/bench_support.h"
#include "bench/recorded_test.h"
#include "common/terminal_model.h"

using namespace vt::bench;

namespace {

// A program on the slave side of a new pseudo-terminal; the benchmark reads the master.
class PtySession {
 public:
  PtySession(const Command& c) {
    winsize ws{};
    ws.ws_row = 25;
    ws.ws_col = 80;
    pid_ = ::forkpty(&master_, nullptr, nullptr, &ws);
    if (pid_ < 0) fail("no pseudo-terminal");
    if (pid_ == 0) {
      if (::chdir(c.dir.c_str()) != 0) ::_exit(127);
      for (const auto& [name, value] : c.env) ::setenv(name.c_str(), value.c_str(), 1);
      ::execl(c.exe.c_str(), c.exe.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
  }
  ~PtySession() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    ::close(master_);
  }

  // What the program sends until it has been quiet for `quietMs` (waiting up to `firstMs` for
  // its first byte); everything until it closes the terminal when `quietMs` is negative.
  std::string read(int firstMs, int quietMs) {
    std::string out;
    for (;;) {
      pollfd p{master_, POLLIN, 0};
      int wait = out.empty() ? firstMs : quietMs < 0 ? 60000 : quietMs;
      if (::poll(&p, 1, wait) <= 0) return out;
      char buf[65536];
      ssize_t n = ::read(master_, buf, sizeof buf);
      if (n <= 0) return out;  // the program has closed the terminal
      out.append(buf, static_cast<size_t>(n));
    }
  }
  void type(const std::string& keys) {
    if (::write(master_, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size()))
      fail("cannot type at the pseudo-terminal");
  }
  // Exit status once the program has ended.
  int wait() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  void stop() {
    ::kill(pid_, SIGTERM);
    read(2000, -1);
    wait();
  }

 private:
  int master_ = -1;
  pid_t pid_ = -1;
};

void bytesPerKey(const std::string& name, const std::vector<double>& sizes, double goal) {
  Spread s = spreadOf(sizes);
  char buf[96], keys[32];
  std::snprintf(buf, sizeof buf, "%g bytes (%g-%g)", s.median, s.min, s.max);
  std::snprintf(keys, sizeof keys, "over %zu keys", sizes.size());
  figure(name, buf, goalWithin(goal, s.median, " bytes"), keys);
}

// Typing a name at symptom1's first line read, then taking it back with Backspace, as a person
// does: one key at a time, each one's echo read before the next.
void typing(const fs::path& bin, const RecordedTest& test, const fs::path& run) {
  copyTree(test.step("symptom1").before, run);
  Command c;
  c.exe = (bin / "symptom1").string();
  c.dir = run;
  c.env["VANTIRO_PAUSE_US"] = "0";
  PtySession pty(c);
  pty.read(5000, 200);  // the title screen
  pty.type("x");
  pty.read(5000, 200);  // the personal data screen and its first line read
  const std::string name = "Jonathan Q. Public-Everyperson";
  std::vector<double> typed, erased;
  for (char ch : name) {
    pty.type(std::string(1, ch));
    typed.push_back(static_cast<double>(pty.read(5000, 50).size()));
  }
  for (int i = 0; i < 10; ++i) {
    pty.type("\x7f");
    erased.push_back(static_cast<double>(pty.read(5000, 50).size()));
  }
  pty.stop();
  bytesPerKey("a typed character", typed, 1);
  bytesPerKey("a Backspace", erased, 3);
}

// A whole food intake at the terminal, keys from the recorded test, at a terminal of the kind
// TERM names. `goal`: whether the goal applies (a terminal that erases in the pen's colours);
// elsewhere blank runs are written blank by blank and the figure is shown for scale.
void intake(const fs::path& bin, const RecordedTest& test, const fs::path& run,
            const std::string& term, const std::string& kind, bool goal) {
  const Step& step = test.step("meallog");
  fs::remove_all(run);
  copyTree(step.before, run);
  const fs::path keys = run.parent_path() / "keys-terminal-meallog";
  writeBytes(keys, step.keys);
  Command c;
  c.exe = (bin / "meallog").string();
  c.dir = run;
  c.env["VANTIRO_PAUSE_US"] = "0";
  c.env["VANTIRO_KEYS"] = keys.string();
  c.env["TERM"] = term;
  PtySession pty(c);
  const std::string out = pty.read(10000, -1);
  if (pty.wait() != 0) fail("meallog did not complete at the terminal");
  for (const std::string& f : step.leaves)
    if (!fs::exists(run / f)) fail("meallog did not write " + f + " at the terminal");

  vt::TerminalModel model;
  model.feed(out);
  const vt::TerminalModel::Tally& t = model.tally();
  // The cells that changed, whether written or erased: the bytes they would cost written alone.
  const long cells = t.changed + t.erased;
  const double over = static_cast<double>(t.total()) / static_cast<double>(cells);
  char measured[64], detail[240];
  std::snprintf(measured, sizeof measured, "%.3fx the changed cells", over);
  auto share = [&](long part) { return 100.0 * static_cast<double>(part) / t.total(); };
  std::snprintf(detail, sizeof detail,
                "%ld bytes for %ld changed cells (%ld of them erased); changed cells written "
                "%.1f%%, cells written again %.1f%%, moves %.1f%%, colours %.1f%%, erases and "
                "other %.1f%%",
                t.total(), cells, t.erased, share(t.changed), share(t.rewritten), share(t.moves),
                share(t.colours), share(t.other));
  const std::string name = "meallog, " + kind;
  figure(name, measured, goal ? goalWithin(1.10, over) : "none (shown for scale)", detail);
  const double disagreed = static_cast<double>(model.complaints().size());
  std::snprintf(measured, sizeof measured, "%g", disagreed);
  figure("  moves terminals disagree on", measured, goalWithin(0, disagreed, ""));
}

}  // namespace

int main(int, char** argv) {
  cleanEnvironment();
  const fs::path bin = binDir(argv[0]);
  const fs::path work = scratch("terminal");
  std::printf("Recording the scripted test ...\n");
  const RecordedTest test = recordTest(bin, work / "long", "7 days x 25 foods", {7, 25});
  heading("Bytes to an 80x25 pseudo-terminal");
  typing(bin, test, work / "run");
  // xterm's entry has "back colour erase", the vt100's has not: the renderer erases only with it.
  intake(bin, test, work / "run", "xterm-256color", "xterm-256color", true);
  intake(bin, test, work / "run", "vt100", "vt100, no bce", false);
  finish(work);
  return 0;
}
