/*
 * Gathers text in memory and writes it to a file descriptor in large pieces. finish() must come
 * last, since it writes what is left and syncs it, while the destructor only closes and drops any
 * buffered text.
 */
#include "archive/export_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "archive/export_writers.h"

namespace vt::archive {

std::string reasonOf(int err) {
  return err == ENOSPC ? "the disk is full" : std::strerror(err);
}

OutFile::OutFile(const std::string& path, std::string shown, bool create)
    : shown_(std::move(shown)) {
  const int flags = O_WRONLY | O_CLOEXEC | (create ? O_CREAT | O_EXCL : O_TRUNC);
  fd_ = ::open(path.c_str(), flags, 0600);
  if (fd_ < 0) fail(errno);
}

OutFile::~OutFile() {
  if (fd_ >= 0) ::close(fd_);
}

void OutFile::finish() {
  flush();
  if (::fsync(fd_) != 0) fail(errno);
  const int rc = ::close(fd_);
  // Cleared before the check, so that the destructor does not close the descriptor a second time
  // when close fails.
  fd_ = -1;
  if (rc != 0) fail(errno);
}

void OutFile::flush() {
  size_t done = 0;
  while (done < buffer_.size()) {
    const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) fail(errno);
    done += static_cast<size_t>(n);
  }
  buffer_.clear();
}

void OutFile::fail(int err) const {
  throw ExportError("cannot write " + shown_ + ": " + reasonOf(err));
}

}  // namespace vt::archive
