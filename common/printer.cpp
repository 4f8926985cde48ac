#include "common/printer.h"

#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

#include <filesystem>

#include "common/dos_error.h"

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
  if (out_) return;
  if (isCommand(target_)) {
    out_ = ::popen(target_.c_str() + 1, "w");
    pipe_ = true;
  } else {
    int fd = ::open(target_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) out_ = ::fdopen(fd, "a");
  }
  if (!out_) throw DosError(kErrPrinterFault, target_);
}

void TextPrinter::close() {
  if (!out_) return;
  if (pipe_) {
    ::pclose(out_);
  } else {
    std::fclose(out_);
  }
  out_ = nullptr;
}

void TextPrinter::line(const std::string& text) {
  open();
  if (std::fputs(text.c_str(), out_) < 0 || std::fputs("\r\n", out_) < 0 || std::fflush(out_) != 0)
    throw DosError(kErrPrinterFault, target_);
}

std::string TextPrinter::finish() {
  if (!out_) return "";
  close();
  return targetPlace(target_);
}

bool isPdfTarget(const std::string& target) {
  constexpr const char kSuffix[] = ".pdf";
  constexpr size_t n = sizeof kSuffix - 1;
  return !isCommand(target) && target.size() >= n &&
         ::strcasecmp(target.c_str() + target.size() - n, kSuffix) == 0;
}

std::string targetPlace(const std::string& target) {
  if (isCommand(target)) return target;
  std::error_code ec;
  std::filesystem::path p = std::filesystem::absolute(target, ec);
  return ec ? target : p.lexically_normal().string();
}

}  // namespace vt
