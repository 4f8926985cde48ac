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
