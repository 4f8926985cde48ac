// The question engine of the three symptom programs: a question is a prompt, up to twelve
// display lines, a check rule and an optional skip condition. The engine puts it, times the
// answer and its confirmation, checks it and stores it at the next answer position.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/data_store.h"
#include "common/run.h"

namespace vt {

// Display lines 1 to 12 (index 0 is line 1); an empty line prints as an empty row.
using ChoiceLines = std::array<std::string, 12>;

// Lines given in order from line 1; the rest empty.
ChoiceLines linesFrom(std::initializer_list<std::string> lines);
// Only line n (1 to 12) set.
ChoiceLines lineAt(int n, std::string text);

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
ChoiceLines milligramClasses();
ChoiceLines microgramClasses();

// One question as data.
struct Question {
  std::string prompt;
  ChoiceLines lines{};
  Rule rule = Rule::kNoTest;
  // Tested right before the question; when it holds, skipValue is stored with times 0.
  std::function<bool(const AnswerLists&)> skipWhen{};
  std::string skipValue = "NA";
};

class QuestionEngine {
 public:
  // positionCounter: the last answer position already used (the next store takes the one after).
  QuestionEngine(Run& run, AnswerLists& lists, Variant variant, int positionCounter);

  // --- the operations of the engine ---
  void setPrompt(std::string prompt) { prompt_ = std::move(prompt); }
  void clearDisplayLines() { choiceLines_ = ChoiceLines{}; }
  // Sets display line n (1 to 12).
  void setLine(int n, std::string text);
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
  void storeValue(const std::string& value, float answerTime, float confirmTime);

  // The whole sequence of one question: the skip test, then prompt, choices, ask and check
  // until the check passes, then store.
  void askQuestion(const Question& question);
  void askQuestions(const std::vector<Question>& questions);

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
  std::string prompt_;
  ChoiceLines choiceLines_{};
  std::string currentAnswer_;
  float answerTime_ = 0;
  float confirmTime_ = 0;
};

}  // namespace vt
