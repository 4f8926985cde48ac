// The last three rule groups of the first analysis program: vitamin E; iron; sodium, potassium
// and chlorine.
#include <gtest/gtest.h>

#include <map>

#include "assess1/assess1_groups.h"
#include "assess1/assess1_groups_fixture.h"

namespace vt::assess1 {
namespace {

using analysis::Amount;
using analysis::Answers;

// --- vitamin E ---

TEST(VitaminE, NoManifestationGivesHeadingAnd21EmptyLines) {
  // The 400 is stored before the call to prove that a call without findings leaves an earlier
  // amount in place.
  Case c({{107, "1"}, {108, "1"}});
  c.table.set(Amount::kVitaminE, 400);
  auto lines = vitaminEGroup(c.person(), c.table);
  // A fatal check, because the lines below index into the vector. The count stays at 22 because
  // unused slots are kept as empty strings, so a text has the same index in every case.
  ASSERT_EQ(lines.size(), 22u);
  EXPECT_EQ(lines[0],
            "*VITAMIN E:  Pat does not have a complaint correlated with vitamin E deficiency.");
  EXPECT_TRUE(allEmpty(lines, 1));
  EXPECT_EQ(c.table.get(Amount::kVitaminE), 400);
}

TEST(VitaminE, OneManifestationWithASmallIntake) {
  // The second constructor argument is the sex and picks the pronouns: "F" gives she and her, and
  // cases without it expect he and his. Answer 33 is the single manifestation.
  Case c({{33, "Y"}, {108, "3"}}, "F");
  auto lines = vitaminEGroup(c.person(), c.table);
  EXPECT_EQ(lines[0],
            "*VITAMIN E:  Pat indicates the results of a limited past or present vitamin E "
            "deficiency and she is taking a small amount of vitamin E.");
  EXPECT_EQ(lines[1], "The manifestation of deficiency is angina.");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[9],
            "Her angina pectoris pain may be relieved by the improved oxygen absorption resulting "
            "from an intake of vitamin E.  Suggest 400 IU per day.");
  EXPECT_TRUE(lines[19].starts_with("General information about vitamin E:  Muscular dystrophy"));
  EXPECT_TRUE(lines[20].starts_with("Otherwise, the iron will destroy the vitamin E."));
  EXPECT_TRUE(lines[21].starts_with("Water soluble and water miscible vitamin A destroys"));
  // The table began without a vitamin E amount, so the 400 IU suggested in the angina line must
  // also have been written to it: text and table have to agree.
  EXPECT_EQ(c.table.get(Amount::kVitaminE), 400);
}

TEST(VitaminE, ManifestationLists) {
  // slot3 is compared with index 1 of the result and slot33 with index 2. Names for answers 27 to
  // 33 go in the first string and later ones in the second. With 38 added to those seven, the
  // first ends in "angina," and the second goes on with " and".
  const struct {
    std::vector<int> yes;
    const char* slot3;
    const char* slot33;
  } cases[] = {
      {{27}, "The manifestation of deficiency is an iron deficiency.", ""},
      {{28, 29, 33},
       "The manifestations of deficiency are a hernia, crossed eyes, and angina.",
       ""},
      {{27, 28, 29, 30, 31, 32, 33},
       "The manifestations of deficiency are an iron deficiency, a hernia, crossed eyes, calcium "
       "deposits in the muscles (scleroderma), a low sperm count, brown spots on the skin (age "
       "spots), and angina.",
       ""},
      {{27, 28, 29, 30, 31, 32, 33, 38},
       "The manifestations of deficiency are an iron deficiency, a hernia, crossed eyes, calcium "
       "deposits in the muscles (scleroderma), a low sperm count, brown spots on the skin (age "
       "spots), angina,",
       " and difficulty with menstruation or menopause."},
      {{27, 28, 29, 30, 31, 32, 33, 34, 35, 36},
       "The manifestations of deficiency are an iron deficiency, a hernia, crossed eyes, calcium "
       "deposits in the muscles (scleroderma), a low sperm count, brown spots on the skin (age "
       "spots), angina,",
       " varicose veins, cancer, and heart attack."},
  };
  for (const auto& k : cases) {
    std::map<int, std::string> given;
    for (int pos : k.yes) given[pos] = "Y";
    Case c(given);
    auto lines = vitaminEGroup(c.person(), c.table);
    EXPECT_EQ(lines[1], k.slot3) << k.yes.size();
    EXPECT_EQ(lines[2], k.slot33) << k.yes.size();
  }
}

TEST(VitaminE, SeverityByCount) {
  // Two manifestations make the deficiency "serious", where one gave "limited"; the four below
  // make it "very serious", and that wording also drops "the results of".
  Case two({{28, "Y"}, {29, "Y"}, {108, "5"}});
  EXPECT_EQ(vitaminEGroup(two.person(), two.table)[0],
            "*VITAMIN E:  Pat indicates the results of a serious past or present vitamin E "
            "deficiency and he is taking a moderate amount of vitamin E.  Check for the use of "
            "water soluble vitamin A or rancid oils in the diet.");
  Case four({{28, "Y"}, {29, "Y"}, {34, "Y"}, {37, "Y"}, {108, "NA"}});
  auto lines = vitaminEGroup(four.person(), four.table);
  EXPECT_EQ(lines[0],
            "*VITAMIN E:  Pat indicates a very serious past or present vitamin E deficiency and he "
            "provided no information on the amount of his vitamin E supplements.");
  EXPECT_EQ(lines[4],
            "Vitamin E reduces scar tissue generally and will relieve Pat's Dupuytren's "
            "contracture if administered early.");
  EXPECT_EQ(four.table.get(Amount::kVitaminE), 600);
}

// A scale answer may be stored as typed between the codes (3.5 passes the one-to-eight check):
// every intake answer still gets one remark, so the heading ends with exactly one full stop.
TEST(VitaminE, IntakeRemarkForEveryStoredAnswer) {
  // The possible endings of the heading. Each starts with a space and brings its own full stop,
  // because the heading before it stops at "deficiency" with neither.
  const std::string none =
      " and he provided no information on the amount of his vitamin E supplements.";
  const std::string small = " and he is taking a small amount of vitamin E.";
  const std::string moderate =
      " and he is taking a moderate amount of vitamin E.  Check for the use of water soluble "
      "vitamin A or rancid oils in the diet.";
  const std::string large =
      " and he is taking a large amount of vitamin E.  Check for the use of water soluble vitamin "
      "A or rancid oils in the diet.";
  const struct {
    // The answer is read as a number, and values between the codes fall in with the code below, up
    // to 5: 1.5 still gives no information, 3.5 is small and 4.5 moderate, while 5.5 is large.
    // Text after the number is tolerated, so "6 units" counts as 6.
    const char* e108;
    // A reference to one of the strings above, not a copy, so those must be declared before the
    // table and live as long as it does.
    const std::string& remark;
  } cases[] = {
      {"", none},     {"NA", none},   {"1", none},        {"1.5", none},     {"2", small},
      {"3", small},   {"3.5", small}, {"4", moderate},    {"4.5", moderate}, {"5", moderate},
      {"5.5", large}, {"8", large},   {"6 units", large},
  };
  for (const auto& k : cases) {
    Case c({{33, "Y"}, {108, k.e108}});
    EXPECT_EQ(vitaminEGroup(c.person(), c.table)[0],
              "*VITAMIN E:  Pat indicates the results of a limited past or present vitamin E "
              "deficiency" +
                  k.remark)
        << k.e108;
  }
}

TEST(VitaminE, LimitsSetTheAmountAfterTheRaises) {
  // The limit for high blood pressure, answer 49, has to be applied after the raises from other
  // answers. In the reverse order a raise would lift the amount above what the text permits.
  Case c({{35, "Y"}, {49, "Y"}, {36, "Y"}}, "F");
  auto lines = vitaminEGroup(c.person(), c.table);
  EXPECT_EQ(lines[17],
            "However, because of her high blood pressure she should not take more than 150 IU.  "
            "Begin with 100 IU; raise to 150 in 25 IU increments at six week intervals.");
  // The table gets the starting dose of 100 IU, not the ceiling of 150 that the same sentence
  // names.
  EXPECT_EQ(c.table.get(Amount::kVitaminE), 100);

  Case rheumatic({{39, "Y"}, {49, "Y"}});
  lines = vitaminEGroup(rheumatic.person(), rheumatic.table);
  EXPECT_TRUE(lines[17].starts_with("Because of his high blood pressure he should not take"));
  EXPECT_EQ(lines[18],
            "Because of his heart damage from rheumatic fever he should not take more than 100 IU "
            "of E for the first six weeks, increasable to 125 then 150 IU daily at six week "
            "intervals.");
  // Two limits apply at once. Both begin at 100 IU, so the table ends at 100 whichever is applied
  // last.
  EXPECT_EQ(rheumatic.table.get(Amount::kVitaminE), 100);
}

TEST(VitaminE, CalciumDepositsReportTheIntake) {
  // Answer 30 switches on the lines about calcium deposits. They report two intakes: 108 at 2
  // becomes "less than 50 IU" of vitamin E, and 107 at 8 "more than 30000 IU" of vitamin D.
  Case c({{30, "Y"}, {107, "8"}, {108, "2"}});
  auto lines = vitaminEGroup(c.person(), c.table);
  EXPECT_TRUE(lines[12].starts_with("The calcium deposits in his soft tissues are probably"));
  EXPECT_EQ(lines[13],
            "He reports that he takes less than 50 IU per day of vitamin E, and that he takes more "
            "than 30000 IU per day of vitamin D.");
  EXPECT_TRUE(lines[14].starts_with("The amount of vitamin D could be one source of the problem"));
  EXPECT_EQ(lines[15], "The amount of vitamin E may be insufficient.");
  EXPECT_EQ(c.table.get(Amount::kVitaminE), 600);

  const struct {
    // The columns follow the sentence, vitamin E first and then vitamin D. That is the reverse of
    // the question numbers, so the case below puts d at 107 and e at 108.
    const char *e, *d, *line;
  } phrases[] = {
      {"", "1",
       "He reports that he doesn't remember how much vitamin E he takes, or doesn't take any "
       "vitamin E, and that he doesn't remember how much vitamin D he takes, or doesn't take any "
       "vitamin D."},
      {"4", "2",
       "He reports that he takes from 100 to 299 IU per day of vitamin E, and that he takes less "
       "than 500 IU per day of vitamin D."},
      {"8", "5",
       "He reports that he takes more than 1200 IU per day of vitamin E, and that he takes from "
       "5001 to 10000 IU per day of vitamin D."},
      // Supplement questions skipped: read as no amount, never a line that stops at "reports".
      {"NA", "NA",
       "He reports that he doesn't remember how much vitamin E he takes, or doesn't take any "
       "vitamin E, and that he doesn't remember how much vitamin D he takes, or doesn't take any "
       "vitamin D."},
  };
  // The two vitamins have separate scales: "8" means more than 1200 IU of vitamin E but more than
  // 30000 IU of vitamin D.
  for (const auto& k : phrases) {
    Case p({{30, "Y"}, {107, k.d}, {108, k.e}});
    EXPECT_EQ(vitaminEGroup(p.person(), p.table)[13], k.line);
  }

  // The same intakes as in the first case but no answer 30: nothing may follow the heading, so a
  // high vitamin D intake alone does not start the report.
  Case none({{107, "8"}, {108, "2"}});
  EXPECT_TRUE(allEmpty(vitaminEGroup(none.person(), none.table), 1));
}

TEST(VitaminE, PregnancyOnlyWithAMenopauseAnswer) {
  // Pregnancy is answered "Y", but 26 is "NA", which is enough to keep the line empty. Code 2 in
  // the next case supplies the words on menopause that the sentence opens with.
  Case man({{40, "Y"}, {26, "NA"}});
  EXPECT_EQ(vitaminEGroup(man.person(), man.table)[3], "");
  Case woman({{40, "Y"}, {26, "2"}}, "F");
  EXPECT_EQ(vitaminEGroup(woman.person(), woman.table)[3],
            "Pat is experiencing menopause and is pregnant.  This increases her need for vitamin "
            "E.  Suggest 600 IU per day.");
  EXPECT_EQ(woman.table.get(Amount::kVitaminE), 600);
}

TEST(VitaminE, AgeWithMentalConfusion) {
  Case c({{112, "67"}, {23, "2"}});
  // The two spaces before the age are part of the expected text. The case below has a higher
  // answer 23 but an age of 50 and gets no line, so confusion without the age is not enough.
  EXPECT_EQ(vitaminEGroup(c.person(), c.table)[16],
            "He is  67 years old this year and indicates some mental confusion.  Vitamin E "
            "increases alertness in the elderly by increasing the utilization of choline.");
  Case young({{112, "50"}, {23, "5"}});
  EXPECT_EQ(vitaminEGroup(young.person(), young.table)[16], "");
}

// --- iron ---

TEST(Iron, LevelsAndAmounts) {
  const struct {
    // The iron amount does not simply follow the wording: nails at 5 alone gives 65, and so does
    // the milder "possibly severe" row, while adding pounding and exercise at 5 gives 130.
    const char *nails, *pounding, *exercise, *sex, *menopause;
    const char* severity;  // heading words; "" for no deficiency
    // Expected daily totals. The advice names doses per meal, and three meals make the day: 300 mg
    // of betaine gives 900 and 100 mg of thiamine gives 300.
    float iron, betaine, thiamine;
    const char* slot2Start;  // "" for an empty slot 2
    bool vinegar;
  } cases[] = {
      {"1", "N", "1", "M", "NA", "", 0, 0, 0, "", false},
      {"1", "Y", "1", "F", "2", "a modest", 15, 0, 0, "", false},
      {"4", "N", "1", "F", "3", "a modest", 10, 0, 0, "", false},
      {"1", "N", "4", "M", "NA", "a modest", 10, 0, 0, "", false},
      {"4", "Y", "4", "M", "NA", "a possibly severe", 65, 0, 300, "  Anemic", false},
      {"5", "N", "1", "M", "NA", "a possibly very severe", 65, 0, 300, "  Anemic", false},
      {"5", "N", "1", "F", "3", "a possibly very severe", 65, 900, 300, "  Anemic", true},
      {"5", "N", "1", "F", "1", "a possibly very severe", 65, 0, 300, "", false},
      {"5", "Y", "5", "F", "1", "a possibly very severe", 130, 900, 300, "  Anemic", false},
  };
  for (const auto& k : cases) {
    Case c({{43, k.nails}, {42, k.pounding}, {41, k.exercise}, {26, k.menopause}}, k.sex);
    auto lines = ironGroup(c.person(), c.table);
    ASSERT_EQ(lines.size(), 3u);
    // The pointer is turned into a string first, as comparing two char pointers with == would
    // compare addresses and not letters.
    const std::string subject = std::string(k.sex) == "M" ? "He" : "She";
    std::string heading = *k.severity
                              ? std::string("*IRON:  Pat indicates ") + k.severity +
                                    " iron deficiency.  " + subject + " should have a blood check."
                              : "*IRON:  Pat does not indicate an iron deficiency.";
    SCOPED_TRACE(std::string(k.nails) + k.pounding + k.exercise + k.sex + k.menopause);
    EXPECT_EQ(lines[0], heading);
    EXPECT_EQ(c.table.get(Amount::kIron), k.iron);
    EXPECT_EQ(c.table.get(Amount::kBetaineHcl), k.betaine);
    EXPECT_EQ(c.table.get(Amount::kThiamine), k.thiamine);
    EXPECT_TRUE(lines[1].starts_with(k.slot2Start));
    // Needed beside the prefix check, since any string starts with the empty string: without it,
    // text in a slot that should be empty would pass.
    EXPECT_EQ(*k.slot2Start == 0, lines[1].empty());
    EXPECT_EQ(lines[1].ends_with("vinegar in water with each meal."), k.vinegar);
    EXPECT_EQ(k.thiamine > 0, lines[2].starts_with("  If low HCL persists after anemia"));
  }
}

TEST(Iron, StomachAcidSentences) {
  // The cases build up the text: a man with answer 43 at 5 gets the first sentence; a woman with
  // 26 at 3 also gets betaine and vinegar; a man with 42 and 41 raised too gets betaine without
  // vinegar.
  Case man({{43, "5"}}, "M");
  EXPECT_EQ(ironGroup(man.person(), man.table)[1],
            "  Anemic people frequently have insufficient HCL in their stomachs to absorb the "
            "iron.");
  Case woman({{43, "5"}, {26, "3"}}, "F");
  EXPECT_EQ(ironGroup(woman.person(), woman.table)[1],
            "  Anemic people frequently have insufficient HCL in their stomachs to absorb the "
            "iron.  If tests indicate low HCL, suggest 300 mg betaine hydrochloride with each "
            "meal.  Alternatively take 2 teaspoons of apple cider vinegar in water with each "
            "meal.");
  Case severe({{43, "5"}, {42, "Y"}, {41, "4"}}, "M");
  auto lines = ironGroup(severe.person(), severe.table);
  EXPECT_EQ(lines[1],
            "  Anemic people frequently have insufficient HCL in their stomachs to absorb the "
            "iron.  If tests indicate low HCL, suggest 300 mg betaine hydrochloride with each "
            "meal.");
  EXPECT_EQ(lines[2],
            "  If low HCL persists after anemia is corrected, add 100 mg thiamine with each meal "
            "plus one 50 mg B complex per day.  Check HCL again in two weeks.");
}

// --- sodium, potassium and chlorine ---

TEST(SodiumPotassium, VerdictTable) {
  // The common start has no space after it, so a verdict below brings its own leading space or,
  // for the severe sodium deficiency, a comma.
  const std::string heading = "*SODIUM, POTASSIUM AND CHLORINE:  Pat's responses";
  // Answers 44-50 and 76 in that order.
  const struct {
    // 48 is low blood pressure and 49 high. 44 with 45 gives a mild sodium deficiency, 50 with 76
    // a mild potassium one. Blood pressure makes the verdict graver: "YYNNNYNN" is possibly very
    // serious. The last row says yes to both low and high, which leaves the bare heading.
    const char* yes;  // 8 letters: 44 45 46 47 48 49 50 76
    const char* verdictStart;
  } cases[] = {
      {"NNNNNNNN", " indicated no problem in his sodium/potassium balance."},
      {"NNNNNNYY", " indicate a mild potassium deficiency, or a mild inability"},
      {"YYNNNNNN", " indicate a mild sodium deficiency."},
      {"YYNNNNYY", " indicates both a mild sodium and a mild potassium deficiency."},
      {"YNNNYNNN", ", especially low blood pressure indicate a severe sodium deficiency"},
      {"NNNNYNNN", " indicated no problem in his sodium/potassium balance, except for low"},
      {"NNNNNYNN", " indicated no problem in his sodium/potassium balance, except for high"},
      {"NNNNNYYN", " indicate a serious potassium deficiency, or a serious inability"},
      {"NNNNYNYY", " indicates a potassium deficiency simultaneously with low blood pressure"},
      {"YNNNYNYY",
       " indicate both a serious potassium and a serious sodium deficiency, "
       "concurrent with low"},
      {"YYNNNYYN",
       " indicate both a serious potassium and a serious sodium deficiency, "
       "concurrent with high"},
      {"YYNNNYNN", " indicate a possibly very serious sodium deficiency"},
      {"NNNNYYNN", ""},
  };
  const int positions[] = {44, 45, 46, 47, 48, 49, 50, 76};
  for (const auto& k : cases) {
    std::map<int, std::string> given;
    for (int i = 0; i < 8; ++i) given[positions[i]] = std::string(1, k.yes[i]);
    Case c(given);
    auto lines = sodiumPotassiumGroup(c.person(), c.table);
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_TRUE(lines[0].starts_with(heading + k.verdictStart)) << k.yes << ": " << lines[0];
    // An empty verdict would match as a prefix whatever followed the heading, so that row needs
    // the exact comparison.
    if (!*k.verdictStart) {
      EXPECT_EQ(lines[0], heading);
    }
    EXPECT_EQ(lines[1], "");
  }
}

TEST(SodiumPotassium, NothingFoundLeavesOnlyTheHeading) {
  Case c({{44, "N"}, {45, "N"}, {46, "N"}, {47, "N"}, {48, "N"}, {49, "N"}, {50, "N"}, {76, "N"}},
         "F");
  auto lines = sodiumPotassiumGroup(c.person(), c.table);
  EXPECT_EQ(lines[0],
            "*SODIUM, POTASSIUM AND CHLORINE:  Pat's responses indicated no problem in her "
            "sodium/potassium balance.");
  EXPECT_TRUE(allEmpty(lines, 1));
}

TEST(SodiumPotassium, SevereSodiumWithTheSaltCaution) {
  Case c({{44, "Y"},
          {45, "Y"},
          {46, "Y"},
          {47, "Y"},
          {48, "Y"},
          {49, "N"},
          {50, "N"},
          {76, "N"},
          {51, "Y"}});
  auto lines = sodiumPotassiumGroup(c.person(), c.table);
  EXPECT_EQ(lines[0],
            "*SODIUM, POTASSIUM AND CHLORINE:  Pat's responses, especially low blood pressure "
            "indicate a severe sodium deficiency that may be stress induced.  Suggest 1/4 teaspoon "
            "of sodium chloride with each meal for two weeks.");
  EXPECT_EQ(lines[2],
            "His kidney disease may be associated with a decreased ability to excrete excess "
            "sodium.");
  EXPECT_TRUE(lines[12].starts_with(
      "An indication of a need for extra table salt in the diet must always be viewed with "
      "skepticism."));
  EXPECT_EQ(lines[6], "");  // no potassium indicator: no potassium rule
}

TEST(SodiumPotassium, HeartAttackWithPotassiumAndMagnesium) {
  Case c({{44, "N"}, {48, "N"}, {49, "N"}, {50, "Y"}, {76, "Y"}, {36, "Y"}}, "F");
  // Set before the call because the group also receives the table, and this case needs a magnesium
  // suggestion already there. The calcium group stores the same 250 for a mild deficiency.
  c.table.set(Amount::kMagnesium, 250);
  auto lines = sodiumPotassiumGroup(c.person(), c.table);
  EXPECT_EQ(lines[3], "Her heart attack may have been associated with a potassium deficiency.");
  EXPECT_TRUE(lines[4].starts_with("Her heart attack may have been brought on, in part,"));
  EXPECT_EQ(lines[5],
            "Low cellular potassium causes weakness in all muscles, including the heart.");
  EXPECT_TRUE(lines[6].starts_with(
      "As a general rule an individual should consume five grams of potassium per day plus five "
      "grams for each teaspoon of sodium chloride."));
  EXPECT_TRUE(lines[7].starts_with(
      "Many fruits and vegetables are rich in potassium, but boiling destroys it."));

  Case both({{44, "Y"}, {45, "Y"}, {46, "Y"}, {48, "N"}, {49, "Y"}, {50, "Y"}, {76, "Y"}});
  lines = sodiumPotassiumGroup(both.person(), both.table);
  EXPECT_EQ(lines[8],
            "He has flatulence, possibly indicating poor peristalsis due to low cellular potassium "
            "or low stomach acidity.  Suggest checking for both.");
  EXPECT_TRUE(lines[9].starts_with("Pat simultaneously reports indicators of both a sodium"));
  EXPECT_TRUE(lines[11].starts_with(
      "Explore possibility that stress could cause periodic adrenal exhaustion resulting in "
      "sodium deficiency,"));
  // The advice on sodium and potassium stays in the text: after the call the table still equals a
  // fresh one.
  EXPECT_EQ(both.table, SupplementTable{});
}

}  // namespace
}  // namespace vt::assess1
