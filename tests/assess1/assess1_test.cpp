// The first analysis program through the automation settings: answers in VANTDATA, the hand-off
// files in TEMPSTOR, the identification check, the not-found message and the disk prompts.
#include <gtest/gtest.h>

#include <map>

#include "tests/support/scenario.h"

namespace {

using vt::testing::RunResult;
using vt::testing::Scenario;

// A complete answer set of a healthy woman who has gone through menopause: every scale answer at
// its lowest, every yes-or-no answer "N".
std::vector<std::string> healthyAnswers(const std::map<int, std::string>& changes = {}) {
  std::vector<std::string> a(136, "N");
  a[0] = "";
  a[1] = "Smith, Jane";
  a[2] = "F";
  const std::map<int, std::string> scales = {
      {4, "5"},   {5, "165"}, {6, "130"},  {7, "1"},    {9, "NA"},   {10, "1"},  {11, "NA"},
      {12, "NA"}, {13, "NA"}, {14, "NA"},  {15, "1"},   {16, "1"},   {17, "1"},  {18, "1"},
      {20, "2"},  {21, "1"},  {22, "1"},   {23, "1"},   {24, "1"},   {26, "3"},  {41, "1"},
      {43, "1"},  {54, "NA"}, {56, "1"},   {57, "2"},   {61, "1"},   {62, "1"},  {70, "1"},
      {81, "1"},  {82, "1"},  {101, "NA"}, {107, "NA"}, {108, "NA"}, {112, "45"}};
  for (auto& [k, v] : scales) a[static_cast<size_t>(k)] = v;
  for (auto& [k, v] : changes) a[static_cast<size_t>(k)] = v;
  return a;
}

void putTest(Scenario& s, const std::vector<std::string>& a, const std::string& dir = "VANTDATA",
             const std::string& stem = "12345678.9") {
  auto range = [&](int first, int last) {
    return std::vector<std::string>(a.begin() + first, a.begin() + last + 1);
  };
  s.write(dir + "/" + stem + "A1", range(1, 50));
  s.write(dir + "/" + stem + "A2", range(51, 100));
  s.write(dir + "/" + stem + "A3", range(101, 135));
  s.write(dir + "/" + stem + "D3", {" 312.5 ", "", "", "", "03-25-1992"});
}

std::vector<std::string> zeros() {
  return std::vector<std::string>(25, " 0 ");
}

// A report of `count` lines, empty but for the lines given (0 is report line 1).
std::vector<std::string> reportOf(size_t count, const std::map<size_t, std::string>& lines) {
  std::vector<std::string> report(count);
  for (const auto& [i, text] : lines) report.at(i) = text;
  return report;
}

// The report of healthyAnswers(): each group's heading and nothing else.
std::vector<std::string> healthyReport() {
  return reportOf(
      63,
      {{0, "*VITAMIN C:  Smith, Jane does not indicate a vitamin C deficiency."},
       {9,
        "*ALCOHOL:  Smith, Jane says she doesns't drink at all, and lists the behavioral factors "
        "of an occasional moderate drinker."},
       {13, "*CALCIUM, MAGNESIUM & VITAMIN D:  Smith, Jane indicates sufficient calcium."},
       {25,
        "*VITAMIN E:  Smith, Jane does not have a complaint correlated with vitamin E "
        "deficiency."},
       {47, "*IRON:  Smith, Jane does not indicate an iron deficiency."},
       {50,
        "*SODIUM, POTASSIUM AND CHLORINE:  Smith, Jane's responses indicated no problem in "
        "her sodium/potassium balance."}});
}

// The report of the answers of FindingsReachTheReportAndTheAmounts, a man of 67.
std::vector<std::string> findingsReport() {
  return reportOf(
      69,
      {
          {0,
           "*VITAMIN C:  Smith, Jane indicates a serious vitamin C deficiency in spite of "
           "taking vitamin C supplements."},
          {1,
           "  Absorption may be poor or an unusually high need may exist.  If stomach acid "
           "checks low, suggest 300 mg betaine HCL + pepsin  with each meal."},
          {2,
           "Low stomach acid is frequently caused by low thiamine, suggest 100 mg thiamine "
           "with each meal plus one 50 series B complex daily.  Check stomach HCL level in two "
           "weeks."},
          {3,
           "He bruises every two or three weeks, and his gums bleed occasionally throughout "
           "the day.  He takes vitamin C  supplements in the amount of 251 to 1000 milligrams "
           "per day."},
          {4,
           "A vitamin C deficiency of the indicated magnitude is often accompanied by gum "
           "disease, poor healing of wounds and porous bones, due to the resulting collagen "
           "deficiency."},
          {5,
           "Vitamin A and niacin are frequently required as well as vitamin C in order to "
           "reverse the gum disease."},
          {6,
           "  If a low stomach acidity is found, absorption of all trace minerals, including "
           "calcium, has also been impaired."},
          {7,
           "The recommended daily allowance (RDA) for vitamin C established by the FDA is 60 "
           "milligrams.  A megavitamin amount is one gram for every 40 pounds of body weight "
           "per day when not under stress, and more on stressful days."},
          {9,
           "If megavitamin doses are preferred, this regimen should be entered gradually over "
           "a period of about one month.  Diarrhea accompanies an excess of vitamin C and is "
           "removed by reducing the intake."},
          {10, "*ALCOHOL:  Smith, Jane says he is a moderate drinker, or a reformed alcoholic."},
          {11, "He reports that his work and family life are occasionally affected by alcohol."},
          {14,
           "  A moderate nutritional regimen would include daily supplements of 20,000 IU of "
           "Vitamin A, 1,000 IU of D, 200 mg of C, 4 mg of B1, 4 mg of B2, 40 mg of B3, 6 mg "
           "of B6, 40 mg of Pantothenate, 10 mcg of B12, 200 mg of inositol,"},
          {15,
           " 200 mg of choline, 200 IU of E, 300 mg of calcium, 150 mg of magnesium, 1 mg of "
           "copper, 10 mg of iron, 1 mg of manganese 5 mg of zinc and 2 grams of glutamine."},
          {16,
           "  A more rigorous regimen is recommended consisting of 1000 mg of niacinamide, 25 "
           "mg of B6, 500 mg of magnesium carbonate, 1000 mg of calcium, 2000 mg of C, 100 mg "
           "each of B1, B2, B6, folic acid and pantothenic acid taken with each meal."},
          {17,
           "  This regimen should be followed for at least two months, then reduced slowly "
           "over a further two months, after which a strong supplement program should be "
           "continued."},
          {18,
           "  Although nutritional supplements will help considerably, Smith, Jane should seek "
           "counselling for his alcohol problem.  Supplement recommendations are summarized in "
           "the table of Daily Supplement Recommendations."},
          {19,
           "*CALCIUM, MAGNESIUM & VITAMIN D:  Smith, Jane indicates a mild calcium "
           "insufficiency and has migraine headaches."},
          {21,
           "He also has the behavioral indices of a severe magnesium deficiency which is "
           "seriously impairing mental functioning."},
          {25,
           "Calcium and magnesium between Smith, Jane's migraine headache attacks will reduce "
           "the severity of the pain.  Suggest 25 mg of B6 (plus a good B complex), 1000 mg of "
           "calcium and 500 mg of magnesium daily."},
          {30,
           "He reports past or present calcium deposits in his soft tissue.  See the section "
           "on vitamin E for this analysis."},
          {31,
           "*VITAMIN E:  Smith, Jane indicates the results of a serious past or present "
           "vitamin E deficiency and he is taking a moderate amount of vitamin E.  Check for "
           "the use of water soluble vitamin A or rancid oils in the diet."},
          {32,
           "The manifestations of deficiency are calcium deposits in the muscles "
           "(scleroderma), and angina."},
          {40,
           "His angina pectoris pain may be relieved by the improved oxygen absorption "
           "resulting from an intake of vitamin E.  Suggest 400 IU per day."},
          {43,
           "The calcium deposits in his soft tissues are probably the result of the diet being "
           "out of balance with the 2:1 calcium:magnesium ratio and/or there is a vitamin E "
           "deficiency, or vitamin D excess."},
          {44,
           "He reports that he takes from 100 to 299 IU per day of vitamin E, and that he "
           "takes more than 30000 IU per day of vitamin D."},
          {45,
           "The amount of vitamin D could be one source of the problem, especially if it is "
           "synthetic vitamin D, if there is a calcium/magnesium imbalance, or if there is "
           "insufficient vitamin E."},
          {47,
           "He is  67 years old this year and indicates some mental confusion.  Vitamin E "
           "increases alertness in the elderly by increasing the utilization of choline."},
          {48,
           "Because of his high blood pressure he should not take more than 150 IU.  Begin "
           "with 100 IU; raise to 150 in 25 IU increments at six week intervals."},
          {50,
           "General information about vitamin E:  Muscular dystrophy appears to be the result "
           "of an E deficiency, but is reversible only in the early stages.  Iron and vitamin "
           "E should be taken 8 to 12 hours apart."},
          {51,
           "Otherwise, the iron will destroy the vitamin E.  A flexible rule for vitamin E "
           "dosage is 200 IU per day plus 100 IU for each tablespoon of oil in the diet."},
          {52,
           "Water soluble and water miscible vitamin A destroys large quantities of vitamin E, "
           "after which the vitamin A loses its effectiveness.  Use that type of vitamin A "
           "externally only."},
          {53,
           "*IRON:  Smith, Jane indicates a possibly very severe iron deficiency.  He should "
           "have a blood check."},
          {54,
           "  Anemic people frequently have insufficient HCL in their stomachs to absorb the "
           "iron."},
          {55,
           "  If low HCL persists after anemia is corrected, add 100 mg thiamine with each "
           "meal plus one 50 mg B complex per day.  Check HCL again in two weeks."},
          {56,
           "*SODIUM, POTASSIUM AND CHLORINE:  Smith, Jane's responses indicated no problem in "
           "his sodium/potassium balance, except for high blood pressure, which could be a "
           "sign of excess sodium or insufficient potassium."},
          {62,
           "As a general rule an individual should consume five grams of potassium per day "
           "plus five grams for each teaspoon of sodium chloride.  A teaspoon of potassium "
           "chloride provides four grams of potassium."},
          {63,
           "Many fruits and vegetables are rich in potassium, but boiling destroys it.  Eat "
           "more raw fruits and vegetables, and take potassium chloride as required."},
      });
}

TEST(Assess1Scenario, HealthyPersonGivesTheFullEmptyReport) {
  Scenario s;
  s.write("TEMPSTOR/SSN", {"123456789"});
  putTest(s, healthyAnswers());
  RunResult r = s.run("assess1", "");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  ASSERT_EQ(r.screens.size(), 1u);  // no key wait on a hard disk
  EXPECT_EQ(r.last().at(9),
            "Please be patient.  The analysis takes a few seconds to a few minutes,");
  EXPECT_EQ(r.last().at(10), "depending on your computer's speed.");

  EXPECT_EQ(s.read("TEMPSTOR/count)"), std::vector<std::string>{" 63 "});
  EXPECT_EQ(s.read("TEMPSTOR/strfile"), healthyReport());
  EXPECT_EQ(s.read("TEMPSTOR/nutrient"), zeros());
}

TEST(Assess1Scenario, FindingsReachTheReportAndTheAmounts) {
  Scenario s;
  s.write("TEMPSTOR/SSN", {"S12345678"});
  std::vector<std::string> a = healthyAnswers({{3, "M"},
                                               {7, "4"},
                                               {8, "Y"},
                                               {9, "3"},
                                               {18, "4"},
                                               {10, "4"},
                                               {12, "2"},
                                               {14, "1"},
                                               {15, "2"},
                                               {19, "Y"},
                                               {23, "3"},
                                               {30, "Y"},
                                               {33, "Y"},
                                               {43, "5"},
                                               {49, "Y"},
                                               {107, "8"},
                                               {108, "4"},
                                               {26, "NA"},
                                               {112, "67"}});
  putTest(s, a, "VANTDATA", "S1234567.8");
  RunResult r = s.run("assess1", "");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  // Vitamin C 10 lines (bruising line), alcohol 9, calcium 12, vitamin E 22, iron 3, sodium 13.
  EXPECT_EQ(s.read("TEMPSTOR/count)"), std::vector<std::string>{" 69 "});
  EXPECT_EQ(s.read("TEMPSTOR/strfile"), findingsReport());

  // Thiamine 300 (lines 1 and 25); magnesium 750 and calcium 1500 from the severe magnesium
  // rule; vitamin E limited to 100 for high blood pressure; betaine HCL 900; iron 65; vitamin C
  // 6000, vitamin A 20000 and vitamin D 1000 from the drinking regimen.
  EXPECT_EQ(
      s.read("TEMPSTOR/nutrient"),
      (std::vector<std::string>{" 300 ",  " 300 ",   " 750 ", " 1500 ", " 100 ", " 3000 ", " 300 ",
                                " 300 ",  " 300 ",   " 900 ", " 65 ",   " 0 ",   " 200 ",  " 0 ",
                                " 0 ",    " 6000 ",  " 0 ",   " 0 ",    " 50 ",  " 300 ",  " 0 ",
                                " 1000 ", " 20000 ", " 0 ",   " 300 "}));
}

TEST(Assess1Scenario, AmountsCarryAcrossTheGroups) {
  // A man with findings in every group; every amount and every block start stated by hand.
  Scenario s;
  s.write("TEMPSTOR/SSN", {"123456789"});
  std::vector<std::string> a = healthyAnswers(
      {{1, "Doe, John"}, {3, "M"},  {7, "4"},  {18, "3"},   {8, "Y"},   {9, "3"},   {10, "4"},
       {11, "Y"},        {12, "2"}, {13, "4"}, {14, "1"},   {15, "2"},  {16, "3"},  {17, "3"},
       {19, "Y"},        {20, "1"}, {21, "2"}, {22, "2"},   {23, "3"},  {26, "NA"}, {30, "Y"},
       {35, "Y"},        {36, "Y"}, {41, "4"}, {42, "Y"},   {43, "5"},  {44, "Y"},  {45, "Y"},
       {49, "Y"},        {50, "Y"}, {76, "Y"}, {101, "11"}, {107, "8"}, {108, "4"}, {112, "67"}});
  putTest(s, a);
  RunResult r = s.run("assess1", "");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  // Vitamin C 10 lines (bruising line), alcohol 9, calcium 12, vitamin E 22, iron 3, sodium 13.
  EXPECT_EQ(s.read("TEMPSTOR/count)"), std::vector<std::string>{" 69 "});
  const std::vector<std::string> strfile = s.read("TEMPSTOR/strfile");
  ASSERT_EQ(strfile.size(), 69u);
  EXPECT_TRUE(strfile[0].starts_with("*VITAMIN C:  Doe, John indicates a serious"));
  EXPECT_TRUE(strfile[10].starts_with("*ALCOHOL:  Doe, John says he is a moderate drinker"));
  EXPECT_TRUE(
      strfile[19].starts_with("*CALCIUM, MAGNESIUM & VITAMIN D:  Doe, John indicates a "
                              "moderate calcium deficiency and has migraine headaches."));
  EXPECT_TRUE(strfile[31].starts_with("*VITAMIN E:  Doe, John indicates the results of a serious"));
  EXPECT_EQ(strfile[44],
            "He reports that he takes from 100 to 299 IU per day of vitamin E, and that he takes "
            "more than 30000 IU per day of vitamin D.");
  EXPECT_TRUE(strfile[53].starts_with("*IRON:  Doe, John indicates a possibly very severe"));
  EXPECT_TRUE(strfile[56].starts_with(
      "*SODIUM, POTASSIUM AND CHLORINE:  Doe, John's responses indicate both a serious potassium "
      "and a serious sodium deficiency, concurrent with high blood pressure."));
  // Calcium and magnesium set by the drinking regimen, then raised by the magnesium rule;
  // betaine HCL raised by vitamin C, set to 300 by the stomach-acidity rule, raised again by
  // iron; vitamin E raised to 600 and then limited to 100 for high blood pressure.
  EXPECT_EQ(
      s.read("TEMPSTOR/nutrient"),
      (std::vector<std::string>{" 300 ",  " 300 ",   " 750 ", " 1500 ", " 100 ", " 3000 ", " 300 ",
                                " 300 ",  " 300 ",   " 900 ", " 130 ",  " 0 ",   " 200 ",  " 0 ",
                                " 0 ",    " 10000 ", " 0 ",   " 0 ",    " 50 ",  " 300 ",  " 0 ",
                                " 1000 ", " 20000 ", " 0 ",   " 300 "}));
}

TEST(Assess1Scenario, UnusableNumberWritesEmptyHandOffFiles) {
  for (const char* id : {"12345678", "1234567890", "1234\\6789", "12:456789", ""}) {
    Scenario s;
    s.write("TEMPSTOR/SSN", {id});
    putTest(s, healthyAnswers());
    RunResult r = s.run("assess1", "");
    ASSERT_EQ(r.status, 0) << id << r.errorOutput;
    EXPECT_EQ(r.last().at(1) + r.last().at(2),
              "The social security number retrieved from disk is incorrect.  Data analysis is "
              "aborted.")
        << id;
    EXPECT_EQ(r.last().at(4), "");
    EXPECT_EQ(s.read("TEMPSTOR/count)"), std::vector<std::string>{" 0 "});
    EXPECT_EQ(s.readRaw("TEMPSTOR/strfile"), "");
    EXPECT_EQ(s.read("TEMPSTOR/nutrient"), zeros());
  }
}

TEST(Assess1Scenario, MissingAnswerFileShowsTheNotFoundMessageAndRetries) {
  // The identification number, an answer file and the closing record: each missing one gets the
  // not-found message and a retry, never an abort.
  const struct {
    const char* missing;
    int messageRow;  // the message stands at the cursor: row 1 of the cleared screen, or below
                     // the notice
  } cases[] = {{"TEMPSTOR/SSN", 1}, {"VANTDATA/12345678.9A2", 11}, {"VANTDATA/12345678.9D3", 11}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.missing);
    Scenario s;
    s.write("TEMPSTOR/SSN", {"123456789"});
    putTest(s, healthyAnswers());
    s.remove(k.missing);
    RunResult r = s.run("assess1", "x");
    EXPECT_EQ(r.status, 3);  // the file never comes: the message repeats until the keys run out
    ASSERT_EQ(r.screens.size(), 3u);
    for (int shot : {0, 1}) {
      EXPECT_EQ(r.screens[static_cast<size_t>(shot)].kind, "key");
      EXPECT_TRUE(r.screens[static_cast<size_t>(shot)].contains(
          "The file the program was searching for was not found.\n"
          "Please be sure that the correct disk is in the drive.\n"
          "Press any key to resume."));
    }
    EXPECT_EQ(r.screens[0].at(k.messageRow),
              "The file the program was searching for was not found.");
    EXPECT_FALSE(s.exists("TEMPSTOR/count)"));
  }

