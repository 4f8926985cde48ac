// The food line: the stored record of one recorded food in fixed columns (name 1-60 with
// semicolons for commas, food code from 61, portion factor from 81, measure phrase from 101).
// The food-list files hold one per line; the nutrient calculation splits them again.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vt::catalog {

// The measures a food is given, in the order of the measure menu (1 teaspoon ... 7 item).
enum class Measure { kTeaspoon, kTablespoon, kCup, kOunce, kGram, kServing, kItem };
inline constexpr int kMeasureCount = 7;

// The measure phrase a food line stores for a measure ("a teaspoon", "a single item as sold").
std::string_view measurePhrase(Measure measure);
// The measure of a stored phrase; none for any other text.
std::optional<Measure> measureOf(std::string_view phrase);

// An entry text without its leading item number, point and blank ("Egg, poached." from
// "4. Egg, poached."; "40% Bran flakes" from "3. 40% Bran flakes").
std::string foodName(std::string_view entryText);

// A name as a food line stores it: every comma replaced by a semicolon, so that a reader that
// ends a value at a comma still reads the whole line.
std::string storedName(std::string_view name);

// The four fields of a food line, blanks around them removed.
struct FoodLineFields {
  std::string name;  // as stored, with semicolons
  std::string code;
  std::string portionFactor;
  std::string measurePhrase;
};

// The food line of a food: `name` (commas allowed, they are stored as semicolons), padded to
// its column, then the code and the portion factor padded to theirs, then the measure phrase.
// Catalog names and codes always fit their columns.
std::string foodLine(std::string_view name, std::string_view code, std::string_view portionFactor,
                     Measure measure);

// The name columns of a food line (1 to 60), padding included, as the daily reminder lists it.
std::string_view nameColumns(std::string_view line);

// Splits a food line by its columns; nullopt when the line is too short to reach the measure
// phrase column.
std::optional<FoodLineFields> parseFoodLine(std::string_view line);

}  // namespace vt::catalog
