// The first three rule groups of the first analysis program: vitamin C; alcohol; calcium,
// magnesium and vitamin D.
#include "assess1/assess1_groups.h"

#include <gtest/gtest.h>

#include <map>

#include "assess1/assess1_groups_fixture.h"

namespace vt::assess1 {
namespace {

using analysis::Amount;
using analysis::Answers;

// --- vitamin C ---

TEST(VitaminC, NoDeficiencyGivesTheShortHeadingAndEmptyLines) {
  // Answer 7 is the bruising scale, 18 the gums, 32 the brown spots and 8 the use of vitamin C
  // supplements. These values report no symptom, so the table must still equal a fresh one.
  Case c({{7, "1"}, {18, "1"}, {32, "N"}, {8, "N"}});
  auto lines = vitaminCGroup(c.person(), c.table);
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], "*VITAMIN C:  Pat does not indicate a vitamin C deficiency.");
  EXPECT_TRUE(allEmpty(lines, 1));
  EXPECT_EQ(c.table, SupplementTable{});
}

TEST(VitaminC, LaterVerdictsWinAndRaiseTheAmount) {
  Case c({{7, "3"}, {18, "5"}, {8, "N"}});
  auto lines = vitaminCGroup(c.person(), c.table);
  EXPECT_EQ(lines[0], "*VITAMIN C:  Pat indicates a very serious vitamin C deficiency.");
  EXPECT_EQ(c.table.get(Amount::kVitaminC), 2000);
  // The bruising line is inserted at index 3 and is not kept as an empty slot when it does not
  // apply. A result with it has 10 lines, one without has 9, and the indexes from 3 on shift by
  // one.
  ASSERT_EQ(lines.size(), 10u);  // bruising and gums both above 2
  EXPECT_EQ(lines[3],
            "He bruises every two or three months, and his gums bleed almost continually.  He "
            "does not take vitamin C  supplements.");
}

TEST(VitaminC, AbsorptionSentenceWithItsThiamineLine) {
  // Supplements are taken, yet the gums are at 3: this contrast produces "in spite of" and the
  // absorption advice. Without a bruising line, index 3 is already the next slot.
  Case c({{7, "2"}, {18, "3"}, {8, "Y"}, {9, "4"}}, "F");
  auto lines = vitaminCGroup(c.person(), c.table);
  ASSERT_EQ(lines.size(), 9u);  // no bruising line: bruising not above 2
  EXPECT_EQ(lines[0],
            "*VITAMIN C:  Pat indicates a moderate vitamin C deficiency in spite of taking vitamin "
            "C supplements.");
  EXPECT_EQ(lines[1],
            "  Absorption may be poor or an unusually high need may exist.  If stomach acid checks "
            "low, suggest 300 mg betaine HCL + pepsin  with each meal.");
  EXPECT_EQ(lines[2],
            "Low stomach acid is frequently caused by low thiamine, suggest 100 mg thiamine with "
            "each meal plus one 50 series B complex daily.  Check stomach HCL level in two weeks.");
  EXPECT_EQ(c.table.get(Amount::kVitaminC), 500);
  // Doses per meal are stored as totals for three meals: 100 mg of thiamine becomes 300 and 300 mg
  // of betaine becomes 900. The B complex is one 50 a day and is stored as it is.
  EXPECT_EQ(c.table.get(Amount::kThiamine), 300);
  EXPECT_EQ(c.table.get(Amount::kBComplex), 50);
  EXPECT_EQ(c.table.get(Amount::kBetaineHcl), 900);
  EXPECT_EQ(lines[3], "");  // slot 9: bruising below 4
  EXPECT_EQ(lines[4],
            "Vitamin A and niacin are frequently required as well as vitamin C in order to "
            "reverse the gum disease.");
  EXPECT_EQ(lines[5], "");
  EXPECT_TRUE(lines[6].starts_with(
      "The recommended daily allowance (RDA) for vitamin C established by the FDA is 60 "
      "milligrams."));
  EXPECT_EQ(lines[7], "");
  EXPECT_TRUE(lines[8].starts_with(
      "If megavitamin doses are preferred, this regimen should be entered gradually over a "
      "period of about one month."));
}

