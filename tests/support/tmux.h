// Drives a program at a real terminal: tmux runs it in an 80x25 window; keys are sent and the
// window is read back as a person would see it.
#pragma once

#include <string>

namespace vt::testing {

class Tmux {
 public:
  // Starts a shell in a new detached tmux server of its own.
  Tmux();
  ~Tmux();
  static bool available();
  // Types text literally; Enter with enter().
  void type(const std::string& text);
  void enter();
  // Sends one key by its tmux name ("C-z").
  void key(const std::string& name);
  // Whether the window shows the alternate screen (a full-screen program's) now.
  bool alternateScreen();
  // The window's rows joined with "\n".
  std::string capture();
  // Waits (up to `seconds`) until the window shows the text; false when it never did.
  bool waitFor(const std::string& text, double seconds = 10);
  // Makes the window `cols` by `rows` (the program in it sees the resize).
  void resize(int cols, int rows);
  // Runs a shell command line in the window and waits for it to finish.
  void shell(const std::string& line);

 private:
  std::string tmux(const std::string& args);
  std::string socket_;
};

}  // namespace vt::testing
