// The food intake questionnaire through the automation settings: the E, F and G files, the day
// control with its end conditions and limits, the planning questions, continued intakes and the
// failures that end a run.
#include <gtest/gtest.h>

#include "tests/meallog/meallog_support.h"

namespace meallog_test {
namespace {

// The keys play a user's session: food() records one food in the current slot, choice 2 moves to
// the next slot, 3 to the next day and 4 ends the intake. Three foods at breakfast, one at lunch
// and none on day 2 must give an E1 of four lines in the order recorded and an F1 of 3, 1 and four
// zeros.
TEST_F(Meallog, TwoDayIntakeWritesItsFiles) {
  RunResult r = run(start("2") + food(kBeefPath) + food(kEggPath, "6", "8") +
                    food(kSalamiPath, "4", "1") + "2" + food(kBeefPath) + "3" + "4");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  EXPECT_EQ(raw("E1"),
            kGroundBeef + "\r\n" + kPoachedEgg + "\r\n" + kSalami + "\r\n" + kGroundBeef + "\r\n");
  // Existence is checked apart from the contents, because the expected contents are empty: a day
  // that was reached without a food still has its food list.
  EXPECT_TRUE(has("E2"));
  EXPECT_EQ(raw("E2"), "");
  EXPECT_EQ(raw("F1"), counts({"3", "1", "0", "0", "0", "0"}));
  EXPECT_EQ(raw("F2"), counts({"0", "0", "0", "0", "0", "0"}));
  // G counts the days reached, not the days with food, so the empty day 2 makes it 2.
  EXPECT_EQ(raw("G"), counts({"2"}));
  int moved = r.find("You have moved on to the next day.  Now what is your choice?");
  // An unsuccessful find gives -1, so a result used as an index into the screens is checked first.
  ASSERT_GE(moved, 0);
  // The reminder screen is not shown again until a food has been selected.
  EXPECT_EQ(r.find("REMINDER FOR DAY  2"), -1);
}

// A slot's position in F1 is breakfast, lunch, supper, then morning, afternoon and evening snacks.
// The first 2 reaches lunch, 22 passes supper to the morning snack, and 22 passes the afternoon to
// the evening. The last 2 leaves the evening snacks of a one-day plan, which ends the run without
// choice 4.
TEST_F(Meallog, FoodsOfEverySlotInSlotOrder) {
  // Slots filled out of screen order: a food on each of lunch, morning and evening snacks.
  RunResult r = run(start("1") + "2" + food(kEggPath) + "22" + food(kSalamiPath) + "22" +
                    food(kBeefPath) + "2");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  EXPECT_EQ(raw("E1"), row("Egg; poached.", "497", "1", "a standard serving") + "\r\n" +
                           row("Salami; beef; cooked", "9", "1", "a standard serving") + "\r\n" +
                           kGroundBeef + "\r\n");
  EXPECT_EQ(raw("F1"), counts({"0", "1", "0", "1", "0", "1"}));
  EXPECT_EQ(raw("G"), counts({"1"}));
  int shot = r.find("EVENING SNACKS:  You are now working on these snacks.");
  ASSERT_GE(shot, 0);
  // The first screen listing the beef follows the last selection, so it shows the whole day at
  // once. Numbering restarts in each slot, which is why three foods stand as number 1.
  const Snapshot& day = r.screens[static_cast<size_t>(r.find(" 1. Ground regular; cooked"))];
  expectRows(day, 2,
             {"BREAKFAST", "", "LUNCH", " 1. Egg; poached.", "", "SUPPER", "", "MORNING SNACKS",
              " 1. Salami; beef; cooked", "", "", "AFTERNOON SNACKS", "",
              "EVENING SNACKS:  You are now working on these snacks.", " 1. Ground regular; cooked",
              "", "Press return when you are ready to proceed?"});
}

// Runs the ways an intake can end without a food having been recorded, and checks which day files
// exist, what G says and whether the last screen tells the user that the planned days are
// finished.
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
  // Six slots a day make 222222 one whole day: five moves reach the evening snacks and the sixth
  // leaves them. With 2.5 planned days, two such rounds lead on to day 3, since day 2 is still
  // below 2.5. There the request for a food ends the run with the message, and G stays at 2
  // because day 3 lies beyond the plan.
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
    // A new installation for each case: a file left by an earlier case would break the checks for
    // absent files, or satisfy those for written ones.
    Scenario fresh;
    fresh.write("TEMPSTOR/SSN", {"123456789"});
    fresh.write("TEMPSTOR/CHOICE", {"1"});
    fresh.write("TEMPSTOR/xname", {"Doe"});
    fresh.write("TEMPSTOR/sex", {"M"});
    RunResult r = fresh.run("meallog", c.keys);
    ASSERT_EQ(r.status, 0) << c.name << r.errorOutput;
    EXPECT_EQ(fresh.readRaw(kStem + std::string("G")), counts({c.dayCount})) << c.name;
    for (const auto& e : c.foodLists) {
      EXPECT_EQ(fresh.readRaw(kStem + e), "") << c.name << " " << e;
      EXPECT_TRUE(fresh.exists(kStem + e)) << c.name << " " << e;
      // The count file takes its day number from the food list, E2 giving F2, so the two are
      // checked as a pair.
      std::string f = "F" + e.substr(1);
      EXPECT_EQ(fresh.readRaw(kStem + f), counts({"0", "0", "0", "0", "0", "0"})) << c.name;
    }
    for (const auto& a : c.absent) EXPECT_FALSE(fresh.exists(kStem + a)) << c.name << " " << a;
    // Equality tests both directions: the message must appear where the case expects it and must
    // be missing from the last screen elsewhere.
    EXPECT_EQ(r.last().contains(allDays), c.message) << c.name << "\n" << r.last().text();
  }
}

