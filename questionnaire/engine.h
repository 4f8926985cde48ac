// The question engine of the three symptom programs: a question is a prompt, up to twelve
// display lines, a check rule and an optional skip condition. The engine puts it, times the
// answer and its confirmation, checks it and stores it at the next answer position.
#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "common/data_store.h"
#include "common/run.h"

namespace vt {

// Display lines 1 to 12 (index 0 is line 1); an empty line prints as an empty row. The texts
// are the programs' constant ones, so that a question table is data and not built at start.
using ChoiceLines = std::array<std::string_view, 12>;

// Lines given in order from line 1; the rest empty.
constexpr ChoiceLines linesFrom(std::initializer_list<std::string_view> lines) {
  ChoiceLines result{};
  size_t i = 0;
  for (std::string_view line : lines) {
    if (i == result.size()) break;
    result[i++] = line;
  }
  return result;
}
// Only line n (1 to 12) set.
constexpr ChoiceLines lineAt(int n, std::string_view text) {
  ChoiceLines result{};
  if (n >= 1 && n <= 12) result[static_cast<size_t>(n - 1)] = text;
  return result;
}

// The personal-data variant reads a plain line, keeps its blanks, thanks the person after the
// confirmation and pauses longer on a failed check; the questionnaire variant shows "? ".
enum class Variant { kPersonalData, kQuestionnaire };

// Check rules of the three symptom programs. Numeric rules test the leading number of the
// answer (0 when there is none); both bounds are inclusive.
enum class Rule {
  kNoTest,       // every non-empty answer passes
  kOneToFive,    // 1..5
  kYesOrNo,      // Y, y, N or n
  kOneToThree,   // 1..3
  kSex,          // M, F, m or f
  kMonth,        // 1..12 (personal data)
  kDay,          // 1..31 (personal data)
  kYear,         // 1850..the current year (personal data)
  kNameLength,   // at most 30 characters (personal data; own text, shorter pause)
  kOneToNine,    // 1..9
  kCount,        // 1..999, or the answer begins with the digit 0
  kOneOrTwo,     // leading number exactly 1 or 2 (supplement-answer mode screen)
  kOneToTwelve,  // 1..12 (amount classes)
  kOneToEight,   // 1..8 (international-unit classes)
  kZeroToFive,   // 0..5 (so a text without a number passes)
  kAge,          // 1..130 years
};

// True when the answer passes the rule; currentYear bounds the year rule.
bool rulePasses(Rule rule, const std::string& answer, int currentYear);
// The hint line shown under "You made a typing error." (empty for kNoTest and kNameLength).
const char* ruleHint(Rule rule);

// Single letters y, n, m, f are stored in upper case; every other answer as typed.
std::string foldAnswer(const std::string& answer);

// The sex as the skip rules compare it, by exact text: a man is "M" or "m", a woman "F" or "f".
bool isMan(const std::string& sex);
bool isWoman(const std::string& sex);

// The twelve-line amount class scales of the supplement questions.
inline constexpr ChoiceLines kMilligramClasses = linesFrom({
    "1. Zero",
    "2. Ten milligrams or less",
    "3. Between 10 and 40 milligrams",
    "4. From 41 to 70 milligrams",
    "5. From 71 to 120 milligrams",
    "6. From 121 to 200 milligrams",
    "7. From 201 to 400 milligrams",
    "8. From 401 to 900 milligrams",
    "9. From 901 to 1500 milligrams",
    "10. From 1501 to 2500 milligrams",
    "11. From 2501 to 5000 milligrams",
    "12. Over 5000 milligrams",
});
inline constexpr ChoiceLines kMicrogramClasses = linesFrom({
    "1. Zero",
    "2. Ten micrograms or less",
    "3. Between 10 and 40 micrograms",
    "4. From 41 to 70 micrograms",
    "5. From 71 to 120 micrograms",
    "6. From 121 to 200 micrograms",
    "7. From 201 to 400 micrograms",
    "8. From 401 to 900 micrograms",
    "9. From 901 to 1500 micrograms",
    "10. From 1501 to 2500 micrograms",
    "11. From 2501 to 5000 micrograms",
    "12. Over 5000 micrograms",
});

// Tested right before a question; when it holds, the question's skip value is stored instead.
using SkipTest = bool (*)(const AnswerLists&);

// One question as constant data.
struct Question {
  std::string_view prompt;
  ChoiceLines lines{};
  Rule rule = Rule::kNoTest;
  // When it holds, skipValue is stored with times 0.
  SkipTest skipWhen = nullptr;
  std::string_view skipValue = "NA";
};

class QuestionEngine {
 public:
  // positionCounter: the last answer position already used (the next store takes the one after).
  QuestionEngine(Run& run, AnswerLists& lists, Variant variant, int positionCounter);

  // --- the operations of the engine ---
  // The text is kept by reference: it stays alive until the question is answered.
  void setPrompt(std::string_view prompt) { prompt_ = prompt; }
  void clearDisplayLines() { choiceLines_ = ChoiceLines{}; }
  // Sets display line n (1 to 12), a constant text.
  void setLine(int n, std::string_view text);
  // Clears the screen and the display lines, then sets the given lines.
  void showChoices(const ChoiceLines& lines);
  // The ask step of the variant: lines, prompt, read, fold, repeat on empty, confirmation key.
  void ask();
  // The check step: on failure the typing-error screen, the hint, the pause. Returns false when
  // the answer failed, so that the question is asked again.
  bool check(Rule rule);
  // Next position: the current answer and its two times.
  void store();
  // Sets the current answer and times, then stores.
  void storeValue(std::string_view value, float answerTime, float confirmTime);

  // The whole sequence of one question: the skip test, then prompt, choices, ask and check
  // until the check passes, then store.
  void askQuestion(const Question& question);
  void askQuestions(std::span<const Question> questions);

  // --- state ---
  const std::string& currentAnswer() const { return currentAnswer_; }
  // The last answer position used.
  int position() const { return position_; }
  Run& run() { return run_; }

  // For steps a program times or classes itself (the identification-number screen, the exact
  // supplement amounts).
  void setCurrentAnswer(std::string answer) { currentAnswer_ = std::move(answer); }
  void setAnswerTime(float t) { answerTime_ = t; }

 private:
  Run& run_;
  AnswerLists& lists_;
  Variant variant_;
  int position_;
  std::string_view prompt_;
  ChoiceLines choiceLines_{};
  std::string currentAnswer_;
  float answerTime_ = 0;
  float confirmTime_ = 0;
};

}  // namespace vt
