// What a lookup of the suite's names answers: host paths for a name, whether its folder or the
// name itself is a directory, and the names a run keeps after it reads or writes a file.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

#include "common/dos_error.h"
#include "common/dos_fs.h"

namespace vt {

namespace {

bool isDir(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

void DosFs::preload(char drive, const std::string& folder,
                    std::vector<std::pair<std::string, std::string>> files) {
  const std::string base = baseDir(drive);
  const std::string dir = base + "/" + folder;
  known_[base][folder] = {folder, DT_DIR};
  for (auto& [name, bytes] : files) {
    known_[dir][name] = {name, DT_REG};
    preloaded_[dir + "/" + name] = std::move(bytes);
  }
}

std::string DosFs::hostPath(const std::string& dosName) const {
  return absolute(lookUp(dosName).path);
}

std::string DosFs::absolute(const std::string& path) const {
  if (here_ == "." && path.compare(0, 2, "./") == 0) return workDir_ + path.substr(1);
  return path;
}

std::string DosFs::reportPath(const std::string& dosName) const {
  try {
    std::string path = hostPath(dosName);
    return path.empty() || path[0] == '/' ? path : workDir_ + "/" + path;
  } catch (const DosError&) {
    return "";
  }
}

void DosFs::requireDirectory(const Lookup& l, const std::string& dosName) const {
  if (l.dirState == DirState::kMissing || (l.dirState == DirState::kUnreadable && !isDir(l.dir)))
    throw DosError(kErrPathNotFound, dosName);
}

bool DosFs::isDirectory(const Lookup& l) const {
  if (l.found && l.type == DT_DIR) return true;
  if (l.found && l.type == DT_REG) return false;
  // A fresh miss is no directory; a link, an unknown type or an unlisted directory is asked.
  if (!l.found && l.dirState == DirState::kListed) return false;
  return isDir(l.path);
}

void DosFs::noteFile(const Lookup& l) const {
  auto d = known_.find(l.dir);
  if (d == known_.end()) return;
  const std::string name = l.path.substr(l.dir.size() + 1);
  for (auto& [part, known] : d->second)
    if (known.name == name && known.type == DT_UNKNOWN) known.type = DT_REG;
}

void DosFs::noteWritten(const Lookup& l, const std::string& dosName) {
  const std::string part = dosName.substr(dosName.find_last_of("\\:") + 1);
  const std::string name = l.path.substr(l.dir.size() + 1);
  known_[l.dir][part] = {name, DT_REG};
  if (auto it = listings_.find(l.dir); it != listings_.end()) {
    std::vector<Known>& entries = it->second.entries;
    if (std::none_of(entries.begin(), entries.end(),
                     [&](const Known& e) { return e.name == name; }))
      entries.push_back({name, DT_REG});
  }
}

}  // namespace vt
