// The place an export goes to: the temporary beside its path, the checks before an earlier
// export is replaced, and the rename onto the path at the end.
#include "archive/export_target.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "archive/export_writers.h"

namespace fs = std::filesystem;

namespace vt::archive {

namespace {

// Whether a folder holds nothing but files of an earlier CSV export.
bool isCsvExport(const fs::path& folder) {
  // These are the same names the CSV writer creates its files by. An empty folder or one with just
  // some of them passes; a single other name or a subfolder does not.
  const std::vector<std::string> names = csvFileNames();
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec))
    if (!e.is_regular_file() ||
        std::find(names.begin(), names.end(), e.path().filename().string()) == names.end())
      return false;
  // A folder that cannot be opened skips the loop with ec set, and so does not count as an export.
  return !ec;
}

// Syncing a file does not cover its name in the folder, so the folder is synced by itself. This is
// best effort: a failure here is not reported.
void syncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

Target::Target(const std::string& path, bool folder, bool force) : folder_(folder) {
  path_ = fs::absolute(path).lexically_normal();
  // "out/" normalizes to a path with an empty file name. Without this step the parent below would
  // be "out" itself instead of the folder around it.
  if (path_.filename().empty()) path_ = path_.parent_path();
  const fs::path parent = path_.parent_path();
  std::error_code ec;
  if (!fs::is_directory(parent, ec)) throw ExportError("there is no folder " + parent.string());
  struct stat st {};
  // lstat does not follow a symbolic link, so a link at the path counts as existing and is refused
  // even with force, being neither a folder nor a regular file.
  if (::lstat(path_.c_str(), &st) == 0) {
    if (!force) throw ExportError(path_.string() + " exists already", true);
    if (folder && !(S_ISDIR(st.st_mode) && isCsvExport(path_)))
      throw ExportError(path_.string() +
                        " is not a folder of an earlier export; it is not replaced");
    if (!folder && !S_ISREG(st.st_mode))
      throw ExportError(path_.string() + " is not a file; it is not replaced");
    replace_ = true;
  }
  // The temporary lies in the parent folder because a rename cannot cross file systems. mkdtemp
  // and mkstemp fill in the X's within this string.
  std::string name = (parent / ("." + path_.filename().string() + ".XXXXXX")).string();
  if (folder) {
    if (!::mkdtemp(name.data())) fail(errno);
  } else {
    const int fd = ::mkstemp(name.data());
    if (fd < 0) fail(errno);
    ::close(fd);
  }
  temp_ = name;
}

Target::~Target() {
  if (committed_ || temp_.empty()) return;
  std::error_code ec;
  fs::remove_all(temp_, ec);
  fs::remove(temp_ + "-journal", ec);
}

void Target::commit() {
  // The writer's finish() has to come first: it syncs the contents, this the file names.
  if (folder_) syncFolder(temp_);
  if (!replace_) {
    // Refused, not replaced, when something came to the path meanwhile.
    if (::renameat2(AT_FDCWD, temp_.c_str(), AT_FDCWD, path_.c_str(), RENAME_NOREPLACE) != 0) {
      if (errno == EEXIST) throw ExportError(path_.string() + " exists already", true);
      // These two mean the kernel or file system lacks the flag, so a check and a plain rename
      // stand in.
      if (errno != EINVAL && errno != ENOSYS) fail(errno);
      std::error_code ec;
      if (fs::exists(path_, ec)) throw ExportError(path_.string() + " exists already", true);
      if (::rename(temp_.c_str(), path_.c_str()) != 0) fail(errno);
    }
  } else if (folder_) {
    // The two folders change places at once; the temporary then holds the earlier export.
    if (::renameat2(AT_FDCWD, temp_.c_str(), AT_FDCWD, path_.c_str(), RENAME_EXCHANGE) != 0) {
      if (errno != EINVAL && errno != ENOSYS) fail(errno);
      const std::string aside = temp_ + ".old";
      if (::rename(path_.c_str(), aside.c_str()) != 0) fail(errno);
      if (::rename(temp_.c_str(), path_.c_str()) != 0) fail(errno);
      std::error_code ec;
      fs::remove_all(aside, ec);
    }
    std::error_code ec;
    fs::remove_all(temp_, ec);
  } else if (::rename(temp_.c_str(), path_.c_str()) != 0) {
    fail(errno);
  }
  committed_ = true;
  // The rename is a change to the parent folder, so that is what must reach the disk.
  syncFolder(path_.parent_path());
}

void Target::fail(int err) const {
  throw ExportError("cannot write " + path_.string() + ": " +
                    (err == ENOSPC ? "the disk is full" : std::strerror(err)));
}

}  // namespace vt::archive
