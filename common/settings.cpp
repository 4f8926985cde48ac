#include "common/settings.h"

namespace vt {

bool readColourSetting(Run& run) {
  return run.readValue("xcolor") == "Y";
}

void colourSetUp(Run& run, int fg, int bg) {
  if (readColourSetting(run)) run.setColours(fg, bg);
}

Xdisk readXdisk(Run& run) {
  return Xdisk{run.readValue("xdisk")};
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
  if (!run.fileExists("xprhead")) return {"The VANTIRO developers", "(no postal address given)"};
  return printHeadingFrom(run.readLines("xprhead"));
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