  // A file that is found on the retry: the run goes on as if nothing happened.
  Scenario t;
  t.write("TEMPSTOR/SSN", {"123456789"});
  putTest(t, healthyAnswers());
  // Opens: xdisk, xcolor, ssn, A1, A2.
  RunResult retried = t.run("assess1", "x", {{"VANTIRO_FAULT", "open:5:53"}});
  ASSERT_EQ(retried.status, 0) << retried.errorOutput;
  ASSERT_EQ(retried.screens.size(), 2u);
  EXPECT_TRUE(retried.screens[0].contains("Press any key to resume."));
  EXPECT_EQ(t.read("TEMPSTOR/count)"), std::vector<std::string>{" 63 "});
}

TEST(Assess1Scenario, FullDiskWhileWritingTheHandOffFilesRetriesTheWrite) {
  // Writes: the count line, then the 63 report lines, then the 25 amount lines.
  for (const char* fault : {"write:1:61", "write:40:61", "write:89:61"}) {
    SCOPED_TRACE(fault);
    Scenario s;
    s.write("TEMPSTOR/SSN", {"123456789"});
    putTest(s, healthyAnswers());
    RunResult r = s.run("assess1", "k", {{"VANTIRO_FAULT", fault}});
    ASSERT_EQ(r.status, 0) << r.errorOutput;
    ASSERT_EQ(r.screens.size(), 2u);
    EXPECT_EQ(r.screens[0].kind, "key");
    // Below the notice, on the screen as it stands.
    EXPECT_EQ(r.screens[0].at(10), "depending on your computer's speed.");
    EXPECT_EQ(r.screens[0].at(11), "Your disk is full.  Insert a properly formatted disk with");
    EXPECT_EQ(r.screens[0].at(12), "the proper directories and subdirectories, and press any key.");
    EXPECT_EQ(s.read("TEMPSTOR/count)"), std::vector<std::string>{" 63 "});
    EXPECT_EQ(s.read("TEMPSTOR/strfile"), healthyReport());
    EXPECT_EQ(s.read("TEMPSTOR/nutrient"), zeros());
  }
}

