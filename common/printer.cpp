/*
 * Sends lines of text to a printer target, either a shell command written after a '|' or a file
 * that is appended to, and works out the normalised path of a file target. The first line written
 * opens the target, and finish() closes it and returns its place. At most one of the pipe and the
 * descriptor is open at a time, and the writing code chooses its way by which one it is. Failures
 * to open or write are thrown as DosError.
 */
#include "common/printer.h"

#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "common/dos_error.h"
#include "common/dos_fs.h"

namespace vt {

namespace {

bool isCommand(const std::string& target) {
  return !target.empty() && target[0] == '|';
}

}  // namespace

TextPrinter::~TextPrinter() {
  close();
}

void TextPrinter::open() {
  if (pipe_ || fd_ >= 0) return;
  if (isCommand(target_)) {
    pipe_ = ::popen(target_.c_str() + 1, "w");
    if (!pipe_) throw DosError(kErrPrinterFault, target_);
    return;
  }
  fd_ = ::open(target_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (fd_ < 0) throw DosError(kErrPrinterFault, target_);
  whole_ = appendOwnerOnly(fd_);
}

// Resetting both handles makes a second call harmless, as when the destructor runs after finish(),
// and lets a later line open the target again. pclose waits for the command to end.
void TextPrinter::close() {
  if (pipe_) ::pclose(pipe_);
  if (fd_ >= 0) ::close(fd_);
  pipe_ = nullptr;
  fd_ = -1;
}

void TextPrinter::append(const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // errno is saved before ftruncate can change it. A write that takes nothing sets no errno,
      // so it counts as a full disk.
      const int e = n < 0 ? errno : ENOSPC;
      if (done > 0) {
        const int ignored = ::ftruncate(fd_, whole_);
        (void)ignored;  // a file that cannot be cut back is reported all the same
      }
      const bool full = e == ENOSPC || e == EDQUOT || e == EFBIG;
      throw DosError(full ? kErrDiskFull : kErrPrinterFault, target_);
    }
    done += static_cast<size_t>(n);
  }
  // Moves on only once all the bytes are written, so after a failure it is still the length to cut
  // a partial line back to.
  whole_ += static_cast<off_t>(bytes.size());
}

void TextPrinter::line(const std::string& text) {
  open();
  if (fd_ >= 0) {
    append(text + "\r\n");
  } else if (std::fputs(text.c_str(), pipe_) < 0 || std::fputs("\r\n", pipe_) < 0 ||
             std::fflush(pipe_) != 0) {
    throw DosError(kErrPrinterFault, target_);
  }
}

std::string TextPrinter::finish() {
  if (!pipe_ && fd_ < 0) return "";
  close();
  return targetPlace(target_);
}

bool isPdfTarget(const std::string& target) {
  constexpr const char kSuffix[] = ".pdf";
  constexpr size_t n = sizeof kSuffix - 1;
  return !isCommand(target) && target.size() >= n &&
         ::strcasecmp(target.c_str() + target.size() - n, kSuffix) == 0;
}

std::string normalPath(const std::string& path) {
  // The path library leaves a path of separators alone, "//" included.
  if (path.find_first_not_of('/') == std::string::npos) return path;
  const bool absolute = path[0] == '/';
  std::vector<std::string> names;
  bool endsWithName = false;  // else a separator stays after the last name, unless it is ".."
  // With <= a trailing separator yields one last empty name, which clears endsWithName:
  // "/a/b/../c/" becomes "/a/c/", while "a/.." becomes ".".
  for (size_t start = absolute ? 1 : 0; start <= path.size();) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string name = path.substr(start, end - start);
    start = end + 1;
    endsWithName = false;
    if (name.empty() || name == ".") continue;
    if (name != "..") {
      names.push_back(name);
      endsWithName = true;
    } else if (!names.empty() && names.back() != "..") {
      // At the root there is nothing to pop, so "/../a" is "/a"; a relative "../a" keeps its "..".
      names.pop_back();
    } else if (!absolute) {
      names.push_back(name);
      endsWithName = true;
    }
  }
  std::string out = absolute ? "/" : "";
  for (size_t i = 0; i < names.size(); ++i) out += (i ? "/" : "") + names[i];
  if (out.empty()) return ".";
  if (!names.empty() && !endsWithName && names.back() != "..") out += "/";
  return out;
}

std::string targetPlace(const std::string& target) {
  if (isCommand(target) || target.empty()) return target;
  if (target[0] == '/') return normalPath(target);
  // The streams' path library would pull the locale and its facets into every program.
  std::vector<char> cwd(4096);
  // ERANGE means the buffer is too small, so it doubles; on other errors the target is returned as
  // given.
  while (!::getcwd(cwd.data(), cwd.size())) {
    if (errno != ERANGE) return target;
    cwd.resize(cwd.size() * 2);
  }
  return normalPath(std::string(cwd.data()) + "/" + target);
}

}  // namespace vt
