/*
 * Holds the wording, choices and skip conditions of the second program's questions, and builds the
 * two supplement screens that depend on a choice. The question tables are compile-time constants
 * handed out as spans. A question carries no position number: its place in the table decides where
 * its answer goes, because runSymptom2 starts the engine just before position 51 and asks in table
 * order. The chills skip tests read earlier answers back by position, so they rely on that same
 * order.
 */
#include "symptom2/symptom2_questions.h"

namespace vt::symptom2 {

namespace {

// Answers are indexed by position number itself, so 52 means position 52 with no offset. Both
// letter cases count as no; an empty answer or "NA" does not.
bool isNo(const AnswerLists& lists, int position) {
  const std::string& a = lists.answers[static_cast<size_t>(position)];
  return a == "N" || a == "n";
}

// A null skipWhen means the question has no skip condition.
constexpr Question yesNo(std::string_view prompt, SkipTest skipWhen = nullptr) {
  return Question{prompt, ChoiceLines{}, Rule::kYesOrNo, skipWhen};
}

// Nothing ties the rule to the choices, so the caller must keep them in step: kRegion has three
// lines and goes with kOneToThree. The two count questions pass empty lines because a number is
// typed instead.
constexpr Question scaled(std::string_view prompt, const ChoiceLines& lines, Rule rule,
                          SkipTest skipWhen = nullptr) {
  return Question{prompt, lines, rule, skipWhen};
}

// The number printed in each line is what the user types, and entry i carries number i + 1.
// Entries past the last choice stay empty, so a shorter scale needs a rule with the matching upper
// limit.
constexpr ChoiceLines kTimeOfDay =
    linesFrom({"1. In the morning", "2. In the afternoon", "3. Early evening", "4. Around bedtime",
               "5. During the late night"});

constexpr ChoiceLines kDiabetes =
    linesFrom({"1. I am not a diabetic.", "2. I have a diabetic tendency, but am not diabetic.",
               "3. I control my diabetes with diet.",
               "4. I use orally administered drugs for control.", "5. I use insulin."});

constexpr ChoiceLines kRegion = linesFrom({"1. In the United States East of the Mississippi River",
                                           "2. In the United States West of the Mississippi River",
                                           "3. Outside of the United States"});

constexpr ChoiceLines kEmotionalStability =
    linesFrom({"1. Very stable - Nothing upsets me.", "2. Very stable - I am seldom upset.",
               "3. Average stability", "4. A little over-reactive", "5. Highly over-reactive"});

constexpr ChoiceLines kMoodinessShare =
    linesFrom({"1. Less than 1 percent", "2. From 1 to 10 percent of the time",
               "3. From 10 to 50 percent of the time", "4. From 50 to 90 percent of the time",
               "5. More than 90 percent of the time"});

// Upper limits belong to the lower choice: exactly 10 percent is choice 2 and exactly 50 percent
// is choice 3.
constexpr ChoiceLines kIrritabilityShare = linesFrom(
    {"1. Less than 1 percent of the time", "2. More than 1 percent, but not more than 10 percent",
     "3. More than 10 percent but no more than 50 percent",
     "4. More than 50 percent, but no more than 90 percent", "5. More than 90 percent"});

// Choice 1 is "don't know", so the rates start at choice 2: a pulse of 60 is answer 3 and one of
// 72 is answer 5.
constexpr ChoiceLines kPulseAtRest =
    linesFrom({"1. I don't know.", "2. 40 to 50 beats per minute", "3. 51 to 60 beats per minute",
               "4. 61-70 beats per minute", "5. 71-80 beats per minute",
               "6. 81 to 90 beats per minute", "7. 91 to 100 beats per minute",
               "8. 101 to 110 beats per minute", "9. More than 110 beats per minute"});

// The same answer number means another range than at rest: 5 is 71-80 beats there and 101 to 120
// here.
constexpr ChoiceLines kPulseAfterExercise = linesFrom(
    {"1. I don't know", "2. Less than 70 beats per minute", "3. 70 to 80 beats per minute",
     "4. 81 to 100 beats per minute", "5. 101 to 120 beats per minute",
     "6. 121 to 140 beats per minute", "7. 141 to 160 beats per minute",
     "8. 161 to 180 beats per minute", "9. More than 180 beats per minute"});

// Position 52 asks whether chills occur at all; a no there makes the question at position 53
// pointless.
bool chillsNever(const AnswerLists& l) {
  return isNo(l, 52);
}

// Position 52 is tested as well, because after a no there position 53 is itself skipped and need
// not hold a no. With 52 = "Y" and 53 = "N" the time of day is skipped; with "Y" in both it is
// asked.
bool chillsNeverOrAtNoOneTime(const AnswerLists& l) {
  return isNo(l, 52) || isNo(l, 53);
}

// Entry i is position 51 + i, so the three chills questions at indexes 1 to 3 are positions 52 to
// 54. Inserting, removing or moving an entry shifts the positions after it, which breaks the
// literal 52 and 53 in the skip tests and the places of the stored answers. The runs of spaces
// inside prompts are row padding: the first 74 characters of the chills prompt plus six spaces
// make 80.
constexpr Question kQuestions[] = {
    yesNo("Have you ever had a kidney disease of any sort?"),
    yesNo("Do you ever have chills when you are not ill, and those around you do not "
          "      complain of the cold?"),
    yesNo("Are your chills generally at one time of the day?", chillsNever),
    scaled("At what time of day do you generally have your chills?", kTimeOfDay, Rule::kOneToFive,
           chillsNeverOrAtNoOneTime),
    yesNo("Do you drink fluorinated water regularly?"),
    scaled("Are you a diabetic?  If so, indicate the severity.", kDiabetes, Rule::kOneToFive),
    scaled("During the past 10 years, where have you been located most of the time?", kRegion,
           Rule::kOneToThree),
    yesNo("Do you have any history of schizophrenia?"),
    yesNo("Do you frequently have bad breath?"),
    yesNo("Do you frequently have a heavily coated tongue?"),
    scaled("Describe your emotional stability.", kEmotionalStability, Rule::kOneToFive),
    scaled("All of us are occasionally moody, forgetful and uncooperative.  What "
           "percent of the time would you say you are this way?",
           kMoodinessShare, Rule::kOneToFive),
    yesNo("Do you have unusually large lines or wrinkles in your lower lip?"),
    yesNo("Do your lips split and crack frequently?"),
    yesNo("Is your upper lip unusually small?"),
    yesNo("Are your eyes overly sensitive to light?"),
    yesNo("Do your eyes become bloodshot frequently?"),
    yesNo("Are your nose, chin and forehead very oily?"),
    yesNo("Do you have, or have you ever had cataracts?"),
    scaled("How often would you describe yourself as irritable, quarrelsome, "
           "uncooperative, inefficient, forgetful, mentally sluggish and depressed?",
           kIrritabilityShare, Rule::kOneToFive),
    yesNo("Do you have pain around your heart regularly?"),
    yesNo("Do you occasionally have palpitations of the heart?"),
    yesNo("Do you regularly experience shortness of breath?"),
    yesNo("Are you frequently constipated?"),
    yesNo("Do you often have a pain in the calves of your legs?"),
    yesNo("Do you frequently have flatulence (Do you pass gas)?"),
    yesNo("Do you often have sciatica (pain in the leg from the sciatic nerve)?"),
    yesNo("Do you ever have shingles?"),
    yesNo("Do you ever have lumbago?"),
    yesNo("Do you ever have trifacial neuralgia (partial paralysis of the muscles of "
          "the   face due to a disturbance of the trifacial nerve)?"),
    scaled("What is your normal pulse rate at rest?", kPulseAtRest, Rule::kOneToNine),
    scaled("What is your normal pulse rate after vigorous exercise?", kPulseAfterExercise,
           Rule::kOneToNine),
    yesNo("Do you have eczema?"),
    yesNo("Do you have any type of heart disease?"),
    yesNo("Do you have high blood cholesterol?"),
    yesNo("Do you have a yellowish accumulation around your eyes?"),
    scaled("How many meals do you eat per day?  Don't count snacks.  Type the number "
           "and    press return.",
           ChoiceLines{}, Rule::kCount),
    scaled("How many times per day do you normally snack.  Type the number and press "
           "return.",
           ChoiceLines{}, Rule::kCount),
};

}  // namespace

// The span views a static table, so it stays valid for the whole run. Its 38 entries end at
// position 88, and the supplement section continues from there.
std::span<const Question> symptomQuestions() {
  return kQuestions;
}

namespace {

// Entry k - 1 belongs to position 90 + k. The flag must agree with the unit named in the prompt:
// it is true for B12 and folic acid, positions 95 and 96. Exact mode uses just the prompt, so the
// flag matters in approximate mode alone.
constexpr Nutrient kNutrients[] = {
    {"How many milligrams per day of vitamin B1 (thiamin) do you take?", false},
    {"How many milligrams per day of vitamin B2 (riboflavin) do you take?", false},
    {"How many milligrams per day of vitamin B3 (nicotinic acid, niacin or niacinamide) do you "
     "take?",
     false},
    {"How many milligrams per day of vitamin B6 (pyridoxine) do you take?", false},
    {"How many micrograms per day of vitamin B12 do you take?", true},
    {"How many micrograms per day of folic acid do you take?", true},
    {"How many milligrams per day of pantothenic acid do you take?", false},
    {"How many milligrams per day of choline do you take?", false},
    {"How many milligrams per day of inositol do you take?", false},
    {"How many milligrams per day of calcium do you take?", false},
};

}  // namespace

// Both askExact and askApproximate walk this span in order, one answer per entry, so its ten
// entries have to match positions 91 to 100.
std::span<const Nutrient> nutrients() {
  return kNutrients;
}

// The two scales share one rule, so each must offer twelve choices. There is no skip condition
// because askSupplements has already decided whether these questions are reached.
Question classQuestion(const Nutrient& nutrient) {
  return Question{nutrient.prompt, nutrient.micrograms ? kMicrogramClasses : kMilligramClasses,
                  Rule::kOneToTwelve, nullptr};
}

// The indexes are display rows: the entries not set here stay empty and space the text out.
ChoiceLines modeScreenLines() {
  ChoiceLines lines{};
  // One entry holds three rows of text. The three spaces after "know" and the seven after "your"
  // each fill a row to 80 characters, so rewording means padding again.
  lines[3] =
      "Exact answers to the supplement questions are preferred, but you may not know   exactly "
      "how much you take.  As an alternative, you may elect to give your       answers in "
      "general terms in a multiple choice format.";
  // These two numbers must stay in step with askMode, which accepts 1 or 2 and passes the answer
  // to supplementMode.
  lines[6] = "1.  I can give the exact amounts in the measures required, such as milligrams.";
  lines[7] = "2.  I can only give approximate amounts of the supplements I am taking.";
  lines[9] = "Which would you prefer?";
  return lines;
}

}  // namespace vt::symptom2
