// Whole tests that carry real answers across the programs: supplement amounts typed in the
// symptom programs reach the reporter's tables, and findings of the analysis reach the printed
// report and the saved report files.
#include <gtest/gtest.h>

#include "tests/e2e/whole_data_support.h"

namespace vt::testing::whole_data {
namespace {

TEST_F(WholeDataTest, ExactSupplementAmountsReachTheReportersTable) {
  const Lines typedInSymptom3 = symptom3Amounts("46");
  RunResult r = driver("1\r" + symptom1Keys("123456789", "M", "2") + supplementModeKeys("1") +
                       answeredAll(kSymptom2Amounts) + answeredAll(typedInSymptom3) +
                       lastQuestionKeys("M") + "2\r" + pagesThenLeave());
  EXPECT_GE(r.find("The test is complete."), 0);

  // What the symptom programs hand to the reporter.
  EXPECT_EQ(s.read(answerFile("A5")), Lines{"1"});
  Lines a4 = kSymptom2Amounts;
  a4.insert(a4.end(), typedInSymptom3.begin(), typedInSymptom3.end());
  EXPECT_EQ(s.read(answerFile("A4")), a4);
  EXPECT_EQ(s.read("TEMPSTOR/suplemnt"), kSymptom2Amounts);
  const Lines a3 = s.read(answerFile("A3"));
  ASSERT_EQ(a3.size(), 35u);
  EXPECT_EQ(Lines(a3.begin(), a3.begin() + 20),
            (Lines{"7",  "1", "2", "11", "6", "9", "2", "5", "4", "", "2",
                   "46", "1", "6", "3",  "3", "5", "",  "4", "7"}));  // D and A on the large unit
                                                                      // classes, E on the small
  const Lines a2 = s.read(answerFile("A2"));
  ASSERT_EQ(a2.size(), 50u);
  EXPECT_EQ(Lines(a2.begin() + 40, a2.end()),
            (Lines{"4", "3", "5", "2", "2", "7", "2", "7", "7", "8"}));  // 91 to 100 as classes

  // A man of 46 who is neither pregnant nor nursing.
  const ExactRow rows[] = {
      {"     CALCIUM", "500", "MILLIGRAMS", " 800", "-300"},
      {"        IRON", "18", "MILLIGRAMS", " 10", " 8"},
      {"   MAGNESIUM", "250", "MILLIGRAMS", " 350", "-100"},
      {" PHOSPHOROUS", "125", "MILLIGRAMS", " 800", "-675"},
      {"   POTASSIUM", "99", "MILLIGRAMS", " 3750", "-3651"},
      {"      SODIUM", "N", "MILLIGRAMS", " 2200", "-2200"},  // no information: the value 0
      {"        ZINC", "15", "MILLIGRAMS", " 15", " 0"},
      {"   VITAMIN C", "1000", "MILLIGRAMS", " 60", " 940"},
      {"    THIAMINE", "50", "MILLIGRAMS", " 1.4", " 48.6"},
      {"  RIBOFLAVIN", "25", "MILLIGRAMS", " 1.6", " 23.4"},
      {"      NIACIN", "100", "MILLIGRAMS", " 18", " 82"},
      {"  VITAMIN B6", "10", "MILLIGRAMS", " 2", " 8"},
      {"     FOLACIN", "400", "MICROGRAMS", " 400", " 0"},
      {" VITAMIN B12", "6", "MICROGRAMS", " 3", " 3"},
      {"   VITAMIN A", "5000", "UNITS", " 5000", " 0"},
      {"   VITAMIN D", "400", "UNITS", " 200", " 200"},
      {"   VITAMIN E", "400", "IU", " 10", " 390"},
  };
  const Lines printed = s.printedLines();
  const long title =
      indexOf(printed, "                  FOOD SUPPLEMENTS REPORTED TAKEN BY PAT DOE");
  ASSERT_GE(title, 0) << s.printed();
  EXPECT_EQ(printed[static_cast<size_t>(title) + 2],
            "      NUTRIENT      AMOUNT        UNIT         RDA  AMOUNT-RDA");
  size_t at = static_cast<size_t>(title) + 4;
  for (const ExactRow& row : rows) {
    ASSERT_LT(at, printed.size());
    EXPECT_EQ(printed[at++], exactRow(row)) << row.name;
  }
  EXPECT_EQ(indexOf(printed, "         APPROXIMATE FOOD SUPPLEMENTS TAKEN BY PAT DOE"), -1);
  // The exact table has a page of its own, so the recommendations are page 2.
  EXPECT_EQ(printed[at + 3],
            "        The above Recommended Daily Allowances (RDA) figures are either RDA");
  EXPECT_EQ(nextPageNumber(printed, static_cast<long>(at)), " 1");
  EXPECT_EQ(nextPageNumber(printed, indexOf(printed, kRecommendationTitle)), " 2");
}

TEST_F(WholeDataTest, ApproximateSupplementAmountsReachTheReportersTable) {
  // A woman of 38 before menopause, neither pregnant nor nursing.
  RunResult r = driver("1\r" + symptom1Keys("123456789", "F", "2") + supplementModeKeys("2") +
                       answeredAll(kSymptom2Classes) + answeredAll(symptom3Classes("38")) +
                       lastQuestionKeys("F") + "2\r" + pagesThenLeave());
  EXPECT_GE(r.find("The test is complete."), 0);

  EXPECT_EQ(s.read(answerFile("A5")), Lines{"0"});
  EXPECT_FALSE(s.exists(answerFile("A4")));
  EXPECT_FALSE(s.exists("TEMPSTOR/suplemnt"));
  const Lines a2 = s.read(answerFile("A2"));
  ASSERT_EQ(a2.size(), 50u);
  EXPECT_EQ(Lines(a2.begin() + 40, a2.end()), kSymptom2Classes);
  const Lines a3 = s.read(answerFile("A3"));
  ASSERT_EQ(a3.size(), 35u);
  EXPECT_EQ(Lines(a3.begin(), a3.begin() + 20), symptom3Classes("38"));

  const Lines printed = s.printedLines();
  expectApproximateTable(printed, approximateRows(" 800", "-150"));
  EXPECT_EQ(indexOf(printed, "                  FOOD SUPPLEMENTS REPORTED TAKEN BY PAT DOE"), -1);
  EXPECT_EQ(nextPageNumber(printed, indexOf(printed, kRecommendationTitle)), " 1");
}

TEST_F(WholeDataTest, FindingsOfBothAnalysisProgramsReachThePrintedReport) {
  RunResult r = driver("1\r" + findingsSymptom1Keys() + supplementModeKeys("2") +
                       answeredAll(kSymptom2Classes) + answeredAll(symptom3Classes("38")) +
                       lastQuestionKeys("F", "N") + "2\r" + pagesThenLeave());
  EXPECT_GE(r.find("The test is complete."), 0);

  // The answers 26 and 134 as the second analysis program passes them on.
  EXPECT_EQ(s.read("TEMPSTOR/menopaus"), Lines{"3"});
  EXPECT_EQ(s.read("TEMPSTOR/estrogen"), Lines{"N"});
  const Lines a1 = s.read(answerFile("A1"));
  ASSERT_EQ(a1.size(), 50u);
  EXPECT_EQ(a1[25], "3");
  EXPECT_EQ(a1[37], "NA");  // 38 is not asked after menopause
  const Lines a3 = s.read(answerFile("A3"));
  ASSERT_EQ(a3.size(), 35u);
  EXPECT_EQ(a3[33], "N");

  // Calcium's allowance for a woman past menopause without estrogen.
  const Lines printed = s.printedLines();
  expectApproximateTable(printed, approximateRows(" 1500", "-850"));

  // The hand-off files: the second program's 22 lines follow the first program's.
  const Lines strfile = s.read("TEMPSTOR/strfile");
  const Lines count = s.read("TEMPSTOR/count");
  ASSERT_EQ(count.size(), 1u);
  EXPECT_EQ(count[0], " " + std::to_string(strfile.size()) + " ");
  EXPECT_EQ(s.read("TEMPSTOR/count)"), Lines{" " + std::to_string(strfile.size() - 22) + " "});
  // Each group with a finding opens with it.
  for (const char* topic :
       {"*VITAMIN C:  PAT DOE indicates a serious vitamin C deficiency in spite of taking",
        "*ALCOHOL:  PAT DOE says she is a moderate drinker, or a reformed alcoholic, and lists the "
        "behavioral factors of an alcoholic.",
        "*CALCIUM, MAGNESIUM & VITAMIN D:  PAT DOE indicates a moderate calcium deficiency and has "
        "migraine headaches.",
        "*VITAMIN E:  PAT DOE indicates the results of a serious past or present vitamin E",
        "*IRON:  PAT DOE indicates a modest iron deficiency.",
        "*SODIUM, POTASSIUM AND CHLORINE:  PAT DOE's responses indicated no problem in her "
        "sodium/potassium balance, except for high blood pressure",
        "*ZINC, MANGANESE & CHROMIUM:  PAT DOE lives in the Eastern USA"}) {
    auto it = std::find_if(strfile.begin(), strfile.end(),
                           [&](const std::string& l) { return l.starts_with(topic); });
    EXPECT_NE(it, strfile.end()) << topic;
  }

  // The organised text is saved in P1 and printed with its margin, word for word the
  // analysis text.
  const Lines p1 = s.read(answerFile("P1"));
  ASSERT_GT(p1.size(), 1u);
  EXPECT_EQ(s.read(answerFile("P3")), Lines{" " + std::to_string(p1.size()) + " "});
  long first = indexOf(printed, "        " + p1[0]);
  ASSERT_GE(first, 0);
  std::string printedText, analysisText;
  for (size_t i = 0, at = static_cast<size_t>(first); i < p1.size(); ++i, ++at) {
    // Between pages stand empty lines, the page number and the form feed; a text line always
    // has its margin.
    while (at < printed.size() &&
           (printed[at].empty() || printed[at] == "\f" || isPageNumber(printed[at])))
      ++at;
    ASSERT_LT(at, printed.size());
    EXPECT_EQ(printed[at], "        " + p1[i]) << "text line " << i + 1;
    printedText += printed[at];
  }
  for (const std::string& l : strfile) analysisText += l;
  EXPECT_EQ(withoutBlanks(printedText), withoutBlanks(analysisText));

  // The recommendations: every amount of the hand-off file on its line, printed and saved.
  const Lines nutrient = s.read("TEMPSTOR/nutrient");
  ASSERT_EQ(nutrient.size(), 25u);
  struct Recommendation {
    const char* name;
    int line;
    const char* unit;
  };
  const Recommendation recommendations[] = {
      {"Vitamin A", 23, "Units"},
      {"Vitamin C", 16, "Milligrams"},
      {"Vitamin D", 22, "Units"},
      {"Vitamin E", 5, "International Units"},
      {"Thiamine", 25, "Milligrams"},
      {"Ribolavin", 20, "Milligrams"},
      {"Niacin", 6, "Milligrams"},
      {"Vitamin B6", 9, "Milligrams"},
      {"Choline", 13, "Milligrams"},
      {"Inositol", 14, "Milligrams"},
      {"B Complex", 19, "Milligrams for most"},
      {"Yeast", 17, "Tablespoons"},
      {"Calcium", 4, "Milligrams"},
      {"Chromium", 21, "Micrograms"},
      {"Iron", 11, "Milligrams"},
      {"Magnesium", 3, "Milligrams"},
      {"Manganese", 18, "Milligrams"},
      {"Betaine HCL", 10, "Milligrams"},
      {"Zinc", 24, "Milligrams"},
  };
  const long title = indexOf(printed, kRecommendationTitle);
  ASSERT_GE(title, 1);
  EXPECT_EQ(printed[static_cast<size_t>(title) - 2], "03-25-1992");
  Lines p2 = {"03-25-1992",
              "",
              kRecommendationTitle,
              "",
              "            NUTRIENT              AMOUNT                    UNIT",
              ""};
  Lines p4;
  size_t at = static_cast<size_t>(title) + 4;
  int nonZero = 0;
  for (const Recommendation& rec : recommendations) {
    std::string amount = nutrient[static_cast<size_t>(rec.line - 1)];
    if (amount != " 0 ") ++nonZero;
    std::string line = recommendationLine(rec.name, amount.substr(0, amount.size() - 1), rec.unit);
    ASSERT_LT(at, printed.size());
    EXPECT_EQ(printed[at++], line) << rec.name;
    if (p2.size() < 22) p2.push_back(line);
    if (p4.size() < 18) p4.push_back(amount);
  }
  EXPECT_GE(nonZero, 5);
  // Amounts that the analysis text states in words.
  EXPECT_EQ(nutrient[20], " 250 ");    // chromium for the diabetic tendency
  EXPECT_EQ(nutrient[4], " 100 ");     // vitamin E, begun at 100 IU for high blood pressure
  EXPECT_EQ(nutrient[9], " 300 ");     // betaine HCL for low stomach acid
  EXPECT_EQ(nutrient[22], " 20000 ");  // vitamin A of the drinking regimen
  EXPECT_EQ(nutrient[21], " 1000 ");   // vitamin D of the drinking regimen
  // With betaine HCL recommended its notes follow the recommendations.
  EXPECT_EQ(indexOf(printed,
                    "          The suggested intake of betaine hydrochloride is based upon an", at),
            static_cast<long>(at) + 3);
  EXPECT_NE(nutrient[15], " 0 ");  // vitamin C
  EXPECT_NE(nutrient[3], " 0 ");   // calcium
  EXPECT_NE(nutrient[2], " 0 ");   // magnesium
  EXPECT_EQ(s.read(answerFile("P2")), p2);
  EXPECT_EQ(s.read(answerFile("P4")), p4);
}

TEST_F(WholeDataTest, ReviewOfASymptomTestPrintsTheSameReportAgain) {
  driver("1\r" + findingsSymptom1Keys() + supplementModeKeys("2") + answeredAll(kSymptom2Classes) +
         answeredAll(symptom3Classes("38")) + lastQuestionKeys("F", "N") + "2\r" +
         pagesThenLeave());
  const Lines first = s.printedLines();
  const Lines p1 = s.read(answerFile("P1"));
  const Lines p4 = s.read(answerFile("P4"));
  ASSERT_GT(first.size(), 100u);
  // Scratch files of a later test of someone else.
  s.write("TEMPSTOR/menopaus", {"1"});
  s.write("TEMPSTOR/estrogen", {"Y"});
  s.write("TEMPSTOR/SSN", {"987654321"});
  s.write("TEMPSTOR/strfile", {"*OTHER"});
  RunResult r = driver("3\r123456789\r2\r" + pagesThenLeave());
  EXPECT_GE(r.find("The review of 123456789 is complete."), 0);
  const Lines both = s.printedLines();
  ASSERT_EQ(both.size(), 2 * first.size());
  EXPECT_EQ(Lines(both.begin() + static_cast<long>(first.size()), both.end()), first);
  EXPECT_EQ(s.read(answerFile("P1")), p1);
  EXPECT_EQ(s.read(answerFile("P4")), p4);
}

TEST_F(WholeDataTest, NameWithACommaAndAnSNumberAcrossTheSuite) {
  RunResult r =
      driver("1\r" + findingsSymptom1Keys("1", "DOE, PAT", "S12345678") + supplementModeKeys("1") +
             answeredAll(kSymptom2Classes) + answeredAll(symptom3Classes("38")) +
             lastQuestionKeys("F", "N") + twoDayIntakeKeys() + "2\r" + "2\r" + pagesThenLeave());
  EXPECT_GE(r.find("The test is complete."), 0);
  EXPECT_EQ(s.read(answerFile("A1", "S1234567.8"))[0], "DOE, PAT");
  EXPECT_TRUE(s.exists(answerFile("P1", "S1234567.8")));
  EXPECT_TRUE(s.exists(answerFile("L", "S1234567.8")));
  const Lines printed = s.printedLines();
  // A value is its whole line, so every title carries the name as typed.
  EXPECT_GE(indexOf(printed, "                  FOOD SUPPLEMENTS REPORTED TAKEN BY DOE, PAT"), 0)
      << s.printed();
  EXPECT_GE(indexOf(printed, "              DAILY SUPPLEMENT RECOMMENDATIONS FOR DOE, PAT"), 0);
  EXPECT_GE(indexOf(printed, "AVERAGE (MEAN) DAILY NUTRIENT INTAKE FROM FOOD FOR DOE, PAT"), 0);
  const Lines strfile = s.read("TEMPSTOR/strfile");
  ASSERT_FALSE(strfile.empty());
  EXPECT_TRUE(strfile[0].starts_with("*VITAMIN C:  DOE, PAT indicates")) << strfile[0];
  // The exact table is not shifted by the comma: calcium 8, iron 3 as typed.
  const long title =
      indexOf(printed, "                  FOOD SUPPLEMENTS REPORTED TAKEN BY DOE, PAT");
  ASSERT_GE(title, 0);
  EXPECT_EQ(printed[static_cast<size_t>(title) + 4],
            exactRow({"     CALCIUM", "8", "MILLIGRAMS", " 1500", "-1492"}));
}

TEST_F(WholeDataTest, SupplementsWithoutKnownAmountsGiveNoTable) {
  RunResult r = driver("1\r" + symptom1Keys("123456789", "M", "2") + symptom2QuestionKeys() +
                       answeredAll({"Y", "N"}) + answered("46") + lastQuestionKeys("M") + "2\r" +
                       pagesThenLeave());
  EXPECT_GE(r.find("The test is complete."), 0);
  EXPECT_EQ(s.read(answerFile("A5")), Lines{""});
  EXPECT_EQ(s.read("TEMPSTOR/indicatr"), Lines{""});
  EXPECT_FALSE(s.exists(answerFile("A4")));
  const Lines a2 = s.read(answerFile("A2"));
  ASSERT_EQ(a2.size(), 50u);
  EXPECT_EQ(a2[38], "Y");
  EXPECT_EQ(a2[39], "N");
  EXPECT_EQ(Lines(a2.begin() + 40, a2.end()), Lines(10, ""));
  const Lines a3 = s.read(answerFile("A3"));
  ASSERT_EQ(a3.size(), 35u);
  EXPECT_EQ(a3[11], "46");
  EXPECT_EQ(a3[0], "NA");
  const Lines printed = s.printedLines();
  EXPECT_EQ(indexOf(printed, "                  FOOD SUPPLEMENTS REPORTED TAKEN BY PAT DOE"), -1);
  EXPECT_EQ(indexOf(printed, "         APPROXIMATE FOOD SUPPLEMENTS TAKEN BY PAT DOE"), -1);
  // The report opens with the analysis text's heading.
  ASSERT_GT(printed.size(), 4u);
  EXPECT_EQ(printed[3], std::string(29, ' ') + "VANTIRO (TM)");
  EXPECT_EQ(nextPageNumber(printed, indexOf(printed, kRecommendationTitle)), " 1");
}

TEST_F(WholeDataTest, ApproximateAmountsAfterExactOnesOfTheSameNumber) {
  driver("1\r" + symptom1Keys("123456789", "M", "2") + supplementModeKeys("1") +
         answeredAll(kSymptom2Amounts) + answeredAll(symptom3Amounts("46")) +
         lastQuestionKeys("M") + "2\r" + pagesThenLeave());
  s.remove("printer.txt");
  // The same man again, with approximate amounts: the older A4 goes to the history with the
  // earlier test (a key after the notice that says so), and is not used.
  driver("1\r" + symptom1Keys("123456789", "M", "2") + " " + supplementModeKeys("2") +
         answeredAll(kSymptom2Classes) + answeredAll(symptom3Classes("46")) +
         lastQuestionKeys("M") + "2\r" + pagesThenLeave());
  EXPECT_FALSE(s.exists(answerFile("A4")));
  EXPECT_EQ(s.read(answerFile("A5")), Lines{"0"});
  const Lines printed = s.printedLines();
  EXPECT_EQ(indexOf(printed, "                  FOOD SUPPLEMENTS REPORTED TAKEN BY PAT DOE"), -1);
  const long title = indexOf(printed, "         APPROXIMATE FOOD SUPPLEMENTS TAKEN BY PAT DOE");
  ASSERT_GE(title, 0);
  EXPECT_EQ(printed[static_cast<size_t>(title) + 5],
            approximateRow({"     CALCIUM", "401 and 900", "650", "MILLIGRAMS", " 800", "-150"}));
  EXPECT_EQ(printed[static_cast<size_t>(title) + 6],
            approximateRow({"        IRON", "11 and 40", "25", "MILLIGRAMS", " 10", " 15"}));
}

TEST_F(WholeDataTest, FindingsOfTheSecondAnalysisProgramReachTheRecommendations) {
  RunResult r = driver("1\r" + symptom1Keys("123456789", "M", "2") + secondAnalysisSymptom2Keys() +
                       answered("46") + lastQuestionKeys("M") + "2\r" + pagesThenLeave());
  EXPECT_GE(r.find("The test is complete."), 0);
  const Lines strfile = s.read("TEMPSTOR/strfile");
  auto topic = [&](const std::string& start) {
    auto it = std::find_if(strfile.begin(), strfile.end(),
                           [&](const std::string& l) { return l.starts_with(start); });
    return it == strfile.end() ? std::string() : *it;
  };
  const std::string bComplex =
      topic("*B COMPLEX DEFICIENCY DERIVED PSYCHOLOGICAL SYMPTOMS:  PAT DOE");
  const std::string riboflavin = topic("*RIBOFLAVIN (B2):  PAT DOE");
  const std::string thiamine = topic("*THIAMINE (B1):  PAT DOE");
  EXPECT_EQ(bComplex.find("has not indicated"), std::string::npos) << bComplex;
  EXPECT_EQ(riboflavin.find("reports no symptoms"), std::string::npos) << riboflavin;
  EXPECT_EQ(thiamine.find("does not report"), std::string::npos) << thiamine;
  std::string all;
  for (const std::string& l : strfile) all += l + "\n";
  for (const char* sign : {"shingles", "constipation", "palpitations", "riboflavin deficiency"})
    EXPECT_NE(all.find(sign), std::string::npos) << sign;

  const Lines nutrient = s.read("TEMPSTOR/nutrient");
  ASSERT_EQ(nutrient.size(), 25u);
  // The doses the text states, for three meals a day.
  EXPECT_EQ(nutrient[24], " 3000 ");  // thiamine, 1000 mg with each meal
  EXPECT_EQ(nutrient[0], " 3000 ");
  EXPECT_EQ(nutrient[5], " 3000 ");   // niacin, the same
  EXPECT_EQ(nutrient[15], " 3000 ");  // vitamin C, one gram with each meal
  EXPECT_EQ(nutrient[19], " 30 ");    // riboflavin, 10 mg with each meal
  EXPECT_EQ(nutrient[18], " 50 ");    // one 50 mg B complex
  // West of the Mississippi with no trace-mineral finding: the bare heading.
  EXPECT_NE(std::find(strfile.begin(), strfile.end(), "*ZINC, MANGANESE & CHROMIUM:  "),
            strfile.end());
  const Lines printed = s.printedLines();
  const long title = indexOf(printed, kRecommendationTitle);
  ASSERT_GE(title, 0);
  auto amount = [](const std::string& line) { return line.substr(0, line.size() - 1); };
  EXPECT_EQ(printed[static_cast<size_t>(title) + 8],
            recommendationLine("Thiamine", amount(nutrient[24]), "Milligrams"));
  EXPECT_EQ(printed[static_cast<size_t>(title) + 9],
            recommendationLine("Ribolavin", amount(nutrient[19]), "Milligrams"));
  EXPECT_EQ(printed[static_cast<size_t>(title) + 10],
            recommendationLine("Niacin", amount(nutrient[5]), "Milligrams"));
}

}  // namespace
}  // namespace vt::testing::whole_data
