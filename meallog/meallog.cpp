/*
 * Runs the questionnaire from the first screen to the last selection. It reads the identification
 * number and the menu choice from TEMPSTOR, picks up a stored intake when the choice is 4, asks
 * the two planning questions, shows the instructions and then alternates between the daily
 * reminder and the food selection. One Intake, created in runMeallog and passed by reference,
 * carries the state through all of these steps; the planning answers must be in it before the
 * instructions quote them.
 */
#include "meallog/meallog.h"

#include "common/data_store.h"
#include "common/number_form.h"
#include "common/settings.h"
#include "meallog/day_control.h"
#include "meallog/intake.h"
#include "meallog/selection.h"

namespace vt::meallog {

namespace {

// Prints nothing when n is zero or less.
void blankLines(Run& run, int n) {
  for (int i = 0; i < n; ++i) run.printLine();
}

void showContinuation(Run& run, int storedDays) {
  run.cls();
  run.locate(5, 5);
  run.printLine("You have already given " + numberText(static_cast<float>(storedDays)) +
                " day(s) of nutritional input.");
  run.locate(7, 5);
  run.printLine("You are limited to a total of 7 days.  When asked for the number of days");
  run.printLine("you wish to input, give the total number of days, i.e. the number you have");
  run.printLine("already provided plus the number you wish to provide now.");
  run.locate(12, 5);
  run.printLine("Press return when ready to resume.");
  run.waitKeyAndReturn();
}

// Repeats until the number lies from 1 to 7. Only the range is tested, so 2.5 is accepted:
// plannedDays becomes 2.5, while daysPlanned keeps the typed text for the instruction screen.
void askDays(Run& run, Intake& intake) {
  run.cls();
  blankLines(run, 2);
  run.locate(3, 25);
  run.printLine("INSTRUCTIONS");
  blankLines(run, 2);
  for (;;) {
    run.locate(5, 1);
    // The spaces after "beverage" fill the first 80 characters, so that on an 80-column screen
    // "intake?" starts the next row.
    run.printLine(
        "For how many days (up to seven) can you provide your total food and beverage    "
        "intake?");
    run.locate(8, 1);
    run.printLine("Please enter your response and press return.");
    const std::string answer = trimBlanks(run.readLine());
    const auto days = static_cast<float>(leadingNumber(answer));
    if (days >= 1 && days <= 7) {
      intake.daysPlanned = answer;
      intake.plannedDays = days;
      return;
    }
    // The loop prints the question again at fixed rows without clearing the screen, so this
    // message stays visible above it.
    run.cls();
    run.printLine("You are limited to a number between one and seven.");
    blankLines(run, 2);
  }
}

void askMeals(Run& run, Intake& intake) {
  run.cls();
  for (;;) {
    blankLines(run, 2);
    run.printLine(
        "How many meals per day do you normally eat?  Don't count snacks.  They will be  "
        "counted separately.");
    // The answer is a single key code, hence the comparison with the characters '0' to '9'; zero
    // is a valid answer.
    const int key = run.waitKeyAndReturn();
    if (key >= '0' && key <= '9') {
      intake.mealsPerDay = static_cast<char>(key);
      return;
    }
    run.cls();
    run.printLine("Please enter a number from zero to nine.");
  }
}

void showInstructions(Run& run, const Intake& intake) {
  run.cls();
  // Joined words such as "andas" are row breaks: the first 80 characters end with "and", so "as"
  // opens the next row of an 80-column screen. Inserting a space there would shift the text that
  // follows.
  run.printLine(
      "You will be asked to identify which foods and beverages you eat at each meal andas "
      "snacks for each of the days for which you said you could supply this         "
      "information.");
  blankLines(run, 2);
  run.printLine(
      "After each food has been selected, you will be shown all of the foods which you have "
      "selected up to that time.");
  blankLines(run, 2);
  run.printLine(
      "If you can't find the food that you want, but there is one very similar, please select "
      "the one that is similar.  For example, if there is no creamed fresh corn,but there is a "
      "creamed canned corn, please select the creamed canned corn.");
  run.printLine(
      "Also, if you can't find exactly the food that you want, please type in the exactfood you "
      "want where the computer asks you to do it.");
  blankLines(run, 2);
  run.readPrompted("When you are ready to go on, please press the key marked enter or return");

  run.cls();
  blankLines(run, 4);
  run.printLine(
      "You will first be asked to identify from which category of food you want to makeyour "
      "selection.");
  blankLines(run, 2);
  run.readPrompted("Press the key marked return or enter when you are ready to continue");

  run.cls();
  blankLines(run, 3);
  run.printLine("You indicated that you would give your food and beverage intake for " +
                intake.daysPlanned + " days, and that you normally ate " +
                std::string(1, intake.mealsPerDay) + " meals per day.");
  // Compares characters, which works because askMeals stores only a digit: '4' to '9' bring up the
  // extra paragraph.
  if (intake.mealsPerDay > '3') {
    run.printLine();
    run.printLine(
        "There are no cultural names for more than three meals in a day.  Please record  your "
        "other meals as morning, afternoon, or evening snacks, when asked.");
  }
  run.printLine();
  run.printLine(
      "You will be asked to supply your food and beverages for each meal beginning "
      "withbreakfast for your first day, then all of your snacks for that day.");
  run.printLine(
      "You will then be asked the same questions for each successive day for as many   days as "
      "you indicated.");
  blankLines(run, 2);
  run.readPrompted("When you are ready, press return");
}

}  // namespace

// The stem has to be set before readBackIntake, which names its files by it. The loop ends when
// dailyReminder returns false. The result of selectFood is not needed, since the daily reminder
// follows a recorded food and an abandoned selection alike.
void runMeallog(Run& run) {
  Intake intake;
  run.cls();
  colourSetUp(run, 7, 1);
  const std::string idNumber = run.readValue("TEMPSTOR\\SSN");
  const std::string choice = run.readValue("TEMPSTOR\\CHOICE");
  run.readValue("TEMPSTOR\\xname");
  run.readValue("TEMPSTOR\\sex");
  // A number that cannot name the answer files fails here, before any food is typed.
  intake.stem = testStem(idNumber);
  if (choice == "4") {
    const int storedDays = readBackIntake(run, intake);
    showContinuation(run, storedDays);
    // The stored days keep their counts and the intake goes on with the day after them. With 7
    // stored days this gives 8, which slotCounts still has room for, as its indexes run from 0 to
    // 8.
    intake.dayNumber = storedDays + 1;
  }
  askDays(run, intake);
  askMeals(run, intake);
  showInstructions(run, intake);
  while (dailyReminder(run, intake)) selectFood(run, intake);
}

}  // namespace vt::meallog
