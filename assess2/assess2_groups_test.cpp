// The first three rule groups of the second analysis program: iodine; zinc, manganese and
// chromium; B-complex psychological symptoms.
#include "assess2/assess2_groups.h"

#include <gtest/gtest.h>

#include <map>

#include "assess2/assess2_groups_fixture.h"

namespace vt::assess2 {
namespace {

// Starts with two spaces, so the expected texts append it directly to the chill sentence without a
// separator.
const std::string kHowever =
    "  However, low blood sugar, or an undersupply of protein or vitamin B1 or any factor which "
    "lowers energy production could be the problem.";

// Walks the chain of three answers: 52 decides whether there are chills, 53 whether they come at a
// particular time, and 54 which time from "1" to "5". Later answers are blank in rows where an
// earlier one already settles the text.
TEST(IodineGroup, ChillsSentences) {
  // An empty line1End is shorthand for the usual "possible iodine insufficiency" ending, not an
  // expectation of an empty line. An empty line2 does mean that the second line is empty.
  struct Case {
    std::string a52, a53, a54, sex, line1End, line2;
  };
  // The last two rows cover chills whose time is unknown, either because 54 is "NA" or because 53
  // is. Both drop the clause about time altogether, which differs from the "not at any particular
  // time" wording that a plain "N" in 53 produces.
  const Case cases[] = {
      {"N", "", "", "F", " indicates no iodine insufficiency.", ""},
      {"Y", "N", "", "F", " indicates a possible iodine insufficiency which should be explored.",
       "She is frequently chilled, but not at any particular time." + kHowever},
      {"Y", "Y", "1", "M", "",
       "He is frequently chilled.  These chills generally occur in the "
       "morning." +
           kHowever},
      {"Y", "Y", "2", "F", "",
       "She is frequently chilled.  These chills generally occur in the "
       "afternoon." +
           kHowever},
      {"Y", "Y", "3", "F", "",
       "She is frequently chilled.  These chills generally occur in the "
       "early evening." +
           kHowever},
      {"Y", "Y", "4", "F", "",
       "She is frequently chilled.  These chills generally occur around "
       "bedtime." +
           kHowever},
      {"Y", "Y", "5", "F", "",
       "She is frequently chilled.  These chills generally occur during "
       "the late night." +
           kHowever},
      {"Y", "Y", "NA", "F", "", "She is frequently chilled" + kHowever},
      {"Y", "NA", "", "F", "", "She is frequently chilled" + kHowever},
  };
  for (const Case& c : cases) {
    Fixture f({{3, c.sex}, {52, c.a52}, {53, c.a53}, {54, c.a54}});
    std::vector<std::string> lines = iodineGroup(f.person);
    ASSERT_EQ(lines.size(), 2u);
    const std::string possible =
        " indicates a possible iodine insufficiency which should be explored.";
    // Puts the shorthand back: rows with an empty line1End are compared with the full "possible"
    // sentence.
    EXPECT_EQ(lines[0], "*IODINE:  Ann" + (c.line1End.empty() ? possible : c.line1End));
    EXPECT_EQ(lines[1], c.line2) << c.a52 << c.a53 << c.a54;
  }
}

// Answers 53 and 54 are valid here, so the empty result comes from 52 alone. The lowercase "y"
// shows that the match is exact. Even the "*IODINE:" heading is dropped, unlike the B-complex
// group, which keeps its heading when its history answer is missing.
TEST(IodineGroup, NeitherYesNorNoGivesTwoEmptyLines) {
  for (const char* a52 : {"", "NA", "y"}) {
    Fixture f({{52, a52}, {53, "Y"}, {54, "1"}});
    EXPECT_EQ(iodineGroup(f.person), (std::vector<std::string>{"", ""})) << a52;
  }
}

// The trace-mineral block with no findings besides those of the given answers.
std::map<int, std::string> quietTraceAnswers() {
  // Answer 57 is "2" because "1" brings the Eastern USA text and amounts, and "3" brings the "no
  // sign" sentence; with "2" neither appears. Answer 56 is "1", which on its own reports neither
  // diabetes nor a tendency to it. Tests start from this map and change only what they are about.
  std::map<int, std::string> a = {{3, "F"},  {47, "N"}, {50, "N"},  {55, "N"},
                                  {56, "1"}, {57, "2"}, {130, "N"}, {131, "N"}};
  for (int k = 125; k <= 129; ++k) a[k] = "N";
  return a;
}

// Covers the sentence in lines[1], built from three findings: diabetes or a tendency to it from
// answer 56, hypoglycemia from 50 and allergies from 47.
TEST(TraceMineralGroup, ChromiumSentenceForEachRow) {
  struct Case {
    // The after field is the text following "Ann reports having". Left empty, it means that the
    // whole line is empty, not that the line stops after those words.
    std::string a56, a47, a50, after;
  };
  const std::string end = " indicate a possible chromium deficiency.";
  // Two findings take "both of which", three take "all of which", and a single one takes "which
  // indicates". A 56 of 2 means the tendency and anything above it diabetes, so 2.5 already counts
  // as diabetes. With "NA" in 56 no sentence appears even though both other answers are "Y".
  const Case cases[] = {
      {"1", "Y", "Y", " hypoglycemia and allergies, both of which" + end},
      {"2", "Y", "Y", " hypoglycemia, a diabetic tendency and allergies, all of which" + end},
      {"2", "Y", "N", " a diabetic tendency and allergies, both of which" + end},
      {"2", "N", "Y", " hypoglycemia and a diabetic tendency, both of which" + end},
      {"2", "N", "N", "  a diabetic tendency, which indicates a possible chromium deficiency."},
      {"3", "Y", "Y", " hypoglycemia, diabetes and allergies, all of which" + end},
      {"4", "Y", "N", " diabetes and allergies, both of which" + end},
      {"5", "N", "Y", " hypoglycemia and diabetes, both of which" + end},
      {"5", "N", "N", " diabetes, which indicates a possible chromium deficiency."},
      {"1", "N", "Y", " hypoglycemia which indicates a possible chromium deficiency."},
      {"1", "Y", "N", " allergies which indicates a possible chromium deficiency."},
      {"1", "N", "N", ""},
      {"NA", "Y", "Y", ""},
      // The diabetes rows go by the number, the last two by the text "1".
      {"1.0", "N", "Y", ""},
      {"1.0", "Y", "Y", " hypoglycemia and allergies, both of which" + end},
      {"02", "N", "N", "  a diabetic tendency, which indicates a possible chromium deficiency."},
      {"2.5", "Y", "N", " diabetes and allergies, both of which" + end},
  };
  for (const Case& c : cases) {
    std::map<int, std::string> a = quietTraceAnswers();
    a[56] = c.a56;
    a[47] = c.a47;
    a[50] = c.a50;
    Fixture f(a);
    std::vector<std::string> lines = traceMineralGroup(f.person, f.table);
    // Ten lines are expected whatever the findings. Each sentence has its own fixed index, which
    // the other tests in this group rely on when they check a line by number.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[1], c.after.empty() ? "" : "Ann reports having" + c.after)
        << c.a56 << c.a47 << c.a50;
  }
}

// Raises the number of symptoms one at a time, so the list grammar, the severity wording, the
// advice and the amount are all checked on both sides of the step from two symptoms to three.
TEST(TraceMineralGroup, ManganeseSymptomListForOneToFiveSymptoms) {
  const std::string expected[] = {
      "His specific symptom was hyperactivity.",
      "His specific symptoms were hyperactivity and retarded growth.",
      "His specific symptoms were hyperactivity, retarded growth and abnormal bone structure.",
      "His specific symptoms were hyperactivity, retarded growth, abnormal bone structure and "
      "joint deformation.",
      "His specific symptoms were hyperactivity, retarded growth, abnormal bone structure, joint "
      "deformation and poor equilibrium.",
  };
  for (int g = 1; g <= 5; ++g) {
    std::map<int, std::string> a = quietTraceAnswers();
    a[3] = "M";
    // Symptoms are added in answer order from 125, so g = 3 sets 125, 126 and 127 and must match
    // expected[2].
    for (int k = 125; k < 125 + g; ++k) a[k] = "Y";
    Fixture f(a);
    std::vector<std::string> lines = traceMineralGroup(f.person, f.table);
    EXPECT_EQ(lines[8], expected[g - 1]) << g;
    // One or two symptoms count as "some" and three or more as "severe". The advice and the table
    // amount change at the same point: 50 once a day, or 50 twice daily, which makes 100.
    EXPECT_EQ(lines[6], g <= 2 ? "He reports having had some symptoms of manganese deficiency "
                                 "while growing up."
                               : "He reports having had severe symptoms of manganese deficiency "
                                 "while growing up.");
    EXPECT_EQ(lines[7], g <= 2 ? "Fifty milligrams of manganese per day might be appropriate."
                               : "Fifty milligrams of manganese twice daily might be appropriate.");
    EXPECT_EQ(f.table.get(Amount::kManganese), g <= 2 ? 50 : 100) << g;
  }
}

// Leaves a gap at 126 and 127. The separators must follow the symptoms actually listed, not their
// positions, so the third item still gets the "and".
TEST(TraceMineralGroup, ListSkipsAnswersThatAreNotYes) {
  std::map<int, std::string> a = quietTraceAnswers();
  a[3] = "M";
  a[125] = "Y";
  a[128] = "Y";
  a[129] = "Y";
  Fixture f(a);
  EXPECT_EQ(traceMineralGroup(f.person, f.table)[8],
            "His specific symptoms were hyperactivity, joint deformation and poor equilibrium.");
}

TEST(TraceMineralGroup, EasternUsaOnly) {
  std::map<int, std::string> a = quietTraceAnswers();
  a[57] = "1";
  Fixture f(a);
  std::vector<std::string> lines = traceMineralGroup(f.person, f.table);
  EXPECT_EQ(lines[0],
            "*ZINC, MANGANESE & CHROMIUM:  Ann lives in the Eastern USA, an area where the soil is "
            "very deficient in zinc, cobalt, manganese, magnesium and chromium.");
  EXPECT_EQ(lines[4],
            "Since a possible deficiency of these trace minerals is indicated, suggest that they "
            "all be included in a multiple mineral supplement.");
  // These are all the indexes other than 0 and 4. A sentence that turned up in the wrong slot
  // would be caught here.
  for (size_t i : {1u, 2u, 3u, 5u, 6u, 7u, 8u, 9u}) EXPECT_EQ(lines[i], "") << i;
  EXPECT_EQ(f.table.get(Amount::kZinc), 20);
  EXPECT_EQ(f.table.get(Amount::kChromium), 100);
  EXPECT_EQ(f.table.get(Amount::kManganese), 10);
  EXPECT_EQ(f.table.get(Amount::kYeast), 0);
}

// Checks the advice in lines[5] and its two amounts. Allergies stay at "N" from the quiet answers,
// so only answers 56 and 50 decide the wording.
TEST(TraceMineralGroup, ChromiumAndYeastSentences) {
  struct Case {
    std::string sex, a56, a50, sentence;
    float yeast;
  };
  // One tablespoon goes with hypoglycemia or a diabetic tendency and two with diabetes, with or
  // without hypoglycemia. The tendency alone has its own longer wording about a good quality
  // yeast. The "1.0" row gets full advice here although ChromiumSentenceForEachRow expects no
  // reporting sentence for the same answers, because that sentence compares 56 as text.
  const Case cases[] = {
      {"F", "2", "N",
       "For her diabetic tendency, 250 mcg of chromium per day is recommended.  This would be "
       "best obtained in a heaping tablespoon of a good quality brewer's yeast daily.",
       1},
      {"M", "2", "Y",
       "For his diabetic tendency and hypoglycemia, 250 mcg of chromium per day is recommended.  "
       "Obtain from one heaping tablespoon of brewer's yeast daily.",
       1},
      {"F", "1", "Y",
       "For her hypoglycemia, 250 mcg of chromium per day is recommended.  Obtain from one "
       "heaping tablespoon of brewer's yeast daily.",
       1},
      {"F", "4", "N",
       "For her diabetes, 250 mcg of chromium per day is recommended.  Obtain from two heaping "
       "tablespoons of brewer's yeast daily.",
       2},
      {"F", "5", "Y",
       "For her diabetes and hypoglycemia, 250 mcg of chromium per day is recommended.  Obtain "
       "from two heaping tablespoons of brewer's yeast daily.",
       2},
      // By the number of answer 56, whatever its text.
      {"F", "1.0", "Y",
       "For her hypoglycemia, 250 mcg of chromium per day is recommended.  Obtain from one "
       "heaping tablespoon of brewer's yeast daily.",
       1},
      {"M", "2.5", "N",
       "For his diabetes, 250 mcg of chromium per day is recommended.  Obtain from two heaping "
       "tablespoons of brewer's yeast daily.",
       2},
  };
  for (const Case& c : cases) {
    std::map<int, std::string> a = quietTraceAnswers();
    a[3] = c.sex;
    a[56] = c.a56;
    a[50] = c.a50;
    Fixture f(a);
    std::vector<std::string> lines = traceMineralGroup(f.person, f.table);
    EXPECT_EQ(lines[5], c.sentence);
    // Chromium is 250 in all these rows; only the amount of yeast varies with the finding.
    EXPECT_EQ(f.table.get(Amount::kChromium), 250) << c.a56 << c.a50;
    EXPECT_EQ(f.table.get(Amount::kYeast), c.yeast) << c.a56 << c.a50;
  }
}

// The two sentences name the same findings in opposite order: the report puts hypoglycemia first,
// the advice puts diabetes first. Changing one to match the other would break this test or the
// tables above.
TEST(TraceMineralGroup, InsulinWithHypoglycemia) {
  std::map<int, std::string> a = quietTraceAnswers();
  a[56] = "5";
  a[50] = "Y";
  Fixture f(a);
  std::vector<std::string> lines = traceMineralGroup(f.person, f.table);
  EXPECT_EQ(lines[1],
            "Ann reports having hypoglycemia and diabetes, both of which indicate a possible "
            "chromium deficiency.");
  EXPECT_NE(lines[5].find("diabetes and hypoglycemia"), std::string::npos);
  EXPECT_EQ(f.table.get(Amount::kChromium), 250);
  EXPECT_EQ(f.table.get(Amount::kYeast), 2);
  // Answer 57 is still "2", so this zinc amount comes from the chromium finding and not from the
  // region. Chromium itself is 250 here, not the 100 that the region alone gives.
  EXPECT_EQ(f.table.get(Amount::kZinc), 20);
}

// Runs the same "Y" for fluorinated water twice. On its own it adds no text; once allergies are
// reported as well, both the explanation and the advice appear.
TEST(TraceMineralGroup, FluorinatedWaterNeedsAllergiesOrHypoglycemia) {
  std::map<int, std::string> a = quietTraceAnswers();
  a[55] = "Y";
  Fixture without(a);
  std::vector<std::string> lines = traceMineralGroup(without.person, without.table);
  EXPECT_EQ(lines[2], "");
  a[47] = "Y";
  Fixture with(a);
  lines = traceMineralGroup(with.person, with.table);
  EXPECT_EQ(lines[2],
            "She drinks fluorinated water regularly.  Fluorinated water interferes with many "
            "enzyme reactions and generally decreases the absorption of trace minerals.");
  EXPECT_EQ(lines[3], "Suggest use of nonfluorinated or distilled water for drinking.");
}

TEST(TraceMineralGroup, SterileWomanWithThreeSymptoms) {
  std::map<int, std::string> a = quietTraceAnswers();
  for (int k = 125; k <= 127; ++k) a[k] = "Y";
  a[130] = "Y";
  Fixture f(a);
  std::vector<std::string> lines = traceMineralGroup(f.person, f.table);
  EXPECT_EQ(lines[6],
            "She reports having had severe symptoms of manganese deficiency while growing up.");
  EXPECT_EQ(lines[7], "");
  EXPECT_EQ(
      lines[9],
      "She says that she is sterile.  Fifty milligrams of manganese with each meal may help.");
  EXPECT_EQ(f.table.get(Amount::kManganese), 150);
}

TEST(TraceMineralGroup, ImpotenceCountsOnlyForMenAndSterilityOnlyForWomen) {
  std::map<int, std::string> a = quietTraceAnswers();
  a[3] = "M";
  a[130] = "Y";
  a[125] = "Y";
  Fixture man(a);
  std::vector<std::string> lines = traceMineralGroup(man.person, man.table);
  EXPECT_EQ(lines[9], "");
  EXPECT_EQ(lines[7], "");  // sterile, so no "per day" advice even for a man
  EXPECT_EQ(man.table.get(Amount::kManganese), 50);
  // Answer 130 stays "Y", so the only change between the two fixtures is 131. It lifts the amount
  // from 50 to 150.
  a[131] = "Y";
  Fixture impotent(a);
  lines = traceMineralGroup(impotent.person, impotent.table);
  EXPECT_EQ(lines[9],
            "He says that he is impotent.  Fifty milligrams of manganese with each meal may help.");
  EXPECT_EQ(impotent.table.get(Amount::kManganese), 150);
}

// With no findings, the first line depends only on the region in answer 57. A "3" gives the "no
// sign" sentence with the name.
TEST(TraceMineralGroup, NoFindingsByRegion) {
  std::map<int, std::string> a = quietTraceAnswers();
  a[57] = "3";
  Fixture outside(a);
  std::vector<std::string> lines = traceMineralGroup(outside.person, outside.table);
  EXPECT_EQ(lines[0],
            "*ZINC, MANGANESE & CHROMIUM:  Ann shows no sign of a zinc, manganese or chromium "
            "deficiency.");
  for (size_t i = 1; i < 10; ++i) EXPECT_EQ(lines[i], "") << i;

  // Region "2" leaves just the heading with its two trailing spaces and without the name, so the
  // comparison has to include those spaces.
  a[57] = "2";
  Fixture west(a);
  lines = traceMineralGroup(west.person, west.table);
  EXPECT_EQ(lines[0], "*ZINC, MANGANESE & CHROMIUM:  ");
  for (size_t i = 1; i < 10; ++i) EXPECT_EQ(lines[i], "") << i;
  EXPECT_EQ(west.table.get(Amount::kZinc), 0);

  // Any finding keeps the "no sign" sentence away.
  a[57] = "3";
  a[126] = "Y";
  Fixture finding(a);
  EXPECT_EQ(traceMineralGroup(finding.person, finding.table)[0], "*ZINC, MANGANESE & CHROMIUM:  ");
}

// This group overwrites amounts where riboflavin, thiamine and B complex only raise them: zinc
// drops from 50 to 20 and manganese from 200 to 10. The result therefore depends on whether other
// groups write the same amounts before or after it. The returned lines are ignored because only
// the table matters here.
TEST(TraceMineralGroup, SetsAmountsEvenWhenHigher) {
  std::map<int, std::string> a = quietTraceAnswers();
  a[57] = "1";
  Fixture f(a);
  f.table.set(Amount::kZinc, 50);
  f.table.set(Amount::kManganese, 200);
  traceMineralGroup(f.person, f.table);
  EXPECT_EQ(f.table.get(Amount::kZinc), 20);
  EXPECT_EQ(f.table.get(Amount::kManganese), 10);
}

// The score comes from answers 59 to 62 alone and needs neither a person nor a table. Two "Y" and
// two "5" give 6, the score used in the severe history row of EachRow. In the last row " 5" and
// "4.0" count for nothing, because a leading space or a decimal part is enough to break a text
// match.
TEST(BComplexGroup, Score) {
  EXPECT_EQ(bComplexScore(answersOf({})), 0);
  EXPECT_EQ(bComplexScore(answersOf({{59, "Y"}, {60, "Y"}, {61, "5"}, {62, "5"}})), 6);
  EXPECT_EQ(bComplexScore(answersOf({{59, "y"}, {61, "4"}, {62, "3"}})), 1);
  EXPECT_EQ(bComplexScore(answersOf({{61, " 5"}, {62, "4.0"}})), 0);  // text tests
}

TEST(BComplexGroup, EachRow) {
  struct Case {
    // The score is handed to the group directly instead of being worked out from answers, so a
    // fixture with only answer 58 is enough. The thiamine field also stands for niacin, and a
    // value above zero tells that vitamin C and B complex are expected too.
    int score;
    std::string a58, sentence, opening;
    float thiamine;
  };
  // The table amount is three times the dose per meal. Without a history the score decides: 2
  // gives nothing, 3 gives 3 x 100 = 300 and 5 gives 3 x 200 = 600. With a history even a score of
  // 0 gets 3 x 300 = 900, rising to 3 x 500 = 1500 at 4 and 3 x 1000 = 3000 at 6.
  const Case cases[] = {
      {2, "N", " has not indicated any physiological tendency toward schizophrenia or depression.",
       "", 0},
      {3, "N",
       " reports no history of schizophrenia, but has symptoms associated with a thiamine and "
       "niacin deficiency which frequently accompanies depression or schizophrenia.",
       "Suggest 100 mg each of thiamine and niacin and one gram of vitamin C, all with each meal,",
       300},
      {5, "N",
       " reports no history of schizophrenia, but has symptoms associated with a severe thiamine "
       "and niacin deficiency which is also associated with depression and schizophrenia.",
       "Suggest 200 mg each of thiamine and niacin and one gram of vitamin C with each meal,", 600},
      {0, "Y",
       " reports a history of schizophrenia, but shows few physiological symptoms.  Suggest "
       "checking present treatment.",
       "Suggest 300 mg each of thiamine and niacin plus one gram of vitamin C  all with each meal,",
       900},
      {4, "Y",
       " reports a history of schizophrenia and physiological symptoms associated with a thiamine "
       "and niacin deficiency which is correlated with schizophrenia.",
       "Suggest checking present treatment and including 500 mg each of thiamine and niacin plus "
       "one gram of vitamin C with each meal,",
       1500},
      {6, "Y",
       " reports a history of severe schizophrenia and physiological symptoms associated with a "
       "thiamine and niacin deficiency which is correlated with schizophrenia.",
       "Suggest checking present treatment and including 1000 mg each of thiamine and niacin "
       "plus one gram of vitamin C with each meal,",
       3000},
  };
  const std::string heading = "*B COMPLEX DEFICIENCY DERIVED PSYCHOLOGICAL SYMPTOMS:  Ann";
  for (const Case& c : cases) {
    Fixture f({{58, c.a58}});
    std::vector<std::string> lines = bComplexGroup(f.person, c.score, f.table);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], heading + c.sentence);
    // Rows without advice need their own branch: an empty prefix matches any string, so the check
    // below would pass even if advice had been written.
    if (c.opening.empty()) {
      EXPECT_EQ(lines[1], "");
    } else {
      // Searching backwards from position 0 can only match at the very start, so this is a prefix
      // test. The rest of the advice is checked by fragments, which leaves its exact wording and
      // spacing open.
      EXPECT_EQ(lines[1].rfind(c.opening, 0), 0u) << lines[1];
      EXPECT_NE(lines[1].find("B complex"), std::string::npos);
      EXPECT_NE(lines[1].find("50 mg of most B vitamins"), std::string::npos);
      EXPECT_NE(lines[1].find("once a day"), std::string::npos);
      EXPECT_NE(lines[1].find("Nicotinic acid causes flushing"), std::string::npos);
      EXPECT_NE(lines[1].find("niacinamide does not"), std::string::npos);
    }
    EXPECT_EQ(f.table.get(Amount::kThiamine), c.thiamine) << c.score << c.a58;
    EXPECT_EQ(f.table.get(Amount::kNiacin), c.thiamine);
    // One gram with each meal makes 3 x 1000 = 3000 in every row that gives a dose, whatever the
    // thiamine amount.
    EXPECT_EQ(f.table.get(Amount::kVitaminC), c.thiamine > 0 ? 3000 : 0);
    EXPECT_EQ(f.table.get(Amount::kBComplex), c.thiamine > 0 ? 50 : 0);
  }
}

