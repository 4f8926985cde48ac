// Prints the start-to-exit time of a minimal program under the automation settings against a
// trivial process, and the bytes the terminal renderer sends for a typed 30-character line.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/screen.h"
#include "common/terminal.h"

// The environment posix_spawn hands to each child, so the VANTIRO_ variables that main sets with
// setenv reach the measured program.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// Mean wall time of one start: each child is waited for before the next is spawned, so runs never
// overlap. Gives -1 as soon as a spawn fails.
double secondsPerRun(const std::string& exe, int runs) {
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < runs; ++i) {
    pid_t pid;
    char* argv[] = {const_cast<char*>(exe.c_str()), nullptr};
    if (posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv, environ) != 0) return -1;
    int status;
    waitpid(pid, &status, 0);
  }
  std::chrono::duration<double> d = std::chrono::steady_clock::now() - start;
  return d.count() / runs;
}

}  // namespace

int main(int, char** argv) {
  // The process id in the name keeps two benchmarks running at once out of each other's folder.
  fs::path dir = fs::temp_directory_path() / ("vantiro-bench-" + std::to_string(::getpid()));
  fs::create_directories(dir / "TEMPSTOR");
  fs::create_directories(dir / "VANTDATA");
  std::ofstream(dir / "xcolor") << "Y\r\n";
  std::ofstream(dir / "xdisk") << "H 1CC\r\n";
  std::ofstream(dir / "keys") << "x";
  // Made absolute before the current folder changes below, since argv[0] may be a relative path.
  fs::path minimal = fs::absolute(fs::path(argv[0]).parent_path() / "minimal_program");
  // The spawned programs inherit this folder, so they start among the files just written.
  fs::current_path(dir);
  ::setenv("VANTIRO_KEYS", (dir / "keys").c_str(), 1);
  ::setenv("VANTIRO_SCREEN_LOG", (dir / "screens.log").c_str(), 1);
  ::setenv("VANTIRO_PAUSE_US", "0", 1);
  const int runs = 200;
  double program = secondsPerRun(minimal.string(), runs);
  double trivial = secondsPerRun("/bin/true", runs);
  std::printf("start to exit, minimal program: %8.3f ms\n", program * 1000);
  std::printf("start to exit, /bin/true:       %8.3f ms\n", trivial * 1000);
  // A failed spawn makes the trivial time -1, and the ratio is then printed as 0.
  std::printf("ratio:                          %8.2f\n", trivial > 0 ? program / trivial : 0);

  vt::Screen screen;
  screen.printLine("Please type your full name and press return.");
  vt::FrameRenderer renderer;
  size_t full = renderer.render(screen).size();
  size_t typed = 0;
  const std::string line = "Jonathan Q. Public-Everyperson";  // 30 characters
  // One render per character, through the renderer that has already drawn the screen, so each size
  // is what that single key adds.
  for (char ch : line) {
    screen.print(std::string(1, ch));
    typed += renderer.render(screen).size();
  }
  std::printf("full redraw:                    %8zu bytes\n", full);
  std::printf("typing 30 characters:           %8zu bytes (%.1f per key)\n", typed,
              static_cast<double>(typed) / line.size());
  // Steps out of the folder before it is removed.
  fs::current_path("/");
  fs::remove_all(dir);
  return 0;
}
