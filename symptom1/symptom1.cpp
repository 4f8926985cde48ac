/*
 * Carries one person from the title screen to the files that name and describe the test.
 * runSymptom1 fills a single TestSetUp and hands it down: askPersonalData and askChoice put the
 * answers in, and the writers after them read them out. The personal questions and the symptom
 * questionnaire use separate engines over the same AnswerLists, so the later skip conditions can
 * see the sex stored earlier. Disk settings are read only after the choice, and every write that
 * depends on them has to come after that. Start mode "4" bypasses the questions and goes straight
 * to the scratch files.
 */
#include "symptom1/symptom1.h"

#include <cctype>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/answer_positions.h"
#include "common/data_store.h"
#include "common/number_form.h"
#include "common/settings.h"
#include "questionnaire/engine.h"
#include "symptom1/symptom1_questions.h"

namespace vt::symptom1 {

namespace {

// The copy's user identifier, the maker's one-line contact text and the version, shown on the
// information screen and kept in the closing record.
constexpr const char* kUserIdentifier = "1";
constexpr const char* kMakerContact = "Made by the VANTIRO developers";
constexpr const char* kVersionText = "1.6";

// Before the scratch files; a two-drive installation shows nothing here.
constexpr DiskPromptSite kScratchPrompt{12, "Place program disk 1 in drive ", nullptr, 5,
                                        "Press any key to return."};

// Its digit and its first and last positions go to writeAnswerFiles, so it has to be the block
// whose positions symptomQuestions() fills.
constexpr const AnswerBlock& kBlock = kAnswerBlocks[0];

// The pause after a refused age, as after every refused questionnaire answer.
constexpr long kAgeCheckPause = 5000;

// Values held for the whole run.
struct TestSetUp {
  // "1", "2" or "3" from askChoice, or "4" from the start mode; it is compared as exact text.
  std::string choice;
  std::string name;
  // testStem turns it into the stem of the test's file names. It stays empty in start mode "4".
  std::string idNumber;
  std::string sex;
  Xdisk xdisk;
  // Stays false in start mode "4", where xdisk is only default-constructed and must not be
  // consulted.
  bool xdiskRead = false;
  // Shared by both question engines: the questionnaire's conditions look up the sex that the
  // personal questions stored.
  AnswerLists lists;
};

// A frame of asterisks from row `top` to row `bottom`, `width` columns wide from `col`.
void frame(Run& run, int top, int bottom, int col, int width) {
  const std::string stars(static_cast<size_t>(width), '*');
  // The two braces take the outer columns, so a width of 74 leaves 72 spaces between them. The
  // width must be at least 2, since a smaller one would turn into an enormous unsigned length.
  const std::string side = "{" + std::string(static_cast<size_t>(width - 2), ' ') + "}";
  run.locate(top, col);
  run.printLine(stars);
  // The star rows are left out: a frame from row 3 to row 23 gets side lines on rows 4 to 22.
  for (int row = top + 1; row < bottom; ++row) {
    run.locate(row, col);
    run.printLine(side);
  }
  run.locate(bottom, col);
  run.printLine(stars);
}

// A text placed at its row and column.
struct PlacedText {
  int row;
  int col;
  const char* text;
};

void printPlaced(Run& run, std::initializer_list<PlacedText> texts) {
  for (const PlacedText& t : texts) {
    run.locate(t.row, t.col);
    run.printLine(t.text);
  }
}

void titleScreen(Run& run) {
  run.cls();
  // The outer frame has to come first. Its side lines print spaces across the whole interior and
  // would wipe out an inner frame or text already there. It covers columns 4 to 77 and the inner
  // one columns 6 to 75.
  frame(run, 3, 23, 4, 74);
  frame(run, 5, 21, 6, 70);
  // The name, the version and the three lines of the maker's notice.
  printPlaced(run, {{8, 30, "VANTIRO (TM)"},
                    {10, 33, "Version 2.0"},
                    {12, 31, "Nutrition deficiency"},
                    {14, 30, "questionnaire and analysis"},
                    {16, 29, "Advisory only, not a diagnosis"}});
  run.pause(100);
  run.locate(20, 25);
  run.printLine("PRESS ANY KEY TO CONTINUE!");
  run.waitKey();
}

std::string lowerCase(std::string s) {
  // The cast to unsigned char is needed because std::tolower is undefined for negative values
  // other than EOF, which a plain char above 127 can be.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string upperCase(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Does not return: the throw at its end also leaves the loop in idNumberScreen, so no number is
// stored and none of the test's files are written.
void informationScreen(Run& run) {
  run.cls();
  run.printZone("User ID:");
  run.printLine(kUserIdentifier);
  run.printLine(kMakerContact);
  run.printZone("Version Number:");
  run.printLine(kVersionText);
  // At a terminal the screen would go at once with the program (the driver's menu, or the
  // shell's screen, takes its place): it stays until a key. Keystroke files hold no key for it.
  if (run.atTerminal()) run.waitKey();
  throw ProgramExit{0};
}

// Position 2: its own screen, repeated until the number can name the test's files.
void idNumberScreen(Run& run, QuestionEngine& engine) {
  const std::string prompt = "Please type your social security number with no spaces or hyphens.";
  const std::string codeWord = run.settings().codeWord;
  for (;;) {
    engine.clearDisplayLines();
    run.cls();
    run.locate(5, 1);
    run.printLines({
        "The only purpose of asking your social security number is to insure that no",
        "two files from different individuals are ever confused with one another.",
        "If you do not want to provide your social security number, simply enter an S,",
        "followed by any eight digit number and proceed.",
        "",
        "HOWEVER, YOU MUST ENTER NINE CHARACTERS WITHOUT ANY PUNCTUATION OR",
        "SPACES.  FAILURE TO DO SO WILL CAUSE THE PROGRAM TO RUN INCORRECTLY!",
        "",
        "",
    });
    std::string answer;
    // An empty entry repeats only the prompt line, leaving the explanation above it on the screen.
    while (answer.empty()) {
      run.printLine(prompt);
      // The clock readings enclose readLine alone, so the time passed to the engine is typing
      // time, without the printing before it or the pauses after a refusal.
      float start = run.clock();
      std::string typed = run.readLine();
      float end = run.clock();
      engine.setAnswerTime(Run::elapsed(start, end));
      run.printLine();
      answer = foldAnswer(typed);
    }

    // Tested before the number checks, which a word need not pass. A code word "Abc" is matched by
    // an answer of "abc" or "ABC" but not "Abc"; an empty code word switches the test off.
    if (!codeWord.empty() && (answer == lowerCase(codeWord) || answer == upperCase(codeWord)))
      informationScreen(run);

    // The two checks are independent, so one answer can fail both and show both messages, each
    // with its pause, before the screen starts again.
    bool failed = false;
    // 999999999 passes this check and 1000000000 does not.
    if (leadingNumber(answer) > 999999999.0) {
      run.printLine();
      run.printLine("THERE ARE NINE DIGITS IN YOUR SOCIAL SECURITY NUMBER.");
      run.pause(10000);
      failed = true;
    }
    if (!idNumberAcceptable(answer)) {
      run.printLine();
      run.printLine("THERE ARE NINE DIGITS IN YOUR SOCIAL SECURITY NUMBER!");
      run.pause(10000);
      failed = true;
    }
    if (failed) continue;
    // No confirmation step here: the confirmation time stays that of the name.
    engine.setCurrentAnswer(answer);
    // askPersonalData reads the number back from the answer lists as soon as this returns, so it
    // must be set and stored by then.
    engine.store();
    return;
  }
}

void askPersonalData(Run& run, TestSetUp& test) {
  // askQuestion is given no position, so the order of the calls on this one engine decides where
  // each answer lands. Moving a question would put answers under the wrong indexes.
  QuestionEngine engine(run, test.lists, Variant::kPersonalData, 0);
  engine.askQuestion({"Please type your full name and press return.",
                      lineAt(2, "You are limited to a maximum of 30 letters and spaces."),
                      Rule::kNameLength});
  test.name = test.lists.answers[answer::kName];
  idNumberScreen(run, engine);
  test.idNumber = test.lists.answers[answer::kIdNumber];
  engine.askQuestion({"Are you male or female?  Type M or F and return.", {}, Rule::kSex});
  test.sex = test.lists.answers[answer::kSex];
  engine.askQuestion(
      {"Please type the number corresponding to the month of your birth, then return.",
       linesFrom({"1. January", "2. February", "3. March", "4. April", "5. May", "6. June",
                  "7. July", "8. August", "9. September", "10. October", "11. November",
                  "12. December"}),
       Rule::kMonth});
  ChoiceLines dayLines{};
  // Indexes count from zero while lineAt counts from one: entries 9 and 10 are the lines that
  // lineAt would call 10 and 11.
  dayLines[9] = "Please type the date of your birth.";
  dayLines[10] = "For example, if you were born on the 25th of June, type 25 and press return.";
  engine.askQuestion(
      {"Please type the date of your birth, then press return.", dayLines, Rule::kDay});
  engine.askQuestion(
      {"Please type a four digit number for the year of your birth; then press return.",
       {},
       Rule::kYear});
}

// The questionnaire choice a typed text stands for ("1", "2" or "3"), or "" when refused.
std::string acceptedChoice(const std::string& typed) {
  // The typed text is judged by its number but replaced by the bare digit, because runSymptom1
  // compares the choice as text. A value between two choices, such as 2.5, is refused.
  const double value = leadingNumber(typed);
  if (value == 1) return "1";
  if (value == 2) return "2";
  if (value == 3) return "3";
  return "";
}

std::string askChoice(Run& run) {
  for (;;) {
    run.cls();
    run.printLines({"", "", "", "1. Both questionnaires",
                    "2. Deficiency symptom questionnaire only", "3. Food intake questionnaire only",
                    "", "",
                    "Indicate which of the three alternatives you want by typing the appropriate"});
    std::string choice = acceptedChoice(run.readPrompted("number and pressing return."));
    if (!choice.empty()) return choice;
    run.cls();
    run.pause(10000);
  }
}

void writeChoiceRecord(Run& run, const TestSetUp& test) {
  const std::string stem = testStem(test.idNumber);
  // The prompt comes before the write so that the right disk can be in place when the file is
  // written.
  showDiskPrompt(run, test.xdisk, dataDiskPrompt(5));
  run.writeValue(answerPath(test.xdisk.dataPrefix(), stem, "CH", "vantdata"), test.choice);
}

void writeScratchFiles(Run& run, const TestSetUp& test) {
  std::string prefix;
  // xdiskRead is tested first because xdisk holds no settings in start mode "4". Without a floppy
  // set-up the prefix stays empty and no prompt is shown.
  if (test.xdiskRead && test.xdisk.floppy()) {
    prefix = test.xdisk.dataPrefix();
    showDiskPrompt(run, test.xdisk, kScratchPrompt);
  }
  // In start mode "4" the number, name and sex are still empty here, and CHOICE receives "4".
  run.writeValue(scratchPath(prefix, "SSN"), test.idNumber);
  run.writeValue(scratchPath(prefix, "CHOICE"), test.choice);
  run.writeValue(scratchPath(prefix, "xname", "tempstor"), test.name);
  run.writeValue(scratchPath(prefix, "sex", "tempstor"), test.sex);
  run.writeValue(scratchPath(prefix, "indicatr", "tempstor"), "");
}

std::string yesNoOrNa(const std::string& typed) {
  // Only the single letters count: "yes" gives "NA", and so does the empty text of a question that
  // was not asked.
  if (typed == "Y" || typed == "y") return "Y";
  if (typed == "N" || typed == "n") return "N";
  return "NA";
}

// A yes-or-no fact asked of women only; "NA" for everyone else and for any other answer.
std::string womanOnlyFact(Run& run, const TestSetUp& test, const char* prompt) {
  run.cls();
  std::string typed;
  if (test.sex == "F") {
    run.printLine("Press Y for yes, or N for no and return/enter.");
    run.locate(5, 1);
    typed = run.readPrompted(prompt);
  }
  return yesNoOrNa(typed);
}

// The age of a food-only test, asked until its leading number is an age: the dietary table's
// allowances are those of the person's life stage.
std::string askFoodOnlyAge(Run& run) {
  for (;;) {
    run.cls();
    run.locate(5, 1);
    std::string age = run.readPrompted("How many years old were you on your last birthday");
    // The rule that judges the age also supplies the hint below, so the message matches the reason
    // for the refusal.
    if (rulePasses(Rule::kAge, age, run.year())) return age;
    run.cls();
    run.printLine("You made a typing error.");
    run.printLine(ruleHint(Rule::kAge));
    run.pause(kAgeCheckPause);
  }
}

void foodOnlyFacts(Run& run, const TestSetUp& test) {
  // Every question is asked before the first write. A man is asked his age alone; his pregnancy,
  // nursing and estrogen facts become "NA".
  const std::string age = askFoodOnlyAge(run);
  const std::string pregnant = womanOnlyFact(run, test, "Are you pregnant (Y/N)");
  const std::string nursing = womanOnlyFact(run, test, "Are you nursing (Y/N)");
  run.cls();
  // Stays empty, not "NA", when the question is not asked.
  std::string menopause;
  if (test.sex == "F") {
    printPlaced(run, {{3, 5, "1.  I have not yet experienced menopause."},
                      {4, 5, "2.  I am now experiencing menopause."},
                      {5, 5, "3.  I have already gone through menopause."}});
    run.locate(8, 5);
    menopause =
        run.readPrompted("Which of the above describes your condition relative to menopause");
  }
  run.cls();
  const std::string estrogen =
      womanOnlyFact(run, test, "Are you taking estrogen replacement therapy (Y/N)");

  run.writeValue("tempstor\\sex", test.sex);
  run.writeValue("tempstor\\pregnant", pregnant);
  run.writeValue("tempstor\\nursing", nursing);
  run.writeValue("tempstor\\age", age);
  run.writeValue("tempstor\\menopaus", menopause);
  run.writeValue("tempstor\\estrogen", estrogen);

  const std::string stem = testStem(test.idNumber);
  showDiskPrompt(run, test.xdisk, dataDiskPrompt(8));
  // The facts are matched by place and follow a different order from the questions, with age after
  // nursing. They are all strings, so two swapped ones would still compile.
  run.writeLines(
      answerPath("", stem, "FQ", "vantdata"),
      PersonalFacts{test.name, test.sex, pregnant, nursing, age, menopause, estrogen}.lines());
}

void symptomQuestionnaire(Run& run, TestSetUp& test) {
  const float startReading = run.clock();
  // Starts at 6, the last position before this block, so the first question lands on position 7.
  QuestionEngine engine(run, test.lists, Variant::kQuestionnaire, 6);
  engine.askQuestions(symptomQuestions());
  run.cls();
  // Taken before the disk prompt, so waiting for a disk does not count as time spent on the
  // questions.
  const float questionTimer = Run::elapsed(startReading, run.clock());

  showDiskPrompt(run, test.xdisk, dataDiskPrompt(5));
  const std::string stem = testStem(test.idNumber);
  ClosingRecord record{questionTimer, kUserIdentifier, kMakerContact, kVersionText, run.date()};
  writeAnswerFiles(run, test.xdisk.dataPrefix(), stem, kBlock.digit, test.lists, kBlock.first,
                   kBlock.last, record);

  // The answer files are finished before this prompt, since the disk may be changed here; the
  // scratch files below use the program prefix instead of the data prefix.
  showDiskPrompt(run, test.xdisk, programDiskPrompt(8));
  const std::string prefix = test.xdisk.programPrefix();
  run.writeValue(scratchPath(prefix, "pregnant", "tempstor"),
                 test.lists.answers[answer::kPregnant]);
  run.writeValue(scratchPath(prefix, "sex", "tempstor"), test.lists.answers[answer::kSex]);
}

}  // namespace

void runSymptom1(Run& run) {
  colourSetUp(run, 7, 9);
  run.setHandling(ErrorHandling::kStandard);
  titleScreen(run);

  TestSetUp test;
  const std::string startMode = run.readValue("TEMPSTOR\\special");
  // Only the exact text "4" takes the short route; any other text, an empty one included, leads to
  // the full set of questions.
  if (startMode != "4") {
    askPersonalData(run, test);
    test.choice = askChoice(run);
    // Must precede writeChoiceRecord, which builds its path from these settings.
    test.xdisk = readXdisk(run);
    test.xdiskRead = true;
    writeChoiceRecord(run, test);
  } else {
    test.choice = "4";
  }
  writeScratchFiles(run, test);

  // Choices "1" and "2" both run the questionnaire here and differ only in the recorded choice;
  // "4" has nothing more to do.
  if (test.choice == "3") {
    foodOnlyFacts(run, test);
  } else if (test.choice != "4") {
    symptomQuestionnaire(run, test);
  }
}

}  // namespace vt::symptom1
