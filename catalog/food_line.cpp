/*
 * Builds food lines and splits them again, and converts between measures and their phrases.
 * foodLine turns the commas of the name into semicolons, pads name, code and portion factor to
 * fixed widths and puts the measure phrase last, unpadded. parseFoodLine cuts at offsets derived
 * from the same widths, so changing a width moves both sides together but makes lines already
 * stored unreadable.
 */
#include "catalog/food_line.h"

#include <algorithm>
#include <array>

namespace vt::catalog {

namespace {

constexpr size_t kNameWidth = 60;
constexpr size_t kCodeWidth = 20;
constexpr size_t kFactorWidth = 20;
// Offsets count from 0: 60, 80 and 100 here are columns 61, 81 and 101 of the line.
constexpr size_t kCodeStart = kNameWidth;
constexpr size_t kFactorStart = kCodeStart + kCodeWidth;
constexpr size_t kMeasureStart = kFactorStart + kFactorWidth;

// Indexed by the value of Measure in both directions, so the order must match the enum exactly.
constexpr std::array<std::string_view, kMeasureCount> kPhrases = {
    "a teaspoon",         "a tablespoon",          "a cup", "an ounce", "a gram",
    "a standard serving", "a single item as sold",
};

// A text longer than the width is not cut, so callers must keep fields within their columns.
void appendPadded(std::string& line, std::string_view text, size_t width) {
  line += text;
  if (text.size() < width) line.append(width - text.size(), ' ');
}

std::string_view withoutBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

}  // namespace

std::string_view measurePhrase(Measure measure) {
  return kPhrases[static_cast<size_t>(measure)];
}

std::optional<Measure> measureOf(std::string_view phrase) {
  const auto it = std::find(kPhrases.begin(), kPhrases.end(), phrase);
  if (it == kPhrases.end()) return std::nullopt;
  return static_cast<Measure>(it - kPhrases.begin());
}

std::string foodName(std::string_view entryText) {
  // Only the first point and blank counts: "5. C. W. Post" gives "C. W. Post". A text without one
  // is returned whole.
  const size_t point = entryText.find(". ");
  return std::string(point == std::string_view::npos ? entryText : entryText.substr(point + 2));
}

std::string storedName(std::string_view name) {
  std::string stored(name);
  std::replace(stored.begin(), stored.end(), ',', ';');
  return stored;
}

std::string foodLine(std::string_view name, std::string_view code, std::string_view portionFactor,
                     Measure measure) {
  std::string line;
  appendPadded(line, storedName(name), kNameWidth);
  appendPadded(line, code, kCodeWidth);
  appendPadded(line, portionFactor, kFactorWidth);
  line += measurePhrase(measure);
  return line;
}

std::string_view nameColumns(std::string_view line) {
  // The view points into the caller's line and is valid only as long as that is. A shorter line
  // comes back whole.
  return line.substr(0, kNameWidth);
}

std::optional<FoodLineFields> parseFoodLine(std::string_view line) {
  // At exactly 100 characters the phrase would be empty, so that length is refused too. The check
  // also keeps the substr offsets below within the line.
  if (line.size() <= kMeasureStart) return std::nullopt;
  return FoodLineFields{
      std::string(withoutBlanks(line.substr(0, kNameWidth))),
      std::string(withoutBlanks(line.substr(kCodeStart, kCodeWidth))),
      std::string(withoutBlanks(line.substr(kFactorStart, kFactorWidth))),
      std::string(withoutBlanks(line.substr(kMeasureStart))),
  };
}

}  // namespace vt::catalog