TEST(VitaminC, BruisingLineOfASupplementTaker) {
  // Bruising at 4 reads "weeks" where 3 read "months", and gums at 4 read "occasionally throughout
  // the day" where 5 read "almost continually". Code 3 of answer 9 supplies the range of 251 to
  // 1000 milligrams.
  Case c({{7, "4"}, {18, "4"}, {8, "Y"}, {9, "3"}});
  auto lines = vitaminCGroup(c.person(), c.table);
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[3],
            "He bruises every two or three weeks, and his gums bleed occasionally throughout the "
            "day.  He takes vitamin C  supplements in the amount of 251 to 1000 milligrams per "
            "day.");
  EXPECT_EQ(lines[6],
            "  If a low stomach acidity is found, absorption of all trace minerals, including "
            "calcium, has also been impaired.");
  EXPECT_EQ(c.table.get(Amount::kVitaminC), 1000);
}

TEST(VitaminC, OnlyAnExactNGivesTheFullStop) {
  // The lower-case "n" is not taken as "N", so the heading ends without a full stop. Turning
  // answers into upper case before this point would change the text.
  Case c({{7, "1"}, {18, "2"}, {8, "n"}, {32, "Y"}});
  auto lines = vitaminCGroup(c.person(), c.table);
  EXPECT_EQ(lines[0],
            "*VITAMIN C:  Pat does not indicate a vitamin C deficiency, but the accumulation of "
            "brown spots on his hands may be diminished by vitamin C");
}

TEST(VitaminC, CancerWithoutSymptoms) {
  // Cancer is handled apart from the deficiency verdict: the heading still reports none, while
  // index 7 holds the therapy line and its 10 grams are stored as 10000, vitamin C being kept in
  // milligrams.
  Case c({{7, "1"}, {18, "1"}, {8, "N"}, {35, "Y"}}, "F");
  auto lines = vitaminCGroup(c.person(), c.table);
  EXPECT_EQ(lines[0], "*VITAMIN C:  Pat does not indicate a vitamin C deficiency.");
  EXPECT_EQ(lines[7],
            "Pat reports that she has or has had cancer.  A megadose vitamin C therapy yields a "
            "longer and more comfortable life in most people.  Suggest a minimum of 10 grams per "
            "day.");
  EXPECT_EQ(c.table.get(Amount::kVitaminC), 10000);
}

// --- alcohol ---

TEST(Alcohol, NonDrinkerGivesFourLines) {
  // Answer 10 at 1 says that the person does not drink. The "NA" answers to the follow-up
  // questions must be accepted, and the result stops at four lines without a regimen.
  Case c({{10, "1"}, {11, "NA"}, {12, "NA"}, {13, "NA"}, {14, "NA"}, {15, "1"}});
  auto lines = alcoholGroup(c.person(), c.table);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0],
            "*ALCOHOL:  Pat says he doesns't drink at all, and lists the behavioral factors of an "
            "occasional moderate drinker.");
  EXPECT_TRUE(allEmpty(lines, 1));
}

