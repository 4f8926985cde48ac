// Whole tests through the menu driver: the scenario's directory is the installation directory.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/support/scenario.h"

namespace vt::testing {

struct DriverScenario : ::testing::Test {
  void SetUp() override { s.env["VANTIRO_HOME"] = s.dir(); }
  // Runs the driver with the keystrokes given; it is expected to end normally.
  RunResult driver(const std::string& keys) {
    RunResult r = s.run("vantiro", keys);
    EXPECT_EQ(r.status, 0) << r.errorOutput;
    return r;
  }
  Scenario s;
};

}  // namespace vt::testing
