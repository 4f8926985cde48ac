#include "common/printer.h"

#include <fcntl.h>
#include <unistd.h>

#include "common/dos_error.h"

namespace vt {

Printer::~Printer() {
  if (!out_) return;
  if (pipe_) {
    ::pclose(out_);
  } else {
    std::fclose(out_);
  }
}

void Printer::open() {
  if (out_) return;
  if (!target_.empty() && target_[0] == '|') {
    out_ = ::popen(target_.c_str() + 1, "w");
    pipe_ = true;
  } else {
    int fd = ::open(target_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) out_ = ::fdopen(fd, "a");
  }
  if (!out_) throw DosError(kErrPrinterFault, target_);
}

void Printer::line(const std::string& text) {
  open();
  if (std::fputs(text.c_str(), out_) < 0 || std::fputs("\r\n", out_) < 0 || std::fflush(out_) != 0)
    throw DosError(kErrPrinterFault, target_);
}

}  // namespace vt
