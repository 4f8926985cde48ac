// The suite's names resolved on the host: drives, folders and names without regard to case, and
// what a run keeps of them.
#include "common/dos_fs.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "common/dos_error.h"

namespace vt {

namespace {

// path = dir + "/" + name, in the string's own storage when it has room.
void setJoined(std::string& path, const std::string& dir, const std::string& name) {
  path.clear();
  path.reserve(dir.size() + 1 + name.size());
  path += dir;
  path += '/';
  path += name;
}

}  // namespace

int DosFs::openToRead(const std::string& path, int flags) {
  int fd = ::open(path.c_str(), flags | O_RDONLY | O_CLOEXEC | O_NOATIME);
  if (fd < 0 && errno == EPERM) fd = ::open(path.c_str(), flags | O_RDONLY | O_CLOEXEC);
  return fd;
}

// The entry named `name`, else the first whose name matches it without regard to case (an
// empty name when there is none).
DosFs::Known DosFs::entryLike(const std::vector<Known>& entries, const std::string& name) {
  Known like;
  for (const Known& entry : entries) {
    if (::strcasecmp(entry.name.c_str(), name.c_str()) != 0) continue;
    if (entry.name == name) return entry;
    if (like.name.empty()) like = entry;
  }
  return like;
}

// Lists a directory in its order, keeping it open (a directory that cannot be read to its end
// counts as read); false when it cannot be opened (errno says why). Read with getdents64 into a
// buffer of its own: fdopendir would check the descriptor (fstat, two fcntl) and allocate a
// buffer at every listing, and most files a program writes are new, so looked for.
bool DosFs::readListing(const std::string& dir, Listing* listing) {
  listing->fd = openToRead(dir, O_DIRECTORY);
  if (listing->fd < 0) return false;
  alignas(dirent64) char buf[16384];
  for (ssize_t n; (n = ::getdents64(listing->fd, buf, sizeof buf)) > 0;) {
    for (ssize_t at = 0; at < n;) {
      const auto* e = reinterpret_cast<const dirent64*>(buf + at);
      listing->entries.push_back({e->d_name, e->d_type});
      at += e->d_reclen;
    }
  }
  return true;
}

DosFs::DosFs(std::string workDir, std::map<char, std::string> drives, FaultPlan* faults,
             bool workDirIsCurrent)
    : workDir_(std::move(workDir)),
      here_(workDirIsCurrent ? "." : workDir_),
      drives_(std::move(drives)),
      faults_(faults) {}

DosFs::~DosFs() {
  closeKeptDir();
  forgetListings();
}

void DosFs::forgetListings() const {
  for (auto& [dir, listing] : listings_) ::close(listing.fd);
  listings_.clear();
}

const DosFs::Listing* DosFs::keptListing(const std::string& dir) const {
  if (auto it = listings_.find(dir); it != listings_.end()) return &it->second;
  Listing listing;
  if (!readListing(dir, &listing)) return nullptr;
  return &listings_.emplace(dir, std::move(listing)).first->second;
}

void DosFs::closeKeptDir() const {
  if (keptDirFd_ >= 0) ::close(keptDirFd_);
  keptDirFd_ = -1;
  keptDir_.clear();
}

std::string DosFs::driveDir(char letter) const {
  auto it = drives_.find(static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
  if (it != drives_.end() && !it->second.empty()) return it->second;
  return workDir_;
}

void DosFs::resolve(const std::string& dir, const std::string& part, Lookup& l,
                    Purpose purpose) const {
  l.found = l.trusted = false;
  if (l.dirState != DirState::kMissing) {
    if (auto d = known_.find(dir); d != known_.end()) {
      if (auto k = d->second.find(part); k != d->second.end()) {
        l.found = l.trusted = true;
        l.type = k->second.type;
        setJoined(l.path, dir, k->second.name);
        l.dirState = DirState::kListed;
        return;
      }
    }
  }
  setJoined(l.path, dir, part);
  if (l.dirState == DirState::kMissing) return;  // nothing is below a name that is not there
  Known known;
  struct stat st {};
  if (purpose == Purpose::kRead) {
    // Most files read are there under their exact name; any failure to open one is looked into
    // as before.
    l.fd = openToRead(l.path, 0);
    if (l.fd >= 0) {
      l.found = true;
      l.type = DT_UNKNOWN;
      l.dirState = DirState::kListed;
      known_[dir][part] = {part, DT_UNKNOWN};
      return;
    }
  }
  const bool toWrite = purpose == Purpose::kWrite;
  if (!toWrite && ::lstat(l.path.c_str(), &st) == 0) {
    known = {part, static_cast<unsigned char>(IFTODT(st.st_mode))};
  } else {
    Listing read;
    const Listing* listing =
        keepListings_ ? keptListing(dir) : (readListing(dir, &read) ? &read : nullptr);
    if (!listing) {
      l.dirState = errno == ENOENT || errno == ENOTDIR ? DirState::kMissing : DirState::kUnreadable;
      return;
    }
    known = entryLike(listing->entries, part);
    if (!keepListings_) {
      if (toWrite) {
        keptDirFd_ = read.fd;
        keptDir_ = dir;
      } else {
        ::close(read.fd);
      }
    }
    l.dirState = DirState::kListed;
    if (known.name.empty()) return;
    // From a listing kept since: checked as a kept name is before a write.
    l.trusted = keepListings_;
  }
  l.found = true;
  l.type = known.type;
  if (known.name != part) setJoined(l.path, dir, known.name);
  l.dirState = DirState::kListed;
  known_[dir][part] = std::move(known);
}

DosFs::Lookup DosFs::lookUp(const std::string& dosName, Purpose purpose) const {
  ++lookups_;
  closeKeptDir();
  std::string_view rest = dosName;
  std::string base = here_;
  if (rest.size() >= 2 && rest[1] == ':') {
    if (!std::isalpha(static_cast<unsigned char>(rest[0])))
      throw DosError(kErrBadFileName, dosName);
    base = baseDir(rest[0]);
    rest.remove_prefix(2);
  }
  if (rest.empty()) throw DosError(kErrBadFileName, dosName);
  for (char ch : rest) {
    unsigned char u = static_cast<unsigned char>(ch);
    if (u < 32 || u == 127 || ch == '/' || ch == ':') throw DosError(kErrBadFileName, dosName);
  }
  // The components between the backslashes, each made once.
  std::vector<std::string> parts;
  parts.reserve(static_cast<size_t>(std::count(rest.begin(), rest.end(), '\\')) + 1);
  for (size_t start = 0;;) {
    const size_t end = rest.find('\\', start);
    parts.emplace_back(rest.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  for (const std::string& p : parts)
    if (p.empty() || p == "." || p == "..") throw DosError(kErrBadFileName, dosName);

  for (int attempt = 0;; ++attempt) {
    Lookup l;
    l.path = base;
    bool stale = false;
    for (const std::string& p : parts) {
      const bool inTrusted = l.found && l.trusted;
      l.dir = l.path;
      // The state of a directory is what resolving it in its parent found; it is listed only
      // when something has to be searched in it.
      if (l.dirState == DirState::kUnreadable) l.dirState = DirState::kListed;
      resolve(l.dir, p, l, &p == &parts.back() ? purpose : Purpose::kLook);
      // A directory found among the kept names has gone: they are out of date.
      if (inTrusted && l.dirState == DirState::kMissing) stale = true;
      if (!l.found && l.dirState == DirState::kListed && &p != &parts.back())
        l.dirState = DirState::kMissing;
    }
    if (!stale || attempt > 0) return l;
    forget();
  }
}

std::string DosFs::baseDir(char letter) const {
  std::string dir = driveDir(letter);
  return dir == workDir_ ? here_ : dir;
}

}  // namespace vt
