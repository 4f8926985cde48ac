/*
 * Puts questions on the screen, times and checks the answers, and keeps the accepted ones.
 * askQuestion drives the steps: a skipped question goes straight to storeValue; otherwise
 * showChoices, ask and check repeat until the rule passes, and store writes the result. The steps
 * share the current answer, its two times and the display lines, so store saves whatever the last
 * ask or setter left there. A skipped question takes a position too, so the answers after it do
 * not shift.
 */
#include "questionnaire/engine.h"

#include <limits>
#include <utility>

#include "common/number_form.h"

namespace vt {

namespace {

constexpr long kQuestionnairePause = 5000;
constexpr long kPersonalDataPause = 10000;
constexpr long kNameLengthPause = 5000;
constexpr size_t kNameLimit = 30;
// An age beyond any person's: an answer above it (or of no number, which reads as 0) would give
// the dietary table the allowances of a wrong life stage, an infant's for an adult.
constexpr float kOldestAge = 130;

// The suite holds its numbers in single precision, so the rules compare in it too. A typed
// number beyond the single range (1E39) counts as infinite rather than overflowing the cast.
float numberOf(const std::string& answer) {
  const double v = leadingNumber(answer);
  if (v > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
  if (v < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(v);
}

// Fractions between the bounds pass: for 1 to 5, 4.5 is accepted and 5.5 is not. An infinite value
// from numberOf fails one bound or the other.
bool within(const std::string& answer, float low, float high) {
  float v = numberOf(answer);
  return v >= low && v <= high;
}

// The match is by exact case, so the callers list both cases of a letter. "yes" fails on its
// length before any letter is compared.
bool isOneOf(const std::string& answer, const char* letters) {
  if (answer.size() != 1) return false;
  for (const char* p = letters; *p; ++p)
    if (answer[0] == *p) return true;
  return false;
}

}  // namespace

bool rulePasses(Rule rule, const std::string& answer, int currentYear) {
  // There is no default label, so a compiler's switch warning can point out a new rule that has no
  // case here; ruleHint is built the same way.
  switch (rule) {
    case Rule::kNoTest:
      return true;
    case Rule::kOneToFive:
      return within(answer, 1, 5);
    case Rule::kYesOrNo:
      return isOneOf(answer, "YyNn");
    case Rule::kOneToThree:
      return within(answer, 1, 3);
    case Rule::kSex:
      return isOneOf(answer, "MFmf");
    case Rule::kMonth:
      return within(answer, 1, 12);
    case Rule::kDay:
      return within(answer, 1, 31);
    case Rule::kYear:
      return within(answer, 1850, static_cast<float>(currentYear));
    case Rule::kNameLength:
      return answer.size() <= kNameLimit;
    case Rule::kOneToNine:
      return within(answer, 1, 9);
    case Rule::kCount:
      // A low bound of 0 would also let "none" through, since it reads as 0. Testing the first
      // character instead accepts "0" and "0 meals" but refuses "none".
      return within(answer, 1, 999) || (!answer.empty() && answer[0] == '0');
    case Rule::kOneOrTwo: {
      float v = numberOf(answer);
      // Compared exactly, because a range from 1 to 2 would accept 1.5.
      return v == 1 || v == 2;
    }
    case Rule::kOneToTwelve:
      return within(answer, 1, 12);
    case Rule::kOneToEight:
      return within(answer, 1, 8);
    case Rule::kZeroToFive:
      return within(answer, 0, 5);
    case Rule::kAge:
      return within(answer, 1, kOldestAge);
  }
  return false;
}

const char* ruleHint(Rule rule) {
  switch (rule) {
    case Rule::kNoTest:
    case Rule::kNameLength:
      // Neither empty hint reaches the screen: kNoTest cannot fail, and check() shows its own text
      // for kNameLength and returns before the hint.
      return "";
    case Rule::kOneToFive:
      return "When the question appears again, type a number from 1 to 5 and press return.";
    case Rule::kYesOrNo:
      return "When the question appears again, type Y or N and press return/enter.";
    case Rule::kOneToThree:
      return "When the question reappears, type a number from one to three, then press return.";
    case Rule::kSex:
      return "When the question appears again, type M or F and return.";
    case Rule::kMonth:
    case Rule::kOneToTwelve:
      return "When the question appears again, please type a number between 1 and 12 and press "
             "return.";
    case Rule::kDay:
      return "When the question appears again, please type a number between 1 and 31 and press "
             "return.";
    case Rule::kYear:
      return "When the question appears again, please type a four digit number for the year,  "
             "then press return.";
    case Rule::kOneToNine:
      return "When the question appears again, type a number from 1 to 9 and press return.";
    case Rule::kCount:
      return "When the question appears again, type a number from 0 to 999 and press return.";
    case Rule::kOneOrTwo:
      return "When the question appears again, type either a one or a two and press return.";
    case Rule::kOneToEight:
      return "When the question appears again, type a number from 1 to 8 and press return.";
    case Rule::kZeroToFive:
      return "When the question appears again, type a number from 0 to 5 and press return.";
    case Rule::kAge:
      return "When the question appears again, type your age in years and press return.";
  }
  return "";
}

// ask() folds each answer before its rule is known, so a one-letter name "m" is stored as "M" as
// well. In return, a skip test on a typed answer can compare with "N" alone.
std::string foldAnswer(const std::string& answer) {
  if (answer.size() == 1) {
    switch (answer[0]) {
      case 'y':
        return "Y";
      case 'n':
        return "N";
      case 'm':
        return "M";
      case 'f':
        return "F";
      default:
        break;
    }
  }
  return answer;
}

// False for an empty or unknown sex, as isWoman is, so neither test can stand for the negation of
// the other. The small letter counts because storeValue does not fold what it is given.
bool isMan(const std::string& sex) {
  return sex == "M" || sex == "m";
}

bool isWoman(const std::string& sex) {
  return sex == "F" || sex == "f";
}

QuestionEngine::QuestionEngine(Run& run, AnswerLists& lists, Variant variant, int positionCounter)
    : run_(run), lists_(lists), variant_(variant), position_(positionCounter) {}

void QuestionEngine::setLine(int n, std::string_view text) {
  // A line number outside 1 to 12 is ignored rather than written beyond the array.
  if (n >= 1 && n <= 12) choiceLines_[static_cast<size_t>(n - 1)] = text;
}

void QuestionEngine::showChoices(const ChoiceLines& lines) {
  run_.cls();
  clearDisplayLines();
  choiceLines_ = lines;
}

// Returns only with a non-empty answer that was confirmed. Each pass overwrites the times, so
// those of a refused attempt are not added to the final ones. The rule is not tested here; that is
// left to check().
void QuestionEngine::ask() {
  const bool personal = variant_ == Variant::kPersonalData;
  for (;;) {
    // After a clear, this blank row, the twelve display rows and two more blank rows put the
    // prompt on row 16 and the answer on row 17.
    run_.printLine();
    for (std::string_view line : choiceLines_) run_.printLine(line);
    run_.printLine();
    run_.printLine();
    run_.printLine(prompt_);

    // The clock is read after the prompt is printed, so drawing the screen does not count as
    // answering time.
    float start = run_.clock();
    std::string answer = personal ? run_.readLine() : run_.readPrompted("");
    float end = run_.clock();
    answerTime_ = Run::elapsed(start, end);
    run_.printLine();

    currentAnswer_ = foldAnswer(answer);
    if (currentAnswer_.empty()) continue;  // shown again below, without a clear

    run_.printLine("If you answered the question correctly, press any key but N; if not press N.");
    start = run_.clock();
    int key = run_.waitKey();
    end = run_.clock();
    confirmTime_ = Run::elapsed(start, end);
    if (key == 'N' || key == 'n') {
      // The loop itself never clears, so a refusal does it here; the display lines are still set
      // and the question is drawn again from the top.
      run_.cls();
      continue;
    }
    if (personal) {
      run_.locate(22, 5);
      run_.printLine("Thank you!  Please wait a few seconds.");
    }
    return;
  }
}

bool QuestionEngine::check(Rule rule) {
  // The display lines are emptied whether or not the answer passes. A caller that asks again must
  // set them again first, as askQuestion does by calling showChoices inside its loop.
  clearDisplayLines();
  // Only the year rule needs the date, made from the clock.
  const int year = rule == Rule::kYear ? run_.year() : 0;
  if (rulePasses(rule, currentAnswer_, year)) return true;

  run_.cls();
  if (rule == Rule::kNameLength) {
    // The text up to "your" is 76 characters long; the four blanks after it fill the row of 80, so
    // that "input" starts the next one.
    run_.printLine(
        "The name you used is too long for the computer to accept.  Please limit your    input "
        "to 30 letters and spaces.");
    run_.pause(kNameLengthPause);
    return false;
  }
  run_.printLine("You made a typing error.");
  run_.printLine(ruleHint(rule));
  run_.pause(variant_ == Variant::kPersonalData ? kPersonalDataPause : kQuestionnairePause);
  return false;
}

void QuestionEngine::store() {
  // Counted before the range test, so position() moves on even when nothing is written. Positions
  // start at 1 and index the lists directly.
  ++position_;
  if (position_ < 1 || position_ > kAnswerPositions) return;  // outside the 135 positions
  const auto at = static_cast<size_t>(position_);
  lists_.answers[at] = currentAnswer_;
  lists_.answerTimes[at] = answerTime_;
  lists_.confirmTimes[at] = confirmTime_;
}

void QuestionEngine::storeValue(std::string_view value, float answerTime, float confirmTime) {
  currentAnswer_ = value;
  answerTime_ = answerTime;
  confirmTime_ = confirmTime;
  store();
}

void QuestionEngine::askQuestion(const Question& question) {
  if (question.skipWhen && question.skipWhen(lists_)) {
    // The skip value bypasses the question's rule: "NA" is stored even where kOneToFive would
    // refuse it.
    storeValue(question.skipValue, 0, 0);
    return;
  }
  do {
    setPrompt(question.prompt);
    showChoices(question.lines);
    ask();
  } while (!check(question.rule));
  store();
}

void QuestionEngine::askQuestions(std::span<const Question> questions) {
  // The order matters: a skip test may read the answers of earlier questions, and each question
  // takes the next position.
  for (const Question& q : questions) askQuestion(q);
}

}  // namespace vt
