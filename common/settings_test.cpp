#include "common/settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace vt {
namespace {

TEST(AllowanceSetting, OnlyDriInAnyCaseNamesTheReferenceIntakes) {
  const std::pair<const char*, AllowanceSet> cases[] = {
      {"DRI", AllowanceSet::kDri},     {"dri", AllowanceSet::kDri},
      {"  Dri  ", AllowanceSet::kDri}, {"DRI,1989", AllowanceSet::kDri},
      {"DRI\r", AllowanceSet::kDri},   {"1989", AllowanceSet::k1989},
      {"", AllowanceSet::k1989},       {"DRIS", AllowanceSet::k1989},
      {"D RI", AllowanceSet::k1989},   {"1989,DRI", AllowanceSet::k1989},
  };
  for (const auto& [value, set] : cases) EXPECT_EQ(allowanceSetNamed(value), set) << value;
  EXPECT_EQ(allowanceSetNamed(allowanceSetValue(AllowanceSet::kDri)), AllowanceSet::kDri);
  EXPECT_EQ(allowanceSetNamed(allowanceSetValue(AllowanceSet::k1989)), AllowanceSet::k1989);
}

// The file of an installation: its first line counts; missing, empty or unreadable is 1989.
TEST(AllowanceSetting, ReadFromTheInstallationsFile) {
  const fs::path dir = fs::temp_directory_path() / ("xrda-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  auto write = [&](const char* name, const std::string& bytes) {
    std::ofstream(dir / name, std::ios::binary) << bytes;
  };
  EXPECT_EQ(installationAllowanceSet(dir.string()), AllowanceSet::k1989);
  write("xrda", "dri\r\n1989\r\n");
  EXPECT_EQ(installationAllowanceSet(dir.string()), AllowanceSet::kDri);
  write("xrda", "1989\r\nDRI\r\n");
  EXPECT_EQ(installationAllowanceSet(dir.string()), AllowanceSet::k1989);
  write("xrda", "");
  EXPECT_EQ(installationAllowanceSet(dir.string()), AllowanceSet::k1989);
  fs::remove(dir / "xrda");
  write("XRDA", "DRI\r\n");  // names are looked up without regard to case
  EXPECT_EQ(installationAllowanceSet(dir.string()), AllowanceSet::kDri);
  fs::remove(dir / "XRDA");
  fs::create_directories(dir / "xrda");
  EXPECT_EQ(installationAllowanceSet(dir.string()), AllowanceSet::k1989);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace vt