TEST(Alcohol, ClassificationCases) {
  const struct {
    // The heading joins what the person says, from answer 10, with what the behaviour answers
    // suggest. Rows one and three both have 10 at 2 and so "very seldom drinks alcohol", but the
    // third adds no behaviour part.
    const char *h, *a12, *a14, *a15;
    const char* ending;
    size_t lineCount;
    bool heavy;  // answer 15 above 1 and answer 10 above 3: the regimen amounts are raised
  } cases[] = {
      {"2", "2", "2", "3",
       " very seldom drinks alcohol, but lists the behavioral factors of a "
       "heavy drinker.",
       5, false},
      {"3", "3", "3", "3",
       " only drinks on special occasions, but lists the behavioral factors "
       "of an alcoholic.",
       5, false},
      {"2", "5", "5", "5", " very seldom drinks alcohol.", 5, false},
      {"5", "3", "4", "3",
       " is a heavy drinker, and lists the behavioral factors of an "
       "alcoholic.",
       8, true},
      {"4", "1", "NA", "1",
       " is a moderate drinker, or a reformed alcoholic, and lists the "
       "behavioral factors of an occasional moderate drinker.",
       3 + 1, false},
  };
  for (const auto& k : cases) {
    Case c({{10, k.h}, {12, k.a12}, {14, k.a14}, {15, k.a15}}, "F");
    auto lines = alcoholGroup(c.person(), c.table);
    EXPECT_EQ(lines[0], std::string("*ALCOHOL:  Pat says she") + k.ending) << k.h << k.a12;
    EXPECT_EQ(lines.size(), k.lineCount) << k.h << k.a12;
    // Niacin at 3000 serves as the mark of the regimen. The third row has 15 at 5 but 10 at 2, and
    // the last has 10 at 4 but 15 at 1: one condition without the other raises nothing.
    EXPECT_EQ(c.table.get(Amount::kNiacin) == 3000, k.heavy) << k.h << k.a12;
    EXPECT_EQ(c.table == SupplementTable{}, !k.heavy) << k.h << k.a12;
  }
}

TEST(Alcohol, ModerateDrinkerWithWorkLineRegimenAndCounselling) {
  Case c({{10, "4"}, {11, "Y"}, {12, "2"}, {13, "4"}, {14, "1"}, {15, "2"}});
  // Stored first and expected unchanged after the call: the regimen may raise an amount, but it
  // must not lower a vitamin C figure that is already this high.
  c.table.set(Amount::kVitaminC, 8000);
  auto lines = alcoholGroup(c.person(), c.table);
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], "*ALCOHOL:  Pat says he is a moderate drinker, or a reformed alcoholic.");
  EXPECT_EQ(lines[1],
            "He reports that his work and family life are occasionally affected by alcohol.");
  EXPECT_EQ(lines[2],
            "  He believes that he holds his liquor well.  This belief is shared by many "
            "alcoholics.");
  EXPECT_EQ(lines[3], "He is drinking with an increasing consumption rate.");
  EXPECT_TRUE(lines[4].starts_with("  A moderate nutritional regimen would include"));
  EXPECT_TRUE(lines[5].starts_with(" 200 mg of choline"));
  EXPECT_TRUE(lines[6].starts_with("  A more rigorous regimen"));
  EXPECT_TRUE(lines[7].starts_with("  This regimen should be followed for at least two months,"));
  EXPECT_EQ(lines[8],
            "  Although nutritional supplements will help considerably, Pat should seek "
            "counselling for his alcohol problem.  Supplement recommendations are summarized in "
            "the table of Daily Supplement Recommendations.");
  const std::pair<Amount, float> expected[] = {
      {Amount::kCholine, 200},   {Amount::kVitaminE, 400}, {Amount::kCalcium, 1000},
      {Amount::kMagnesium, 500}, {Amount::kNiacin, 3000},  {Amount::kVitaminB6, 300},
      {Amount::kVitaminC, 8000}, {Amount::kThiamine, 300}, {Amount::kRiboflavin, 300},
      {Amount::kExtraB1, 300},   {Amount::kExtraB2, 300},  {Amount::kVitaminA, 20000},
      {Amount::kVitaminD, 1000}, {Amount::kBComplex, 50},
  };
  for (auto [amount, value] : expected) EXPECT_EQ(c.table.get(amount), value);
}

