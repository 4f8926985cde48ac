// A test's answers, its person and its mean daily intake, read through the format modules.
#include <algorithm>
#include <optional>

#include "allowances/allowances.h"
#include "archive/test_reader.h"
#include "catalog/nutrient_files.h"
#include "common/answer_files.h"
#include "common/answer_positions.h"
#include "common/data_store.h"
#include "common/number_form.h"

namespace vt::archive {

namespace {

// Positions count from 1. An answer whose block was not read gives the same empty text as a blank
// one.
std::string answerAt(const TestRecord& r, int position) {
  if (r.answers.empty()) return "";
  const auto& a = r.answers[static_cast<size_t>(position)];
  return a ? *a : "";
}

// The person the dietary table is for: the symptom answers of a symptom test, else the FQ
// record of a food-only test.
std::optional<PersonalFacts> personOf(Reader& reader, const TestRecord& r) {
  if ((r.choice == "1" || r.choice == "2") && !r.answers.empty()) {
    PersonalFacts facts;
    facts.name = answerAt(r, answer::kName);
    facts.sex = answerAt(r, answer::kSex);
    facts.pregnant = answerAt(r, answer::kPregnant);
    facts.menopause = answerAt(r, answer::kMenopause);
    facts.age = answerAt(r, answer::kAge);
    facts.estrogen = answerAt(r, answer::kEstrogenTherapy);
    facts.nursing = answerAt(r, answer::kNursing);
    return facts;
  }
  // Stays empty when the FQ record cannot be read, and the caller then goes on without a person.
  std::optional<PersonalFacts> facts;
  tryRead([&] {
    facts = PersonalFacts::fromLines(readLinesAtLeast(
        *reader.run, answerPath(reader.prefix, r.stem, "FQ", reader.dir), PersonalFacts::kLines));
  });
  return facts;
}

}  // namespace

// Runs after readAnswersAndPerson, because personOf looks at r.answers to choose its source;
// r.allowanceSet must be set as well.
void readIntake(Reader& reader, TestRecord& r) {
  std::optional<catalog::Components> mean;
  tryRead([&] {
    // The nutrient files name VANTDATA; here they are read from the reader's folder.
    mean = catalog::readNutrientFiles(r.stem, [&](const std::string& name, size_t needed) {
             // Cuts the folder off: "VANTDATA\ABC" becomes "ABC". Without a backslash find gives
             // npos, npos + 1 wraps to 0, and the whole name is kept.
             const std::string file = name.substr(name.find('\\') + 1);
             return readLinesAtLeast(*reader.run, reader.prefix + reader.dir + "\\" + file,
                                     static_cast<double>(needed));
           }).mean;
  });
  // Without a mean r.intake is left untouched; a missing person, by contrast, costs only the
  // allowances.
  if (!mean) return;
  const std::optional<PersonalFacts> person = personOf(reader, r);
  std::optional<Allowances> allowances;
  if (person) {
    AllowanceInputs inputs;
    inputs.age = static_cast<float>(leadingNumber(person->age));
    inputs.sex = person->sex;
    inputs.pregnant = person->pregnant;
    inputs.nursing = person->nursing;
    inputs.estrogen = person->estrogen;
    inputs.menopause = person->menopause;
    allowances = computeAllowances(inputs, kNutrientTableOptions, r.allowanceSet);
  }
  std::vector<IntakeRow> rows;
  // The rows follow the component numbers, so a row's index tells its component.
  for (int c = 0; c < catalog::kComponents; ++c) {
    IntakeRow row{(*mean)[static_cast<size_t>(c)], std::nullopt};
    if (allowances)
      row.allowance = catalog::allowanceFor(static_cast<catalog::Component>(c), *allowances);
    rows.push_back(row);
  }
  r.intake = std::move(rows);
}

void readAnswersAndPerson(Reader& reader, TestRecord& r) {
  std::vector<std::string> answers;
  // One flag per position, with slot 0 unused. A block's flags are set only once the whole block
  // is read, so a block that fails partway adds nothing and the others still count.
  std::vector<bool> read(kAnswerPositions + 1, false);
  for (const AnswerBlock& block : kAnswerBlocks) {
    if (tryRead([&] {
          readAnswerBlock(*reader.run, reader.prefix, r.stem, block, answers, reader.dir);
        }))
      for (int k = block.first; k <= block.last; ++k) read[static_cast<size_t>(k)] = true;
  }
  if (std::find(read.begin(), read.end(), true) != read.end()) {
    // Sized only when some block was read; an empty r.answers therefore means no answers at all,
    // which answerAt and personOf rely on.
    r.answers.resize(kAnswerPositions + 1);
    for (int k = 1; k <= kAnswerPositions; ++k)
      if (read[static_cast<size_t>(k)]) r.answers[static_cast<size_t>(k)] = answers[k];
    r.name = answerAt(r, answer::kName);
    r.sex = answerAt(r, answer::kSex);
    const std::string month = answerAt(r, answer::kBirthMonth);
    const std::string day = answerAt(r, answer::kBirthDay);
    const std::string year = answerAt(r, answer::kBirthYear);
    // One known part is enough, and the others stay blank: month 5 and year 1950 without a day
    // give "5--1950".
    if (!month.empty() || !day.empty() || !year.empty())
      r.birthDate = month + "-" + day + "-" + year;
  } else if (std::optional<PersonalFacts> facts = personOf(reader, r)) {
    // No block was read on this path, so the person comes from the FQ record, and no birth date is
    // set.
    r.name = facts->name;
    r.sex = facts->sex;
  }
}

}  // namespace vt::archive