TEST(Assess1Scenario, DamagedAnswerFileEndsWithOneLineNamingIt) {
  for (const char* damaged : {"A3", "D3"}) {
    Scenario s;
    s.write("TEMPSTOR/SSN", {"123456789"});
    putTest(s, healthyAnswers());
    std::vector<std::string> lines = s.read(std::string("VANTDATA/12345678.9") + damaged);
    lines.pop_back();
    s.write(std::string("VANTDATA/12345678.9") + damaged, lines);
    RunResult r = s.run("assess1", "");
    EXPECT_EQ(r.status, 1) << damaged;
    EXPECT_NE(r.errorOutput.find(std::string("C:VANTDATA\\12345678.9") + damaged),
              std::string::npos)
        << r.errorOutput;
    EXPECT_FALSE(s.exists("TEMPSTOR/count)"));
  }
}

TEST(Assess1Scenario, FloppyInstallationsPromptForBothDisks) {
  // The program-disk prompt stands at rows 8 and 9 on one drive, at rows 5 and 6 on two.
  const struct {
    const char* xdisk;
    const char* dataText;
    int programRow;
    const char* programText;
  } cases[] = {
      {"F 1AB", "    Place your data disk in drive B.", 8,
       "    Place your program 1 disk in drive A."},
      {"F 2AB", "    Please assure that your data disk is in drive B.", 5,
       "    Please assure that your program 1 disk is in drive A."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.xdisk);
    Scenario s;
    s.write("xdisk", {c.xdisk});
    s.write("TEMPSTOR/SSN", {"123456789"});
    s.write("diska/TEMPSTOR/keep", {""});
    putTest(s, healthyAnswers(), "diskb/VANTDATA");
    RunResult r =
        s.run("assess1", "12",
              {{"VANTIRO_DRIVE_A", s.path("diska")}, {"VANTIRO_DRIVE_B", s.path("diskb")}});
    ASSERT_EQ(r.status, 0) << r.errorOutput;
    ASSERT_EQ(r.screens.size(), 3u);
    EXPECT_EQ(r.screens[0].at(5), c.dataText);
    EXPECT_EQ(r.screens[0].at(6), "    Press any key to continue.");
    EXPECT_EQ(r.screens[1].at(c.programRow), c.programText);
    EXPECT_EQ(r.screens[1].at(c.programRow + 1), "    Press any key to continue.");
    EXPECT_EQ(r.screens[1].at(c.programRow == 8 ? 5 : 8), "");
    EXPECT_EQ(s.read("diska/TEMPSTOR/count)"), std::vector<std::string>{" 63 "});
    EXPECT_EQ(s.read("diska/TEMPSTOR/strfile").size(), 63u);
    EXPECT_FALSE(s.exists("TEMPSTOR/count)"));
  }
}

TEST(Assess1Scenario, UnusableNumberOnAFloppyStillPromptsForTheProgramDisk) {
  Scenario s;
  s.write("xdisk", {"F 1AB"});
  s.write("TEMPSTOR/SSN", {"1234"});
  s.write("diska/TEMPSTOR/keep", {""});
  RunResult r = s.run("assess1", "k", {{"VANTIRO_DRIVE_A", s.path("diska")}});
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  ASSERT_EQ(r.screens.size(), 2u);
  EXPECT_EQ(r.screens[0].at(8), "    Place your program 1 disk in drive A.");
  EXPECT_EQ(s.read("diska/TEMPSTOR/nutrient"), zeros());
}

}  // namespace
