// The file an export writer writes through a buffer and makes durable at the end, shared by the
// formats that write plain files.
#pragma once

#include <string>
#include <string_view>

namespace vt::archive {

// The words for a failed write: "the disk is full" for ENOSPC, else the system's own.
std::string reasonOf(int err);

class OutFile {
 public:
  // `create`: a new file (mode 0600); else an existing one, emptied. `shown`: its name in
  // messages. Throws ExportError.
  OutFile(const std::string& path, std::string shown, bool create);
  ~OutFile();
  OutFile(const OutFile&) = delete;
  OutFile& operator=(const OutFile&) = delete;

  void append(std::string_view text) {
    buffer_.append(text);
    if (buffer_.size() >= kChunk) flush();
  }
  void finish();

 private:
  static constexpr size_t kChunk = 1 << 20;
  void flush();
  [[noreturn]] void fail(int err) const;

  std::string shown_;
  int fd_ = -1;
  std::string buffer_;
};

}  // namespace vt::archive
