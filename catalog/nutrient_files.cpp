/*
 * Turns a test's nutrient results into four text files and back. Records are flattened to one
 * number per line when written, and each is cut out of the line list again at a multiple of
 * kComponents when read. N is written from the size of the same vector that fills M, and the read
 * relies on that, because N decides how many lines M is asked for.
 */
#include "catalog/nutrient_files.h"

#include <algorithm>
#include <cmath>

#include "common/data_store.h"
#include "common/number_form.h"

namespace vt::catalog {

namespace {

void addRecord(std::vector<std::string>& lines, const Components& record) {
  for (float v : record) lines.push_back(numberFileText(v));
}

// The record that starts at line `first`.
Components recordAt(const std::vector<std::string>& lines, size_t first) {
  // Needs lines[first] to lines[first + 25] to exist; the reader's promise to return at least the
  // requested lines covers this.
  Components record{};
  for (size_t c = 0; c < record.size(); ++c)
    record[c] = static_cast<float>(leadingNumber(lines[first + c]));
  return record;
}

}  // namespace

std::string nutrientFile(const std::string& stem, char letter) {
  return answerPath("", stem, std::string(1, letter));
}

void writeNutrientFiles(Run& run, const std::string& stem, const NutrientFiles& files) {
  run.writeLines(nutrientFile(stem, 'N'), {numberFileText(static_cast<float>(files.days.size()))});
  std::vector<std::string> m;
  for (const Components& day : files.days) addRecord(m, day);
  run.writeLines(nutrientFile(stem, 'M'), m);
  std::vector<std::string> h;
  for (const Components& slot : files.slotMeans) addRecord(h, slot);
  run.writeLines(nutrientFile(stem, 'H'), h);
  std::vector<std::string> l;
  addRecord(l, files.mean);
  run.writeLines(nutrientFile(stem, 'L'), l);
}

NutrientFiles readNutrientFiles(const std::string& stem, const LineReader& read) {
  const double dayCount = leadingNumber(read(nutrientFile(stem, 'N'), 1)[0]);
  NutrientFiles files;
  const std::vector<std::string> h = read(nutrientFile(stem, 'H'), kMealSlots * kComponents);
  for (size_t slot = 0; slot < files.slotMeans.size(); ++slot)
    files.slotMeans[slot] = recordAt(h, slot * kComponents);
  files.mean = recordAt(read(nutrientFile(stem, 'L'), kComponents), 0);
  // A count beyond any file's length only has to fail the length check of the read.
  const auto records = static_cast<size_t>(dayCount >= 1 ? std::floor(std::min(dayCount, 1e9)) : 0);
  // A count of 2.5 gives 2 records and 52 lines. Counts of .5 or -3 give none, yet M is still
  // requested, with 0 lines.
  const std::vector<std::string> m = read(nutrientFile(stem, 'M'), records * kComponents);
  for (size_t day = 0; day < records; ++day) files.days.push_back(recordAt(m, day * kComponents));
  return files;
}

}  // namespace vt::catalog
