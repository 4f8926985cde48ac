// The food intake questionnaire through the automation settings: the planning questions, every
// entry check of the food selection, the day control with its end conditions and limits, the
// E, F and G files, continued intakes and the failures that end a run.
#include <gtest/gtest.h>

#include "tests/support/scenario.h"

namespace {

using vt::testing::lines;
using vt::testing::RunResult;
using vt::testing::Scenario;
using vt::testing::Snapshot;
using Lines = std::vector<std::string>;

// Runs the food intake program from typed keys to stored files and checks both ends. The helpers
// build the keys of a dialogue (start, food, repeat), the rows a screen must show (layout,
// expectRows) and the bytes a file must hold (row, counts). The fixture writes the set-up files a
// run reads, and storeDays() adds an intake that a later run can continue. A test first prepares
// files, then calls run(), asserts the exit status, and looks up snapshots by their text before it
// reads the E, F and G files. Tests with several cases reset the shared files or create a separate
// Scenario for each case.
constexpr const char* kStem = "VANTDATA/12345678.9";

std::string pad(const std::string& text, size_t width) {
  // The comparison comes before the subtraction because both sizes are unsigned: for a text longer
  // than width the difference would wrap to a huge count. Such a text is returned whole, not cut.
  // For example, pad("3. Cup", 8) adds two blanks.
  return text + std::string(width > text.size() ? width - text.size() : 0, ' ');
}

// A food line: name to column 60, code to column 80, factor to column 100, measure phrase.
std::string row(const std::string& name, const std::string& code, const std::string& factor,
                const std::string& measure) {
  // The widths add up, so the code starts in column 61, the factor in column 81 and the measure in
  // column 101. The measure is not padded, so the line ends with its last letter.
  return pad(name, 60) + pad(code, 20) + pad(factor, 20) + measure;
}

// The stored form of a food has semicolons where the screens show commas. This is the line that
// food(kBeefPath) gives with its default answers, measure 6 and amount 6.
const std::string kGroundBeef = row("Ground regular; cooked", "239", "1", "a standard serving");
// Factor 2 comes from amount 8. Tests that add the egg with the default amount expect factor 1 and
// build their own line with row().
const std::string kPoachedEgg = row("Egg; poached.", "497", "2", "a standard serving");
// Belongs to measure 4 and amount 1; the factor is written without a zero before the point.
const std::string kSalami = row("Salami; beef; cooked", "9", ".25", "an ounce");

// The number-of-days answer, the meals key, the three instruction prompts and the first daily
// reminder screen.
std::string start(const std::string& days = "2", char meals = '3') {
  // The meals answer is a single key and has no return of its own. After the last return the
  // program stands at the choice menu, so what a test appends begins with a choice.
  return lines({days}) + meals + "\r\r\r" + "\r";
}

// Choice 1, the menu numbers and list position of a food, its measure and amount, and the
// daily reminder screen that follows.
std::string food(const Lines& path, const std::string& measure = "6",
                 const std::string& amount = "6") {
  // The path is copied because the answers are appended to it, and the path constants are shared
  // by many tests. food(kEggPath, "6", "8") types choice 1, then 11, 4, 4, 6 and 8 as lines, and a
  // return for the reminder.
  Lines answers = path;
  answers.push_back(measure);
  answers.push_back(amount);
  return "1" + lines(answers) + "\r";
}
// The last number is the position in the food list, and those before it are menu answers. The beef
// passes through three menus, the egg and the salami through two.
const Lines kBeefPath = {"11", "1", "1", "4"};
const Lines kEggPath = {"11", "4", "4"};
const Lines kSalamiPath = {"11", "5", "7"};

// Choice 1 for a selection begun and abandoned with T on the baby foods list.
const std::string kAbandoned = "1" + lines({"1", "T"}) + "\r";

// The rows that printed lines fill on the 80-column screen, trailing blanks removed (a line of
// exactly 80 characters fills one row).
Lines layout(const Lines& printed) {
  Lines rows;
  for (const auto& line : printed) {
    // The loop below does not run for an empty line, so its blank row is added here.
    if (line.empty()) rows.push_back("");
    // A line of 80 characters gives one row, because the next start, 80, is no longer below its
    // size; one of 81 gives two.
    for (size_t at = 0; at < line.size(); at += 80) {
      std::string part = line.substr(at, 80);
      // For a part made of blanks alone the search returns npos, and adding 1 wraps it to 0, so
      // the whole part is erased and a blank row remains.
      part.erase(part.find_last_not_of(' ') + 1);
      rows.push_back(part);
    }
  }
  return rows;
}

// The snapshot's rows from `first` on are the layout of the printed lines.
void expectRows(const Snapshot& shot, int first, const Lines& printed) {
  const Lines rows = layout(printed);
  // Rows below the last expected one are not looked at. A wrong row does not stop the loop, so one
  // failure shows each row that differs.
  for (size_t i = 0; i < rows.size(); ++i)
    EXPECT_EQ(shot.at(first + static_cast<int>(i)), rows[i]) << "row " << first + i;
}

std::string repeat(const std::string& keys, int n) {
  std::string all;
  // A count of zero or less gives an empty string.
  for (int i = 0; i < n; ++i) all += keys;
  return all;
}

std::string counts(const Lines& values) {
  std::string raw;
  // Each number has a blank on both sides and a carriage return with line feed after it, so
  // counts({"25"}) is " 25 " and a line end. The files are compared byte for byte, blanks
  // included.
  for (const auto& v : values) raw += " " + v + " \r\n";
  return raw;
}

// GoogleTest creates a new fixture object for each test, so s starts afresh there. Within one
// test, however, repeated runs work on the same files, and a loop has to restore what an earlier
// pass changed.
struct Meallog : ::testing::Test {
  Scenario s;
  void SetUp() override {
    s.write("TEMPSTOR/SSN", {"123456789"});
    // Choice 3 begins a new intake. Tests of a continued one change it to 4, either through
    // storeDays() or by hand.
    s.write("TEMPSTOR/CHOICE", {"3"});
    s.write("TEMPSTOR/xname", {"Doe, Jane"});
    s.write("TEMPSTOR/sex", {"F"});
  }
  // The optional environment lets a test force a failure inside the program, as the full disk test
  // does.
  RunResult run(const std::string& keys, const std::map<std::string, std::string>& env = {}) {
    return s.run("meallog", keys, env);
  }
  // The stem is the nine-digit number with a full stop after its eighth digit, so the suffix
  // follows the last digit directly, as in 12345678.9E1. The content comes back with its line
  // ends.
  std::string raw(const std::string& suffix) const { return s.readRaw(kStem + suffix); }
  bool has(const std::string& suffix) const { return s.exists(kStem + suffix); }
  // Stores an intake of earlier runs: the day count and each day's meal counts and food list.
  void storeDays(const std::vector<Lines>& mealCounts) {
    // File names count days from 1 while the vector counts from 0. The number of counts per day is
    // taken as given, which lets a test write a file that is too short.
    for (size_t d = 1; d <= mealCounts.size(); ++d) {
      Lines shown;
      for (const auto& c : mealCounts[d - 1]) shown.push_back(" " + c + " ");
      s.write(kStem + std::string("F") + std::to_string(d), shown);
      // The food list is a marker text that no run would produce, so a test can tell a file left
      // alone from one written again.
      s.write(kStem + std::string("E") + std::to_string(d),
              {"stored food of day " + std::to_string(d)});
    }
    s.write(kStem + std::string("G"), {" " + std::to_string(mealCounts.size()) + " "});
    // Comes with the stored days so that the next run continues them. A test that wants another
    // choice has to write it after this call.
    s.write("TEMPSTOR/CHOICE", {"4"});
  }
};

TEST_F(Meallog, ExampleFoodsStandInFixedColumns) {
  // Three foods go to breakfast without a choice 2 in between, and then 4 ends the run. They
  // differ in measure and amount, so the stored lines show three factors.
  RunResult r = run(start("1") + food(kBeefPath) + food(kEggPath, "6", "8") +
                    food(kSalamiPath, "4", "1") + "4");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  EXPECT_EQ(raw("E1"), kGroundBeef + "\r\n" + kPoachedEgg + "\r\n" + kSalami + "\r\n");
  // Positions follow the slots of a day: breakfast, lunch, supper, morning, afternoon and evening
  // snacks. The foods themselves carry no slot, so these counts are what divides the list in E1.
  EXPECT_EQ(raw("F1"), counts({"3", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(raw("G"), counts({"1"}));
  // The names keep their commas on the screens.
  EXPECT_GE(r.find("The food selected was Salami, beef, cooked"), 0);
  EXPECT_GE(r.find("The measure selected for Salami, beef, cooked was an ounce."), 0);
  EXPECT_GE(r.find("The measure selected for Egg, poached. was a standard serving."), 0);
}

TEST_F(Meallog, DailyReminderScreenShowsTheDayWithItsFoods) {
  // After two breakfast foods, choice 2 moves to lunch and choice 4 ends the run there.
  RunResult r = run(start("2") + food(kBeefPath) + food(kEggPath, "6", "8") + "2" + "4");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  // A number with a name in its stored form appears on reminder screens. The egg is second on the
  // list, so this is the reminder shown after it was added.
  int shot = r.find(" 2. Egg; poached.");
  ASSERT_GE(shot, 0);
  const Lines expected = {
      "                        DAILY FOOD INTAKE REMINDER FOR DAY  1",
      "BREAKFAST:  You are now working on this meal.",
      " 1. Ground regular; cooked",
      " 2. Egg; poached.",
      "",
      "LUNCH",
      "",
      "SUPPER",
      "",
      "MORNING SNACKS",
      "",
      "",
      "AFTERNOON SNACKS",
      "",
      "EVENING SNACKS",
      "",
      "Press return when you are ready to proceed?",
  };
  const Snapshot& screen = r.screens[static_cast<size_t>(shot)];
  // The reminder waits for a whole line and the choice menu for one key, which is why the key
  // strings close the first with a return and answer the second with a bare digit.
  EXPECT_EQ(screen.kind, "line");
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(screen.at(static_cast<int>(i) + 1), expected[i]) << "row " << i + 1;
  // The choice menu on the cleared screen.
  const Snapshot& menu = r.screens[static_cast<size_t>(shot) + 1];
  EXPECT_EQ(menu.kind, "key");
  EXPECT_EQ(menu.at(3),
            "Please select from the following alternatives by typing the appropriate number");
  EXPECT_EQ(menu.at(4), "and pressing return.");
  EXPECT_EQ(menu.at(6), "1. I am ready to select the first, or next food for this meal or snack.");
  EXPECT_EQ(menu.at(9), "4. I am finished.");
  // After choice 2 the next slot is current.
  int lunch = r.find("You are working on lunch.", shot);
  // The search for lunch began at the reminder, so the index found cannot lie before it.
  ASSERT_GE(lunch, 0);
  EXPECT_EQ(r.screens[static_cast<size_t>(lunch)].at(3),
            "You finished the previous meal or snack.  Now what is your choice?");
  EXPECT_EQ(r.screens[static_cast<size_t>(lunch)].at(7), "You are working on lunch.");
}

TEST_F(Meallog, WrongKeysAtTheChoiceMenu) {
  // The return between x and 0 is a wrong key itself, which makes four wrong keys before the 4
  // that ends the run.
  RunResult r = run(start("1") + "5x\r0" + "4");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  int first = r.find("4. I am finished.");
  ASSERT_GE(first, 0);
  // Each wrong key prints the message below the menu and the menu again, without clearing.
  const std::string message = "Please type only a number from 1 to 4.";
  for (int k = 1; k <= 4; ++k) {
    const Snapshot& shot = r.screens.at(static_cast<size_t>(first + k));
    EXPECT_EQ(shot.kind, "key");
    // Both rows are counted back from the cursor, because each new copy of the menu is printed
    // further down or scrolls the screen. The message has to stand nine rows above the last menu
    // line.
    EXPECT_EQ(shot.at(shot.row - 10), message) << k;
    EXPECT_EQ(shot.at(shot.row - 1), "4. I am finished.") << k;
  }
  EXPECT_EQ(raw("G"), counts({"1"}));
}

TEST_F(Meallog, OnlyChoice4ContinuesAStoredIntake) {
  for (const char* choice : {"1", "2", "3"}) {
    storeDays({{"1", "0", "0", "0", "0", "0"}, {"2", "0", "0", "0", "0", "0"}});
    // Overrides the 4 that storeDays() has just written; without it each pass would test a
    // continued intake.
    s.write("TEMPSTOR/CHOICE", {choice});
    RunResult r = run(start("3") + "4");
    ASSERT_EQ(r.status, 0) << choice << r.errorOutput;
    // The screen that reports stored days must not appear. It would also take a key, and the key
    // string has none for it.
    EXPECT_EQ(r.find("You have already given"), -1) << choice;
    EXPECT_GE(r.find("DAILY FOOD INTAKE REMINDER FOR DAY  1"), 0) << choice;
    EXPECT_EQ(raw("E1"), "") << choice;
    EXPECT_EQ(raw("F1"), counts({"0", "0", "0", "0", "0", "0"})) << choice;
    EXPECT_EQ(raw("G"), counts({"1"})) << choice;
    // The new intake ends on day 1 and replaces that day alone. The food list of day 2 stays on
    // disk, though the day count is now 1.
    EXPECT_EQ(raw("E2"), "stored food of day 2\r\n") << choice;
  }
}

TEST_F(Meallog, CategoryMenuScreen) {
  // The 0 at the category menu abandons the selection, the return closes the reminder, and 4 ends
  // the run.
  RunResult r = run(start("1") + "1" + lines({"0"}) + "\r" + "4");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  int shot = r.find("Enter the number and Press Return.");
  ASSERT_GE(shot, 0);
  const Snapshot& menu = r.screens[static_cast<size_t>(shot)];
  EXPECT_EQ(menu.at(1), "Which of the following categories do you wish to use?");
  EXPECT_EQ(menu.at(4), "Enter the number and Press Return.");
  EXPECT_EQ(menu.at(6), "1. Baby foods");
  EXPECT_EQ(menu.at(7), "2. Beverages other than milk (Includes fruit juices)");
  EXPECT_EQ(menu.at(8), "3. Breads, crackers, grain meals, bran, grain germs & pasta");
  EXPECT_EQ(menu.at(14), "9. Fast foods, e.g. McDonald's");
  EXPECT_EQ(menu.at(21), "16. Sweeteners, jams, jellies, preserves, flavorings & syrups");
  EXPECT_EQ(menu.at(22), "17. Vegetables");
  EXPECT_EQ(menu.at(23), "");
  EXPECT_EQ(menu.at(24), "?");
  // With 17 categories on rows 6 to 22 and a blank row, the prompt falls on the last row of the
  // screen.
  EXPECT_EQ(menu.row, 24);
  EXPECT_EQ(menu.col, 3);
}

TEST_F(Meallog, SubgroupMenusShowTheirLineCounts) {
  // Dairy shows its two entries only; desserts wrap each entry and pad to 17 lines.
  RunResult r = run(start("1") + "1" + lines({"7", "9", "2", "T"}) + "\r" + "1" +
                    lines({"8", "9", "1", "T"}) + "\r" + "4");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  int dairy = r.find("2. Milks and plain creams");
  ASSERT_GE(dairy, 0);
  const Snapshot& d = r.screens[static_cast<size_t>(dairy)];
  // The entries start on row 6 as in the category menu, but the prompt comes directly after them
  // and a blank row.
  EXPECT_EQ(d.at(6), "1. Butter, margarine, cheeses, whipped creams, sour cream & yogurts");
  EXPECT_EQ(d.at(7), "2. Milks and plain creams");
  EXPECT_EQ(d.at(8), "");
  EXPECT_EQ(d.at(9), "?");
  // A number without an entry shows the same subgroup menu again.
  EXPECT_TRUE(r.screens[static_cast<size_t>(dairy) + 1].contains("2. Milks and plain creams"));
  int desserts = r.find("fudge, pastries, whipped cream");
  ASSERT_GE(desserts, 0);
  // The wrapped menu fills rows 4 to 24: four rows for the two entries, sixteen blank ones and the
  // prompt.
  const Snapshot& m = r.screens[static_cast<size_t>(desserts)];
  // The blank runs carry the second halves to the next row; the two extra rows scroll the
  // screen up by two, so the entries start at row 4.
  expectRows(m, 4,
             {"1. Brownies, cakes, chocolates, cookies, cupcakes, custard, donuts, eclairs,       "
              "fudge, pastries, whipped cream",
              "2. Gelatin, ice cream, icing, jams/jellies/preserves, mints, peanut brittle,       "
              "pies, puddings & sherberts",
              "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "?"});
}

TEST_F(Meallog, FoodListWithItsRightHandColumn) {
  // Two lists are opened in one run, and each is left with T, so no measure or amount is needed.
  RunResult r = run(start("1") + "1" + lines({"8", "1", "T"}) + "\r" + "1" +
                    lines({"4", "1", "T"}) + "\r" + "4");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  int shot = r.find("38. Fudge, chocolate, plain");
  ASSERT_GE(shot, 0);
  const Snapshot& list = r.screens[static_cast<size_t>(shot)];
  EXPECT_EQ(list.at(1), "Select the number representing your food choice and press return.");
  EXPECT_EQ(list.at(2), "");
  // Food n of the left column stands on row n + 2 and food n of the right column on row n - 18,
  // from column 40. Foods 1 and 21 therefore share row 3, and 15 and 35 share row 17.
  EXPECT_EQ(list.at(3), pad("1. Brownie with nuts", 39) + "21. Cookie, ginger snap");
  EXPECT_EQ(list.at(17),
            pad("15. Chocolate, Reeses P'nut Butter Cup", 39) + "35. Donut cake, plain");
  EXPECT_EQ(list.at(20), pad("18. Cookie, chocolate chip", 39) + "38. Fudge, chocolate, plain");
  // The list ends at food 38 on row 20, so the last two left-hand foods have nothing beside them.
  EXPECT_EQ(list.at(21), "19. Cookie, fig bar");
  EXPECT_EQ(list.at(22), "20. Cookie, fruit bar");
  EXPECT_EQ(list.at(23), "IF YOU WANT TO BEGIN THIS FOOD SELECTION AGAIN, PRESS T AND RETURN.");
  EXPECT_EQ(list.at(24), "What is the number of your food?");
  // Note lines after a gap in the right-hand column.
  int cold = r.find("22. Wheat bran");
  ASSERT_GE(cold, 0);
  const Snapshot& cereals = r.screens[static_cast<size_t>(cold)];
  EXPECT_EQ(cereals.at(4), pad("2. Apple Jacks", 39) + "22. Wheat bran");
  EXPECT_EQ(cereals.at(19), pad("17. Shredded Wheat", 39) + "THE MILK, SWEETENERS AND");
  EXPECT_EQ(cereals.at(20), pad("18. Special K", 39) + "FATS WHICH YOU ADD");
  EXPECT_EQ(cereals.at(21), pad("19. Total", 39) + "MUST BE ENTERED SEPARATELY.");
  EXPECT_EQ(cereals.at(22), "20. Trix");
}

TEST_F(Meallog, MeasureScreenAndItsExplanation) {
  // The empty answer after M closes the explanation. Without it the 6 would be typed there and not
  // at the measure question.
  RunResult r = run(start("1") + "1" + lines({"11", "4", "4", "M", "", "6", "8"}) + "\r" + "4");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  int shot = r.find("The food selected was Egg, poached.");
  ASSERT_GE(shot, 0);
  const Snapshot& m = r.screens[static_cast<size_t>(shot)];
  const std::map<int, std::string> rows = {
      {1, "The food selected was Egg, poached."},
      {2, ""},
      {3, pad("VOLUME MEASUREMENTS", 39) + "WEIGHT MEASURES"},
      {5, pad("1. Teaspoon", 39) + "4. Ounce"},
      {6, pad("2. Tablespoon", 39) + "5. Gram"},
      {7, "3. Cup"},
      {8, ""},
      {14, "SERVING MEASURES"},
      {16, "6. A standard serving"},
      {17, "7. A single item as sold"},
      {20, "IF YOU WOULD LIKE AN EXPLANATION OF THESE MEASURES PRESS M AND RETURN."},
      {24, "What type of measure would you like to use to describe this food?"},
  };
  // The map names just the rows that matter, and the others are not compared.
  for (const auto& [n, text] : rows) EXPECT_EQ(m.at(n), text) << "row " << n;
  const Snapshot& e = r.screens[static_cast<size_t>(shot) + 1];
  EXPECT_EQ(e.at(1), "              EXPLANATION OF MEASURES");
  EXPECT_EQ(e.at(4), "3 teaspoons = 1 tablespoon");
  EXPECT_EQ(e.at(10), "4 cups = 1 quart");
  EXPECT_EQ(e.at(11), "");
  EXPECT_EQ(e.at(12), "16 ounces by weight = 1 pound");
  EXPECT_EQ(e.at(13), "1 ounce = 28 grams");
  EXPECT_EQ(e.at(17), "When you are finished with this review, press return.?");
  EXPECT_TRUE(r.screens[static_cast<size_t>(shot) + 2].contains("The food selected was Egg"));
  // The amount question is searched for by text, since the measure screen is shown twice before
  // it.
  int amount = r.find("How much/many of this measure did you have?");
  ASSERT_GE(amount, 0);
  const Snapshot& a = r.screens[static_cast<size_t>(amount)];
  EXPECT_EQ(a.at(4), "The measure selected for Egg, poached. was a standard serving.");
  EXPECT_EQ(a.at(7), "How much/many of this measure did you have?");
  EXPECT_EQ(a.at(10), "1. About 1/4 of that amount.");
  EXPECT_EQ(a.at(21), "12. About eight times that amount.");
  EXPECT_EQ(a.at(24), "Please enter the line number which lists the amount you consumed.?");
  EXPECT_EQ(raw("E1"), kPoachedEgg + "\r\n");
}

// Each wrong entry shows its message on the next screen, and the food then chosen is stored.
TEST_F(Meallog, EveryEntryCheckOfTheSelection) {
  const std::string tooMany = "You entered too many characters.  Please try again";
  const std::string letter = "You entered a letter when you should have entered a number.";
  const std::string foodRange =
      "You gave a number larger or smaller than the number of foods in this selection.";
  // The text breaks off after 76 characters, so contains() is asked for the beginning of the
  // message.
  const std::string choiceRange =
      "You gave a number larger or smaller than the number of choices in this selec";
  const std::string improper = "Your entry was improper.  Please try again.";
  const std::string reminder = "DAILY FOOD INTAKE REMINDER FOR DAY  1";
  const std::string categories = "Enter the number and Press Return.";
  const std::string eggs = "12. Yeast, brewer's";
  const std::string measures = "What type of measure";
  const std::string amounts = "Please enter the line number";
  // Used where the first selection has been given up. It starts with choice 1, because the
  // dialogue is then back at the choice menu.
  const std::string again = "1" + lines({"11", "4", "4", "6", "8"});
  // After its wrong entry a case goes on to a complete food. So it checks both the message and
  // that the program still accepts good answers.
  struct Case {
    std::string keys;    // after choice 1
    std::string screen;  // the screen where the wrong entry is typed (its first appearance)
    std::string next;    // what the screen after it shows
    std::string stored;  // the food line finally stored
  };
  // Cases run in the order of the questions: category, food list, measure, amount. Out of range
  // numbers differ by question: 0 or 18 as a category returns to the reminder, while 13 as an
  // amount is asked again. A sign matters too: -1 as a category is treated as a letter, yet +5 in
  // a food list selects food 5. T and t both abandon the list.
  const std::vector<Case> cases = {
      {lines({"a1", "11", "4", "4", "6", "8"}), categories, letter, kPoachedEgg},
      {lines({"-1", "11", "4", "4", "6", "8"}), categories, letter, kPoachedEgg},
      {lines({"", "11", "4", "4", "6", "8"}), categories, letter, kPoachedEgg},
      {lines({"123", "11", "4", "4", "6", "8"}), categories, tooMany, kPoachedEgg},
      {lines({"0"}) + "\r" + again, categories, reminder, kPoachedEgg},
      {lines({"18"}) + "\r" + again, categories, reminder, kPoachedEgg},
      {lines({"011", "11", "4", "4", "6", "8"}), categories, tooMany, kPoachedEgg},
      {lines({"11", "4", "99", "4", "6", "8"}), eggs, foodRange, kPoachedEgg},
      {lines({"11", "4", "123", "4", "6", "8"}), eggs, foodRange, kPoachedEgg},
      {lines({"11", "4", "", "4", "6", "8"}), eggs, foodRange, kPoachedEgg},
      {lines({"11", "4", "4a", "4", "6", "8"}), eggs, letter, kPoachedEgg},
      {lines({"11", "4", "+5", "6", "8"}), eggs,
       "The food selected was Egg scrambled in whole milk",
       row("Egg scrambled in whole milk", "290", "2", "a standard serving")},
      {lines({"11", "4", "T"}) + "\r" + again, eggs, reminder, kPoachedEgg},
      {lines({"11", "4", "t"}) + "\r" + again, eggs, reminder, kPoachedEgg},
      {lines({"2", "2", "15", "4", "6", "8"}), "14. Water", foodRange,
       row("Dr. Pepper", "279", "2", "a standard serving")},
      {lines({"11", "4", "4", "8", "6", "8"}), measures, choiceRange, kPoachedEgg},
      {lines({"11", "4", "4", "0", "6", "8"}), measures, choiceRange, kPoachedEgg},
      {lines({"11", "4", "4", "x", "6", "8"}), measures, choiceRange, kPoachedEgg},
      {lines({"11", "4", "4", "2.0", "6", "8"}), measures, improper, kPoachedEgg},
      {lines({"11", "4", "4", "3x", "6", "8"}), measures, improper, kPoachedEgg},
      {lines({"11", "4", "4", "", "6", "8"}), measures, improper, kPoachedEgg},
      {lines({"11", "4", "4", "m", "", "6", "8"}), measures, "EXPLANATION OF MEASURES",
       kPoachedEgg},
      {lines({"11", "4", "4", "6", "05", "8"}), amounts, improper, kPoachedEgg},
      {lines({"11", "4", "4", "6", "2.0", "8"}), amounts, improper, kPoachedEgg},
      {lines({"11", "4", "4", "6", "", "8"}), amounts, improper, kPoachedEgg},
      {lines({"11", "4", "4", "6", "13", "8"}), amounts, choiceRange, kPoachedEgg},
      {lines({"11", "4", "4", "6", "0", "8"}), amounts, choiceRange, kPoachedEgg},
  };
  for (const Case& c : cases) {
    // Clears the result of the case before. Most cases store the same egg, so an old file would
    // hide a run that stored nothing.
    s.remove(kStem + std::string("E1"));
    RunResult r = run(start("1") + "1" + c.keys + "\r" + "4");
    const std::string where = "keys " + c.keys;
    ASSERT_EQ(r.status, 0) << where << r.errorOutput;
    int shot = r.find(c.screen);
    ASSERT_GE(shot, 0) << where;
    // The check below reads the screen after the one found, so that screen must exist.
    ASSERT_LT(static_cast<size_t>(shot) + 1, r.screens.size()) << where;
    EXPECT_TRUE(r.screens[static_cast<size_t>(shot) + 1].contains(c.next))
        << where << "\n"
        << r.screens[static_cast<size_t>(shot) + 1].text();
    EXPECT_EQ(raw("E1"), c.stored + "\r\n") << where;
  }
}

TEST_F(Meallog, TwoDayIntakeWritesItsFiles) {
  // Three foods go to breakfast, choice 2 leads to lunch for one more, choice 3 goes on to day 2,
  // and choice 4 ends there without a food.
  RunResult r = run(start("2") + food(kBeefPath) + food(kEggPath, "6", "8") +
                    food(kSalamiPath, "4", "1") + "2" + food(kBeefPath) + "3" + "4");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  EXPECT_EQ(raw("E1"),
            kGroundBeef + "\r\n" + kPoachedEgg + "\r\n" + kSalami + "\r\n" + kGroundBeef + "\r\n");
  // Existence is checked apart from the content, so that a day without foods is seen to have an
  // empty file of its own.
  EXPECT_TRUE(has("E2"));
  EXPECT_EQ(raw("E2"), "");
  EXPECT_EQ(raw("F1"), counts({"3", "1", "0", "0", "0", "0"}));
  EXPECT_EQ(raw("F2"), counts({"0", "0", "0", "0", "0", "0"}));
  // The count includes day 2, which was reached but received no food.
  EXPECT_EQ(raw("G"), counts({"2"}));
  // The menu after choice 3 has its own opening sentence, different from the one after choice 2.
  int moved = r.find("You have moved on to the next day.  Now what is your choice?");
  ASSERT_GE(moved, 0);
  // The reminder screen is not shown again until a food has been selected.
  EXPECT_EQ(r.find("REMINDER FOR DAY  2"), -1);
}

TEST_F(Meallog, FoodsOfEverySlotInSlotOrder) {
  // Slots filled out of screen order: a food on each of lunch, morning and evening snacks.
  RunResult r = run(start("1") + "2" + food(kEggPath) + "22" + food(kSalamiPath) + "22" +
                    food(kBeefPath) + "2");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  EXPECT_EQ(raw("E1"), row("Egg; poached.", "497", "1", "a standard serving") + "\r\n" +
                           row("Salami; beef; cooked", "9", "1", "a standard serving") + "\r\n" +
                           kGroundBeef + "\r\n");
  // The second, fourth and sixth positions are filled. In the key string one 2 reaches lunch, and
  // each 22 passes over one slot.
  EXPECT_EQ(raw("F1"), counts({"0", "1", "0", "1", "0", "1"}));
  // The last 2 is typed on evening snacks of the only planned day and ends the run, so no 4
  // follows.
  EXPECT_EQ(raw("G"), counts({"1"}));
  int shot = r.find("EVENING SNACKS:  You are now working on these snacks.");
  ASSERT_GE(shot, 0);
  // The beef is entered last, so the first screen with it is the reminder that holds the three
  // foods. Numbering starts again at 1 in each slot, and the comparison begins on row 2, below the
  // heading.
  const Snapshot& day = r.screens[static_cast<size_t>(r.find(" 1. Ground regular; cooked"))];
  expectRows(day, 2,
             {"BREAKFAST", "", "LUNCH", " 1. Egg; poached.", "", "SUPPER", "", "MORNING SNACKS",
              " 1. Salami; beef; cooked", "", "", "AFTERNOON SNACKS", "",
              "EVENING SNACKS:  You are now working on these snacks.", " 1. Ground regular; cooked",
              "", "Press return when you are ready to proceed?"});
}

TEST_F(Meallog, EndConditionsOfTheChoiceMenu) {
  const std::string allDays =
      "You have finished all the days which you indicated you wanted to record.";
  struct Case {
    std::string name;
    std::string keys;
    std::string dayCount;
    Lines foodLists;  // E files written
    Lines absent;     // files not written
    bool message;     // the all-days message shown at the end
  };
  // Choice 3 on the last planned day ends with the message, while stepping past its last slot with
  // choice 2 ends without it. In the case of 2.5 days, twelve times choice 2 passes two days of
  // six slots, and the 1 typed on the third day ends the run. That third day is neither counted
  // nor written.
  const std::vector<Case> cases = {
      {"choice 4 at once", start("3") + "4", "1", {"E1"}, {"E2"}, false},
      {"choice 3 on the last day", start("2") + "3" + "3", "2", {"E1", "E2"}, {"E3", "F3"}, true},
      {"choice 2 on the last evening snacks",
       start("1") + "222222",
       "1",
       {"E1"},
       {"E2", "F2"},
       false},
      {"choice 4 on day 3 of 5", start("5") + "33" + "4", "3", {"E1", "E2", "E3"}, {"E4"}, false},
      {"a planned 2.5 days",
       start("2.5") + "222222" + "222222" + "1",
       "2",
       {"E1", "E2"},
       {"E3", "F3"},
       true},
  };
  for (const Case& c : cases) {
    // A separate set of files for each case, because files left by another case would spoil the
    // checks for absent ones.
    Scenario fresh;
    fresh.write("TEMPSTOR/SSN", {"123456789"});
    // Choice 1 starts a new intake just as the 3 of the fixture does.
    fresh.write("TEMPSTOR/CHOICE", {"1"});
    fresh.write("TEMPSTOR/xname", {"Doe"});
    fresh.write("TEMPSTOR/sex", {"M"});
    RunResult r = fresh.run("meallog", c.keys);
    ASSERT_EQ(r.status, 0) << c.name << r.errorOutput;
    EXPECT_EQ(fresh.readRaw(kStem + std::string("G")), counts({c.dayCount})) << c.name;
    for (const auto& e : c.foodLists) {
      EXPECT_EQ(fresh.readRaw(kStem + e), "") << c.name << " " << e;
      EXPECT_TRUE(fresh.exists(kStem + e)) << c.name << " " << e;
      // The counts file of a day differs from its food list in the first letter, so E2 becomes F2.
      std::string f = "F" + e.substr(1);
      EXPECT_EQ(fresh.readRaw(kStem + f), counts({"0", "0", "0", "0", "0", "0"})) << c.name;
    }
    for (const auto& a : c.absent) EXPECT_FALSE(fresh.exists(kStem + a)) << c.name << " " << a;
    // Compared in both directions: the message must be missing where the case says false. last()
    // is the final screen of the run.
    EXPECT_EQ(r.last().contains(allDays), c.message) << c.name << "\n" << r.last().text();
  }
}

TEST_F(Meallog, PlannedFractionMovesOnToADayBeyondThePlan) {
  RunResult r = run(start("2.5") + "222222" + "222222" + "1");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  // The number of days is shown back as it was typed, fraction included.
  EXPECT_GE(r.find("You indicated that you would give your food and beverage intake for 2.5 days"),
            0);
  int day2 = r.find("You are now working on breakfast for day  2 back from today.");
  ASSERT_GE(day2, 0);
  // This screen is of kind pause, not line or key, and the key string has no answer for it.
  EXPECT_EQ(r.screens[static_cast<size_t>(day2)].kind, "pause");
  // The search starts after the screen for day 2, so the screen for day 3 must come later in the
  // run.
  int day3 = r.find("You are now working on breakfast for day  3 back from today.", day2 + 1);
  ASSERT_GE(day3, 0);
  // The menu follows directly after the pause, and its opening differs from the one shown after
  // choice 3.
  const Snapshot& menu = r.screens[static_cast<size_t>(day3) + 1];
  EXPECT_EQ(menu.at(5),
            "You have finished all the meals for the day and are now working on the next day.");
  EXPECT_EQ(menu.at(6), "Now what is your choice?");
}

TEST_F(Meallog, LimitOf25OnAMeal) {
  // Twenty-five foods are accepted for breakfast. The next choice 1 meets the limit, so no menu
  // numbers follow it, and 4 is typed at lunch.
  RunResult r = run(start("1") + repeat(food(kEggPath), 25) + "1" + "4");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  std::string expected;
  // Amount 6 gives factor 1, so the 25 lines are equal and differ from kPoachedEgg.
  for (int i = 0; i < 25; ++i)
    expected += row("Egg; poached.", "497", "1", "a standard serving") + "\r\n";
  EXPECT_EQ(raw("E1"), expected);
  EXPECT_EQ(raw("F1"), counts({"25", "0", "0", "0", "0", "0"}));
  int shot = r.find("The program will proceed automatically to the next meal or snack.");
  ASSERT_GE(shot, 0);
  const Snapshot& limit = r.screens[static_cast<size_t>(shot)];
  EXPECT_EQ(limit.kind, "pause");
  expectRows(limit, 1,
             {"This program is limited to 25 foods for any given meal or snack.  You have      "
              "indicated a desire to record more than this.  Please record the extra food on the "
              "morning snack.",
              "", "", "", "The program will proceed automatically to the next meal or snack."});
  // Then on to lunch as by choice 2.
  EXPECT_TRUE(r.screens[static_cast<size_t>(shot) + 1].contains("You are working on lunch."));
  // No screen may list a food with the number 26.
  EXPECT_EQ(r.find(" 26. "), -1);
}

TEST_F(Meallog, LimitOnSupperCountsAbandonedSelections) {
  // Two choices 2 lead to supper. Each abandoned selection counts toward the limit although it
  // stores nothing, so the next choice 1 is turned down with the food list still empty.
  RunResult r = run(start("1") + "22" + repeat(kAbandoned, 25) + "1" + "4");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  int shot = r.find("The program will proceed automatically to the next meal or snack.");
  ASSERT_GE(shot, 0);
  const Snapshot& limit = r.screens[static_cast<size_t>(shot)];
  // Nothing cleared: the lines stand below the menu.
  EXPECT_FALSE(limit.contains("This program is limited"));
  EXPECT_TRUE(limit.contains("4. I am finished."));
  // Positions are relative to the cursor because the text is added below the menu: the menu ends
  // five rows above the cursor and the sentence stands one row above it.
  EXPECT_EQ(limit.at(limit.row - 5), "4. I am finished.");
  EXPECT_EQ(limit.at(limit.row - 1),
            "The program will proceed automatically to the next meal or snack.");
  EXPECT_TRUE(
      r.screens[static_cast<size_t>(shot) + 1].contains("You are working on your morning snack."));
  EXPECT_EQ(raw("E1"), "");
  EXPECT_EQ(raw("F1"), counts({"0", "0", "0", "0", "0", "0"}));
}

TEST_F(Meallog, LimitOnEveningSnacksMovesToTheNextDay) {
  // Five choices 2 lead from breakfast to evening snacks, where 25 abandoned selections use up the
  // limit. The egg after the refused choice is typed on day 2.
  RunResult r = run(start("2") + "22222" + repeat(kAbandoned, 25) + "1" + food(kEggPath) + "4");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  int shot = r.find("The program will proceed automatically to the next meal or snack.");
  ASSERT_GE(shot, 0);
  const Snapshot& limit = r.screens[static_cast<size_t>(shot)];
  expectRows(limit, 1,
             {"This program is limited to 25 foods for any given meal or snack.  You have      "
              "shown a desire to record more than this.  Please tell the test administratorthat "
              "you exceeded the food recording capacity of this program.",
              "", "", "", "The program will proceed automatically to the next meal or snack."});
  // Searching from the limit screen onward shows that the move to day 2 comes after it. Evening
  // snacks have no next slot on the same day.
  EXPECT_GE(r.find("You are now working on breakfast for day  2 back from today.", shot), 0);
  // The count toward the limit starts again for breakfast of day 2.
  EXPECT_EQ(raw("E1"), "");
  EXPECT_EQ(raw("E2"), row("Egg; poached.", "497", "1", "a standard serving") + "\r\n");
  EXPECT_EQ(raw("F2"), counts({"1", "0", "0", "0", "0", "0"}));
  // Day 1 counts although it holds no food, because the intake went past it.
  EXPECT_EQ(raw("G"), counts({"2"}));
}

TEST_F(Meallog, ContinuedIntakeAfterTwoStoredDays) {
  // Day 1 has four foods and day 2 has three. The differing counts would show if the two days were
  // mixed up.
  storeDays({{"3", "1", "0", "0", "0", "0"}, {"0", "2", "0", "0", "0", "1"}});
  // The lists are read before the run so that they can be compared with what it leaves.
  const std::string e1 = raw("E1"), e2 = raw("E2");
  // Any key closes the screen about stored days, here an x. The 3 then means the total number of
  // days, so with two stored one is left.
  RunResult r = run("x" + start("3") + food(kBeefPath) + "4");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  const Snapshot& cont = r.screens.at(0);
  EXPECT_EQ(cont.kind, "key");
  EXPECT_EQ(cont.at(5), "    You have already given  2 day(s) of nutritional input.");
  EXPECT_EQ(cont.at(7),
            "    You are limited to a total of 7 days.  When asked for the number of days");
  EXPECT_EQ(cont.at(8),
            "you wish to input, give the total number of days, i.e. the number you have");
  EXPECT_EQ(cont.at(9), "already provided plus the number you wish to provide now.");
  EXPECT_EQ(cont.at(12), "    Press return when ready to resume.");
  EXPECT_GE(r.find("DAILY FOOD INTAKE REMINDER FOR DAY  3"), 0);
  EXPECT_EQ(raw("E1"), e1);
  EXPECT_EQ(raw("E2"), e2);
  EXPECT_EQ(raw("E3"), kGroundBeef + "\r\n");
  EXPECT_EQ(raw("F1"), counts({"3", "1", "0", "0", "0", "0"}));
  EXPECT_EQ(raw("F2"), counts({"0", "2", "0", "0", "0", "1"}));
  EXPECT_EQ(raw("F3"), counts({"1", "0", "0", "0", "0", "0"}));
  // The new day is added to the two stored ones, and G holds the total.
  EXPECT_EQ(raw("G"), counts({"3"}));
}

TEST_F(Meallog, ContinuedIntakeWithoutDaysLeftInThePlan) {
  // key: day count written, whether an empty food list of the new day is written
  struct Case {
    int stored;
    std::string key;
    std::string dayCount;
    bool newDay;
  };
  // With the plan equal to the stored days, choices 1 and 2 end without a new day, while 3 and 4
  // write an empty day after it. With seven days stored, each of the four choices leaves the count
  // at 7.
  const std::vector<Case> cases = {
      {2, "1", "2", false}, {2, "2", "2", false}, {2, "3", "3", true},  {2, "4", "3", true},
      {7, "1", "7", false}, {7, "2", "7", false}, {7, "3", "7", false}, {7, "4", "7", false},
  };
  for (const Case& c : cases) {
    Scenario fresh;
    fresh.write("TEMPSTOR/SSN", {"123456789"});
    fresh.write("TEMPSTOR/CHOICE", {"4"});
    fresh.write("TEMPSTOR/xname", {"Doe"});
    fresh.write("TEMPSTOR/sex", {"M"});
    for (int d = 1; d <= c.stored; ++d) {
      // The first count equals the day number, so each stored file differs and a file written
      // under the wrong day would be noticed.
      fresh.write(kStem + std::string("F") + std::to_string(d),
                  {" " + std::to_string(d) + " ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 "});
      fresh.write(kStem + std::string("E") + std::to_string(d), {"day " + std::to_string(d)});
    }
    fresh.write(kStem + std::string("G"), {" " + std::to_string(c.stored) + " "});
    const std::string where = std::to_string(c.stored) + " days, key " + c.key;
    // The leading return closes the screen about stored days. The days answer repeats the stored
    // number, so the plan has no day left when the key under test is typed.
    RunResult r = fresh.run("meallog", "\r" + start(std::to_string(c.stored)) + c.key);
    ASSERT_EQ(r.status, 0) << where << r.errorOutput;
    EXPECT_EQ(fresh.readRaw(kStem + std::string("G")), counts({c.dayCount})) << where;
    for (int d = 1; d <= c.stored; ++d) {
      EXPECT_EQ(fresh.readRaw(kStem + std::string("F") + std::to_string(d)),
                counts({std::to_string(d), "0", "0", "0", "0", "0"}))
          << where;
      EXPECT_EQ(fresh.readRaw(kStem + std::string("E") + std::to_string(d)),
                "day " + std::to_string(d) + "\r\n")
          << where;
    }
    const std::string next = std::to_string(c.stored + 1);
    EXPECT_EQ(fresh.exists(kStem + std::string("E") + next), c.newDay) << where;
    EXPECT_EQ(fresh.exists(kStem + std::string("F") + next), c.newDay) << where;
    // The content is compared just where the case expects the new file to exist.
    if (c.newDay) {
      EXPECT_EQ(fresh.readRaw(kStem + std::string("E") + next), "") << where;
    }
    // A week is the most an intake can hold, so a file for an eighth day must not appear in any
    // case.
    EXPECT_FALSE(fresh.exists(kStem + std::string("E8"))) << where;
  }
}

// The counts one run writes are the counts the next run reads back.
TEST_F(Meallog, IntakeEndedOnDay3IsContinuedFromDay4) {
  // The egg goes to breakfast of day 1, two choices 3 move to day 3, and 4 ends there. Two of the
  // five planned days are left.
  RunResult first = run(start("5") + food(kEggPath, "6", "8") + "33" + "4");
  ASSERT_EQ(first.status, 0) << first.errorOutput;
  EXPECT_EQ(raw("G"), counts({"3"}));
  // The first run began with the fixture's choice 3, so the choice has to change before the second
  // one.
  s.write("TEMPSTOR/CHOICE", {"4"});
  // The return closes the screen about stored days. The second run starts at breakfast of day 4,
  // and the two choices 2 bring it to supper before the beef is added.
  RunResult again = run("\r" + start("5") + "22" + food(kBeefPath) + "4");
  ASSERT_EQ(again.status, 0) << again.errorOutput;
  EXPECT_EQ(again.screens.at(0).at(5),
            "    You have already given  3 day(s) of nutritional input.");
  EXPECT_GE(again.find("DAILY FOOD INTAKE REMINDER FOR DAY  4"), 0);
  EXPECT_EQ(raw("E1"), kPoachedEgg + "\r\n");
  EXPECT_EQ(raw("E4"), kGroundBeef + "\r\n");
  EXPECT_EQ(raw("F1"), counts({"1", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(raw("F3"), counts({"0", "0", "0", "0", "0", "0"}));
  // The third position is supper, which shows that the slot was kept along with the day.
  EXPECT_EQ(raw("F4"), counts({"0", "0", "1", "0", "0", "0"}));
  EXPECT_EQ(raw("G"), counts({"4"}));
}

TEST_F(Meallog, PlanningQuestionsRepeatUntilAnswered) {
  // The first four answers are refused, while "3 days" is accepted and later shown as typed. The
  // return and the x are then refused as numbers of meals, and 4 is taken.
  RunResult r = run(lines({"0", "8", "seven", "", "3 days"}) + "\rx4" + "\r\r\r" + "\r4");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  const Snapshot& first = r.screens.at(0);
  EXPECT_EQ(first.at(3), "                        INSTRUCTIONS");
  EXPECT_EQ(first.at(5),
            "For how many days (up to seven) can you provide your total food and beverage");
  EXPECT_EQ(first.at(6), "intake?");
  EXPECT_EQ(first.at(8), "Please enter your response and press return.");
  // Screen 0 is the first question, so screens 1 to 4 answer the four refused entries. The
  // question keeps its rows because the refusal stands above it.
  for (size_t i = 1; i <= 4; ++i) {
    const Snapshot& again = r.screens.at(i);
    EXPECT_EQ(again.at(1), "You are limited to a number between one and seven.") << i;
    EXPECT_EQ(again.at(3), "") << i;
    EXPECT_EQ(again.at(5), first.at(5)) << i;
    EXPECT_EQ(again.at(8), first.at(8)) << i;
  }
  // Five answers were typed before this one, which makes it screen 5. The screens after it are
  // then numbered without a search.
  const Snapshot& meals = r.screens.at(5);
  EXPECT_EQ(meals.kind, "key");
  EXPECT_EQ(meals.at(3),
            "How many meals per day do you normally eat?  Don't count snacks.  They will be");
  EXPECT_EQ(meals.at(4), "counted separately.");
  for (size_t i = 6; i <= 7; ++i) {
    EXPECT_EQ(r.screens.at(i).at(1), "Please enter a number from zero to nine.") << i;
    // After a refused key the question stands one row lower than at first, on row 4 and not row 3.
    EXPECT_EQ(r.screens.at(i).at(4), meals.at(3)) << i;
  }
  expectRows(r.screens.at(8), 1,
             {"You will be asked to identify which foods and beverages you eat at each meal andas "
              "snacks for each of the days for which you said you could supply this         "
              "information.",
              "", "",
              "After each food has been selected, you will be shown all of the foods which you "
              "have selected up to that time.",
              "", "",
              "If you can't find the food that you want, but there is one very similar, please "
              "select the one that is similar.  For example, if there is no creamed fresh "
              "corn,but there is a creamed canned corn, please select the creamed canned corn.",
              "Also, if you can't find exactly the food that you want, please type in the "
              "exactfood you want where the computer asks you to do it.",
              "", "", "When you are ready to go on, please press the key marked enter or return?"});
  expectRows(r.screens.at(9), 1,
             {"", "", "", "",
              "You will first be asked to identify from which category of food you want to "
              "makeyour selection.",
              "", "", "Press the key marked return or enter when you are ready to continue?"});
  // The plan is shown back with the word days after the typed answer, so "3 days" reads "3 days
  // days". The part about more than three meals appears because 4 was given.
  expectRows(r.screens.at(10), 1,
             {"", "", "",
              "You indicated that you would give your food and beverage intake for 3 days days, "
              "and that you normally ate 4 meals per day.",
              "",
              "There are no cultural names for more than three meals in a day.  Please record  "
              "your other meals as morning, afternoon, or evening snacks, when asked.",
              "",
              "You will be asked to supply your food and beverages for each meal beginning "
              "withbreakfast for your first day, then all of your snacks for that day.",
              "You will then be asked the same questions for each successive day for as many   "
              "days as you indicated.",
              "", "", "When you are ready, press return?"});
  EXPECT_EQ(raw("G"), counts({"1"}));
}

TEST_F(Meallog, ThreeMealsNeedNoWordOnSnacks) {
  // Seven is the highest number of days accepted, and three meals is the highest number that needs
  // no advice about snacks.
  RunResult r = run(start("7", '3') + "4");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  int shot = r.find("You indicated that you would give");
  ASSERT_GE(shot, 0);
  const Snapshot& summary = r.screens[static_cast<size_t>(shot)];
  EXPECT_EQ(summary.at(5), "that you normally ate 3 meals per day.");
  EXPECT_FALSE(summary.contains("There are no cultural names"));
  // Without the advice the next paragraph follows the summary after one blank row.
  EXPECT_EQ(summary.at(7),
            "You will be asked to supply your food and beverages for each meal beginning with");
}

// An empty identification number (a skipped set-up) leaves a stem of the full stop alone.
TEST_F(Meallog, EmptyIdNumberNamesTheFilesByTheStopAlone) {
  s.write("TEMPSTOR/SSN", {""});
  RunResult r = run(start("1") + food(kEggPath, "6", "8") + "4");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  // Read by full path, because raw() would put the usual stem in front of the suffix.
  EXPECT_EQ(s.readRaw("VANTDATA/.E1"), kPoachedEgg + "\r\n");
  EXPECT_EQ(s.readRaw("VANTDATA/.F1"), counts({"1", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(s.readRaw("VANTDATA/.G"), counts({"1"}));
}

TEST_F(Meallog, FailuresEndTheRunWithTheErrorReport) {
  {
    // A separate Scenario is needed, because the fixture's own already has its set-up files.
    Scenario bare;  // no scratch files at all
    RunResult r = bare.run("meallog", start("1") + "4");
    EXPECT_EQ(r.status, 1);
    // The same number is expected further down when a file of a stored intake is missing.
    EXPECT_NE(r.errorOutput.find("53"), std::string::npos) << r.errorOutput;
  }
  {
    // A number that cannot name files fails before the first question.
    s.write("TEMPSTOR/SSN", {"12/456789"});
    RunResult r = run(start("1") + "4");
    EXPECT_EQ(r.status, 1);
    // The instructions open the dialogue, so their absence shows that the number is checked before
    // anything is asked.
    EXPECT_EQ(r.find("INSTRUCTIONS"), -1);
    // Restored because the next block uses the same files and must fail for its own reason.
    s.write("TEMPSTOR/SSN", {"123456789"});
  }
  {
    // The folder for the results is removed while the set-up files stay, so the run can start and
    // fails over its results.
    s.remove("VANTDATA");
    RunResult r = run(start("1") + food(kEggPath) + "4");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.errorOutput.find("VANTDATA"), std::string::npos) << r.errorOutput;
  }
}

TEST_F(Meallog, FullDiskKeepsTheFilesWrittenBefore) {
  // Writes: E1 one line (1), E2 none, F1 six lines (2 to 7): the first count line fails.
  RunResult r = run(start("2") + food(kEggPath) + "3" + "4", {{"VANTIRO_FAULT", "write:2:61"}});
  EXPECT_EQ(r.status, 1);
  // The number given in the fault setting has to reach the error report.
  EXPECT_NE(r.errorOutput.find("61"), std::string::npos) << r.errorOutput;
  EXPECT_EQ(raw("E1"), row("Egg; poached.", "497", "1", "a standard serving") + "\r\n");
  // E2 receives no line and so adds no write to the count, yet the file is there before F1 is
  // begun.
  EXPECT_TRUE(has("E2"));
  // The food lists are written first, then the counts, then the day count. The failed counts file
  // must not remain, and G is not reached.
  EXPECT_FALSE(has("F1"));
  EXPECT_FALSE(has("G"));
}

// A continued intake whose stored files are missing ends before its first screen and leaves
// the rest of the stored intake as it was.
TEST_F(Meallog, ContinuedIntakeWithAStoredFileMissing) {
  for (const char* missing : {"G", "F2"}) {
    // Each pass removes a different file, so the stored intake is set up again first.
    storeDays({{"1", "0", "0", "0", "0", "0"}, {"2", "0", "0", "0", "0", "0"}});
    s.remove(kStem + std::string(missing));
    RunResult r = run("\r" + start("3") + "4");
    EXPECT_EQ(r.status, 1) << missing;
    EXPECT_NE(r.errorOutput.find("53"), std::string::npos) << missing << r.errorOutput;
    // The screen about stored days comes first in a continued intake, so the files must have been
    // read before it.
    EXPECT_EQ(r.find("You have already given"), -1) << missing;
    EXPECT_EQ(raw("F1"), counts({"1", "0", "0", "0", "0", "0"})) << missing;
    EXPECT_EQ(raw("E2"), "stored food of day 2\r\n") << missing;
    // For a missing G the right side is false, so the run must not have created one. For a missing
    // F2 it is true, and G must still be there.
    EXPECT_EQ(has("G"), std::string(missing) != "G") << missing;
    EXPECT_FALSE(has("E3")) << missing;
  }
}

TEST_F(Meallog, ContinuedIntakeWithAnUnusableDayCount) {
  // A fraction, a number above the seven days allowed and a negative one are refused alike.
  for (const char* count : {" 2.5 ", " 9 ", "-1"}) {
    storeDays({{"1", "0", "0", "0", "0", "0"}});
    // Replaces the valid count of 1 that storeDays() has written, so the count is the one thing
    // wrong.
    s.write(kStem + std::string("G"), {count});
    RunResult r = run("\r" + start("3") + "4");
    EXPECT_EQ(r.status, 1) << count;
    EXPECT_EQ(r.find("INSTRUCTIONS"), -1) << count;
    EXPECT_NE(r.errorOutput.find("day count"), std::string::npos) << r.errorOutput;
    // The refused count is left in the file exactly as it was.
    EXPECT_EQ(raw("G"), std::string(count) + "\r\n") << count;
  }
  // A meal-count file shorter than six lines ends the run as well.
  storeDays({{"1", "0", "0"}});
  // storeDays() has put a valid count back into G, so the short counts file alone ends this run.
  RunResult r = run("\r" + start("3") + "4");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.errorOutput.find("62"), std::string::npos) << r.errorOutput;
}

}  // namespace
