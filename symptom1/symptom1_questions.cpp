/*
 * Supplies the symptom questions as a constant table, each row joining a prompt to its choice
 * lines, an answer rule and, for some, a skip condition. A row carries no number of its own: its
 * place in the table is its answer position, starting from 7. The skip conditions read the shared
 * AnswerLists and look only at positions before their own, so they work only when the questions
 * are asked in table order. symptomQuestionnaire passes the whole table to a QuestionEngine that
 * starts at 6.
 */
#include "symptom1/symptom1_questions.h"

#include <string>

#include "common/answer_positions.h"

namespace vt::symptom1 {

namespace {

// The digit that opens a line is what the person types, so a scale with five choices belongs with
// Rule::kOneToFive.
constexpr ChoiceLines kBruiseFrequency = linesFrom({
    "1. Almost never",
    "2. Once or twice per year",
    "3. Every two or three months",
    "4. Every two or three weeks",
    "5. All the time",
});

// The bands meet without gap or overlap in whole milligrams: 250 is choice 2 and 251 is choice 3.
constexpr ChoiceLines kVitaminCAmount = linesFrom({
    "1. 50 milligrams or less",
    "2. 51 to 250 milligrams",
    "3. 251 to 1000 milligrams",
    "4. 1001 to 4000 milligrams",
    "5. More than 4000 milligrams per day",
});

// Five choices spread over ten lines, so a line's index is not its choice number: choice 5 begins
// at index 8. nonDrinker depends on choices 1 and 2 being the ones for people who do not drink or
// hardly ever did; renumbering them means changing it too.
constexpr ChoiceLines kDrinkingHabit = linesFrom({
    "1. I have never had a drink.",
    "2. I never drank very much and I haven't had a drink in years.",
    "3. I drink wine with dinner at special times.  I might have",
    "   one or two drinks at a party, but that's all.",
    "4. Either of the following descriptions:",
    "      I frequently enjoy a drink when I get off work, and I like to",
    "   get mellow at parties.",
    "      I am a reformed alcoholic.",
    "5. I drink regularly.  I enjoy the lift from alcohol and",
    "   feel down when I have to go all day without a drink.",
});

constexpr ChoiceLines kBehaviourWhenDrinking = linesFrom({
    "1. I just get sleepy.",
    "2. I become more sociable.",
    "3. I don't change at all.",
    "4. I become a little aggressive.",
    "5. I become very aggressive.",
});

constexpr ChoiceLines kLikingForIntoxication = linesFrom({
    "1. I never liked being intoxicated.",
    "2. Less than I did two years ago.",
    "3. About the same as two years ago.",
    "4. More than two years ago.",
    "5. A good deal more than two years ago.",
});

constexpr ChoiceLines kDrinksBeforeNoon = linesFrom({
    "1. None",
    "2. Less than 5 percent",
    "3. Between 5 and 20 percent",
    "4. Between 20 and 50 percent",
    "5. More than 50 percent",
});

// Used at position 15, which has no skip condition: a person whom nonDrinker spares positions 11
// to 14 is still asked this one.
constexpr ChoiceLines kMissedDuties = linesFrom({
    "1. Never",
    "2. About once or twice per year",
    "3. About every other month",
    "4. About once per month",
    "5. More than once per month",
});

// Shared by positions 16 and 17, muscle cramps and aching joints, so a change of wording affects
// both.
constexpr ChoiceLines kMonthlyFrequency = linesFrom({
    "1. Almost never",
    "2. Once or twice per year",
    "3. About once per month",
    "4. From two to four times per month",
    "5. Almost all of the time",
});

constexpr ChoiceLines kGums = linesFrom({
    "1. Firm, never bleed except when cut by a sharp object",
    "2. My toothbrush is occasionally pink from blood when I brush my teeth or gums.",
    "3. Occasionally my gums bleed when I brush my teeth or gums.",
    "4. My gums bleed regularly when I brush my teeth or gums.",
    "5. My gums bleed almost continually.",
});

constexpr ChoiceLines kExcitability = linesFrom({
    "1. Very slow to react or get excited",
    "2. Less than average excitability",
    "3. Average excitability",
    "4. More than average excitability",
    "5. I am a nervous type person.",
});

// Shared by positions 21, 22, 23 and 41; its wording has to suit all four prompts.
constexpr ChoiceLines kShareOfTime = linesFrom({
    "1. Less than 5 percent of the time",
    "2. From 5 to 25 percent of the time",
    "3. From 25 to 75 percent of the time",
    "4. From 75 to 95 percent of the time",
    "5. More than 95 percent of the time",
});

// Three choices, hence Rule::kOneToThree. manOrPastMenopause tests for "3", so the numbering must
// not move. foodOnlyFacts prints the same three sentences from its own copy.
constexpr ChoiceLines kMenopause = linesFrom({
    "1. I have not yet experienced menopause.",
    "2. I am now experiencing menopause.",
    "3. I have already gone through menopause.",
});

constexpr ChoiceLines kFingernails = linesFrom({
    "1. Strong, almost never break",
    "2. Break occasionally, less than average",
    "3. About average",
    "4. At least one of my fingernails is usually broken.",
    "5. My fingernails are very brittle and break very frequently",
});

// lineAt counts from one, so this text is entry 10 of the array, with the entries before it left
// empty.
constexpr ChoiceLines kYesOrNoHint =
    lineAt(11, "Press Y for yes or N for no, then press return/enter.");

// The two literals join into a single entry; they are not two lines on the screen.
constexpr ChoiceLines kContractureNote =
    lineAt(11,
           "Dupuytren's contracture is a slow drawing of the hand or foot into a claw.  The "
           "contracture takes place over several weeks or months.");

// Value-initialised, so every line is empty: for questions whose prompt says all that is shown.
constexpr ChoiceLines kNone{};

// The skip conditions, each a test of the stored texts by exact comparison.
bool forMan(const AnswerLists& l) {
  // isMan accepts either case, so a stored "M" or "m" skips the question.
  return isMan(l.answers[answer::kSex]);
}
bool forWoman(const AnswerLists& l) {
  // Kept separate from forMan instead of being its negation: a text that neither isMan nor isWoman
  // accepts skips no question.
  return isWoman(l.answers[answer::kSex]);
}
bool noVitaminC(const AnswerLists& l) {
  // Only "N" skips the amount at position 9; an empty text or anything else lets it be asked.
  return l.answers[answer::kTakesVitaminC] == "N";
}
bool nonDrinker(const AnswerLists& l) {
  // Compares text, not numbers: "2" skips positions 11 to 14, while "2.0" does not.
  return l.answers[answer::kDrinkingHabit] == "1" || l.answers[answer::kDrinkingHabit] == "2";
}
bool manOrPastMenopause(const AnswerLists& l) {
  // Relies on the menopause question at position 26 coming before position 38. A woman who
  // answered "2" there is asked about menstruation, and one who answered "3" is not. For a man the
  // first half already decides.
  return forMan(l) || l.answers[answer::kMenopause] == "3";
}
bool lowBloodPressure(const AnswerLists& l) {
  return l.answers[answer::kLowBloodPressure] == "Y";
}

// Each row gives the prompt, the lines, the rule and the condition, in that order, and empty
// braces mean the question is asked of everyone. A fifth value replaces the usual skip value "NA";
// only position 49 has one, so that a "Y" for low blood pressure records "N" for high. Adding or
// removing a row shifts every later position: 44 rows from 7 end at 50, and the conditions read
// fixed positions that would not follow the shift.
constexpr Question kQuestions[] = {
    // 7
    {"How often do you discover a bruise on your body which you cannot explain?",
     kBruiseFrequency,
     Rule::kOneToFive,
     {}},
    {"Do you take vitamin C regularly every day?", kYesOrNoHint, Rule::kYesOrNo, {}},
    {"How much vitamin C do you take every day?", kVitaminCAmount, Rule::kOneToFive, noVitaminC},
    // 10
    {"How often do you drink alcoholic beverages?", kDrinkingHabit, Rule::kOneToFive, {}},
    {"Do you hold your liquor well?  Press Y or N and return/enter.", kNone, Rule::kYesOrNo,
     nonDrinker},
    {"When you drink, which of these would your friends say describes you best?",
     kBehaviourWhenDrinking, Rule::kOneToFive, nonDrinker},
    {"How often do you like getting intoxicated now?", kLikingForIntoxication, Rule::kOneToFive,
     nonDrinker},
    {"What percent of your drinks do you have before noon?", kDrinksBeforeNoon, Rule::kOneToFive,
     nonDrinker},
    // 15
    {"How often do you miss work, or neglect household duties and children because of "
     "intoxication or a hangover?",
     kMissedDuties,
     Rule::kOneToFive,
     {}},
    {"How often do you have muscle cramps or muscle twitching?",
     kMonthlyFrequency,
     Rule::kOneToFive,
     {}},
    {"How often do your joints ache?", kMonthlyFrequency, Rule::kOneToFive, {}},
    {"Describe the condition of your gums.", kGums, Rule::kOneToFive, {}},
    {"Do you have migraine headaches?  Press Y or N and return/enter.", kNone, Rule::kYesOrNo, {}},
    // 20
    {"How easily do you get excited?", kExcitability, Rule::kOneToFive, {}},
    {"What percent of the time would you describe yourself as irritable, restless and "
     "argumentative?",
     kShareOfTime,
     Rule::kOneToFive,
     {}},
    {"What percent of the time would you describe yourself as having an irregular     pulse, "
     "insomnia, muscle twitching, weakness or cramps?",
     kShareOfTime,
     Rule::kOneToFive,
     {}},
    {"What percent of the time would you describe yourself as having clouded thinking, mental "
     "confusion, depression or hallucinations?.",
     kShareOfTime,
     Rule::kOneToFive,
     {}},
    {"Have you ever had bladder control problems?  Press Y or N and return/enter.",
     kNone,
     Rule::kYesOrNo,
     {}},
    // 25
    {"Do you have any form of epilepsy?  Press Y or N and return/emter.",
     kNone,
     Rule::kYesOrNo,
     {}},
    {"Which of the above describes your condition relative to menopause?", kMenopause,
     Rule::kOneToThree, forMan},
    {"Do you frequently have an iron deficiency requiring an iron supplement?",
     kNone,
     Rule::kYesOrNo,
     {}},
    {"Have you ever had a hernia?", kNone, Rule::kYesOrNo, {}},
    {"Have you ever been involuntarily cross-eyed?", kNone, Rule::kYesOrNo, {}},
    // 30
    {"Have you ever had calcium deposits in your muscles?", kNone, Rule::kYesOrNo, {}},
    {"To your knowledge, do you have a low sperm count?", kNone, Rule::kYesOrNo, forWoman},
    {"Do you have brown spots on the backs of your hands?", kNone, Rule::kYesOrNo, {}},
    {"Have you ever had angina (pain around the heart caused by heart disease)?",
     kNone,
     Rule::kYesOrNo,
     {}},
    {"Have you ever had varicose veins?", kNone, Rule::kYesOrNo, {}},
    // 35
    {"Have you ever had any form of cancer?", kNone, Rule::kYesOrNo, {}},
    {"Have you ever had a heart attack?", kNone, Rule::kYesOrNo, {}},
    {"Have you ever had Dupuytren's contracture?", kContractureNote, Rule::kYesOrNo, {}},
    {"Do you have more than average difficulty with menstruation, or menopause, if applicable?",
     kNone, Rule::kYesOrNo, manOrPastMenopause},
    {"Do you have heart damage as a result of rheumatic fever?", kNone, Rule::kYesOrNo, {}},
    // 40
    {"Are you pregnant?", kNone, Rule::kYesOrNo, forMan},
    {"How often does vigorous exercise make you feel weak or dizzy?",
     kShareOfTime,
     Rule::kOneToFive,
     {}},
    {"When you are exercising, does your heart sometimes seem to pound more heavily   than "
     "would be required by the amount of the physical exercise?",
     kNone,
     Rule::kYesOrNo,
     {}},
    {"Rate the strength of your fingernails.", kFingernails, Rule::kOneToFive, {}},
    {"Are you frequently tired in the morning without reason?", kNone, Rule::kYesOrNo, {}},
    // 45
    {"Are you a vegetarian?", kNone, Rule::kYesOrNo, {}},
    {"Do you have arthritis?", kNone, Rule::kYesOrNo, {}},
    {"Do you have any allergies?  Do not include allergies to drugs.", kNone, Rule::kYesOrNo, {}},
    {"Do you have low blood pressure?", kNone, Rule::kYesOrNo, {}},
    // Low blood pressure rules out high blood pressure.
    {"Do you have high blood pressure?", kNone, Rule::kYesOrNo, lowBloodPressure, "N"},
    // 50
    {"Do you have hypoglycemia (low blood sugar)?", kNone, Rule::kYesOrNo, {}},
};

}  // namespace

std::span<const Question> symptomQuestions() {
  // The span is a view of the static table, valid for the whole run; callers neither own nor copy
  // the questions.
  return kQuestions;
}

}  // namespace vt::symptom1
