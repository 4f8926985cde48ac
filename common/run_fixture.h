// The tests of a run share this: an installation of their own below the temporary directory
// (drive C:), and a run made on it with the keys, the error handling and the faults a test gives.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "common/run.h"
#include "tests/support/scenario.h"

namespace vt {

namespace fs = std::filesystem;

struct RunTest : ::testing::Test {
  void SetUp() override {
    root = testing::testFolder("run");
    fs::create_directories(root / "TEMPSTOR");
    fs::create_directories(root / "VANTDATA");
  }
  void TearDown() override { fs::remove_all(root); }
  std::unique_ptr<vt::Run> make(const std::string& keys, ErrorHandling h, std::string faults = "") {
    RunSettings s;
    s.drives['C'] = root.string();
    s.pauseMicros = 0;
    s.faults = std::move(faults);
    s.printer = (root / "printer.txt").string();
    s.screenLog = (root / "screens.log").string();
    return std::make_unique<vt::Run>(
        s, h, std::make_unique<Keyboard>(std::make_unique<MemorySource>(keys)), false);
  }
  std::string slurp(const std::string& rel) {
    std::ifstream in(root / rel, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  fs::path root;
};

}  // namespace vt
