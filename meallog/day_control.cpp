/*
 * Runs the menu between two food selections and moves the intake on through meal slots and days.
 * dailyReminder shows the day's foods once, then loops until a choice either opens a selection
 * (true) or ends the intake (false). The shared state is the Intake: its day and slot say where
 * the next food goes, slotChoices how often a selection was opened in this slot. A day's food list
 * is written when that day is left, while the meal counts of all days wait for finishIntake.
 */
#include "meallog/day_control.h"

#include "catalog/food_line.h"
#include "common/number_form.h"

namespace vt::meallog {

namespace {

// Indexed by meal slot less one. The run of blanks after "You have" fills the text up to 80
// characters, a full screen row, so the next word starts a new row; rewording the first part means
// counting again.
constexpr const char* kLimitMessages[catalog::kMealSlots] = {
    "This program is limited to 25 foods for any given meal or snack.  You have      indicated a "
    "desire to record more than this.  Please record the extra food on the morning snack.",
    "This program is limited to 25 foods for any given meal or snack.  You have      indicated a "
    "desire to record more than this.  Please record the extra food on the afternoon snack.",
    nullptr,  // supper: only the line below, under the menu
    "This program is limited to 25 foods for any given meal or snack.  You have      indicated a "
    "desire to record more than this.  Please record the extra food on the next snack.",
    "This program is limited to 25 foods for any given meal or snack.  You have      indicated a "
    "desire to record more than this.  Please record the extra food on the next snack.",
    "This program is limited to 25 foods for any given meal or snack.  You have      shown a "
    "desire to record more than this.  Please tell the test administratorthat you exceeded the "
    "food recording capacity of this program.",
};

void blankLines(Run& run, int n) {
  for (int i = 0; i < n; ++i) run.printLine();
}

void showReminder(Run& run, Intake& intake) {
  // Slots count from 1, and 0 means that none has been entered yet. This has to come first, since
  // the code after it uses the slot less one as an index.
  if (intake.mealSlot == 0) intake.mealSlot = 1;
  run.cls();
  run.locate(1, 25);
  run.printLine("DAILY FOOD INTAKE REMINDER FOR DAY " +
                numberText(static_cast<float>(intake.dayNumber)));
  for (int slot = 1; slot <= catalog::kMealSlots; ++slot) {
    const catalog::MealSlotTexts& texts = catalog::mealSlotTexts(slot);
    run.printLine(slot == intake.mealSlot ? texts.currentHeading : texts.heading);
    const auto& foods = intake.foodsOf(slot);
    // One line's text serves every line: the reminder comes after each food, with all of the
    // day's foods so far.
    std::string line;
    for (size_t i = 0; i < foods.size(); ++i) {
      line = numberText(static_cast<float>(i + 1));
      line += ". ";
      line += catalog::nameColumns(foods[i]);
      run.printLine(line);
    }
    blankLines(run, slot == 4 ? 2 : 1);
  }
  run.readPrompted("Press return when you are ready to proceed");
  run.cls();
}

void showMenu(Run& run) {
  blankLines(run, 2);
  run.printLine(
      "Please select from the following alternatives by typing the appropriate number  and "
      "pressing return.");
  run.printLine();
  run.printLines({"1. I am ready to select the first, or next food for this meal or snack.",
                  "2. I am ready to move on to the next meal or snack for this day.",
                  "3. I am ready to move on to the next day.", "4. I am finished."});
}

void showLimit(Run& run, Intake& intake) {
  if (const char* text = kLimitMessages[intake.mealSlot - 1]) {
    run.cls();
    run.printLine(text);
  }
  blankLines(run, 3);
  run.printLine("The program will proceed automatically to the next meal or snack.");
  run.pause(5000);
  intake.slotChoices = 0;
}

// Call it only after writeFoodList: that takes the day from dayNumber and the foods from the
// lists, and both change here. The slot counts stay, being kept per day until finishIntake writes
// them.
void startNextDay(Intake& intake) {
  ++intake.dayNumber;
  intake.mealSlot = 1;
  for (auto& foods : intake.slotFoods) foods.clear();
  intake.slotChoices = 0;
}

}  // namespace

bool dailyReminder(Run& run, Intake& intake) {
  showReminder(run, intake);
  for (;;) {
    showMenu(run);
    int key = run.waitKeyAndReturn();
    if (key == '1' && intake.slotChoices >= kSlotLimit) {
      showLimit(run, intake);
      // A full slot turns the wish for another food into a move to the next slot, handled below
      // like a typed 2.
      key = '2';
    }
    if (key < '1' || key > '4') {
      run.printLine("Please type only a number from 1 to 4.");
      continue;
    }
    // Worked out after that change of key, so reaching the limit in the last slot ends the day as
    // well.
    const bool lastEveningSnacks = key == '2' && intake.mealSlot == catalog::kMealSlots;
    // After seven stored days there is no day left to write: every choice ends the intake
    // through the test below, with the stored days written back unchanged.
    if (intake.dayNumber <= kMaxDays) {
      if (key == '3' || lastEveningSnacks) writeFoodList(run, intake);
      if (key == '4') {
        writeFoodList(run, intake);
        finishIntake(run, intake);
        return false;
      }
      if (key == '3') {
        startNextDay(intake);
        if (intake.dayNumber <= intake.plannedDays) {
          run.cls();
          run.printLine("You have moved on to the next day.  Now what is your choice?");
          continue;
        }
      }
    }
    // Reached when choice 3 has gone past the last planned day, or when the intake was already
    // past it on entry. With 3 days planned, choice 3 on day 3 writes that day's list and makes
    // the day 4; it is set back to 3 here, so that finishIntake writes the counts of days 1 to 3
    // and a day count of 3.
    if (intake.dayNumber > intake.plannedDays) {
      --intake.dayNumber;
      run.cls();
      run.printLine("You have finished all the days which you indicated you wanted to record.");
      finishIntake(run, intake);
      return false;
    }
    // No step back is needed here: the last slot of the last day is done, but startNextDay has not
    // run, so dayNumber is still the day to be counted.
    if (lastEveningSnacks && intake.dayNumber == intake.plannedDays) {
      finishIntake(run, intake);
      return false;
    }
    if (lastEveningSnacks) {
      startNextDay(intake);
      run.cls();
      run.printLine();
      run.printLine("You are now working on breakfast for day " +
                    numberText(static_cast<float>(intake.dayNumber)) + " back from today.");
      run.pause(5000);
      blankLines(run, 2);
      // The first sentence is exactly 80 characters, a full row, which is why "Now" follows it
      // without a blank.
      run.printLine(
          "You have finished all the meals for the day and are now working on the next day.Now "
          "what is your choice?");
      continue;
    }
    if (key == '2') {
      ++intake.mealSlot;
      intake.slotChoices = 0;
      run.cls();
      blankLines(run, 2);
      run.printLine("You finished the previous meal or snack.  Now what is your choice?");
      blankLines(run, 3);
      run.printLine(catalog::mealSlotTexts(intake.mealSlot).workingOn);
      run.pause(2500);
      continue;
    }
    // Counts the choice, before a food is picked; the foods themselves are counted in
    // Intake::record.
    ++intake.slotChoices;
    run.cls();
    blankLines(run, 4);
    run.printLine(catalog::mealSlotTexts(intake.mealSlot).workingOn);
    run.pause(2500);
    return true;
  }
}

}  // namespace vt::meallog
