/*
 * Runs a shell inside a tmux server and works it through tmux subcommands. The methods build an
 * argument string, and the private tmux() has the system shell run it on this object's socket and
 * returns what it printed. Keys go in by type, key and enter; the screen comes back by capture,
 * which waitFor polls until a text shows or time runs out. The constructor starts the server and
 * the destructor kills it.
 */
#include "tests/support/tmux.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "tests/support/scenario.h"

namespace vt::testing {

namespace {
std::string quote(const std::string& s) {
  std::string q = "'";
  // A single quote closes the quoted run, adds an escaped quote and opens a new run, so it's
  // becomes 'it'\''s'.
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}
}  // namespace

bool Tmux::available() {
  return std::system("command -v tmux >/dev/null 2>&1") == 0;
}

Tmux::Tmux() : socket_("vantiro-test-" + std::to_string(::getpid())) {
  tmux(
      R"(new-session -d -x 80 -y 25 "env -i PATH=/usr/bin:/bin TERM=xterm HOME=/tmp PS1='vt$ ' bash --norc --noprofile")");
  waitFor("$", 5);
}

Tmux::~Tmux() {
  tmux("kill-server");
}

std::string Tmux::tmux(const std::string& args) {
  std::string cmd = "tmux -L " + socket_ + " " + args + " 2>/dev/null";
  return commandOutput(cmd);
}

void Tmux::type(const std::string& text) {
  tmux("send-keys -l " + quote(text));
}

void Tmux::enter() {
  tmux("send-keys Enter");
}

void Tmux::key(const std::string& name) {
  tmux("send-keys " + name);
}

bool Tmux::alternateScreen() {
  return tmux("display-message -p '#{alternate_on}'") == "1\n";
}

std::string Tmux::capture() {
  return tmux("capture-pane -p");
}

bool Tmux::waitFor(const std::string& text, double seconds) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    if (capture().find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

void Tmux::resize(int cols, int rows) {
  tmux("resize-window -x " + std::to_string(cols) + " -y " + std::to_string(rows));
}

void Tmux::shell(const std::string& line) {
  static int n = 0;
  std::string mark = "done-" + std::to_string(++n);
  // The mark is typed with quotes inside it, as done'-1', but echoed as done-1. The typed line
  // therefore cannot satisfy waitFor before the command has finished.
  type(line + "; echo " + mark.substr(0, 4) + "'" + mark.substr(4) + "'");
  enter();
  waitFor(mark, 10);
}

}  // namespace vt::testing
