/*
 * Checks the rules and the folding as plain functions, then puts whole questions to a scripted
 * keyboard. start() makes a Run that takes its keys from a string, moves its clock by a fixed step
 * and logs its screens; screens() turns the log into one snapshot for each read, key wait or
 * pause, so the tests see the order of the steps as well as the text. The engine writes into the
 * fixture's lists, where the stored answers and times are compared.
 */
#include "questionnaire/engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/scenario.h"

namespace fs = std::filesystem;

namespace vt {
namespace {

TEST(RulePasses, TableOfAnswers) {
  struct Case {
    Rule rule;
    const char* answer;
    bool passes;
  };
  // Many rows sit on the two sides of a bound, such as 1849 and 1850, or 1992 and 1993 with 1992
  // passed as the current year. Others rest on text without a number reading as 0: "a word" passes
  // kZeroToFive while "abc" fails kAge.
  const Case cases[] = {
      {Rule::kOneToFive, "3 apples", true},
      {Rule::kOneToFive, "4.5", true},
      {Rule::kOneToFive, "1", true},
      {Rule::kOneToFive, "5", true},
      {Rule::kOneToFive, "0", false},
      {Rule::kOneToFive, "six", false},
      {Rule::kOneToFive, "5.5", false},
      {Rule::kOneToFive, "-3", false},
      {Rule::kOneToFive, "1E39", false},
      {Rule::kZeroToFive, "-1E39", false},
      {Rule::kCount, "1E39", false},
      {Rule::kYesOrNo, "Y", true},
      {Rule::kYesOrNo, "n", true},
      {Rule::kYesOrNo, "yes", false},
      {Rule::kYesOrNo, "M", false},
      {Rule::kOneToThree, "3", true},
      {Rule::kOneToThree, "3.5", false},
      {Rule::kSex, "m", true},
      {Rule::kSex, "F", true},
      {Rule::kSex, "male", false},
      {Rule::kMonth, "12", true},
      {Rule::kMonth, "13", false},
      {Rule::kDay, "31", true},
      {Rule::kDay, "0", false},
      {Rule::kYear, "1850", true},
      {Rule::kYear, "1849", false},
      {Rule::kYear, "1992", true},
      {Rule::kYear, "1993", false},
      {Rule::kOneToNine, "9", true},
      {Rule::kOneToNine, "10", false},
      {Rule::kCount, "0", true},
      {Rule::kCount, "00", true},
      {Rule::kCount, "0 meals", true},
      {Rule::kCount, "999", true},
      {Rule::kCount, "-1", false},
      {Rule::kCount, "none", false},
      {Rule::kCount, "1000", false},
      {Rule::kOneOrTwo, "2", true},
      {Rule::kOneOrTwo, "1.0", true},
      {Rule::kOneOrTwo, "1.5", false},
      {Rule::kOneOrTwo, "3", false},
      {Rule::kOneToTwelve, "12", true},
      {Rule::kOneToTwelve, "13", false},
      {Rule::kOneToEight, "8", true},
      {Rule::kOneToEight, "9", false},
      {Rule::kZeroToFive, "a word", true},
      {Rule::kZeroToFive, "0", true},
      {Rule::kZeroToFive, "6", false},
      {Rule::kNoTest, "anything", true},
      {Rule::kAge, "45", true},
      {Rule::kAge, "1", true},
      {Rule::kAge, "130", true},
      {Rule::kAge, "45 years", true},
      {Rule::kAge, "0", false},
      {Rule::kAge, "131", false},
      {Rule::kAge, "abc", false},
      {Rule::kAge, "N", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(rulePasses(c.rule, c.answer, 1992), c.passes)
        << "rule " << static_cast<int>(c.rule) << " answer " << c.answer;
}

TEST(RulePasses, NameLimitIsThirtyCharacters) {
  EXPECT_TRUE(rulePasses(Rule::kNameLength, std::string(30, 'a'), 1992));
  EXPECT_FALSE(rulePasses(Rule::kNameLength, std::string(31, 'a'), 1992));
}

TEST(FoldAnswer, SingleLettersOnly) {
  EXPECT_EQ(foldAnswer("y"), "Y");
  EXPECT_EQ(foldAnswer("n"), "N");
  EXPECT_EQ(foldAnswer("m"), "M");
  EXPECT_EQ(foldAnswer("f"), "F");
  EXPECT_EQ(foldAnswer("x"), "x");
  EXPECT_EQ(foldAnswer("yes"), "yes");
}

// The index is one below the class number in the text: [11] holds class 12.
TEST(Scales, AmountClassLines) {
  EXPECT_EQ(kMilligramClasses[1], "2. Ten milligrams or less");
  EXPECT_EQ(kMicrogramClasses[11], "12. Over 5000 micrograms");
  EXPECT_EQ(kMilligramClasses[0], "1. Zero");
}

struct EngineTest : ::testing::Test {
  void SetUp() override {
    // The process id and the test's name keep tests that run at the same time out of each other's
    // folders. SetUp still removes the folder first, in case an earlier process with the same id
    // left one.
    root = fs::temp_directory_path() /
           ("engine-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root);
  }
  void TearDown() override { fs::remove_all(root); }
  void start(const std::string& keys) {
    RunSettings s;
    s.drives['C'] = root.string();
    // Pauses cost no time but still leave a "pause" snapshot, which the tests of failed checks
    // look for.
    s.pauseMicros = 0;
    // Each clock reading is 0.5 after the one before, so a time taken between two neighbouring
    // readings is exactly 0.5.
    s.clockStep = 0.5;
    s.date = "03-25-1992";
    s.screenLog = (root / "screens.log").string();
    run = std::make_unique<vt::Run>(
        s, ErrorHandling::kNone, std::make_unique<Keyboard>(std::make_unique<MemorySource>(keys)),
        false);
  }
  // Parses the log from its start on each call, while the run is still alive, so the snapshots
  // cover all the screens logged so far.
  std::vector<testing::Snapshot> screens() {
    std::ifstream in(root / "screens.log", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return testing::parseScreenLog(ss.str());
  }
  fs::path root;
  std::unique_ptr<vt::Run> run;
  AnswerLists lists;
};

// Only two lines are given; the other ten print as empty rows, so the prompt stays on row 16.
const Question kBruise{"How often do you discover a bruise?",
                       linesFrom({"1. Almost never", "2. Once or twice per year"}),
                       Rule::kOneToFive};

TEST_F(EngineTest, QuestionScreenLayout) {
  // The answer 3 with return, then x as the confirming key; any key but N or n would do.
  start("3\rx");
  QuestionEngine engine(*run, lists, Variant::kQuestionnaire, 6);
  engine.askQuestion(kBruise);
  auto shots = screens();
  ASSERT_EQ(shots.size(), 2u);
  const auto& read = shots[0];
  EXPECT_EQ(read.kind, "line");
  EXPECT_EQ(read.at(1), "");
  EXPECT_EQ(read.at(2), "1. Almost never");
  EXPECT_EQ(read.at(3), "2. Once or twice per year");
  EXPECT_EQ(read.at(16), "How often do you discover a bruise?");
  EXPECT_EQ(read.at(17), "?");
  EXPECT_EQ(read.row, 17);
  // The cursor stands after "? ", in column 3, although the row's text compares without the
  // trailing blank.
  EXPECT_EQ(read.col, 3);
  const auto& confirm = shots[1];
  EXPECT_EQ(confirm.kind, "key");
  EXPECT_EQ(confirm.at(17), "? 3");
  EXPECT_EQ(confirm.at(18), "");
  EXPECT_EQ(confirm.at(19),
            "If you answered the question correctly, press any key but N; if not press N.");
  // The engine was given 6 as the last position used, so the first answer goes to 7.
  EXPECT_EQ(engine.position(), 7);
  EXPECT_EQ(lists.answers[7], "3");
  EXPECT_FLOAT_EQ(lists.answerTimes[7], 0.5f);
  EXPECT_FLOAT_EQ(lists.confirmTimes[7], 0.5f);
}

TEST_F(EngineTest, EmptyAnswerRepeatsBelowWithoutClear) {
  // An empty line, then y among blanks, then k to confirm. The stored "Y" shows that this variant
  // drops the blanks around an answer as well as folding it.
  start("\r  y  \rk");
  QuestionEngine engine(*run, lists, Variant::kQuestionnaire, 0);
  engine.askQuestion({"Do you?", {}, Rule::kYesOrNo});
  auto shots = screens();
  // Two reads and one key wait: the empty answer never got as far as the confirmation.
  ASSERT_EQ(shots.size(), 3u);
  // The second read shows the prompt again below the first, with no confirmation between.
  EXPECT_EQ(shots[1].kind, "line");
  std::string text = shots[1].text();
  EXPECT_EQ(text.find("If you answered"), std::string::npos);
  size_t first = text.find("Do you?");
  ASSERT_NE(first, std::string::npos);
  EXPECT_NE(text.find("Do you?", first + 1), std::string::npos);
  EXPECT_EQ(lists.answers[1], "Y");
}

TEST_F(EngineTest, ConfirmationNClearsAndAsksAgainKeepingLastTimes) {
  // First pass: answer 2, refused with n (4 clock readings); the second pass takes 4 more.
  start("2\rn4\rY");
  QuestionEngine engine(*run, lists, Variant::kQuestionnaire, 6);
  engine.askQuestion(kBruise);
  auto shots = screens();
  // Read and key wait, twice over. The refusal leaves no pause, since check() was not reached.
  ASSERT_EQ(shots.size(), 4u);
  EXPECT_EQ(shots[2].kind, "line");
  EXPECT_EQ(shots[2].at(2), "1. Almost never");  // cleared and shown again from the top
  EXPECT_EQ(shots[2].at(17), "?");
  EXPECT_EQ(lists.answers[7], "4");
  EXPECT_EQ(engine.position(), 7);
  // The fifth and sixth clock readings enclose the second answer. Measured from the very first
  // reading, the time would be 2.5.
  EXPECT_FLOAT_EQ(lists.answerTimes[7], 0.5f);
}

TEST_F(EngineTest, FailedCheckShowsHintAndAsksAgain) {
  // Three attempts, each confirmed with x, because the rule is tested only after the confirmation.
  // "yes" fails for its length and 9 for not being a letter of the rule; the N is a typed answer
  // here, not a refusal.
  start("yes\rx9\rxN\rx");
  QuestionEngine engine(*run, lists, Variant::kQuestionnaire, 10);
  const Question q{"Are you?", lineAt(11, "Press Y for yes or N for no, then press return/enter."),
                   Rule::kYesOrNo};
  engine.askQuestion(q);
  auto shots = screens();
  // read, key, pause, read, key, pause, read, key
  ASSERT_EQ(shots.size(), 8u);
  EXPECT_EQ(shots[2].kind, "pause");
  EXPECT_EQ(shots[2].at(1), "You made a typing error.");
  EXPECT_EQ(shots[2].at(2), "When the question appears again, type Y or N and press return/enter.");
  EXPECT_EQ(shots[3].at(12), "Press Y for yes or N for no, then press return/enter.");
  EXPECT_EQ(lists.answers[11], "N");
  // The two failed attempts used up no position.
  EXPECT_EQ(lists.answers[12], "");
  EXPECT_EQ(engine.position(), 11);
}

TEST_F(EngineTest, SkipStoresValueWithZeroTimesAndReadsNothing) {
  // There are no keys to read, so both questions have to be settled by their skip tests.
  start("");
  // Position 8 is filled by hand as if its question had been answered, and the first skip test
  // below looks at it.
  lists.answers[8] = "N";
  QuestionEngine engine(*run, lists, Variant::kQuestionnaire, 8);
  engine.askQuestion({"How much?", {}, Rule::kOneToFive, [](const AnswerLists& l) {
                        return l.answers[8] == "N";
                      }});
  // Gives a skip value of its own, where the question before it falls back on the default "NA".
  engine.askQuestion({"High?", {}, Rule::kYesOrNo, [](const AnswerLists&) { return true; }, "N"});
  EXPECT_EQ(lists.answers[9], "NA");
  EXPECT_EQ(lists.answers[10], "N");
  EXPECT_EQ(lists.answerTimes[9], 0.0f);
  EXPECT_EQ(lists.confirmTimes[10], 0.0f);
  EXPECT_EQ(engine.position(), 10);
}

TEST_F(EngineTest, PersonalDataKeepsBlanksAndThanks) {
  start(" Ann Lee \ry");
  QuestionEngine engine(*run, lists, Variant::kPersonalData, 0);
  engine.askQuestion({"Name?", lineAt(2, "Limit."), Rule::kNameLength});
  auto shots = screens();
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[0].at(17), "");  // a plain read shows no "? "
  // The blanks at both ends survive, unlike in the questionnaire variant, which stores "  y  " as
  // "Y".
  EXPECT_EQ(lists.answers[1], " Ann Lee ");
  // Read from the live screen, because the thanks are printed after the last key wait and no
  // snapshot follows. The four blanks come from starting in column 5.
  EXPECT_EQ(run->screen().rowText(22), "    Thank you!  Please wait a few seconds.");
}

TEST_F(EngineTest, NameTooLongHasItsOwnText) {
  // A name of 31 letters, one over the limit, then one of exactly 30; the y after each is the
  // confirming key.
  start(std::string(31, 'a') + "\ry" + std::string(30, 'b') + "\ry");
  QuestionEngine engine(*run, lists, Variant::kPersonalData, 0);
  engine.askQuestion({"Name?", {}, Rule::kNameLength});
  auto shots = screens();
  // Only the first three snapshots matter here: the read, the key wait and the pause with the
  // message.
  ASSERT_GE(shots.size(), 3u);
  EXPECT_EQ(shots[2].kind, "pause");
  EXPECT_EQ(shots[2].at(1),
            "The name you used is too long for the computer to accept.  Please limit your");
  EXPECT_EQ(shots[2].at(2), "input to 30 letters and spaces.");
  EXPECT_EQ(lists.answers[1], std::string(30, 'b'));
}

}  // namespace
}  // namespace vt
