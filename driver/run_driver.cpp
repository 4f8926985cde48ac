// `vantiro [DIR]`: the installation entered, its archive opened, the keystrokes taken over
// away from a terminal, and the menu run.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "common/dos_fs.h"
#include "common/printer_pdf.h"
#include "common/terminal.h"
#include "driver/command_support.h"
#include "driver/driver.h"
#include "driver/install.h"

namespace fs = std::filesystem;

namespace vt::driver {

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

// All of standard input (what came before a failing read).
std::string allOfStandardInput() {
  std::string bytes;
  readToEnd(STDIN_FILENO, bytes);
  return bytes;
}

}  // namespace

int runDriver(const std::optional<std::string>& installArgument) {
  const std::string startDir = fs::current_path().string();
  anchorSettingPaths();
  Installation inst;
  try {
    inst = enterInstallation(installArgument);
  } catch (const std::exception& e) {
    printProblem(e.what());
    return 1;
  }
  OpenedArchive opened = openArchive(inst.dir);

  RunSettings settings = RunSettings::fromEnvironment();
  // Away from a terminal the driver holds the keystrokes itself and hands the rest to each
  // program in turn.
  std::unique_ptr<Keyboard> keyboard;
  MemorySource* keys = nullptr;
  if (settings.keysFile || !::isatty(STDIN_FILENO)) {
    // A keystroke file that cannot be read holds no keys.
    std::string bytes =
        settings.keysFile ? hostFileBytes(*settings.keysFile).value_or("") : allOfStandardInput();
    auto source = std::make_unique<MemorySource>(std::move(bytes));
    keys = source.get();
    keyboard = std::make_unique<Keyboard>(std::move(source));
  }
  Run run(settings, ErrorHandling::kNone, std::move(keyboard));
  run.installPdfPrinter(pdfPrinter);
  Launcher launcher(run, keys, programDir(), inst.dir);
  return runProgramWith(run, [&](Run& r) {
    if (r.readValue("xcolor") == "Y") r.setColours(7, 1);
    Driver driver(r, launcher, inst.dir, startDir, inst.created, opened.archive.get(),
                  opened.notice);
    driver.menu();
  });
}

}  // namespace vt::driver
