/*
 * Supplies the third program's questions and turns exact amounts into stored answers. The
 * supplement table is constant and pairs each question with its conversion: approximate mode asks
 * the question as it stands, while exact mode takes the prompt and passes the typed amount to
 * exactAnswer. The closing questions are built at run time because their skips depend on the sex.
 * In both sets the order of entries decides the answer positions.
 */
#include "symptom3/symptom3_questions.h"

#include "questionnaire/supplement.h"

namespace vt::symptom3 {

namespace {

// Works on a copy, so the shared microgram scale keeps its own first line. Just the label changes:
// an exact amount of 0 still gives class 1.
constexpr ChoiceLines rememberFirst(ChoiceLines lines) {
  lines[0] = "1. I don't remember.";
  return lines;
}

// Used for vitamins D and A. The wording must agree with largeUnitClass, which puts 400 in class
// 2, 1000 in class 3 and 30001 in class 8.
constexpr ChoiceLines kLargeUnits =
    linesFrom({"1. I don't remember.", "2. Less than 500 international units",
               "3. 501 to 1000 international units", "4. 1001 to 5000 international units",
               "5. 5001 to 10000 international units", "6. 10001 to 20000 international units",
               "7. 20001 to 30000 international units", "8. More than 30000 international units"});

// Used for vitamin E and matched by smallUnitClass: 50 units is class 3 and 400 is class 5.
constexpr ChoiceLines kSmallUnits =
    linesFrom({"1. I don't remember.", "2. Less than 50 international units",
               "3. 50 to 99 international units", "4. 100 to 299 international units",
               "5. 300 to 499 international units", "6. 500 to 799 international units",
               "7. 800 to 1200 international units", "8. More than 1200 international units"});

// Numbered from 0, unlike the other scales, so the entry index equals the typed digit and the rule
// has to be kZeroToFive.
constexpr ChoiceLines kYeast = linesFrom(
    {"0.  None", "1.  One or less", "2.  Two", "3.  Three", "4.  Four", "5.  Five or more"});

constexpr ChoiceLines kHandedness =
    linesFrom({"1. Right handed", "2. Left handed", "3. Ambidextrous"});
constexpr ChoiceLines kHairCrown = linesFrom({"1. Right side", "2. Left side", "3. In the center"});
constexpr ChoiceLines kMilk =
    linesFrom({"1. Seldom if ever drink any", "2. Less than a glass per day",
               "3. About an 8 ounce glass per day", "4. Two glasses per day",
               "5. Three or more glasses per day"});
// Choice 1 covers none and one, so from two eggs up the choice number equals the count, with 5
// standing for five or more.
constexpr ChoiceLines kRawEggs =
    linesFrom({"1.  None or one", "2.  Two", "3.  Three", "4.  Four", "5.  Five or more"});

constexpr SupplementQuestion milligrams(std::string_view prompt) {
  return {Question{prompt, kMilligramClasses, Rule::kOneToTwelve, nullptr},
          ExactKind::kAmountClass};
}

constexpr SupplementQuestion micrograms(std::string_view prompt) {
  return {Question{prompt, rememberFirst(kMicrogramClasses), Rule::kOneToTwelve, nullptr},
          ExactKind::kAmountClass};
}

// The scale shown and the kind used for exact amounts are separate arguments and must name the
// same classes; otherwise the two modes would store different numbers for one amount.
constexpr SupplementQuestion units(std::string_view prompt, const ChoiceLines& scale,
                                   ExactKind kind) {
  return {Question{prompt, scale, Rule::kOneToEight, nullptr}, kind};
}

// Entry i is position 101 + i. The age must stay at index 11, position 112: askAgeOnly picks it
// out by that offset and fills the positions around it with "NA", and runSymptom3 later saves the
// answer at that position.
constexpr SupplementQuestion kSupplementQuestions[] = {
    milligrams("How many milligrams per day of magnesium do you take?"),
    milligrams("How many milligrams per day of cobalt do you take?"),
    milligrams("How many milligrams per day of copper do you take?"),
    micrograms("How many micrograms per day of manganese do you take?"),
    micrograms("How many micrograms per day of chromium do you take?"),
    milligrams("How many milligrams per day of vitamin C do you take?"),
    units("How many international units of vitamin D do you take?", kLargeUnits,
          ExactKind::kLargeUnits),
    units("How many international units of vitamin E do you take?", kSmallUnits,
          ExactKind::kSmallUnits),
    units("How many international units of vitamin A do you take?", kLargeUnits,
          ExactKind::kLargeUnits),
    {Question{"Do you take an iodine supplement?", ChoiceLines{}, Rule::kYesOrNo, nullptr},
     ExactKind::kAmountClass},
    {Question{"How many tablespoons of yeast per day do you eat?", kYeast, Rule::kZeroToFive,
              nullptr},
     ExactKind::kAmountClass},
    {Question{kAgePrompt, ChoiceLines{}, Rule::kAge, nullptr}, ExactKind::kAsTyped},
    milligrams("How many milligrams of para-amino benzoic acid (PABA) do you take daily?"),
    milligrams("How many milligrams of phosphorous do you take daily?"),
    milligrams("How many milligrams of zinc do you take daily?"),
    milligrams("How many milligrams of iron do you take daily?"),
    milligrams("How many milligrams of potassium do you take daily?"),
    milligrams("A level teaspoon contains about 4725 milligrams.  How many milligrams of sodium "
               "do you take daily?  For most people this is table salt."),
    micrograms("How many micrograms of selenium do you take daily?"),
    micrograms("How many micrograms of biotin do you take daily?"),
};

// Ignores the answers, because the decision was made when the question was built.
bool always(const AnswerLists&) {
  return true;
}

}  // namespace

std::span<const SupplementQuestion> supplementQuestions() {
  return kSupplementQuestions;
}

// The same amount can give different answers: "400" becomes "2" on the large scale and "5" on the
// small one. Text that falls in no class, such as "N", gives an empty answer.
std::string exactAnswer(ExactKind kind, const std::string& amount) {
  switch (kind) {
    case ExactKind::kAmountClass:
      return exactAmountClass(amount);
    case ExactKind::kLargeUnits:
      return largeUnitClass(amount);
    case ExactKind::kSmallUnits:
      return smallUnitClass(amount);
    // No classing is needed: askExact repeats the age question until its rule passes before it
    // calls this.
    case ExactKind::kAsTyped:
      return amount;
  }
  // Reached just for a value outside the enumerators.
  return "";
}

// Skipped questions stay in the list with a skip test, so the later ones keep their positions:
// nursing is index 14, position 135, for either sex. If both isWoman and isMan are false, nothing
// is skipped.
std::vector<Question> lastQuestions(const std::string& sex) {
  auto yesNo = [](std::string_view prompt) {
    return Question{prompt, ChoiceLines{}, Rule::kYesOrNo, nullptr};
  };
  const bool woman = isWoman(sex);
  const bool man = isMan(sex);
  // The sex comes from the scratch file, not from the answers: the skip is settled here.
  auto skipFor = [](bool skip) -> SkipTest { return skip ? always : nullptr; };

  std::vector<Question> q;
  q.push_back({"Are you right handed, left handed or ambidextrous (either handed)?", kHandedness,
               Rule::kOneToThree, nullptr});
  q.push_back(
      {"Is (or was) the crown of your hair on the right, left or center of the back of  "
       "your head?",
       kHairCrown, Rule::kOneToThree, nullptr});
  q.push_back({"How much milk do you drink daily?", kMilk, Rule::kOneToFive, nullptr});
  q.push_back(yesNo("Do you have peptic ulcers?"));
  q.push_back(yesNo("As you were growing up, were you hyperactive?"));
  q.push_back(yesNo("As you were growing up, did you experience retarded growth?"));
  q.push_back(
      yesNo("As you were growing up, did you have any problems with abnormal bone structure?"));
  q.push_back(yesNo("As you were growing up, did you have any problems with joint deformation?"));
  q.push_back(yesNo("As you were growing up, did you experience generally poor equilibrium?"));
  // Positions 130 and 131, this question and the next, are skipped for a woman.
  Question sterile = yesNo("Are you sterile?");
  sterile.skipWhen = skipFor(woman);
  q.push_back(sterile);
  Question impotent = yesNo("Are you impotent?");
  impotent.skipWhen = skipFor(woman);
  q.push_back(impotent);
  q.push_back({"How many (if any) raw eggs do you normally eat per day?", kRawEggs,
               Rule::kOneToFive, nullptr});
  q.push_back(yesNo("Do you take a bulk laxative regularly each day?"));
  // Positions 134 and 135, this question and the next, are skipped for a man.
  Question estrogen =
      yesNo("Are you taking estrogen replacement therapy other than birth control pills?");
  estrogen.skipWhen = skipFor(man);
  q.push_back(estrogen);
  // Has to remain at the position answer::kNursing names, since runSymptom3 writes that answer to
  // the nursing scratch file.
  Question nursing = yesNo("Are you nursing a child?");
  nursing.skipWhen = skipFor(man);
  q.push_back(nursing);
  return q;
}

}  // namespace vt::symptom3
