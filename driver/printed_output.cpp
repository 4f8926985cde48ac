#include "driver/printed_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace vt::driver {

namespace {

constexpr const char* kNoteVariable = "VANTIRO_PRINT_NOTE";
constexpr size_t kScreenWidth = 74;  // from column 5 to the right edge, with room to spare
// Long enough to read a path (5 s at the default pause step). A pause takes no key, so the keys
// typed ahead for the next screen stay theirs.
constexpr long kShowSteps = 20000;

}  // namespace

PrintedOutput::PrintedOutput() {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/vantiro-printed-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  fd_ = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd_ < 0) return;  // then the person is not told; the printout itself is not at stake
  note_ = name.data();
  ::setenv(kNoteVariable, note_.c_str(), 1);
}

PrintedOutput::~PrintedOutput() {
  if (note_.empty()) return;
  ::unsetenv(kNoteVariable);
  ::close(fd_);
  ::unlink(note_.c_str());
}

std::string PrintedOutput::take() {
  // The program writes its note through a descriptor of its own; the driver's open one sees the
  // file's size, so a program that printed nothing costs one look.
  struct stat st {};
  if (fd_ < 0 || ::fstat(fd_, &st) != 0 || st.st_size == 0) return "";
  std::string note;
  char buf[4096];
  ssize_t n = 0;
  while (note.find('\n') == std::string::npos &&
         (n = ::pread(fd_, buf, sizeof buf, static_cast<off_t>(note.size()))) > 0)
    note.append(buf, static_cast<size_t>(n));
  note.resize(std::min(note.size(), note.find('\n')));
  if (!note.empty()) [[maybe_unused]]
    const ssize_t emptied = ::pwrite(fd_, "\n", 1, 0);
  return note;
}

void PrintedOutput::tell(Run& run) {
  const std::string place = take();
  if (!place.empty()) showWhereItWent(run, place);
}

std::string whereItWent(const std::string& place) {
  const bool command = !place.empty() && place[0] == '|';
  const std::string lead = command ? "Sent to the command " : "Printed to ";
  std::string what = command ? place.substr(1) : place;
  if (lead.size() + what.size() > kScreenWidth)
    what = "..." + what.substr(what.size() - (kScreenWidth - lead.size() - 3));
  return lead + what;
}

void showWhereItWent(Run& run, const std::string& place) {
  run.cls();
  run.locate(12, 5);
  run.printLine(whereItWent(place));
  run.pause(kShowSteps);
}

}  // namespace vt::driver
