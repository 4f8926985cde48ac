#include "symptom3/symptom3.h"

#include <string>
#include <vector>

#include "common/answer_positions.h"
#include "common/data_store.h"
#include "common/settings.h"
#include "questionnaire/engine.h"
#include "questionnaire/supplement.h"
#include "symptom3/symptom3_questions.h"

namespace vt::symptom3 {

namespace {

// Before the scratch files are read (the drive letter is the data drive's, as the prompt always had
// it).
constexpr DiskPromptSite kScratchPrompt{5, "Place program 1 disk in drive ",
                                        "Please assure that your program 1 disk is in drive ", 5,
                                        "Press any key to continue."};

constexpr const AnswerBlock& kBlock = kAnswerBlocks[2];
// A4 holds the exact amounts of positions 91 to 120: symptom2's ten, then this program's twenty.
constexpr size_t kSymptom2AmountCount = kBlock.first - answer::kFirstSupplementAmount;

// The exact amounts of the second program, lines 1 to 10 of A4; empty when it left none.
std::vector<std::string> earlierExactAmounts(Run& run, const std::string& scratchPrefix) {
  std::vector<std::string> amounts;
  const std::string name = scratchPath(scratchPrefix, "suplemnt", "tempstor");
  if (run.fileExists(name))
    for (const std::string& line : run.readLines(name)) amounts.push_back(valueOf(line));
  amounts.resize(kSymptom2AmountCount);
  return amounts;
}

// Exact mode: every amount is taken; the position gets its class, or stays empty when the amount
// falls in no class. The age is checked by its rule, shown again until it passes, and kept as
// typed. Returns the amounts as typed.
std::vector<std::string> askExact(QuestionEngine& engine) {
  std::vector<std::string> amounts;
  for (const SupplementQuestion& q : supplementQuestions()) {
    std::string amount;
    do {
      amount = askExactAmount(engine, q.question.prompt);
    } while (q.exact == ExactKind::kAsTyped && !engine.check(q.question.rule));
    amounts.push_back(amount);
    engine.setCurrentAnswer(exactAnswer(q.exact, amount));
    engine.store();
  }
  return amounts;
}

void askAgeOnly(QuestionEngine& engine) {
  for (int p = kBlock.first; p < answer::kAge; ++p) engine.storeValue("NA", 0, 0);
  engine.askQuestion(supplementQuestions()[answer::kAge - kBlock.first].question);
  for (int p = answer::kAge + 1; p <= answer::kLastSupplementAmount; ++p)
    engine.storeValue("NA", 0, 0);
}

void askApproximate(QuestionEngine& engine) {
  for (const SupplementQuestion& q : supplementQuestions()) engine.askQuestion(q.question);
}

}  // namespace

void runSymptom3(Run& run) {
  const float start = run.clock();
  colourSetUp(run, 7, 9);
  const Xdisk xdisk = readXdisk(run);

  showDiskPrompt(run, xdisk, kScratchPrompt);
  const std::string scratchPrefix = xdisk.dataPrefix();
  const std::string mode = run.readValue(scratchPath(scratchPrefix, "indicatr", "tempstor"));
  const std::string choice = run.readValue(scratchPath(scratchPrefix, "choice", "tempstor"));
  const std::string idNumber = run.readValue(scratchPath(scratchPrefix, "SSN", "TEMPSTOR"));
  run.readValue(scratchPath(scratchPrefix, "xname", "tempstor"));
  const std::string sex = run.readValue(scratchPath(scratchPrefix, "sex", "tempstor"));
  // A number that cannot name the answer files fails now, before any answer is given.
  run.guard([&] { testStem(idNumber, StemEnd::kFromNinthOn); });
  std::vector<std::string> exactAmounts;
  if (mode == kModeExact) exactAmounts = earlierExactAmounts(run, scratchPrefix);

  AnswerLists lists;
  QuestionEngine engine(run, lists, Variant::kQuestionnaire, kBlock.first - 1);
  if (mode == kModeExact) {
    for (const std::string& amount : askExact(engine)) exactAmounts.push_back(amount);
  } else if (mode.empty()) {
    askAgeOnly(engine);
  } else {
    askApproximate(engine);
  }
  engine.askQuestions(lastQuestions(sex));

  ClosingRecord record;
  if (choice == "1" || choice == "2") {
    run.cls();
    run.printLine(
        choice == "2"
            ? "Thank you very much.  The questionnaire is finished."
            : "Thank you very much.  Please wait for the nutrition intake questionnaire.");
    record.elapsed = Run::elapsed(start, run.clock());
  }
  record.date = run.date();

  showDiskPrompt(run, xdisk, dataDiskPrompt(5));
  const std::string prefix = xdisk.dataPrefix();
  const std::string stem = testStem(idNumber, StemEnd::kFromNinthOn);
  // A4 falls between the lists and the closing record.
  writeAnswerLists(run, prefix, stem, kBlock.digit, lists, kBlock.first, kBlock.last);
  if (mode == kModeExact) {
    exactAmounts.resize(kExactAmountLines);
    writeExactAmounts(run, prefix, stem, exactAmounts);
  }
  writeClosingRecord(run, prefix, stem, kBlock.digit, record);

  showDiskPrompt(run, xdisk, programDiskPrompt(8));
  run.writeValue(scratchPath(xdisk.programPrefix(), "age", "tempstor"),
                 lists.answers[answer::kAge]);
  run.writeValue(scratchPath(xdisk.programPrefix(), "nursing", "tempstor"),
                 lists.answers[answer::kNursing]);
}

}  // namespace vt::symptom3
