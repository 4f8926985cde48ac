// The food intake questionnaire through the automation settings: its screens and menus, and
// every entry check of the food selection.
#include <gtest/gtest.h>

#include "tests/meallog/meallog_support.h"

namespace meallog_test {
namespace {

// Plays typed answers into the food intake program and compares what it shows and stores with
// expected text. Each test joins its keys with start(), food() and lines(), hands them to run(),
// and receives the exit status and a sequence of screen snapshots. find() turns a piece of screen
// text into an index into that sequence, or -1, so the index is checked before it is used. The
// snapshots next to it then follow the dialogue step by step. What was stored is read back with
// raw(), whose suffix picks a day's foods (E), a day's counts (F) or the number of days (G).
TEST_F(Meallog, ExampleFoodsStandInFixedColumns) {
  // Measure 6 with amount 6 stores factor 1, the same measure with amount 8 stores 2, and measure
  // 4 with amount 1 stores .25 of an ounce.
  RunResult r = run(start("1") + food(kBeefPath) + food(kEggPath, "6", "8") +
                    food(kSalamiPath, "4", "1") + "4");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  EXPECT_EQ(raw("E1"), kGroundBeef + "\r\n" + kPoachedEgg + "\r\n" + kSalami + "\r\n");
  // The six counts stand for breakfast, lunch, supper, then morning, afternoon and evening snacks.
  // No choice 2 was typed between the foods, so the three of them count for breakfast.
  EXPECT_EQ(raw("F1"), counts({"3", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(raw("G"), counts({"1"}));
  // The names keep their commas on the screens.
  EXPECT_GE(r.find("The food selected was Salami, beef, cooked"), 0);
  EXPECT_GE(r.find("The measure selected for Salami, beef, cooked was an ounce."), 0);
  EXPECT_GE(r.find("The measure selected for Egg, poached. was a standard serving."), 0);
}

TEST_F(Meallog, DailyReminderScreenShowsTheDayWithItsFoods) {
  RunResult r = run(start("2") + food(kBeefPath) + food(kEggPath, "6", "8") + "2" + "4");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  // The second food appears with its list number first on the reminder that follows the egg, so
  // this text picks that screen and not the one after the beef. The reminder shows names in their
  // stored form, with semicolons.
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
  EXPECT_EQ(screen.kind, "line");
  // Rows of a snapshot are numbered from 1 and the vector from 0, hence the added 1: expected[3],
  // the egg, must stand on row 4.
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(screen.at(static_cast<int>(i) + 1), expected[i]) << "row " << i + 1;
  // The choice menu on the cleared screen.
  const Snapshot& menu = r.screens[static_cast<size_t>(shot) + 1];
  // The menu takes a single key, although its text speaks of pressing return. That is why the key
  // strings add choices such as "2" and "4" without a return.
  EXPECT_EQ(menu.kind, "key");
  EXPECT_EQ(menu.at(3),
            "Please select from the following alternatives by typing the appropriate number");
  EXPECT_EQ(menu.at(4), "and pressing return.");
  EXPECT_EQ(menu.at(6), "1. I am ready to select the first, or next food for this meal or snack.");
  EXPECT_EQ(menu.at(9), "4. I am finished.");
  // After choice 2 the next slot is current.
  int lunch = r.find("You are working on lunch.", shot);
  ASSERT_GE(lunch, 0);
  EXPECT_EQ(r.screens[static_cast<size_t>(lunch)].at(3),
            "You finished the previous meal or snack.  Now what is your choice?");
  EXPECT_EQ(r.screens[static_cast<size_t>(lunch)].at(7), "You are working on lunch.");
}

TEST_F(Meallog, WrongKeysAtTheChoiceMenu) {
  // Four wrong keys in a row: 5, x, return and 0. The return counts as a wrong key of its own and
  // does not finish the x before it.
  RunResult r = run(start("1") + "5x\r0" + "4");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  int first = r.find("4. I am finished.");
  ASSERT_GE(first, 0);
  // Each wrong key prints the message below the menu and the menu again, without clearing.
  const std::string message = "Please type only a number from 1 to 4.";
  // The screen at index first is the menu before a wrong key, so wrong key k is answered on screen
  // first + k.
  for (int k = 1; k <= 4; ++k) {
    const Snapshot& shot = r.screens.at(static_cast<size_t>(first + k));
    EXPECT_EQ(shot.kind, "key");
    // Positions are taken back from the cursor row because the menu is printed again below the old
    // one and its rows are not fixed. The last menu line is one row above the cursor and the
    // message ten rows above it.
    EXPECT_EQ(shot.at(shot.row - 10), message) << k;
    EXPECT_EQ(shot.at(shot.row - 1), "4. I am finished.") << k;
  }
  EXPECT_EQ(raw("G"), counts({"1"}));
}

TEST_F(Meallog, OnlyChoice4ContinuesAStoredIntake) {
  for (const char* choice : {"1", "2", "3"}) {
    // The stored days are written again on each pass, since the run before has replaced E1, F1 and
    // G.
    storeDays({{"1", "0", "0", "0", "0", "0"}, {"2", "0", "0", "0", "0", "0"}});
    // Must come after storeDays(), which sets the choice to 4 itself.
    s.write("TEMPSTOR/CHOICE", {choice});
    // No extra key leads the string, because the screen about stored days, which would take one,
    // is not expected here.
    RunResult r = run(start("3") + "4");
    ASSERT_EQ(r.status, 0) << choice << r.errorOutput;
    EXPECT_EQ(r.find("You have already given"), -1) << choice;
    EXPECT_GE(r.find("DAILY FOOD INTAKE REMINDER FOR DAY  1"), 0) << choice;
    EXPECT_EQ(raw("E1"), "") << choice;
    EXPECT_EQ(raw("F1"), counts({"0", "0", "0", "0", "0", "0"})) << choice;
    EXPECT_EQ(raw("G"), counts({"1"})) << choice;
    // A new intake replaces the files of the days it reaches and leaves later ones alone: E2 still
    // holds the old text while G now says 1.
    EXPECT_EQ(raw("E2"), "stored food of day 2\r\n") << choice;
  }
}

TEST_F(Meallog, CategoryMenuScreen) {
  // Category 0 gives up the selection and leads back to the daily reminder, which the return
  // closes before 4 ends the run.
  RunResult r = run(start("1") + "1" + lines({"0"}) + "\r" + "4");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  int shot = r.find("Enter the number and Press Return.");
  ASSERT_GE(shot, 0);
  const Snapshot& menu = r.screens[static_cast<size_t>(shot)];
  EXPECT_EQ(menu.at(1), "Which of the following categories do you wish to use?");
  EXPECT_EQ(menu.at(4), "Enter the number and Press Return.");
  // Category n stands on row n + 5, so the 17 entries fill rows 6 to 22 and leave row 23 blank
  // above the prompt.
  EXPECT_EQ(menu.at(6), "1. Baby foods");
  EXPECT_EQ(menu.at(7), "2. Beverages other than milk (Includes fruit juices)");
  EXPECT_EQ(menu.at(8), "3. Breads, crackers, grain meals, bran, grain germs & pasta");
  EXPECT_EQ(menu.at(14), "9. Fast foods, e.g. McDonald's");
  EXPECT_EQ(menu.at(21), "16. Sweeteners, jams, jellies, preserves, flavorings & syrups");
  EXPECT_EQ(menu.at(22), "17. Vegetables");
  EXPECT_EQ(menu.at(23), "");
  EXPECT_EQ(menu.at(24), "?");
  EXPECT_EQ(menu.row, 24);
  // Snapshot rows are compared without trailing blanks, so the cursor in column 3 is what shows
  // the blank typed after the question mark.
  EXPECT_EQ(menu.col, 3);
}

TEST_F(Meallog, SubgroupMenusShowTheirLineCounts) {
  // Dairy shows its two entries only; desserts wrap each entry and pad to 17 lines.
  RunResult r = run(start("1") + "1" + lines({"7", "9", "2", "T"}) + "\r" + "1" +
                    lines({"8", "9", "1", "T"}) + "\r" + "4");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  int dairy = r.find("2. Milks and plain creams");
  ASSERT_GE(dairy, 0);
  // With two entries the prompt follows on row 9, after one blank row. The menu is not filled up
  // to the length of the category menu.
  const Snapshot& d = r.screens[static_cast<size_t>(dairy)];
  EXPECT_EQ(d.at(6), "1. Butter, margarine, cheeses, whipped creams, sour cream & yogurts");
  EXPECT_EQ(d.at(7), "2. Milks and plain creams");
  EXPECT_EQ(d.at(8), "");
  EXPECT_EQ(d.at(9), "?");
  // A number without an entry shows the same subgroup menu again.
  EXPECT_TRUE(r.screens[static_cast<size_t>(dairy) + 1].contains("2. Milks and plain creams"));
  // The text searched for is the second half of the first entry, which stands on a row of its own
  // after the wrap.
  int desserts = r.find("fudge, pastries, whipped cream");
  ASSERT_GE(desserts, 0);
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
  // Each selection is given up with T once its list has been seen, so two lists can be viewed in
  // one run without storing a food.
  RunResult r = run(start("1") + "1" + lines({"8", "1", "T"}) + "\r" + "1" +
                    lines({"4", "1", "T"}) + "\r" + "4");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  int shot = r.find("38. Fudge, chocolate, plain");
  ASSERT_GE(shot, 0);
  const Snapshot& list = r.screens[static_cast<size_t>(shot)];
  EXPECT_EQ(list.at(1), "Select the number representing your food choice and press return.");
  EXPECT_EQ(list.at(2), "");
  // Twenty foods stand in the left column from row 3 and the rest beside them from column 40. Food
  // 1 shares row 3 with 21, and 18 shares row 20 with 38. This list ends at 38, so rows 21 and 22
  // have a left half alone.
  EXPECT_EQ(list.at(3), pad("1. Brownie with nuts", 39) + "21. Cookie, ginger snap");
  EXPECT_EQ(list.at(17),
            pad("15. Chocolate, Reeses P'nut Butter Cup", 39) + "35. Donut cake, plain");
  EXPECT_EQ(list.at(20), pad("18. Cookie, chocolate chip", 39) + "38. Fudge, chocolate, plain");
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
  // After the egg is chosen, M opens the explanation, the empty line closes it, and measure 6 with
  // amount 8 completes the food.
  RunResult r = run(start("1") + "1" + lines({"11", "4", "4", "M", "", "6", "8"}) + "\r" + "4");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  int shot = r.find("The food selected was Egg, poached.");
  ASSERT_GE(shot, 0);
  const Snapshot& m = r.screens[static_cast<size_t>(shot)];
  // Rows that are missing from this map are not compared.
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
  for (const auto& [n, text] : rows) EXPECT_EQ(m.at(n), text) << "row " << n;
  const Snapshot& e = r.screens[static_cast<size_t>(shot) + 1];
  EXPECT_EQ(e.at(1), "              EXPLANATION OF MEASURES");
  EXPECT_EQ(e.at(4), "3 teaspoons = 1 tablespoon");
  EXPECT_EQ(e.at(10), "4 cups = 1 quart");
  EXPECT_EQ(e.at(11), "");
  EXPECT_EQ(e.at(12), "16 ounces by weight = 1 pound");
  EXPECT_EQ(e.at(13), "1 ounce = 28 grams");
  EXPECT_EQ(e.at(17), "When you are finished with this review, press return.?");
  // Closing the explanation must lead back to the measure screen, so the same food is still being
  // entered two snapshots later.
  EXPECT_TRUE(r.screens[static_cast<size_t>(shot) + 2].contains("The food selected was Egg"));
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
  // The text stops after 76 characters, inside the last word, so a match needs just the start of
  // the message.
  const std::string choiceRange =
      "You gave a number larger or smaller than the number of choices in this selec";
  const std::string improper = "Your entry was improper.  Please try again.";
  const std::string reminder = "DAILY FOOD INTAKE REMINDER FOR DAY  1";
  const std::string categories = "Enter the number and Press Return.";
  // The last entry of the egg list serves to recognise that list on the screen.
  const std::string eggs = "12. Yeast, brewer's";
  const std::string measures = "What type of measure";
  const std::string amounts = "Please enter the line number";
  // A complete second selection of the egg, needed where the first one ends at the reminder and
  // not at a repeated question.
  const std::string again = "1" + lines({"11", "4", "4", "6", "8"});
  struct Case {
    std::string keys;    // after choice 1
    std::string screen;  // the screen where the wrong entry is typed (its first appearance)
    std::string next;    // what the screen after it shows
    std::string stored;  // the food line finally stored
  };
  // The checks differ from question to question. A category of three characters is refused for its
  // length, even 011, while 123 in a food list is out of range. A plus sign is accepted there, so
  // +5 picks food 5 and no corrected number follows. At the measure question x is out of range but
  // 3x is improper.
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
    // The cases share one set of files, so E1 is removed first. Otherwise a run that stored
    // nothing could pass on the egg left by the case before.
    s.remove(kStem + std::string("E1"));
    // The return closes the reminder after the stored food, and 4 ends the run.
    RunResult r = run(start("1") + "1" + c.keys + "\r" + "4");
    const std::string where = "keys " + c.keys;
    ASSERT_EQ(r.status, 0) << where << r.errorOutput;
    int shot = r.find(c.screen);
    ASSERT_GE(shot, 0) << where;
    // The answer to the wrong entry is on the following screen, so that index must exist before it
    // is read.
    ASSERT_LT(static_cast<size_t>(shot) + 1, r.screens.size()) << where;
    EXPECT_TRUE(r.screens[static_cast<size_t>(shot) + 1].contains(c.next))
        << where << "\n"
        << r.screens[static_cast<size_t>(shot) + 1].text();
    EXPECT_EQ(raw("E1"), c.stored + "\r\n") << where;
  }
}

}  // namespace
}  // namespace meallog_test