TEST(Alcohol, FrequentEarlyDrinkingAndCalciumAboveTheRegimen) {
  Case c({{10, "5"}, {12, "1"}, {13, "5"}, {14, "4"}, {15, "1"}});
  auto lines = alcoholGroup(c.person(), c.table);
  // D = 11: case g; answer 15 "1" gives the "never" work line and no regimen.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0],
            "*ALCOHOL:  Pat says he is a heavy drinker who frequently drinks before noon.");
  EXPECT_EQ(lines[1], "He reports that his work and family life are never affected by alcohol.");
  EXPECT_EQ(lines[3], "He is drinking with a greatly increasing consumption rate.");
  EXPECT_EQ(c.table, SupplementTable{});

  Case heavy({{10, "5"}, {12, "1"}, {14, "1"}, {15, "4"}});
  // Calcium starts above the regimen's 1000 and magnesium below its 500, and both are expected to
  // stay. Magnesium is not raised on its own: it goes with calcium, whose higher figure holds back
  // the pair.
  heavy.table.set(Amount::kCalcium, 1500);
  heavy.table.set(Amount::kMagnesium, 100);
  lines = alcoholGroup(heavy.person(), heavy.table);
  EXPECT_EQ(lines[1],
            "He reports that his work and family life are frequently affected by alcohol.");
  EXPECT_EQ(heavy.table.get(Amount::kCalcium), 1500);
  EXPECT_EQ(heavy.table.get(Amount::kMagnesium), 100);
}

// --- calcium, magnesium and vitamin D ---

Case calciumCase(std::map<int, std::string> extra, const std::string& sex = "F") {
  // A base set of answers that gives no finding, so that a test states just what differs from it.
  // Sex defaults to "F", and 26 at 3 keeps the menstruation advice out.
  std::map<int, std::string> given = {{16, "1"}, {17, "1"}, {18, "1"}, {20, "2"}, {21, "1"},
                                      {22, "1"}, {23, "1"}, {26, "3"}, {134, "N"}};
  // Assignment through [] replaces a base answer with the test's own. With insert the base value
  // would stay and the override would be lost without a sign.
  for (auto& [k, v] : extra) given[k] = v;
  return Case(given, sex);
}

TEST(Calcium, NothingFoundGivesHeadingAndElevenEmptyLines) {
  Case c = calciumCase({});
  auto lines = calciumGroup(c.person(), c.table);
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0], "*CALCIUM, MAGNESIUM & VITAMIN D:  Pat indicates sufficient calcium.");
  EXPECT_TRUE(allEmpty(lines, 1));
  EXPECT_EQ(c.table, SupplementTable{});
}

TEST(Calcium, MigraineJoinsTheHeading) {
  // The joining word depends on the verdict before it: "and has" follows a deficiency, while "but
  // has" follows sufficient calcium, as in the second case.
  Case c = calciumCase({{16, "3"}, {17, "3"}, {18, "3"}, {19, "Y"}});
  auto lines = calciumGroup(c.person(), c.table);
  EXPECT_EQ(lines[0],
            "*CALCIUM, MAGNESIUM & VITAMIN D:  Pat indicates a moderate calcium deficiency and has "
            "migraine headaches.");
  Case low = calciumCase({{19, "Y"}});
  EXPECT_EQ(calciumGroup(low.person(), low.table)[0],
            "*CALCIUM, MAGNESIUM & VITAMIN D:  Pat indicates sufficient calcium, but has migraine "
            "headaches.");
}

TEST(Calcium, MenstruationAndEstrogen) {
  // 26 at 1 is menstruation and 134 the estrogen therapy. Together they give 1000 of calcium;
  // estrogen with 26 at 3 gives 1500 and another sentence. Magnesium is half the calcium in both
  // cases.
  Case c = calciumCase({{26, "1"}, {134, "Y"}});
  auto lines = calciumGroup(c.person(), c.table);
  EXPECT_EQ(lines[1],
            "  She needs extra calcium and magnesium to accommodate menstruation, and even more "
            "because of the estrogen therapy.  See supplement summary.");
  EXPECT_EQ(c.table.get(Amount::kCalcium), 1000);
  EXPECT_EQ(c.table.get(Amount::kMagnesium), 500);

  Case after = calciumCase({{134, "Y"}});
  lines = calciumGroup(after.person(), after.table);
  EXPECT_EQ(lines[1],
            "She needs at least 1500 mg per day (total) because of the estrogen therapy.");
  EXPECT_EQ(after.table.get(Amount::kCalcium), 1500);
  EXPECT_EQ(after.table.get(Amount::kMagnesium), 750);

  Case man = calciumCase({{26, "1"}}, "M");
  EXPECT_EQ(calciumGroup(man.person(), man.table)[1], "");
}

