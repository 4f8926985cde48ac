// The last two of the second analysis program's rule groups: riboflavin and thiamine (the
// first three are in assess2_groups.cpp).
#include "assess2/assess2_groups.h"
#include "common/answer_positions.h"

namespace vt::assess2 {

namespace {

// Every group starts with empty slots.
using Slots = analysis::SentenceSlots;

// Spreads a list of labels over slots `first` (labels 1 to 4) and `first` + 1 (the rest),
// putting after each label what `after` says for the number of labels still to come.
template <typename After>
void listLabels(Slots& slot, int first, const std::vector<std::string>& labels, After after) {
  // Labels 0 to 3 go to the first slot and the others to the next one, so the caller must keep
  // slot first + 1 free for the overflow. Text is appended, which preserves an opening already in
  // the slot. With five labels, after receives 4, 3, 2, 1 and 0, and the fifth label starts the
  // second slot.
  for (size_t i = 0; i < labels.size(); ++i) {
    std::string& target = slot[i < 4 ? first : first + 1];
    target += labels[i] + after(labels.size() - 1 - i);
  }
}

}  // namespace

// The number of signs alone decides verdict and amounts, in the bands 0, 1 to 2, 3 to 5 and above
// 5. The amounts stored are daily totals over three meals: 10, 20 or 50 mg per meal becomes 30, 60
// or 150. They are raised, so larger amounts from earlier rules stay.
std::vector<std::string> riboflavinGroup(const Person& person, SupplementTable& table) {
  const Answers& a = person.answers;
  const Pronouns& p = person.pronouns;
  const std::vector<std::string> signs = analysis::yesLabels(
      a, {{{answer::kLowerLipLines, " lines or wrinkles in the lower lip"},
           {answer::kSplittingLips, " lips which split and crack frequently"},
           {answer::kSmallUpperLip, " a comparatively small upper lip"},
           {answer::kLightSensitiveEyes, " eyes which are overly sensitive to light"},
           {answer::kBloodshotEyes, " eyes which become bloodshot frequently"},
           {answer::kOilySkin, " an excessively oily nose, chin and forehead"},
           {answer::kCataracts, " cataracts, either past or present"}}});
  const size_t r = signs.size();

  // The sentence slots of the group.
  enum : int { kHeading = 1, kVerdict, kSigns, kMoreSigns };
  Slots slot;
  slot[kHeading] = "*RIBOFLAVIN (B2):  " + person.name;
  if (r == 0) slot[kVerdict] = " reports no symptoms of riboflavin deficiency.";
  if (r == 1 || r == 2) {
    slot[kVerdict] =
        " reports mild indications of a riboflavin deficiency.  Suggest 10 mg riboflavin with "
        "each meal plus one 50 mg B complex daily.";
    table.raise(Amount::kRiboflavin, 30);
    table.raise(Amount::kBComplex, 50);
  }
  if (r >= 3 && r <= 5) {
    slot[kVerdict] =
        " reports moderate indications of a riboflavin deficiency.  Suggest 20 mg riboflavin "
        "with each meal plus one 50 mg B complex per day.";
    table.raise(Amount::kRiboflavin, 60);
    table.raise(Amount::kBComplex, 50);
  }
  if (r > 5) {
    slot[kVerdict] =
        " reports indications of a severe riboflavin deficiency.  Suggest 50 mg of riboflavin "
        "with each meal plus one 50 mg B complex daily.";
    table.raise(Amount::kRiboflavin, 150);
    table.raise(Amount::kBComplex, 50);
  }

  // The opening must be in the slot before listLabels appends to it. With no signs neither opening
  // is written and the loop adds nothing, so both sign lines stay empty.
  if (r == 1) slot[kSigns] = "The symptom of " + p.possessive + " riboflavin deficiency is";
  if (r > 1) slot[kSigns] = "The symptoms of " + p.possessive + " riboflavin deficiency are";
  // The separator depends on how many labels follow, so it is right even when the list runs over
  // into the second slot. Three signs read "a, b, and c."
  listLabels(slot, kSigns, signs, [](size_t remaining) -> std::string {
    if (remaining == 0) return ".";
    if (remaining == 1) return ", and";
    return ",";
  });
  return {slot[kHeading] + slot[kVerdict], slot[kSigns], slot[kMoreSigns]};
}

// Three measures work together here: t counts physical indicators, v70 grades the behavioral
// symptom, and the score comes from bComplexScore. v70 and the score shape the verdict, while t
// and the score decide the dose.
std::vector<std::string> thiamineGroup(const Person& person, int bComplexScore,
                                       SupplementTable& table) {
  const Answers& a = person.answers;
  const Pronouns& p = person.pronouns;
  const int score = bComplexScore;
  const double v70 = a.value(answer::kSluggishShare);

  // The two pulse tests below append to this list, so their labels come last and count towards t
  // like the others.
  std::vector<std::string> indicators = analysis::yesLabels(
      a, {{{answer::kHeartPain, " regular pain around the heart"},
           {answer::kPalpitations, " occasional palpitations of the heart"},
           {answer::kShortnessOfBreath, " regular experience of shortness of breath"},
           {answer::kConstipation, " frequent constipation"},
           {answer::kCalfPain, " frequent pain in the calves of " + p.possessive + " legs"},
           {answer::kFlatulence, " flatulence"},
           {answer::kSciatica, " sciatica"},
           {answer::kShingles, " shingles"},
           {answer::kLumbago, " lumbago"},
           {answer::kTrifacialNeuralgia, " trifacial neuralgia"}}});
  if (a.value(answer::kPulseAtRest) < 4 && a.value(answer::kPulseAtRest) != 1)
    indicators.push_back(" an unusually low heart rate at rest");
  if (a.value(answer::kPulseAfterExercise) > 7 && !a.is(answer::kPulseAfterExercise, "1"))
    indicators.push_back(" an unusually high heart rate after vigorous exercise");
  const size_t t = indicators.size();
  const bool onlyOne = t == 1 && score < 3;

  // The sentence slots of the group.
  enum : int { kHeading = 1, kVerdict, kIndicators, kMoreIndicators, kDose, kNeverAssigned };
  Slots slot;
  slot[kHeading] = "*THIAMINE (B1):  " + person.name;
  // With exactly one indicator this row and the last of the three v70 < 3 rows both match, and the
  // later one replaces the text. This wording therefore remains only when t is 0.
  if (t < 2 && score < 3 && v70 < 3)
    slot[kVerdict] = " does not report any behavioral symptoms of a thiamine deficiency.";
  if (v70 < 3 && score > 2 && t == 0)
    slot[kVerdict] =
        " does not report the primary behavioral symptom supporting a thiamine deficiency even "
        "though " +
        p.subject + " reported some schizophrenic or depressive tendencies.";
  if (v70 < 3 && score < 3 && t > 0)
    slot[kVerdict] = " does not report the primary behavioral symptom of thiamine deficiency.";
  // The number opens the sentence and the exact text of the answer picks its ending, so answer "4"
  // gets the part about 50 to 90 percent.
  if (v70 > 2) {
    slot[kVerdict] =
        " reports being moody quarrelsome, uncooperative, inefficient forgetful, mentally "
        "sluggish and depressed";
    if (a.is(answer::kSluggishShare, "3"))
      slot[kVerdict] +=
          " more than 10 percent and no more than 50 percent of the time.  This is a good "
          "behavioral indicator of thiamine deficiency.";
    if (a.is(answer::kSluggishShare, "4"))
      slot[kVerdict] +=
          " more than 50 percent, but no more than 90 percent of the time.  This is a strong "
          "behavioral indicator of thiamine deficiency.";
    if (a.is(answer::kSluggishShare, "5"))
      slot[kVerdict] +=
          " more than 90 percent of the time.  This is a very strong behavioral indicator of "
          "thiamine deficiency.";
  }

  // Exactly one opening applies once there is an indicator: a score above 2 takes the first
  // whatever t is, and lower scores split into one indicator or several.
  if (t > 0) {
    if (score > 2)
      slot[kIndicators] =
          "The thiamine deficiency indicated in the schizophrenia and depression section is "
          "confirmed as follows:";
    if (onlyOne) slot[kIndicators] = "The only indication of thiamine deficiency was";
    if (t > 1 && score < 3)
      slot[kIndicators] = "The physiological indicators of thiamine deficiency were";
  }
  // Here "and" takes no comma before it, unlike the riboflavin list: three indicators read "a, b
  // and c." With six, the last two go to kMoreIndicators.
  listLabels(slot, kIndicators, indicators, [](size_t remaining) -> std::string {
    if (remaining == 0) return ".";
    if (remaining == 1) return " and";
    return ",";
  });

  // Three to six indicators give 50 mg at three meals, stored as 150; seven or more give 300. A
  // score of 3 or above is left out because bComplexGroup already raises thiamine to at least 300
  // for it when the schizophrenia answer is Y or N.
  if (t > 2 && t < 7 && score < 3) {
    slot[kDose] = "Suggest 50 mg thiamine with each meal plus one 50 mg B complex daily.";
    table.raise(Amount::kThiamine, 150);
    table.raise(Amount::kBComplex, 50);
  }
  if (t > 6 && score < 3) {
    slot[kDose] = "Suggest 100 mg thiamine with each meal plus one 50 mg B complex daily.";
    table.raise(Amount::kThiamine, 300);
    table.raise(Amount::kBComplex, 50);
  }
  // The last slot stays empty and keeps the block at five lines, which the total of 22 counts on.
  return {slot[kHeading] + slot[kVerdict], slot[kIndicators], slot[kMoreIndicators], slot[kDose],
          slot[kNeverAssigned]};
}

}  // namespace vt::assess2