// Follows the screens of the 2.5 day plan that the end-conditions test judges by its files: the
// announcement of day 3 does appear, and the menu after it still offers a choice before the run
// ends.
TEST_F(Meallog, PlannedFractionMovesOnToADayBeyondThePlan) {
  RunResult r = run(start("2.5") + "222222" + "222222" + "1");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  EXPECT_GE(r.find("You indicated that you would give your food and beverage intake for 2.5 days"),
            0);
  int day2 = r.find("You are now working on breakfast for day  2 back from today.");
  ASSERT_GE(day2, 0);
  EXPECT_EQ(r.screens[static_cast<size_t>(day2)].kind, "pause");
  // The search starts after the day 2 screen, which also proves that the two announcements come in
  // that order.
  int day3 = r.find("You are now working on breakfast for day  3 back from today.", day2 + 1);
  ASSERT_GE(day3, 0);
  // The announcement is a pause that takes no key, so the menu is the very next snapshot.
  const Snapshot& menu = r.screens[static_cast<size_t>(day3) + 1];
  EXPECT_EQ(menu.at(5),
            "You have finished all the meals for the day and are now working on the next day.");
  EXPECT_EQ(menu.at(6), "Now what is your choice?");
}

// Twenty-five foods fit in a meal. The additional 1 asks for a 26th, which brings up the limit
// screen instead of the food selection, and the 4 is then read by the lunch menu. The 25 foods
// recorded before it must all be stored.
TEST_F(Meallog, LimitOf25OnAMeal) {
  RunResult r = run(start("1") + repeat(food(kEggPath), 25) + "1" + "4");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  std::string expected;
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
  // No screen may have listed a 26th food, not even briefly before the limit was noticed.
  EXPECT_EQ(r.find(" 26. "), -1);
}

// The limit counts selections begun, not foods stored. After 22 has moved to supper, 25 abandoned
// selections use up the allowance, so the next 1 meets the limit although E1 is empty and the
// supper count is 0.
TEST_F(Meallog, LimitOnSupperCountsAbandonedSelections) {
  RunResult r = run(start("1") + "22" + repeat(kAbandoned, 25) + "1" + "4");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  int shot = r.find("The program will proceed automatically to the next meal or snack.");
  ASSERT_GE(shot, 0);
  const Snapshot& limit = r.screens[static_cast<size_t>(shot)];
  // Nothing cleared: the lines stand below the menu.
  EXPECT_FALSE(limit.contains("This program is limited"));
  EXPECT_TRUE(limit.contains("4. I am finished."));
  // Rows are counted back from the snapshot's own row because these lines follow the menu wherever
  // it ends, rather than standing at a fixed place on a cleared screen.
  EXPECT_EQ(limit.at(limit.row - 5), "4. I am finished.");
  EXPECT_EQ(limit.at(limit.row - 1),
            "The program will proceed automatically to the next meal or snack.");
  EXPECT_TRUE(
      r.screens[static_cast<size_t>(shot) + 1].contains("You are working on your morning snack."));
  EXPECT_EQ(raw("E1"), "");
  EXPECT_EQ(raw("F1"), counts({"0", "0", "0", "0", "0", "0"}));
}