TEST(Calcium, MigraineAdviceOfAMan) {
  Case c = calciumCase({{19, "Y"}, {26, "NA"}}, "M");
  auto lines = calciumGroup(c.person(), c.table);
  EXPECT_EQ(
      lines[6],
      "Calcium and magnesium between Pat's migraine headache attacks will reduce the severity "
      "of the pain.  Suggest 25 mg of B6 (plus a good B complex), 1000 mg of calcium and 500 "
      "mg of magnesium daily.");
  EXPECT_EQ(c.table.get(Amount::kVitaminB6), 25);
  EXPECT_EQ(c.table.get(Amount::kCalcium), 1000);
  EXPECT_EQ(c.table.get(Amount::kMagnesium), 500);
}

TEST(Calcium, VerySevereMagnesiumKeepsItsAmountsUnderTheLaterText) {
  // Text and amounts part ways here: the wording is that of a severe deficiency, while the
  // amounts, 1500 of magnesium and twice that of calcium, remain from the stronger verdict.
  Case c = calciumCase({{23, "3"}, {101, "2"}, {107, "2"}});
  auto lines = calciumGroup(c.person(), c.table);
  EXPECT_EQ(lines[2],
            "She also has the behavioral indices of a severe magnesium deficiency which is "
            "seriously impairing mental functioning.");
  EXPECT_EQ(c.table.get(Amount::kMagnesium), 1500);
  EXPECT_EQ(c.table.get(Amount::kCalcium), 3000);
}

TEST(Calcium, MagnesiumLines) {
  // The rows move 21 and 22 away from the base value of 1. Both at 2 give "moderate" and 500; 21
  // alone at 2 gives "mild" and 250; 21 at 3 keeps the 250 but brings in the wording on
  // personality.
  const struct {
    const char *a21, *a22, *a57;
    const char* line;
    float magnesium;
  } cases[] = {
      {"2", "2", "N", "She also has the behavioral indices of a moderate magnesium deficiency.",
       500},
      {"2", "1", "N", "She also has the behavioral indices of a mild magnesium deficiency.", 250},
      {"3", "1", "N",
       "She has the behavioral signs of a mild magnesium deficiency which may affect her "
       "personality adversely.",
       250},
  };
  for (const auto& k : cases) {
    Case c = calciumCase({{21, k.a21}, {22, k.a22}, {57, k.a57}});
    EXPECT_EQ(calciumGroup(c.person(), c.table)[2], k.line) << k.a21 << k.a22;
    EXPECT_EQ(c.table.get(Amount::kMagnesium), k.magnesium);
  }
  // M of 3 from texts that are not all "1" keeps the remark on residence.
  Case east = calciumCase({{21, "1.0"}, {57, "1"}});
  // The expected line opens with a space and "and", worded as the tail of a sentence although it
  // has its own slot. Answer 57 at 1 brings the remark on residence.
  EXPECT_EQ(calciumGroup(east.person(), east.table)[2],
            " and no indicated magnesium deficiency.  However, she lives East of the Mississippi "
            "in the USA.  This is an almost universal indication of dietary magnesium "
            "insufficiency.");
}