// A score of 5 would bring 200 mg per meal with "N" in answer 58. With 58 blank or "NA" neither a
// sentence nor an amount follows, but the heading and name remain.
TEST(BComplexGroup, NoHistoryAnswerLeavesTheHeadingBare) {
  for (const char* a58 : {"", "NA"}) {
    Fixture f({{58, a58}});
    EXPECT_EQ(bComplexGroup(f.person, 5, f.table),
              (std::vector<std::string>{
                  "*B COMPLEX DEFICIENCY DERIVED PSYCHOLOGICAL SYMPTOMS:  Ann", ""}));
    EXPECT_EQ(f.table.get(Amount::kThiamine), 0);
  }
}

// A score of 3 without a history asks for 3000 of vitamin C and 300 of thiamine. The presets lie
// on either side: 5000 is higher and stays, 10 is lower and is raised to 300.
TEST(BComplexGroup, RaisesButNeverLowers) {
  Fixture f({{58, "N"}});
  f.table.set(Amount::kVitaminC, 5000);
  f.table.set(Amount::kThiamine, 10);
  bComplexGroup(f.person, 3, f.table);
  EXPECT_EQ(f.table.get(Amount::kVitaminC), 5000);
  EXPECT_EQ(f.table.get(Amount::kThiamine), 300);
}

}  // namespace
}  // namespace vt::assess2
