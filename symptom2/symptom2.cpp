#include "symptom2/symptom2.h"

#include <string>
#include <vector>

#include "common/answer_positions.h"
#include "common/data_store.h"
#include "common/settings.h"
#include "questionnaire/engine.h"
#include "questionnaire/supplement.h"
#include "symptom2/symptom2_questions.h"

namespace vt::symptom2 {

namespace {

// Before the scratch files are read; a two-drive installation shows nothing here.
constexpr DiskPromptSite kScratchPrompt{12, "Place program disk 1 in drive ", nullptr, 5,
                                        "Press any key to resume."};

constexpr const AnswerBlock& kBlock = kAnswerBlocks[1];

struct Supplements {
  std::string mode;                  // the indicatr value, empty unless a mode was chosen
  std::vector<std::string> exact{};  // the exact amounts as typed, when the mode is exact
};

// The mode screen, shown until the answer is 1 or 2; the answer itself is not stored.
std::string askMode(QuestionEngine& engine) {
  for (;;) {
    engine.showChoices(modeScreenLines());
    engine.setPrompt(kModePrompt);
    engine.ask();
    if (engine.check(Rule::kOneOrTwo)) return supplementMode(engine.currentAnswer());
    engine.run().cls();
  }
}

void askApproximate(QuestionEngine& engine) {
  for (const Nutrient& n : nutrients()) engine.askQuestion(classQuestion(n));
}

// Exact amounts are never refused: the class goes to the answer position, or nothing when the
// amount falls in no class, with the times of the answer.
std::vector<std::string> askExact(QuestionEngine& engine) {
  std::vector<std::string> exact;
  for (const Nutrient& n : nutrients()) {
    exact.push_back(askExactAmount(engine, n.prompt));
    engine.setCurrentAnswer(exactAmountClass(exact.back()));
    engine.store();
  }
  return exact;
}

Supplements askSupplements(QuestionEngine& engine) {
  Supplements s;
  engine.askQuestion(Question{kTakesSupplements, ChoiceLines{}, Rule::kYesOrNo, nullptr});
  if (engine.currentAnswer() == "N") {
    for (int p = answer::kCanStateAmounts; p <= kBlock.last; ++p) engine.storeValue("NA", 0, 0);
    return s;
  }
  engine.askQuestion(Question{kCanStateAmounts, ChoiceLines{}, Rule::kYesOrNo, nullptr});
  if (engine.currentAnswer() == "N") return s;  // 91 to 100 stay empty with times 0

  s.mode = askMode(engine);
  if (s.mode == kModeExact) {
    s.exact = askExact(engine);
  } else {
    askApproximate(engine);
  }
  return s;
}

}  // namespace

void runSymptom2(Run& run) {
  const float start = run.clock();
  colourSetUp(run, 7, 9);
  const Xdisk xdisk = readXdisk(run);

  std::string scratchPrefix;
  if (xdisk.at(1) == 'F' || xdisk.at(1) == 'H') scratchPrefix = xdisk.dataPrefix();
  showDiskPrompt(run, xdisk, kScratchPrompt);
  const std::string idNumber = run.readValue(scratchPath(scratchPrefix, "SSN", "TEMPSTOR"));
  run.readValue(scratchPath(scratchPrefix, "CHOICE", "TEMPSTOR"));
  run.readValue(scratchPath(scratchPrefix, "xname", "tempstor"));
  run.readValue(scratchPath(scratchPrefix, "sex", "tempstor"));
  // A number that cannot name the answer files fails now, before any answer is given.
  run.guard([&] { testStem(idNumber, StemEnd::kFromNinthOn); });

  AnswerLists lists;
  QuestionEngine engine(run, lists, Variant::kQuestionnaire, kBlock.first - 1);
  engine.askQuestions(symptomQuestions());
  const Supplements supplements = askSupplements(engine);

  run.cls();
  ClosingRecord record;
  record.elapsed = Run::elapsed(start, run.clock());
  record.date = run.date();

  run.writeValue(scratchPath(scratchPrefix, "indicatr", "tempstor"), supplements.mode);
  if (supplements.mode == kModeExact)
    run.writeLines(scratchPath(scratchPrefix, "suplemnt", "tempstor"), supplements.exact);

  showDiskPrompt(run, xdisk, dataDiskPrompt(5));
  const std::string prefix = xdisk.dataPrefix();
  const std::string stem = testStem(idNumber, StemEnd::kFromNinthOn);
  // A5 falls between the lists and the closing record.
  writeAnswerLists(run, prefix, stem, kBlock.digit, lists, kBlock.first, kBlock.last);
  writeSupplementMode(run, prefix, stem, supplements.mode);
  writeClosingRecord(run, prefix, stem, kBlock.digit, record);

  showDiskPrompt(run, xdisk, programDiskPrompt(5));
}

}  // namespace vt::symptom2