// Five moves reach the evening snacks, the last slot of the day, so the limit there has no later
// slot to go to and leads to breakfast of day 2. The egg recorded next shows that the new day
// accepts foods again.
TEST_F(Meallog, LimitOnEveningSnacksMovesToTheNextDay) {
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
  // Searching from the limit screen onwards ties the change of day to the limit and not to an
  // earlier move.
  EXPECT_GE(r.find("You are now working on breakfast for day  2 back from today.", shot), 0);
  // The count toward the limit starts again for breakfast of day 2.
  EXPECT_EQ(raw("E1"), "");
  EXPECT_EQ(raw("E2"), row("Egg; poached.", "497", "1", "a standard serving") + "\r\n");
  EXPECT_EQ(raw("F2"), counts({"1", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(raw("G"), counts({"2"}));
}

// The number of days asked for is a total that includes the stored ones: 3 with 2 stored leaves
// just day 3 to record. The x passes the notice screen, which accepts a key other than return.
TEST_F(Meallog, ContinuedIntakeAfterTwoStoredDays) {
  storeDays({{"3", "1", "0", "0", "0", "0"}, {"0", "2", "0", "0", "0", "1"}});
  // Taken before the run so that the stored food lists can be compared byte for byte afterwards; a
  // continued intake adds files and must not rewrite the earlier days.
  const std::string e1 = raw("E1"), e2 = raw("E2");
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
  EXPECT_EQ(raw("G"), counts({"3"}));
}

// Plans exactly as many days as are stored, so the intake opens on a day beyond the plan. What the
// first key does there decides whether that day is counted.
TEST_F(Meallog, ContinuedIntakeWithoutDaysLeftInThePlan) {
  // key: day count written, whether an empty food list of the new day is written
  struct Case {
    int stored;
    std::string key;
    std::string dayCount;
    bool newDay;
  };
  // With 2 stored days, keys 1 and 2 end the run with G at 2, while 3 and 4 still write an empty
  // day 3 and raise G to 3. With 7 stored, the same 3 and 4 leave G at 7, because a day 8 would
  // pass the limit of a week.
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
      // The breakfast count equals the day number, so a file written under the wrong day, or a day
      // overwritten by another, would show up in the comparison.
      fresh.write(kStem + std::string("F") + std::to_string(d),
                  {" " + std::to_string(d) + " ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 "});
      fresh.write(kStem + std::string("E") + std::to_string(d), {"day " + std::to_string(d)});
    }
    fresh.write(kStem + std::string("G"), {" " + std::to_string(c.stored) + " "});
    const std::string where = std::to_string(c.stored) + " days, key " + c.key;
    // The return passes the notice of stored days; the plan is then the stored total itself, and
    // the key under test is the first one the choice menu reads.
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
    if (c.newDay) {
      EXPECT_EQ(fresh.readRaw(kStem + std::string("E") + next), "") << where;
    }
    EXPECT_FALSE(fresh.exists(kStem + std::string("E8"))) << where;
  }
}

// The counts one run writes are the counts the next run reads back.
TEST_F(Meallog, IntakeEndedOnDay3IsContinuedFromDay4) {
  // Day 1 gets a food and 33 moves to day 3, where 4 ends the run. Days 2 and 3 are empty but
  // reached, so G is 3 and the next run must open on day 4.
  RunResult first = run(start("5") + food(kEggPath, "6", "8") + "33" + "4");
  ASSERT_EQ(first.status, 0) << first.errorOutput;
  EXPECT_EQ(raw("G"), counts({"3"}));
  // The second run works in the same installation, on the files the first one wrote; this choice
  // is what makes it continue them instead of beginning at day 1.
  s.write("TEMPSTOR/CHOICE", {"4"});
  RunResult again = run("\r" + start("5") + "22" + food(kBeefPath) + "4");
  ASSERT_EQ(again.status, 0) << again.errorOutput;
  EXPECT_EQ(again.screens.at(0).at(5),
            "    You have already given  3 day(s) of nutritional input.");
  EXPECT_GE(again.find("DAILY FOOD INTAKE REMINDER FOR DAY  4"), 0);
  EXPECT_EQ(raw("E1"), kPoachedEgg + "\r\n");
  EXPECT_EQ(raw("E4"), kGroundBeef + "\r\n");
  EXPECT_EQ(raw("F1"), counts({"1", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(raw("F3"), counts({"0", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(raw("F4"), counts({"0", "0", "1", "0", "0", "0"}));
  EXPECT_EQ(raw("G"), counts({"4"}));
}

// The entries 0, 8, seven and an empty line are refused, giving screens 1 to 4, and "3 days" is
// accepted by its leading number. At the meals question the return and the x are refused, giving
// screens 6 and 7, before 4 is taken. Three returns then pass the explanations on screens 8 to 10.
TEST_F(Meallog, PlanningQuestionsRepeatUntilAnswered) {
  RunResult r = run(lines({"0", "8", "seven", "", "3 days"}) + "\rx4" + "\r\r\r" + "\r4");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  const Snapshot& first = r.screens.at(0);
  EXPECT_EQ(first.at(3), "                        INSTRUCTIONS");
  EXPECT_EQ(first.at(5),
            "For how many days (up to seven) can you provide your total food and beverage");
  EXPECT_EQ(first.at(6), "intake?");
  EXPECT_EQ(first.at(8), "Please enter your response and press return.");
  for (size_t i = 1; i <= 4; ++i) {
    const Snapshot& again = r.screens.at(i);
    EXPECT_EQ(again.at(1), "You are limited to a number between one and seven.") << i;
    EXPECT_EQ(again.at(3), "") << i;
    EXPECT_EQ(again.at(5), first.at(5)) << i;
    EXPECT_EQ(again.at(8), first.at(8)) << i;
  }
  const Snapshot& meals = r.screens.at(5);
  EXPECT_EQ(meals.kind, "key");
  EXPECT_EQ(meals.at(3),
            "How many meals per day do you normally eat?  Don't count snacks.  They will be");
  EXPECT_EQ(meals.at(4), "counted separately.");
  for (size_t i = 6; i <= 7; ++i) {
    EXPECT_EQ(r.screens.at(i).at(1), "Please enter a number from zero to nine.") << i;
    // The refusal takes the top row and pushes the question down by one, so row 3 of the first
    // screen is compared with row 4 of the repeats.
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
  // The plan is shown as it was typed, not as the number read from it: "3 days" followed by the
  // fixed word gives "3 days days". Four meals bring in the paragraph about recording the others
  // as snacks.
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

// Three is the largest number of meals with names of their own, so the summary must leave out the
// paragraph on snacks and go straight on to the instructions.
TEST_F(Meallog, ThreeMealsNeedNoWordOnSnacks) {
  RunResult r = run(start("7", '3') + "4");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  int shot = r.find("You indicated that you would give");
  ASSERT_GE(shot, 0);
  const Snapshot& summary = r.screens[static_cast<size_t>(shot)];
  // The sentence starts on row 4, and with a one-character plan its first 80 characters end after
  // "and", so the remainder begins row 5 exactly here.
  EXPECT_EQ(summary.at(5), "that you normally ate 3 meals per day.");
  EXPECT_FALSE(summary.contains("There are no cultural names"));
  EXPECT_EQ(summary.at(7),
            "You will be asked to supply your food and beverages for each meal beginning with");
}

// An empty identification number (a skipped set-up) leaves a stem of the full stop alone.
TEST_F(Meallog, EmptyIdNumberNamesTheFilesByTheStopAlone) {
  s.write("TEMPSTOR/SSN", {""});
  RunResult r = run(start("1") + food(kEggPath, "6", "8") + "4");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  EXPECT_EQ(s.readRaw("VANTDATA/.E1"), kPoachedEgg + "\r\n");
  EXPECT_EQ(s.readRaw("VANTDATA/.F1"), counts({"1", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(s.readRaw("VANTDATA/.G"), counts({"1"}));
}

TEST_F(Meallog, FailuresEndTheRunWithTheErrorReport) {
  {
    // Its own installation, since the fixture's already holds the scratch files whose absence is
    // reported as error 53.
    Scenario bare;  // no scratch files at all
    RunResult r = bare.run("meallog", start("1") + "4");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.errorOutput.find("53"), std::string::npos) << r.errorOutput;
  }
  {
    // A number that cannot name files fails before the first question.
    s.write("TEMPSTOR/SSN", {"12/456789"});
    RunResult r = run(start("1") + "4");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.find("INSTRUCTIONS"), -1);
    // The valid number is put back because the next block uses the same installation and must fail
    // for the missing folder, not for the number.
    s.write("TEMPSTOR/SSN", {"123456789"});
  }
  {
    s.remove("VANTDATA");
    RunResult r = run(start("1") + food(kEggPath) + "4");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.errorOutput.find("VANTDATA"), std::string::npos) << r.errorOutput;
  }
}

// The surviving files show the order of writing: the food lists of both days come before the first
// count file, and G comes last. A failure at F1 therefore keeps E1 and E2 whole and leaves neither
// a partial F1 nor a day count.
TEST_F(Meallog, FullDiskKeepsTheFilesWrittenBefore) {
  // Writes: E1 one line (1), E2 none, F1 six lines (2 to 7): the first count line fails.
  RunResult r = run(start("2") + food(kEggPath) + "3" + "4", {{"VANTIRO_FAULT", "write:2:61"}});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.errorOutput.find("61"), std::string::npos) << r.errorOutput;
  EXPECT_EQ(raw("E1"), row("Egg; poached.", "497", "1", "a standard serving") + "\r\n");
  EXPECT_TRUE(has("E2"));
  EXPECT_FALSE(has("F1"));
  EXPECT_FALSE(has("G"));
}

// A continued intake whose stored files are missing ends before its first screen and leaves
// the rest of the stored intake as it was.
TEST_F(Meallog, ContinuedIntakeWithAStoredFileMissing) {
  for (const char* missing : {"G", "F2"}) {
    // Laid down again on each pass, because the pass before removed one of the files; otherwise
    // the second pass would fail for the missing G and not for F2.
    storeDays({{"1", "0", "0", "0", "0", "0"}, {"2", "0", "0", "0", "0", "0"}});
    s.remove(kStem + std::string(missing));
    RunResult r = run("\r" + start("3") + "4");
    EXPECT_EQ(r.status, 1) << missing;
    EXPECT_NE(r.errorOutput.find("53"), std::string::npos) << missing << r.errorOutput;
    EXPECT_EQ(r.find("You have already given"), -1) << missing;
    EXPECT_EQ(raw("F1"), counts({"1", "0", "0", "0", "0", "0"})) << missing;
    EXPECT_EQ(raw("E2"), "stored food of day 2\r\n") << missing;
    // Works both ways: a missing G must not be created by the failed run, and an existing one must
    // not be lost.
    EXPECT_EQ(has("G"), std::string(missing) != "G") << missing;
    EXPECT_FALSE(has("E3")) << missing;
  }
}

// A day count must be a whole number within the week: 2.5 is a fraction, 9 is above seven and -1
// is negative. The run stops before its first question and leaves G exactly as found, so the
// stored value can still be inspected.
TEST_F(Meallog, ContinuedIntakeWithAnUnusableDayCount) {
  for (const char* count : {" 2.5 ", " 9 ", "-1"}) {
    storeDays({{"1", "0", "0", "0", "0", "0"}});
    s.write(kStem + std::string("G"), {count});
    RunResult r = run("\r" + start("3") + "4");
    EXPECT_EQ(r.status, 1) << count;
    EXPECT_EQ(r.find("INSTRUCTIONS"), -1) << count;
    EXPECT_NE(r.errorOutput.find("day count"), std::string::npos) << r.errorOutput;
    EXPECT_EQ(raw("G"), std::string(count) + "\r\n") << count;
  }
  // A meal-count file shorter than six lines ends the run as well.
  storeDays({{"1", "0", "0"}});
  RunResult r = run("\r" + start("3") + "4");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.errorOutput.find("62"), std::string::npos) << r.errorOutput;
}

}  // namespace
}  // namespace meallog_test
