// The last two rule groups of the second analysis program: riboflavin and thiamine.
#include <gtest/gtest.h>

#include <map>

#include "assess2/assess2_groups.h"
#include "assess2/assess2_groups_fixture.h"

namespace vt::assess2 {
namespace {

// Riboflavin answers with the given positions "Y", the others "N".
Fixture riboflavinFixture(std::initializer_list<int> yes) {
  // Answer 3 is "M", which is why the expected lists in the riboflavin tests say "his".
  std::map<int, std::string> a = {{3, "M"}};
  // Positions 63 to 69 get "N" first and the listed ones are overwritten afterwards. Swapping the
  // two loops would wipe out the "Y" answers and every case would look free of symptoms.
  for (int k = 63; k <= 69; ++k) a[k] = "N";
  for (int k : yes) a[k] = "Y";
  return Fixture(a);
}

// Checks the severity wording, the symptom list and the table amounts together, since all three
// follow from how many of answers 63 to 69 are "Y". In these cases none gives no advice, one or
// two give mild, four or five moderate, and six or seven severe.
TEST(RiboflavinGroup, ListsAndSeverity) {
  // slot3 and slot4 are the second and third returned lines, that is lines[1] and lines[2]. The
  // riboflavin field is the expected table amount, three times the dose per meal: 3 x 10 = 30 for
  // mild, 3 x 20 = 60 for moderate and 3 x 50 = 150 for severe.
  struct Case {
    std::initializer_list<int> yes;
    std::string severity, slot3, slot4;
    float riboflavin;
  };
  const std::string mild =
      " reports mild indications of a riboflavin deficiency.  Suggest 10 mg riboflavin with each "
      "meal plus one 50 mg B complex daily.";
  const std::string moderate =
      " reports moderate indications of a riboflavin deficiency.  Suggest 20 mg riboflavin with "
      "each meal plus one 50 mg B complex per day.";
  const std::string severe =
      " reports indications of a severe riboflavin deficiency.  Suggest 50 mg of riboflavin with "
      "each meal plus one 50 mg B complex daily.";
  // The rows also pin where the list breaks across two lines. Up to four signs stay in slot3. With
  // five, slot3 holds four and ends in "and", and slot4 carries the fifth. With six or seven,
  // slot3 ends in a comma and the "and" moves to slot4. A continued slot4 starts with a space, so
  // the two lines read as one sentence when joined.
  const Case cases[] = {
      {{}, " reports no symptoms of riboflavin deficiency.", "", "", 0},
      {{66},
       mild,
       "The symptom of his riboflavin deficiency is eyes which are overly sensitive to light.",
       "",
       30},
      {{63, 69},
       mild,
       "The symptoms of his riboflavin deficiency are lines or wrinkles in the lower lip, and "
       "cataracts, either past or present.",
       "",
       30},
      {{63, 64, 65, 67},
       moderate,
       "The symptoms of his riboflavin deficiency are lines or wrinkles in the lower lip, lips "
       "which split and crack frequently, a comparatively small upper lip, and eyes which become "
       "bloodshot frequently.",
       "",
       60},
      {{63, 64, 65, 66, 67},
       moderate,
       "The symptoms of his riboflavin deficiency are lines or wrinkles in the lower lip, lips "
       "which split and crack frequently, a comparatively small upper lip, eyes which are overly "
       "sensitive to light, and",
       " eyes which become bloodshot frequently.",
       60},
      {{63, 64, 65, 66, 67, 69},
       severe,
       "The symptoms of his riboflavin deficiency are lines or wrinkles in the lower lip, lips "
       "which split and crack frequently, a comparatively small upper lip, eyes which are overly "
       "sensitive to light,",
       " eyes which become bloodshot frequently, and cataracts, either past or present.",
       150},
      {{63, 64, 65, 66, 67, 68, 69},
       severe,
       "The symptoms of his riboflavin deficiency are lines or wrinkles in the lower lip, lips "
       "which split and crack frequently, a comparatively small upper lip, eyes which are overly "
       "sensitive to light,",
       " eyes which become bloodshot frequently, an excessively oily nose, chin and forehead, and "
       "cataracts, either past or present.",
       150},
  };
  for (const Case& c : cases) {
    // A new fixture per case keeps amounts from leaking into the next one. The group raises
    // amounts without lowering them, so a shared table would still hold 150 when a milder case is
    // checked.
    Fixture f = riboflavinFixture(c.yes);
    std::vector<std::string> lines = riboflavinGroup(f.person, f.table);
    // Three lines come back even when there is nothing to list; the unused ones are empty strings.
    // ASSERT rather than EXPECT ends the test here, so the indexing below can't run past a shorter
    // vector.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "*RIBOFLAVIN (B2):  Ann" + c.severity);
    EXPECT_EQ(lines[1], c.slot3);
    EXPECT_EQ(lines[2], c.slot4);
    EXPECT_EQ(f.table.get(Amount::kRiboflavin), c.riboflavin);
    // The B complex amount doesn't grow with severity: it is 50 for any riboflavin advice and 0
    // without it.
    EXPECT_EQ(f.table.get(Amount::kBComplex), c.riboflavin > 0 ? 50 : 0);
  }
}

// Three signs are the low end of moderate. Together with the two-sign mild row in the test above,
// this fixes the boundary between the two severities.
TEST(RiboflavinGroup, ModerateForThreeSigns) {
  Fixture f = riboflavinFixture({64, 65, 68});
  // Preset above the moderate amount of 3 x 20 = 60, so the final check can tell a raise from a
  // plain overwrite.
  f.table.set(Amount::kRiboflavin, 100);
  std::vector<std::string> lines = riboflavinGroup(f.person, f.table);
  EXPECT_NE(lines[0].find("moderate"), std::string::npos);
  EXPECT_EQ(
      lines[1],
      "The symptoms of his riboflavin deficiency are lips which split and crack frequently, a "
      "comparatively small upper lip, and an excessively oily nose, chin and forehead.");
  EXPECT_EQ(f.table.get(Amount::kRiboflavin), 100);  // raised, never lowered
}

// Thiamine answers: the listed indicator answers "Y", pulses "1" (don't know) unless given.
Fixture thiamineFixture(std::string a70, std::initializer_list<int> yes,
                        std::map<int, std::string> extra = {}) {
  // Answer 3 is "F", so the expected texts use "she" and "her". Answer 70 is the one that drives
  // the behavioral sentence, so each caller has to supply it.
  std::map<int, std::string> a = {{3, "F"}, {70, a70}, {81, "1"}, {82, "1"}};
  for (int k = 71; k <= 80; ++k) a[k] = "N";
  for (int k : yes) a[k] = "Y";
  // The extra answers are written last and so win over everything set before them. That lets a
  // test replace the pulse defaults at 81 and 82, or fill 71 to 80 from a map.
  for (const auto& [k, t] : extra) a[k] = t;
  return Fixture(a);
}

// The first line depends on three inputs at once: answer 70, the score passed in, and whether
// there are indicators among the other answers. The rows vary them together, so read each one as a
// full combination.
TEST(ThiamineGroup, BehaviouralSentence) {
  struct Case {
    std::string a70;
    int score;
    std::initializer_list<int> yes;
    std::string slot2;
  };
  // Common stem for answers of 3 and above. The frequency wording is a separate tail, so a row
  // that expects the stem alone means no tail was added.
  const std::string reports =
      " reports being moody quarrelsome, uncooperative, inefficient forgetful, mentally sluggish "
      "and depressed";
  // With answer 70 at "1", a single indicator (78) is enough to change "any behavioral symptoms"
  // into "the primary behavioral symptom". With "2", a score of 3 and no indicators give the
  // longer sentence, while a score of 4 with two indicators leaves only the heading and name. The
  // value 3.5 lies between the whole numbers that have a frequency tail, so it gets the stem
  // without one.
  const Case cases[] = {
      {"1", 0, {}, " does not report any behavioral symptoms of a thiamine deficiency."},
      {"1", 0, {78}, " does not report the primary behavioral symptom of thiamine deficiency."},
      {"2",
       3,
       {},
       " does not report the primary behavioral symptom supporting a thiamine deficiency even "
       "though she reported some schizophrenic or depressive tendencies."},
      {"2", 4, {71, 72}, ""},
      {"3",
       0,
       {},
       reports + " more than 10 percent and no more than 50 percent of the time.  This is a good "
                 "behavioral indicator of thiamine deficiency."},
      {"4",
       5,
       {71},
       reports + " more than 50 percent, but no more than 90 percent of the time.  This is a "
                 "strong behavioral indicator of thiamine deficiency."},
      {"5",
       0,
       {},
       reports + " more than 90 percent of the time.  This is a very strong behavioral indicator "
                 "of thiamine deficiency."},
      {"3.5", 0, {}, reports},
      // Between 2 and 3 both the "does not report" rule and the later "reports being" apply.
      {"2.5", 0, {}, reports},
  };
  for (const Case& c : cases) {
    Fixture f = thiamineFixture(c.a70, c.yes);
    std::vector<std::string> lines = thiamineGroup(f.person, c.score, f.table);
    ASSERT_EQ(lines.size(), 5u);
    // The row's answer 70 and score are streamed into the message because all rows share this
    // assertion, and the failing one would otherwise be hard to find.
    EXPECT_EQ(lines[0], "*THIAMINE (B1):  Ann" + c.slot2) << c.a70 << " P=" << c.score;
    EXPECT_EQ(lines[4], "");
  }
}

// Answer 70 stays at "1" here, so only the score, the indicators and the pulses shape the two list
// lines.
TEST(ThiamineGroup, IndicatorLists) {
  struct Case {
    int score;
    std::initializer_list<int> yes;
    std::map<int, std::string> pulses;
    std::string slot3, slot4;
  };
  const std::string physiological = "The physiological indicators of thiamine deficiency were";
  const std::string confirmed =
      "The thiamine deficiency indicated in the schizophrenia and depression section is confirmed "
      "as follows:";
  // The opening depends on score and count. At score 0 a lone indicator gets "The only
  // indication", and two or more get the physiological opening. At scores 3 and 4 the "confirmed"
  // opening is used, even for one indicator. The line break follows the same pattern as in the
  // riboflavin list: four items fit in slot3, a fifth goes to slot4. The pulses come last in the
  // list and count as items, so the final row has seven: six "Y" answers and the low pulse.
  const Case cases[] = {
      {0, {}, {}, "", ""},
      {0, {78}, {}, "The only indication of thiamine deficiency was shingles.", ""},
      {3, {78}, {}, confirmed + " shingles.", ""},
      {0,
       {72, 76, 79},
       {},
       physiological + " occasional palpitations of the heart, flatulence and lumbago.",
       ""},
      {0,
       {76},
       {{82, "9"}},
       physiological + " flatulence and an unusually high heart rate after vigorous exercise.",
       ""},
      {4,
       {71, 72},
       {},
       confirmed + " regular pain around the heart and occasional palpitations "
                   "of the heart.",
       ""},
      {0,
       {71, 72, 73, 74},
       {},
       physiological + " regular pain around the heart, occasional palpitations of the heart, "
                       "regular experience of shortness of breath and frequent constipation.",
       ""},
      {0,
       {71, 72, 73, 74, 76},
       {},
       physiological + " regular pain around the heart, occasional palpitations of the heart, "
                       "regular experience of shortness of breath, frequent constipation and",
       " flatulence."},
      {0,
       {71, 72, 73, 74, 75, 76},
       {},
       physiological + " regular pain around the heart, occasional palpitations of the heart, "
                       "regular experience of shortness of breath, frequent constipation,",
       " frequent pain in the calves of her legs and flatulence."},
      {0,
       {71, 72, 73, 74, 77, 80},
       {{81, "2"}},
       physiological + " regular pain around the heart, occasional palpitations of the heart, "
                       "regular experience of shortness of breath, frequent constipation,",
       " sciatica, trifacial neuralgia and an unusually low heart rate at rest."},
  };
  for (const Case& c : cases) {
    Fixture f = thiamineFixture("1", c.yes, c.pulses);
    std::vector<std::string> lines = thiamineGroup(f.person, c.score, f.table);
    EXPECT_EQ(lines[1], c.slot3);
    EXPECT_EQ(lines[2], c.slot4);
  }
}

TEST(ThiamineGroup, PulseIndicators) {
  struct Case {
    std::string a81, a82;
    bool low, high;
  };
  // Answer 81 reports a low resting rate for 2, 2.5 and 3, but not for 1, 4 or 9. Answer 82
  // reports a high rate for 7, 7.5, 8 and 9, but not for 1 or 2. "08" counts as 8, so this answer
  // is read as a number as well.
  const Case cases[] = {
      {"1", "1", false, false},
      {"2", "7", true, false},
      {"3", "8", true, true},
      {"4", "9", false, true},
      {"9", "2", false, false},
      // The resting pulse goes by its number, so 1.0 is "don't know" too.
      {"1.0", "08", false, true},
      {"2.5", "7.5", true, true},
  };
  for (const Case& c : cases) {
    Fixture f = thiamineFixture("1", {}, {{81, c.a81}, {82, c.a82}});
    // With at most two indicators the whole list fits in the second line, so searching lines[1] is
    // enough. When neither applies that line is empty and both searches find nothing.
    std::vector<std::string> lines = thiamineGroup(f.person, 0, f.table);
    EXPECT_EQ(lines[1].find("low heart rate") != std::string::npos, c.low) << c.a81;
    EXPECT_EQ(lines[1].find("high heart rate") != std::string::npos, c.high) << c.a82;
  }
}

// Pins the dose limits from both sides: two indicators give nothing, three to six give 50 mg,
// seven or more give 100 mg. That holds for the scores 0 to 2 used here; the rows with scores 3
// and 5 expect no dose however many indicators there are.
TEST(ThiamineGroup, DoseThresholds) {
  struct Case {
    // The thiamine field is the table amount, three times the dose per meal: 3 x 50 = 150 or 3 x
    // 100 = 300.
    int indicators, score;
    std::string dose;
    float thiamine;
  };
  const std::string fifty = "Suggest 50 mg thiamine with each meal plus one 50 mg B complex daily.";
  const std::string hundred =
      "Suggest 100 mg thiamine with each meal plus one 50 mg B complex daily.";
  const Case cases[] = {
      {2, 0, "", 0},         {3, 0, fifty, 150}, {6, 2, fifty, 150}, {7, 0, hundred, 300},
      {10, 1, hundred, 300}, {3, 3, "", 0},      {8, 5, "", 0},
  };
  for (const Case& c : cases) {
    std::map<int, std::string> extra;
    // Fills consecutive answers from 71, so 10 indicators take 71 to 80 and leave the pulses
    // alone. They go through the extra map because an initializer_list can't be filled in a loop.
    for (int k = 71; k < 71 + c.indicators; ++k) extra[k] = "Y";
    Fixture f = thiamineFixture("1", {}, extra);
    std::vector<std::string> lines = thiamineGroup(f.person, c.score, f.table);
    EXPECT_EQ(lines[3], c.dose) << c.indicators << " P=" << c.score;
    EXPECT_EQ(f.table.get(Amount::kThiamine), c.thiamine);
    EXPECT_EQ(f.table.get(Amount::kBComplex), c.thiamine > 0 ? 50 : 0);
  }
}

// Combines what the tests above check apart: a behavioral sentence, a list spilling over two lines
// and the higher dose. The preset 600 is above the 300 this dose stands for, so it has to survive.
TEST(ThiamineGroup, StrongIndicatorWithSevenIndicators) {
  Fixture f = thiamineFixture("4", {71, 72, 73, 74, 75, 76, 77});
  f.table.set(Amount::kThiamine, 600);
  std::vector<std::string> lines = thiamineGroup(f.person, 0, f.table);
  EXPECT_NE(lines[0].find("strong behavioral indicator"), std::string::npos);
  // Seven items put four in this line, so it must end in a comma and leave the "and" to the next
  // line.
  EXPECT_EQ(lines[1].back(), ',');
  EXPECT_EQ(lines[2], " frequent pain in the calves of her legs, flatulence and sciatica.");
  EXPECT_EQ(lines[3], "Suggest 100 mg thiamine with each meal plus one 50 mg B complex daily.");
  EXPECT_EQ(f.table.get(Amount::kThiamine), 600);
}

}  // namespace
}  // namespace vt::assess2
