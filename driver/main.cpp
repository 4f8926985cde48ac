// vantiro [DIR]: installs the suite in DIR (or the usual place) on first use and runs its menu.
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "driver/driver.h"
#include "driver/install.h"
#include "driver/launcher.h"

namespace fs = std::filesystem;

namespace {

std::optional<std::string> env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::optional<std::string>(v) : std::nullopt;
}

// Paths of the automation settings are taken relative to where the driver was started, also
// for the programs it runs in the installation directory.
void anchorSettingPaths() {
  std::vector<std::string> names = {"VANTIRO_KEYS", "VANTIRO_SCREEN_LOG", "VANTIRO_PRINTER"};
  for (char d = 'A'; d <= 'Z'; ++d) names.push_back(std::string("VANTIRO_DRIVE_") + d);
  for (const std::string& name : names) {
    auto v = env(name.c_str());
    if (!v || v->empty() || (*v)[0] == '|' || fs::path(*v).is_absolute()) continue;
    ::setenv(name.c_str(), fs::absolute(*v).string().c_str(), 1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2 ||
      (argc == 2 && (std::string(argv[1]) == "-h" || std::string(argv[1]) == "--help"))) {
    std::cerr << "usage: vantiro [DIR]\n"
                 "  Runs the suite's menu in the installation directory DIR (default: "
                 "$VANTIRO_HOME,\n  else $XDG_DATA_HOME/vantiro, else ~/.local/share/vantiro), "
                 "creating it on first use.\n";
    return argc == 2 ? 0 : 2;
  }
  std::optional<std::string> arg;
  if (argc == 2) arg = argv[1];
  const std::string startDir = fs::current_path().string();
  std::string dir = fs::absolute(vt::driver::installationDirectory(arg, env)).lexically_normal();
  bool created = false;
  try {
    created = vt::driver::ensureInstallation(dir);
  } catch (const std::exception& e) {
    std::cerr << "vantiro: " << e.what() << "\n";
    return 1;
  }
  anchorSettingPaths();
  if (::chdir(dir.c_str()) != 0) {
    std::cerr << "vantiro: cannot enter " << dir << "\n";
    return 1;
  }
  ::signal(SIGPIPE, SIG_IGN);

  vt::RunSettings settings = vt::RunSettings::fromEnvironment();
  // Away from a terminal the driver holds the keystrokes itself and hands the rest to each
  // program in turn.
  std::unique_ptr<vt::Keyboard> keyboard;
  vt::MemorySource* keys = nullptr;
  if (settings.keysFile || !::isatty(STDIN_FILENO)) {
    std::stringstream bytes;
    if (settings.keysFile) {
      std::ifstream in(*settings.keysFile, std::ios::binary);
      bytes << in.rdbuf();
    } else {
      bytes << std::cin.rdbuf();
    }
    auto source = std::make_unique<vt::MemorySource>(bytes.str());
    keys = source.get();
    keyboard = std::make_unique<vt::Keyboard>(std::move(source));
  }
  vt::Run run(settings, vt::ErrorHandling::kNone, std::move(keyboard));
  vt::driver::Launcher launcher(run, keys, vt::driver::executableDir(), dir);
  return vt::runProgramWith(run, [&](vt::Run& r) {
    if (r.readValue("xcolor") == "Y") r.setColours(7, 1);
    vt::driver::Driver driver(r, launcher, dir, startDir, created);
    driver.menu();
  });
}
