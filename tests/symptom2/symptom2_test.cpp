// The second symptom program through the automation settings: the chills skips, the meal counts,
// every way through the supplement section and the files of its closing.
#include <gtest/gtest.h>

#include "scenario.h"
#include "symptom_keys.h"

namespace {

using vt::testing::answered;
using vt::testing::answeredAll;
using vt::testing::RunResult;
using vt::testing::Scenario;

constexpr const char* kStem = "VANTDATA/12345678.9";

std::string file(const std::string& suffix) {
  return std::string(kStem) + suffix;
}

// A scenario where symptom1 has just run for a man.
struct Symptom2Scenario : ::testing::Test {
  Scenario s;
  void SetUp() override { vt::testing::writeSymptom1Scratch(s, "123456789", "M", "2"); }
  RunResult run(const std::string& keys) {
    RunResult r = s.run("symptom2", keys);
    EXPECT_EQ(r.status, 0) << r.errorOutput;
    return r;
  }
  std::vector<std::string> a2() { return s.read(file("A2")); }
};

TEST_F(Symptom2Scenario, NoSupplementsGivesNotApplicableAndAnEmptyMode) {
  RunResult r = run(vt::testing::symptom2QuestionKeys() + answered("N"));
  std::vector<std::string> expected = vt::testing::symptom2DefaultAnswers();
  expected.push_back("N");
  for (int p = 90; p <= 100; ++p) expected.push_back("NA");
  EXPECT_EQ(a2(), expected);
  EXPECT_EQ(s.read(file("A5")), std::vector<std::string>{""});
  EXPECT_EQ(s.read("TEMPSTOR/indicatr"), std::vector<std::string>{""});
  EXPECT_FALSE(s.exists("TEMPSTOR/suplemnt"));
}

}  // namespace
