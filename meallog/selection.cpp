/*
 * Leads the person from the category menu to one recorded food. selectFood goes down through the
 * menus until an entry holds a food list, then asks for the food, the measure and the amount, and
 * joins the answers into a food line. Each ask function repeats its own screen until the entry is
 * acceptable, so selectFood receives checked numbers and can use them as indexes. The intake is
 * touched only at the very end, so a selection given up on the way leaves it unchanged.
 */
#include "meallog/selection.h"

#include <cctype>
#include <string>

#include "catalog/catalog.h"
#include "catalog/food_line.h"
#include "common/number_form.h"

namespace vt::meallog {

namespace {

using catalog::FoodList;
using catalog::Menu;
using catalog::MenuEntry;

constexpr const char* kTooManyCharacters =
    "You entered too many characters.  Please try again when the question returns to the screen.";
constexpr const char* kLetterForNumber =
    "You entered a letter when you should have entered a number.  Please redo when   the "
    "question returns to the screen.";
constexpr const char* kFoodOutOfRange =
    "You gave a number larger or smaller than the number of foods in this selection. Please try "
    "again!";
constexpr const char* kChoiceOutOfRange =
    "You gave a number larger or smaller than the number of choices in this selection. Please "
    "try again!";
constexpr const char* kImproper = "Your entry was improper.  Please try again.";

// The measure menu, entry k at index k - 1.
struct MeasureEntry {
  const char* menuText;
  catalog::Measure measure;
};
// The number in each text has to equal the index plus 1, because askMeasure returns the typed
// number and selectFood subtracts 1 to find the measure. askMeasure also picks entries by index
// for its three groups, so a new order here would move them to other headings.
constexpr MeasureEntry kMeasures[catalog::kMeasureCount] = {
    {"1. Teaspoon", catalog::Measure::kTeaspoon},
    {"2. Tablespoon", catalog::Measure::kTablespoon},
    {"3. Cup", catalog::Measure::kCup},
    {"4. Ounce", catalog::Measure::kOunce},
    {"5. Gram", catalog::Measure::kGram},
    {"6. A standard serving", catalog::Measure::kServing},
    {"7. A single item as sold", catalog::Measure::kItem},
};

// The factor stays text because it is handed on to the food line as written here; it is not
// calculated with in these functions.
struct Amount {
  const char* menuText;
  const char* portionFactor;
};
// The position decides the meaning: askAmount returns entry k - 1 for line k, so "7" gives "1.5"
// and "12" gives "8".
constexpr Amount kAmounts[] = {
    {"1. About 1/4 of that amount.", ".25"},     {"2. About 1/3 of that amount.", ".33"},
    {"3. About 1/2 of that amount.", ".5"},      {"4. About 2/3 of that amount.", ".67"},
    {"5. About 3/4 of that amount.", ".75"},     {"6. About that amount.", "1"},
    {"7. About half again that amount.", "1.5"}, {"8. About twice that amount.", "2"},
    {"9. About three times that amount.", "3"},  {"10. About four times that amount.", "4"},
    {"11. About six times that amount.", "6"},   {"12. About eight times that amount.", "8"},
};
// Has to equal the number of entries in kAmounts, since askAmount uses it as the upper limit when
// indexing that table.
constexpr int kAmountCount = 12;

bool isDigit(char ch) {
  // The cast matters for characters above 127: where char is signed they are negative, and
  // std::isdigit is undefined for such values.
  return std::isdigit(static_cast<unsigned char>(ch)) != 0;
}

// A message on a cleared screen, left standing for a pause.
void showMessage(Run& run, const char* text, long steps) {
  run.cls();
  run.printLine(text);
  run.pause(steps);
}

// The menu screen until its entry has the form of a number; returns that number.
int askMenu(Run& run, const Menu& menu) {
  for (;;) {
    run.cls();
    run.printLine("Which of the following categories do you wish to use?");
    run.printLine();
    run.printLine();
    run.printLine("Enter the number and Press Return.");
    run.printLine();
    // lineCount may exceed the number of entries; the surplus lines are printed empty.
    for (size_t i = 0; i < static_cast<size_t>(menu.lineCount); ++i)
      run.printLine(i < menu.entries.size() ? menu.entries[i].text : "");
    run.printLine();
    const std::string answer = run.readPrompted("");
    // The length is tested first, so std::stoi sees at most two digits and cannot overflow. "07"
    // gives 7, "5a" and an empty entry get the letter message. Whether the menu has an entry of
    // that number is left to the caller.
    if (answer.size() > 2) {
      showMessage(run, kTooManyCharacters, 10000);
    } else if (!answer.empty() && isDigit(answer[0]) &&
               (answer.size() == 1 || isDigit(answer[1]))) {
      return std::stoi(answer);
    } else {
      showMessage(run, kLetterForNumber, 10000);
    }
  }
}

// Positions 1 to 20 stand at rows 3 to 22 of the left column, 21 to 40 in the right one.
void printAtPosition(Run& run, int position, std::string_view text) {
  // Position 25 gives row 3 + 24 % 20 = 7 in column 40. Position 41 would fall on the place of 21,
  // so a list with its notes must stay within 40 positions.
  run.locate(3 + (position - 1) % 20, position <= 20 ? 1 : 40);
  run.print(text);
}

// The food list screen until a food is chosen; 0 when the person begins the selection again.
int askFood(Run& run, const FoodList& list) {
  const int foods = static_cast<int>(list.foods.size());
  for (;;) {
    run.cls();
    run.printLine("Select the number representing your food choice and press return.");
    for (int k = 1; k <= foods; ++k)
      printAtPosition(run, k, list.foods[static_cast<size_t>(k) - 1].text);
    for (const auto& note : list.notes) printAtPosition(run, note.position, note.text);
    run.locate(23, 1);
    run.printLine("IF YOU WANT TO BEGIN THIS FOOD SELECTION AGAIN, PRESS T AND RETURN.");
    const std::string answer = run.readPrompted("What is the number of your food");
    // Tested before the number, which T would fail. 0 cannot be mistaken for a food, since choices
    // start at 1.
    if (answer == "T" || answer == "t") return 0;
    const double value = leadingNumber(answer);
    // The range comes before the length, so "100" on a list of 40 foods gets the range message,
    // while "5.5" is in range and is refused for its three characters. Past this test the value is
    // a valid position in the list, which selectFood relies on.
    if (value > foods || value < 1) {
      showMessage(run, kFoodOutOfRange, 5000);
    } else if (answer.size() > 2) {
      showMessage(run, kTooManyCharacters, 10000);
    } else if ((answer.size() == 1 && isDigit(answer[0])) ||
               (answer.size() == 2 && isDigit(answer[1]))) {
      // The value of a one- or two-character entry in range is a whole number ("+5" is 5).
      return static_cast<int>(value);
    } else {
      showMessage(run, kLetterForNumber, 10000);
    }
  }
}

void showExplanation(Run& run) {
  run.cls();
  run.locate(1, 15);
  run.printLine("EXPLANATION OF MEASURES");
  run.printLines({"", "", "3 teaspoons = 1 tablespoon", "2 tablespoons = 1 fluid ounce",
                  "8 fluid ounces = 1 cup", "16 tablespoons = 1 cup", "2 cups = 1 pint",
                  "2 pints = 1 quart", "4 cups = 1 quart", "", "16 ounces by weight = 1 pound",
                  "1 ounce = 28 grams", "", "", ""});
  run.readPrompted("When you are finished with this review, press return.");
}

// The measure screen until a measure is chosen; returns its number (1 to 7).
int askMeasure(Run& run, const std::string& name) {
  for (;;) {
    run.cls();
    const auto at = [&run](int row, int col, std::string_view text) {
      run.locate(row, col);
      run.printLine(text);
    };
    at(1, 1, "The food selected was " + name);
    at(3, 1, "VOLUME MEASUREMENTS");
    // Puts measures 1 to 3 on rows 5 to 7. The other groups take their entries by fixed index, so
    // the numbers on the screen run 1 to 3, then 6 and 7 on the left, and 4 and 5 on the right.
    for (int m = 1; m <= 3; ++m) at(4 + m, 1, kMeasures[m - 1].menuText);
    at(14, 1, "SERVING MEASURES");
    at(16, 1, kMeasures[5].menuText);
    at(17, 1, kMeasures[6].menuText);
    at(3, 40, "WEIGHT MEASURES");
    at(5, 40, kMeasures[3].menuText);
    at(6, 40, kMeasures[4].menuText);
    at(20, 1, "IF YOU WOULD LIKE AN EXPLANATION OF THESE MEASURES PRESS M AND RETURN.");
    run.locate(24, 1);
    const std::string answer =
        run.readPrompted("What type of measure would you like to use to describe this food");
    // The explanation is not an answer: the measure screen is drawn again after it.
    if (answer == "m" || answer == "M") {
      showExplanation(run);
      continue;
    }
    if (answer.empty()) {
      showMessage(run, kImproper, 5000);
      continue;
    }
    const double value = leadingNumber(answer);
    // Two tests for two messages: 9 is out of range, whereas "3.5" is within range but improper,
    // as it is not a single digit.
    if (value < 1 || value > 7) {
      showMessage(run, kChoiceOutOfRange, 5000);
    } else if (answer.size() != 1 || answer[0] < '1' || answer[0] > '7') {
      showMessage(run, kImproper, 5000);
    } else {
      return answer[0] - '0';
    }
  }
}

// The amount screen until an amount is chosen; returns its portion factor.
std::string askAmount(Run& run, const std::string& name, std::string_view measurePhrase) {
  for (;;) {
    run.cls();
    run.printLines({"", "", ""});
    run.printLine("The measure selected for " + name + " was " + std::string(measurePhrase) + ".");
    run.printLines({"", "", "How much/many of this measure did you have?", "", ""});
    for (const Amount& amount : kAmounts) run.printLine(amount.menuText);
    run.printLines({"", ""});
    const std::string answer =
        run.readPrompted("Please enter the line number which lists the amount you consumed.");
    if (answer.empty()) {
      showMessage(run, kImproper, 5000);
      continue;
    }
    const double value = leadingNumber(answer);
    // This range test only chooses the message. An entry such as 2.5 passes it, matches no line
    // below and ends at the improper message.
    if (value < 1 || value > kAmountCount) {
      showMessage(run, kChoiceOutOfRange, 5000);
      continue;
    }
    // Only the numbers as the lines show them count: 05 or 2.0 give no amount.
    for (int k = 1; k <= kAmountCount; ++k)
      if (answer == std::to_string(k)) return kAmounts[k - 1].portionFactor;
    showMessage(run, kImproper, 5000);
  }
}

}  // namespace

// Returns false before anything is recorded, either from the category menu or from the food list;
// after a food is chosen, the measure and amount screens repeat until answered.
bool selectFood(Run& run, Intake& intake) {
  const Menu* menu = &catalog::categoryMenu();
  const FoodList* list = nullptr;
  while (!list) {
    const MenuEntry* entry = catalog::entryAt(*menu, askMenu(run, *menu));
    if (!entry) {
      // A subgroup menu without that entry is shown again; the category menu ends the selection.
      if (menu == &catalog::categoryMenu()) return false;
      continue;
    }
    // An entry leads either to a further menu, which the loop then asks, or to a food list, which
    // ends the loop.
    if (entry->menu) {
      menu = entry->menu;
    } else {
      list = entry->list;
    }
  }
  const int number = askFood(run, *list);
  if (number == 0) return false;
  const catalog::Food& food = list->foods[static_cast<size_t>(number) - 1];
  const std::string name = catalog::foodName(food.text);
  // Answer 4 reads index 3, the ounce.
  const catalog::Measure measure = kMeasures[askMeasure(run, name) - 1].measure;
  const std::string factor = askAmount(run, name, catalog::measurePhrase(measure));
  intake.record(catalog::foodLine(name, food.code, factor, measure));
  return true;
}

}  // namespace vt::meallog
