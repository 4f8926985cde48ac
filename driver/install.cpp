#include "driver/install.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <vector>

#include "common/dos_error.h"
#include "common/dos_fs.h"
#include "common/test_lock.h"

namespace fs = std::filesystem;

namespace vt::driver {

std::string installationDirectory(const std::optional<std::string>& argument,
                                  std::optional<std::string> (*env)(const char*)) {
  if (argument && !argument->empty()) return *argument;
  if (auto home = env("VANTIRO_HOME"); home && !home->empty()) return *home;
  if (auto xdg = env("XDG_DATA_HOME"); xdg && !xdg->empty()) return *xdg + "/vantiro";
  auto home = env("HOME");
  return (home && !home->empty() ? *home : std::string(".")) + "/.local/share/vantiro";
}

namespace {

// The entries of a folder, listed once: an entry whose name matches without regard to case,
// as the programs look names up (an installation holding "XCOLOR" or "tempstor" is complete as
// it is), else dir / name. What the start makes is made under that name, so one listing serves
// every look-up of the start.
class Entries {
 public:
  explicit Entries(const fs::path& dir) : dir_(dir) {
    if (DIR* d = ::opendir(dir.c_str())) {
      while (const dirent* e = ::readdir(d)) names_.emplace_back(e->d_name);
      ::closedir(d);
    }
  }
  fs::path existing(const std::string& name) const {
    for (const std::string& n : names_)
      if (::strcasecmp(n.c_str(), name.c_str()) == 0) return dir_ / n;
    return dir_ / name;
  }

 private:
  fs::path dir_;
  std::vector<std::string> names_;
};
bool makeDirectory(const fs::path& p) {
  std::error_code ec;
  if (fs::is_directory(p, ec)) return false;
  fs::create_directories(p.parent_path(), ec);
  if (::mkdir(p.c_str(), 0700) != 0 && errno != EEXIST)
    throw std::runtime_error("cannot create " + p.string() + ": " + std::strerror(errno));
  return true;
}

bool makeFile(const fs::path& p, const std::string& line) {
  std::error_code ec;
  if (fs::exists(fs::symlink_status(p, ec))) return false;
  try {
    writeFileWhole(p.string(), line + "\r\n");
  } catch (const DosError& e) {
    throw std::runtime_error("cannot write " + p.string() + ": " + errorText(e.number()));
  }
  return true;
}

// The temporary files that writes cut short (a process killed mid-write) left in TEMPSTOR and
// VANTDATA hold names and answers; every start removes them, unless a test is under way that
// may be writing them now.
void removeInterruptedWrites(const Entries& root) {
  const std::time_t start = std::time(nullptr);
  const fs::path tempstor = root.existing("TEMPSTOR");
  pid_t holder = 0;
  const std::optional<TestLock> lock = TestLock::take(tempstor.string(), &holder);
  if (!lock) return;
  vt::removeInterruptedWrites(tempstor.string(), start);
  vt::removeInterruptedWrites(root.existing("VANTDATA").string(), start);
}

bool ensureInstallation(const Entries& root) {
  bool created = makeFile(root.existing("xcolor"), "Y");
  created |= makeFile(root.existing("xdisk"), "H 1CC");
  created |= makeDirectory(root.existing("TEMPSTOR"));
  created |= makeDirectory(root.existing("VANTDATA"));
  return created;
}

}  // namespace

bool ensureInstallation(const std::string& dir) {
  const bool created = makeDirectory(dir);
  return ensureInstallation(Entries(dir)) || created;
}

Installation enterInstallation(const std::optional<std::string>& argument) {
  auto env = [](const char* name) -> std::optional<std::string> {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
  };
  Installation inst;
  inst.dir = fs::absolute(installationDirectory(argument, env)).lexically_normal().string();
  if (inst.dir.size() > 1 && inst.dir.back() == '/') inst.dir.pop_back();
  std::error_code ec;
  if (fs::exists(inst.dir, ec) && !fs::is_directory(inst.dir, ec))
    throw std::runtime_error(inst.dir + " is not a folder");
  inst.created = makeDirectory(inst.dir);
  const Entries root(inst.dir);
  inst.created = ensureInstallation(root) || inst.created;
  if (::chdir(inst.dir.c_str()) != 0)
    throw std::runtime_error("cannot enter " + inst.dir + ": " + std::strerror(errno));
  removeInterruptedWrites(root);
  return inst;
}

}  // namespace vt::driver
