/*
 * Checks the value types the analysis programs compute with: answers looked up by position,
 * wording chosen by sex, numbered sentence slots and the table of supplement amounts. Each test
 * builds its own objects, so no state passes from one to another. The supplement tests also turn
 * amounts into 25 text lines and back, which fixes the line order that stored amounts depend on.
 */
#include "analysis/analysis.h"

#include <gtest/gtest.h>

namespace vt::analysis {
namespace {

TEST(Answers, TextTestIsExactAndValueIsTheLeadingNumber) {
  Answers a;
  const struct {
    const char* text;
    double value;
  } cases[] = {{"NA", 0}, {"Y", 0}, {"", 0}, {"12", 12}, {" 7", 7}, {"2.5", 2.5}, {"3abc", 3}};
  for (const auto& c : cases) {
    // Position 9 is reused for each case, so a new text must fully replace the last: after "2.5",
    // "3abc" has to give 3.
    a.setText(9, c.text);
    EXPECT_EQ(a.value(9), c.value) << '"' << c.text << '"';
  }
  a.setText(8, "y");
  EXPECT_TRUE(a.is(8, "y"));
  EXPECT_FALSE(a.is(8, "Y"));
}

TEST(Answers, PositionsBeyondTheLoadedOnesAreEmpty) {
  Answers a;
  a.setText(300, "lost");  // beyond the capacity: ignored
  EXPECT_EQ(a.text(136), "");
  EXPECT_EQ(a.text(0), "");
  EXPECT_EQ(a.text(300), "");
  EXPECT_EQ(a.value(300), 0);
}

TEST(Pronouns, MaleOnlyForExactlyM) {
  EXPECT_EQ(Pronouns::forSex("M").Subject, "He");
  EXPECT_EQ(Pronouns::forSex("M").Object, "Him");
  for (const char* sex : {"m", "F", "", "NA"}) {
    Pronouns p = Pronouns::forSex(sex);
    // Joining the five fields checks them in one comparison: She, she, Her, her, Her.
    EXPECT_EQ(p.Subject + p.subject + p.Possessive + p.possessive + p.Object, "ShesheHerherHer")
        << sex;
  }
  Answers a;
  a.setText(1, "Smith, John");
  a.setText(3, "M");
  Person person = personOf(a);
  EXPECT_EQ(person.name, "Smith, John");
  EXPECT_EQ(person.pronouns.possessive, "his");
}

TEST(SentenceSlots, EverySlotStartsEmpty) {
  SentenceSlots s;
  s[1] = "a";
  // Appending works here only if the untouched slot already holds an empty string.
  s[255] += "b";
  EXPECT_EQ(s[1], "a");
  EXPECT_EQ(s[255], "b");
  const SentenceSlots& cs = s;
  EXPECT_EQ(cs[12], "");
}

#ifndef NDEBUG
TEST(SentenceSlotsDeathTest, ASlotOutsideTheCapacityIsAProgrammingError) {
  SentenceSlots s;
  EXPECT_DEATH(s[256] = "lost", "");
  EXPECT_DEATH(s[0] = "lost", "");
}
#endif

TEST(SupplementTable, RaiseKeepsALargerAmountSetReplacesIt) {
  SupplementTable t;
  t.raise(Amount::kCalcium, 1000);
  t.raise(Amount::kCalcium, 500);
  EXPECT_EQ(t.get(Amount::kCalcium), 1000);
  t.set(Amount::kCalcium, 300);
  EXPECT_EQ(t.get(Amount::kCalcium), 300);
}

TEST(SupplementTable, TwentyFiveLinesInTheLayoutOrder) {
  SupplementTable zero;
  EXPECT_EQ(zero.lines(), std::vector<std::string>(25, " 0 "));

  SupplementTable t;
  t.set(Amount::kThiamine, 300);
  t.set(Amount::kRiboflavin, 2);
  t.set(Amount::kMagnesium, 3);
  t.set(Amount::kCalcium, 1500);
  t.set(Amount::kVitaminE, 5);
  t.set(Amount::kNiacin, 6);
  t.set(Amount::kExtraB1, 7);
  t.set(Amount::kExtraB2, 8);
  t.set(Amount::kVitaminB6, 9);
  t.set(Amount::kBetaineHcl, 10);
  t.set(Amount::kIron, 11);
  t.set(Amount::kCholine, 13);
  t.set(Amount::kInositol, 14);
  t.set(Amount::kVitaminC, 16);
  t.set(Amount::kYeast, 17);
  t.set(Amount::kManganese, 18);
  t.set(Amount::kBComplex, 19);
  t.set(Amount::kChromium, 21);
  t.set(Amount::kVitaminD, 22);
  t.set(Amount::kVitaminA, 20000);
  t.set(Amount::kZinc, 24);
  const std::vector<std::string> lines = {
      " 300 ", " 2 ",  " 3 ",  " 1500 ", " 5 ",     " 6 ",  " 7 ",  " 8 ",  " 9 ",
      " 10 ",  " 11 ", " 0 ",  " 13 ",   " 14 ",    " 0 ",  " 16 ", " 17 ", " 18 ",
      " 19 ",  " 2 ",  " 21 ", " 22 ",   " 20000 ", " 24 ", " 300 "};
  EXPECT_EQ(t.lines(), lines);
  EXPECT_EQ(SupplementTable::fromLines(lines), t);
}

TEST(SupplementTable, ReadingTakesTheLaterLineOfARepeatedAmount) {
  std::vector<std::string> lines(25, " 0 ");
  lines[0] = " 100 ";
  lines[24] = " 300 ";
  lines[1] = "5";
  lines[19] = "  25.5 ";
  lines[15] = "garbage";
  SupplementTable t = SupplementTable::fromLines(lines);
  EXPECT_EQ(t.get(Amount::kThiamine), 300);
  EXPECT_EQ(t.get(Amount::kRiboflavin), 25.5f);
  EXPECT_EQ(t.get(Amount::kVitaminC), 0);
  EXPECT_EQ(SupplementTable::fromLines({" 7 "}).get(Amount::kThiamine), 7);
}

}  // namespace
}  // namespace vt::analysis
