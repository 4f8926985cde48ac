// The tests of the suite's files on the host share this: an installation of their own below the
// temporary directory (its working directory and a data drive B:), made anew for each test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "common/dos_fs.h"
#include "tests/support/scenario.h"

namespace vt {

namespace fs = std::filesystem;

struct DosFsTest : ::testing::Test {
  void SetUp() override {
    root = testing::testFolder("dosfs");
    fs::create_directories(root / "work" / "TEMPSTOR");
    fs::create_directories(root / "data" / "VANTDATA");
  }
  void TearDown() override { fs::remove_all(root); }
  DosFs make() {
    return DosFs((root / "work").string(), {{'B', (root / "data").string()}}, &faults);
  }
  std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  fs::path root;
  FaultPlan faults;
};

}  // namespace vt
