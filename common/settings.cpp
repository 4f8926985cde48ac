#include "common/settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <optional>
#include <vector>

#include "common/number_form.h"

namespace vt {

namespace {

// The first lines of an optional setting file of the installation, read beside the run's own
// file operations: a missing or unreadable file is no lines, never an error that ends the
// program, and it moves no injected fault. Read with plain system calls: a file stream would set
// up the locale of the standard streams at every start of a program that reads one.
std::optional<std::vector<std::string>> settingLines(const std::string& hostPath, size_t most) {
  const int fd = ::open(hostPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string bytes;
  char buf[4096];
  size_t ends = 0;  // line ends read so far: the rest of a long file is not read
  while (ends < most) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    bytes.append(buf, static_cast<size_t>(n));
    ends += static_cast<size_t>(std::count(buf, buf + n, '\n'));
  }
  ::close(fd);
  std::vector<std::string> lines = splitLines(bytes);
  if (lines.size() > most) lines.resize(most);
  return lines;
}

AllowanceSet allowanceSetInFile(const std::string& hostPath) {
  const auto lines = settingLines(hostPath, 1);
  if (!lines || lines->empty()) return AllowanceSet::k1989;
  return allowanceSetNamed(lines->front());
}

}  // namespace

bool readColourSetting(Run& run) {
  return run.readValue("xcolor") == "Y";
}

void colourSetUp(Run& run, int fg, int bg) {
  if (readColourSetting(run)) run.setColours(fg, bg);
}

Xdisk readXdisk(Run& run) {
  return Xdisk{run.readValue("xdisk")};
}

AllowanceSet allowanceSetNamed(std::string_view value) {
  value = value.substr(0, value.find(','));
  const std::string word = trimBlanks(value.substr(0, value.find_first_of("\r\n")));
  if (word.size() != 3) return AllowanceSet::k1989;
  for (size_t i = 0; i < 3; ++i)
    if (std::toupper(static_cast<unsigned char>(word[i])) != "DRI"[i]) return AllowanceSet::k1989;
  return AllowanceSet::kDri;
}

const char* allowanceSetValue(AllowanceSet set) {
  return set == AllowanceSet::kDri ? "DRI" : "1989";
}

AllowanceSet readAllowanceSetting(Run& run) {
  return allowanceSetInFile(run.fs().hostPath(kAllowanceSettingFile));
}

AllowanceSet installationAllowanceSet(const std::string& dir) {
  return allowanceSetInFile(DosFs(dir, {}, nullptr).hostPath(kAllowanceSettingFile));
}

std::string printHeadingLine(std::string_view text) {
  std::string line;
  size_t characters = 0;
  for (char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    const bool continues = (byte & 0xC0) == 0x80;  // inside a UTF-8 sequence
    if (!continues && ++characters > kPrintHeadingWidth) break;
    line += byte < 0x20 || byte == 0x7F ? ' ' : ch;
  }
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

PrintHeading printHeadingFrom(const std::vector<std::string>& fileLines) {
  PrintHeading heading;
  for (size_t i = 0; i < heading.size() && i < fileLines.size(); ++i)
    heading[i] = printHeadingLine(fileLines[i]);
  return heading;
}

PrintHeading readPrintHeading(Run& run) {
  const auto lines = settingLines(run.fs().hostPath("xprhead"), PrintHeading().size());
  if (!lines) return {"The VANTIRO developers", "(no postal address given)"};
  return printHeadingFrom(*lines);
}

void showDiskPrompt(Run& run, const Xdisk& xdisk, const DiskPromptSite& site) {
  const char* text = nullptr;
  if (xdisk.oneDrive()) {
    text = site.placeText;
  } else if (xdisk.twoDrives()) {
    text = site.assureText;
  }
  if (!text) return;
  char drive = xdisk.at(static_cast<size_t>(site.drivePosition));
  run.cls();
  run.locate(site.row, 5);
  run.printLine(std::string(text) + drive + ".");
  run.locate(site.row + 1, 5);
  run.printLine(site.keyText);
  run.waitKey();
}

}  // namespace vt
