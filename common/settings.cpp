#include "common/settings.h"

#include <cctype>
#include <fstream>

#include "common/number_form.h"

namespace vt {

namespace {

AllowanceSet allowanceSetInFile(const std::string& hostPath) {
  std::ifstream in(hostPath, std::ios::binary);
  std::string line;
  if (!in || !std::getline(in, line)) return AllowanceSet::k1989;
  return allowanceSetNamed(line);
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
