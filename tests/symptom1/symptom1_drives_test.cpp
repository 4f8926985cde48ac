// symptom1 through the automation settings: the disk prompts of a floppy installation, the
// drives its files land on, and a full disk while it writes.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/support/scenario.h"
#include "tests/support/symptom_keys.h"
#include "tests/symptom1/symptom1_support.h"

namespace vt::testing::symptom1_test {
namespace {

// A whole symptom test on a floppy installation: every prompt at its call site.
TEST(Symptom1DiskPrompts, OneDriveFloppy) {
  // The one-drive case: the same drive takes data and program disks in turn, so the prompts ask
  // for swaps. The test checks their wording, order and rows, and that the files are still
  // written.
  Scenario s;
  s.write("xdisk", {"F 1AB"});
  s.write("TEMPSTOR/special", {"1"});
  Person man = kJane;
  man.sex = "M";
  auto asked = everyAnswer();
  // A man is not asked 26, 38 and 40; keys left in for them would shift the answers after them.
  for (int pos : {26, 38, 40}) asked.erase(pos);
  // The letters c, s, d and p each answer one disk prompt: two come between the choice and the
  // first question, two after the last answer.
  RunResult r =
      s.run("symptom1", setUpKeys(man) + "2\r" + "c" + "s" + answerKeys(asked) + "d" + "p");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  std::vector<std::pair<std::string, std::string>> prompts;
  std::vector<int> rows;
  // Only screens waiting for a key count. The loop stops at row 24 because row + 1 is read as
  // well.
  for (const Snapshot& shot : r.screens)
    if (shot.kind == "key")
      for (int row = 1; row < 25; ++row)
        if (shot.at(row).rfind("    Place", 0) == 0) {
          prompts.push_back({shot.at(row), shot.at(row + 1)});
          rows.push_back(row);
        }
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"    Place your data disk in drive B.", "    Press any key to continue."},
      {"    Place program disk 1 in drive B.", "    Press any key to return."},
      {"    Place your data disk in drive B.", "    Press any key to continue."},
      {"    Place your program 1 disk in drive A.", "    Press any key to continue."},
  };
  EXPECT_EQ(prompts, expected);
  // Each row belongs to the prompt at the same index above.
  EXPECT_EQ(rows, (std::vector<int>{5, 12, 5, 8}));
  // The identification number 123456789 becomes the name 12345678.9, and the suffix A1 completes
  // the extension.
  EXPECT_TRUE(s.exists("VANTDATA/12345678.9A1"));
  // The pregnancy question is not put to a man, yet its scratch file is written and holds NA.
  EXPECT_EQ(s.read("TEMPSTOR/pregnant"), std::vector<std::string>{"NA"});
}

TEST(Symptom1DiskPrompts, TwoDriveFloppyAssuresAndHasNoScratchPrompt) {
  Scenario s;
  s.write("xdisk", {"F 2AB"});
  s.write("TEMPSTOR/special", {"1"});
  Person woman = kJane;
  // The c answers the prompt after the choice and the d the one after the facts.
  RunResult r = s.run("symptom1", setUpKeys(woman) + "3\r" + "c" + "30\rN\rN\r1\rN\r" + "d");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  // The word "drive" is looked for anywhere in a row, so a prompt with other wording would also
  // turn up and fail the comparison. Each entry starts with its row number.
  std::vector<std::string> prompts;
  for (const Snapshot& shot : r.screens)
    if (shot.kind == "key")
      for (int row = 1; row <= 25; ++row)
        if (shot.at(row).find("drive") != std::string::npos)
          prompts.push_back(std::to_string(row) + shot.at(row));
  EXPECT_EQ(prompts, (std::vector<std::string>{
                         "5    Please assure that your data disk is in drive B.",
                         "8    Please assure that your data disk is in drive B.",
                     }));
  EXPECT_TRUE(s.exists("VANTDATA/12345678.9FQ"));
}

// Data drive B on a directory of its own: each file lands on the drive its call site names.
TEST(Symptom1Drives, HardDiskTakesBothPrefixesFromXdisk) {
  Scenario s;
  s.write("xdisk", {"H 1AB"});
  s.write("TEMPSTOR/special", {"1"});
  // This file gives the stand-alone drive directory its VANTDATA before the program starts.
  s.write("datadisk/VANTDATA/keep.txt", {"x"});
  const std::map<std::string, std::string> env = {{"VANTIRO_DRIVE_B", s.path("datadisk")}};
  Person man = kJane;
  man.sex = "M";
  auto asked = everyAnswer();
  for (int pos : {26, 38, 40}) asked.erase(pos);
  // No disk-prompt letters are typed here; a prompt would swallow the first keys of an answer.
  RunResult r = s.run("symptom1", setUpKeys(man) + "2\r" + answerKeys(asked), env);
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  EXPECT_EQ(r.find("drive"), -1);  // no prompt on a hard disk
  // The two checks together show that each file went to drive B and was not also left in the run's
  // own VANTDATA.
  for (const char* suffix : {"A1", "B1", "C1", "D1", "CH"}) {
    EXPECT_TRUE(s.exists(std::string("datadisk/VANTDATA/12345678.9") + suffix)) << suffix;
    EXPECT_FALSE(s.exists(std::string("VANTDATA/12345678.9") + suffix)) << suffix;
  }
  EXPECT_EQ(s.read("TEMPSTOR/SSN"), std::vector<std::string>{"123456789"});
  EXPECT_EQ(s.read("TEMPSTOR/pregnant"), std::vector<std::string>{"NA"});

  // A food-only test writes its personal record without a prefix.
  Scenario f;
  f.write("xdisk", {"H 1AB"});
  f.write("TEMPSTOR/special", {"1"});
  f.write("datadisk/VANTDATA/keep.txt", {"x"});
  // A man's facts are his age alone, so the keys end after "50".
  RunResult food =
      f.run("symptom1", foodOnlySetUpKeys(man, "50\r"), {{"VANTIRO_DRIVE_B", f.path("datadisk")}});
  ASSERT_EQ(food.status, 0) << food.errorOutput;
  EXPECT_TRUE(f.exists("datadisk/VANTDATA/12345678.9CH"));
  EXPECT_TRUE(f.exists("VANTDATA/12345678.9FQ"));
  EXPECT_EQ(f.read("TEMPSTOR/age"), std::vector<std::string>{"50"});
}

// The k answers the disk-full screen, which comes after the choice and before the age. The run
// must then carry on as if the write had worked at once.
TEST(Symptom1Drives, FullDiskWhileWritingIsRetriedAfterAKey) {
  Scenario s;
  s.write("TEMPSTOR/special", {"1"});
  Person man = kJane;
  man.sex = "M";
  RunResult r =
      s.run("symptom1", setUpKeys(man) + "3\r" + "k" + "50\r", {{"VANTIRO_FAULT", "write:1:61"}});
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  int full = r.find("Your disk is full.");
  // find gives -1 when no screen matches, so this check must come before the result is used as an
  // index.
  ASSERT_GE(full, 0);
  EXPECT_EQ(r.screens[static_cast<size_t>(full)].kind, "key");
  // Exactly one line shows that the retry left neither a gap nor a second copy of the choice.
  EXPECT_EQ(s.read("VANTDATA/12345678.9CH"), std::vector<std::string>{"3"});
  // Index 4 of the food record is the age, typed after the retry.
  EXPECT_EQ(s.read("VANTDATA/12345678.9FQ")[4], "50");
}

}  // namespace
}  // namespace vt::testing::symptom1_test