TEST(Calcium, ExcitabilityLine) {
  const struct {
    // Answer 20 runs from lethargy at 1 to nervousness at 4 and 5; 2 and 3 give no line. Lethargy
    // is weighed against the intakes 107 and 101: 8 and 11 count as large, 2 and 3 as too little.
    // The "In spite of" opening appears where the base answers show sufficient calcium.
    std::map<int, std::string> given;
    const char* line;
  } cases[] = {
      {{{20, "1"}, {107, "8"}, {101, "11"}, {16, "2"}, {17, "2"}},
       "She indicates lethargy and is taking a large amount of calcium and vitamin D."},
      {{{20, "1"}, {107, "2"}, {101, "3"}},
       "She indicates lethargy and is not taking enough calcium or vitamin D for that to be the "
       "problem."},
      {{{20, "5"}, {16, "3"}}, "She indicates excessive nervousness."},
      {{{20, "4"}},
       "In spite of the indications of sufficient calcium, she indicates excessive nervousness."},
      {{{20, "2"}, {107, "8"}, {101, "11"}}, ""},
      {{{20, "3"}}, ""},
  };
  for (const auto& k : cases) {
    Case c = calciumCase(k.given);
    EXPECT_EQ(calciumGroup(c.person(), c.table)[3], k.line);
  }
}

TEST(Calcium, EpilepsyBeforeMigraineLeavesCalciumAlone) {
  Case c = calciumCase({{25, "Y"}, {19, "Y"}});
  auto lines = calciumGroup(c.person(), c.table);
  EXPECT_EQ(lines[4],
            "She is an epileptic.  Epilepsy is frequently ameliorated by a combination of Vitamin "
            "B6, magnesium and calcium.");
  EXPECT_TRUE(lines[5].starts_with(
      "The recommended dosage is 25 mg of B6, 250 mg of magnesium and 500 mg of calcium with each "
      "meal.  "));
  // Three meals again: 500, 250 and 25 with each meal make 1500, 750 and 75 a day. Migraine is
  // answered "Y" too, but its smaller 1000, 500 and 25 must neither replace these figures nor add
  // to them.
  EXPECT_EQ(c.table.get(Amount::kCalcium), 1500);
  EXPECT_EQ(c.table.get(Amount::kMagnesium), 750);
  EXPECT_EQ(c.table.get(Amount::kVitaminB6), 75);
}

TEST(Calcium, StomachAcidity) {
  Case c = calciumCase({{16, "3"}, {17, "3"}, {107, "3"}, {101, "7"}, {124, "N"}, {30, "Y"}});
  // A larger betaine amount is put in place first, and the test expects 300 at the end. The group
  // overwrites this entry and does not raise it, so the order of groups that write betaine
  // matters.
  c.table.set(Amount::kBetaineHcl, 900);
  auto lines = calciumGroup(c.person(), c.table);
  EXPECT_EQ(lines[9],
            "She is taking sufficient calcium and vitamin D, yet reports symptoms of calcium "
            "deficiency.  Suggest checking for low stomach acidity.");
  EXPECT_TRUE(lines[10].starts_with("Low stomach acid is frequently caused by low thiamine"));
  EXPECT_EQ(lines[11],
            "She reports past or present calcium deposits in her soft tissue.  See the section on "
            "vitamin E for this analysis.");
  EXPECT_EQ(c.table.get(Amount::kBetaineHcl), 300);

  Case ulcer = calciumCase({{16, "3"}, {17, "3"}, {107, "3"}, {101, "7"}, {124, "Y"}});
  lines = calciumGroup(ulcer.person(), ulcer.table);
  // The peptic ulcer, answer 124, turns the advice round: excess alkalinity is named in place of
  // low acidity, so the thiamine line about low stomach acid has to stay empty.
  EXPECT_EQ(lines[9],
            "She is taking sufficient calcium and vitamin D, yet reports symptoms of calcium "
            "deficiency and a peptic ulcer.  Check for excess alkalinity.");
  EXPECT_EQ(lines[10], "");
}

}  // namespace
}  // namespace vt::assess1
