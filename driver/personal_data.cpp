// A stored test's personal facts put back into TEMPSTOR, so that its analysis and prints can
// run again (stored_tests.h).
#include <algorithm>
#include <string>
#include <vector>

#include "common/answer_positions.h"
#include "common/data_store.h"
#include "driver/stored_tests.h"

namespace vt::driver {

namespace {

// Positions count from 1; position 0 or one past the end gives "", so a short file yields empty
// facts.
std::string at(const std::vector<std::string>& lines, size_t position) {
  return position >= 1 && position <= lines.size() ? valueOf(lines[position - 1]) : "";
}

}  // namespace

// Takes the facts from the symptom answers (A1, A3) or else from FQ, and writes every scratch file
// even when a fact is empty, so that no value of an earlier test stays in TEMPSTOR.
void restorePersonalData(Run& run, const std::string& idNumber) {
  const std::string stem = testStem(idNumber);
  auto file = [&](const char* suffix) { return answerPath("", stem, suffix); };
  std::string choice = run.fileExists(file("CH")) ? run.readValue(file("CH")) : "";
  PersonalFacts facts;
  // A1 is used when the choice is 1 or 2. With another choice or none, it is used only if there is
  // no FQ; a choice of 3 with both files present takes FQ.
  bool symptomTest =
      run.fileExists(file("A1")) && (choice == "1" || choice == "2" || !run.fileExists(file("FQ")));
  if (symptomTest) {
    std::vector<std::string> a1 = run.readLines(file("A1"));
    std::vector<std::string> a3 =
        run.fileExists(file("A3")) ? run.readLines(file("A3")) : std::vector<std::string>{};
    // A3 holds positions 101 to 135.
    auto inA3 = [&](int position) { return at(a3, static_cast<size_t>(position - 100)); };
    facts.name = at(a1, answer::kName);
    facts.sex = at(a1, answer::kSex);
    facts.pregnant = at(a1, answer::kPregnant);
    facts.menopause = at(a1, answer::kMenopause);
    facts.age = inA3(answer::kAge);
    facts.estrogen = inA3(answer::kEstrogenTherapy);
    facts.nursing = inA3(answer::kNursing);
  } else if (run.fileExists(file("FQ"))) {
    // A short record leaves the facts it lacks empty.
    std::vector<std::string> fq = run.readLines(file("FQ"));
    // Only lengthens the record; the max keeps one that is already longer from being cut.
    fq.resize(std::max(fq.size(), PersonalFacts::kLines));
    facts = PersonalFacts::fromLines(fq);
  }
  run.writeValue("TEMPSTOR\\SSN", idNumber);
  run.writeValue("TEMPSTOR\\CHOICE", choice);
  const std::vector<std::string> values = facts.lines();
  for (size_t i = 0; i < PersonalFacts::kLines; ++i)
    run.writeValue(std::string("tempstor\\") + PersonalFacts::kScratchFiles[i], values[i]);
}

}  // namespace vt::driver
