// The line printer: lines appended to a file, or piped to a command ("|lp").
#pragma once

#include <cstdio>
#include <string>

namespace vt {

class Printer {
 public:
  // target: a file path (relative to the working directory), or "|COMMAND".
  explicit Printer(std::string target) : target_(std::move(target)) {}
  ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;
  // Appends text and CR LF; throws DosError 25 when the printer cannot take it.
  void line(const std::string& text);

 private:
  void open();
  std::string target_;
  FILE* out_ = nullptr;
  bool pipe_ = false;
};

}  // namespace vt
