#include "assess2/assess2_groups.h"

#include <array>

#include "common/answer_positions.h"

namespace vt::assess2 {

namespace {

// Every group starts with empty slots.
using Slots = analysis::SentenceSlots;

const std::string kChromiumEnd = " indicate a possible chromium deficiency.";

}  // namespace

std::vector<std::string> iodineGroup(const Person& person) {
  const Answers& a = person.answers;
  const Pronouns& p = person.pronouns;
  // The sentence slots of the group.
  enum : int { kVerdict = 1, kChills };
  Slots slot;
  if (a.is(answer::kChills, "N"))
    slot[kVerdict] = "*IODINE:  " + person.name + " indicates no iodine insufficiency.";
  if (a.is(answer::kChills, "Y")) {
    slot[kVerdict] = "*IODINE:  " + person.name +
                     " indicates a possible iodine insufficiency which should be explored.";
    slot[kChills] = p.Subject + " is frequently chilled";
    if (a.is(answer::kChillsAtOneTime, "N")) slot[kChills] += ", but not at any particular time.";
    if (a.is(answer::kChillsAtOneTime, "Y")) {
      static const std::array<const char*, 5> kTimes = {"in the morning", "in the afternoon",
                                                        "in the early evening", "around bedtime",
                                                        "during the late night"};
      for (size_t i = 0; i < kTimes.size(); ++i)
        if (a.is(answer::kChillsTime, std::to_string(i + 1)))
          slot[kChills] += std::string(".  These chills generally occur ") + kTimes[i] + ".";
    }
    slot[kChills] +=
        "  However, low blood sugar, or an undersupply of protein or vitamin B1 or any factor "
        "which lowers energy production could be the problem.";
  }
  return {slot[kVerdict], slot[kChills]};
}

std::vector<std::string> traceMineralGroup(const Person& person, SupplementTable& table) {
  const Answers& a = person.answers;
  const Pronouns& p = person.pronouns;
  const std::string& name = person.name;
  // The sentence slots of the group.
  enum : int {
    kHeading = 1,
    kRegion,
    kChromium,
    kFluoride,
    kWater,
    kTraceMinerals,
    kChromiumDose,
    kManganese,
    kManganeseDose,
    kSymptoms,
    kFertility
  };
  Slots slot;
  slot[kHeading] = "*ZINC, MANGANESE & CHROMIUM:  ";
  if (a.is(answer::kRegion, "1"))
    slot[kRegion] = name +
                    " lives in the Eastern USA, an area where the soil is very deficient in zinc, "
                    "cobalt, manganese, magnesium and chromium.";

  // Chromium sentence: later matching rows replace earlier ones.
  const double d56 = a.value(answer::kDiabetes);
  const bool allergies = a.is(answer::kAllergies, "Y"), noAllergies = a.is(answer::kAllergies, "N");
  const bool hypo = a.is(answer::kHypoglycemia, "Y"), noHypo = a.is(answer::kHypoglycemia, "N");
  const std::string having = name + " reports having";
  if (d56 == 1 && allergies && hypo)
    slot[kChromium] = having + " hypoglycemia and allergies, both of which" + kChromiumEnd;
  if (d56 == 2 && allergies && hypo)
    slot[kChromium] =
        having + " hypoglycemia, a diabetic tendency and allergies, all of which" + kChromiumEnd;
  if (d56 == 2 && allergies && noHypo)
    slot[kChromium] = having + " a diabetic tendency and allergies, both of which" + kChromiumEnd;
  if (d56 == 2 && noAllergies && hypo)
    slot[kChromium] =
        having + " hypoglycemia and a diabetic tendency, both of which" + kChromiumEnd;
  if (d56 == 2 && noAllergies && noHypo)
    slot[kChromium] =
        having + "  a diabetic tendency, which indicates a possible chromium deficiency.";
  if (d56 > 2 && allergies && hypo)
    slot[kChromium] = having + " hypoglycemia, diabetes and allergies, all of which" + kChromiumEnd;
  if (d56 > 2 && allergies && noHypo)
    slot[kChromium] = having + " diabetes and allergies, both of which" + kChromiumEnd;
  if (d56 > 2 && noAllergies && hypo)
    slot[kChromium] = having + " hypoglycemia and diabetes, both of which" + kChromiumEnd;
  if (d56 > 2 && noAllergies && noHypo)
    slot[kChromium] = having + " diabetes, which indicates a possible chromium deficiency.";
  if (a.is(answer::kDiabetes, "1") && noAllergies && hypo)
    slot[kChromium] = having + " hypoglycemia which indicates a possible chromium deficiency.";
  if (a.is(answer::kDiabetes, "1") && allergies && noHypo)
    slot[kChromium] = having + " allergies which indicates a possible chromium deficiency.";

  if (a.is(answer::kFluorinatedWater, "Y") && (hypo || allergies)) {
    slot[kFluoride] =
        p.Subject +
        " drinks fluorinated water regularly.  Fluorinated water interferes with many "
        "enzyme reactions and generally decreases the absorption of trace minerals.";
    slot[kWater] = "Suggest use of nonfluorinated or distilled water for drinking.";
  }
  if (a.is(answer::kRegion, "1") || allergies || hypo) {
    slot[kTraceMinerals] =
        "Since a possible deficiency of these trace minerals is indicated, suggest that they all "
        "be included in a multiple mineral supplement.";
    table.set(Amount::kZinc, 20);
    table.set(Amount::kChromium, 100);
    table.set(Amount::kManganese, 10);
  }

  // Chromium and yeast: every rule sets chromium to 250 micrograms.
  auto chromium = [&](const std::string& sentence, float yeast) {
    slot[kChromiumDose] = sentence;
    table.set(Amount::kChromium, 250);
    table.set(Amount::kYeast, yeast);
  };
  const std::string perDay = ", 250 mcg of chromium per day is recommended.  ";
  if (d56 == 2)
    chromium("For " + p.possessive + " diabetic tendency" + perDay +
                 "This would be best obtained in a heaping tablespoon of a good quality brewer's "
                 "yeast daily.",
             1);
  if (hypo && d56 == 2)
    chromium("For " + p.possessive + " diabetic tendency and hypoglycemia" + perDay +
                 "Obtain from one heaping tablespoon of brewer's yeast daily.",
             1);
  if (hypo && d56 == 1)
    chromium("For " + p.possessive + " hypoglycemia" + perDay +
                 "Obtain from one heaping tablespoon of brewer's yeast daily.",
             1);
  if (d56 > 2)
    chromium("For " + p.possessive + " diabetes" + perDay +
                 "Obtain from two heaping tablespoons of brewer's yeast daily.",
             2);
  if (hypo && d56 > 2)
    chromium("For " + p.possessive + " diabetes and hypoglycemia" + perDay +
                 "Obtain from two heaping tablespoons of brewer's yeast daily.",
             2);

  // Manganese: symptoms while growing up, sterility and impotence.
  const std::vector<std::string> symptoms =
      analysis::yesLabels(a, {{{answer::kHyperactiveGrowingUp, " hyperactivity"},
                               {answer::kRetardedGrowth, " retarded growth"},
                               {answer::kAbnormalBoneStructure, " abnormal bone structure"},
                               {answer::kJointDeformation, " joint deformation"},
                               {answer::kPoorEquilibrium, " poor equilibrium"}}});
  const size_t g = symptoms.size();
  const bool neither = !a.is(answer::kSterile, "Y") && !a.is(answer::kImpotent, "Y");
  if (g == 1 || g == 2) {
    slot[kManganese] =
        p.Subject + " reports having had some symptoms of manganese deficiency while growing up.";
    table.set(Amount::kManganese, 50);
  }
  if ((g == 1 || g == 2) && neither) {
    slot[kManganeseDose] = "Fifty milligrams of manganese per day might be appropriate.";
    table.set(Amount::kManganese, 50);
  }
  if (g > 2) {
    slot[kManganese] =
        p.Subject + " reports having had severe symptoms of manganese deficiency while growing up.";
    table.set(Amount::kManganese, 100);
  }
  if (g > 2 && neither) {
    slot[kManganeseDose] = "Fifty milligrams of manganese twice daily might be appropriate.";
    table.set(Amount::kManganese, 100);
  }
  if (a.is(answer::kSex, "F") && a.is(answer::kSterile, "Y")) {
    slot[kFertility] = p.Subject + " says that " + p.subject +
                       " is sterile.  Fifty milligrams of manganese with each meal may help.";
    table.set(Amount::kManganese, 150);
  }
  if (a.is(answer::kSex, "M") && a.is(answer::kImpotent, "Y")) {
    slot[kFertility] = p.Subject + " says that " + p.subject +
                       " is impotent.  Fifty milligrams of manganese with each meal may help.";
    table.set(Amount::kManganese, 150);
  }

  if (g > 0) {
    slot[kSymptoms] =
        g == 1 ? p.Possessive + " specific symptom was" : p.Possessive + " specific symptoms were";
    for (size_t i = 0; i < g; ++i) {
      if (i > 0 && i + 1 < g) slot[kSymptoms] += ",";
      if (i > 0 && i + 1 == g) slot[kSymptoms] += " and";
      slot[kSymptoms] += symptoms[i];
    }
    slot[kSymptoms] += ".";
  }

  bool findings = false;
  for (int k = kRegion; k <= kFertility; ++k) findings = findings || !slot[k].empty();
  if (a.is(answer::kRegion, "3") && !findings)
    slot[kRegion] = name + " shows no sign of a zinc, manganese or chromium deficiency.";

  return {slot[kHeading] + slot[kRegion],
          slot[kChromium],
          slot[kFluoride],
          slot[kWater],
          slot[kTraceMinerals],
          slot[kChromiumDose],
          slot[kManganese],
          slot[kManganeseDose],
          slot[kSymptoms],
          slot[kFertility]};
}

int bComplexScore(const Answers& a) {
  int p = 0;
  if (a.is(answer::kBadBreath, "Y")) p += 1;
  if (a.is(answer::kCoatedTongue, "Y")) p += 1;
  if (a.is(answer::kEmotionalStability, "4")) p += 1;
  if (a.is(answer::kEmotionalStability, "5")) p += 2;
  if (a.is(answer::kMoodyShare, "4")) p += 1;
  if (a.is(answer::kMoodyShare, "5")) p += 2;
  return p;
}

std::vector<std::string> bComplexGroup(const Person& person, int score, SupplementTable& table) {
  const Answers& a = person.answers;
  // The sentence slots of the group.
  enum : int { kHeading = 1, kVerdict, kDose };
  Slots slot;
  slot[kHeading] = "*B COMPLEX DEFICIENCY DERIVED PSYCHOLOGICAL SYMPTOMS:  " + person.name;

  // Every dose sentence goes on the same way after its opening.
  const std::string doseEnd =
      " together with one potent B complex tablet (50 mg of most B vitamins) once a day.  "
      "Nicotinic "
      "acid causes flushing of the skin; niacinamide does not.";
  auto dose = [&](const std::string& opening, float thiamineAndNiacin) {
    slot[kDose] = opening + doseEnd;
    table.raise(Amount::kThiamine, thiamineAndNiacin);
    table.raise(Amount::kNiacin, thiamineAndNiacin);
    table.raise(Amount::kVitaminC, 3000);
    table.raise(Amount::kBComplex, 50);
  };

  const bool low = score < 3, middle = score == 3 || score == 4, high = score > 4;
  if (a.is(answer::kSchizophrenia, "N")) {
    if (low)
      slot[kVerdict] =
          " has not indicated any physiological tendency toward schizophrenia or depression.";
    if (middle) {
      slot[kVerdict] =
          " reports no history of schizophrenia, but has symptoms associated with a thiamine and "
          "niacin deficiency which frequently accompanies depression or schizophrenia.";
      dose(
          "Suggest 100 mg each of thiamine and niacin and one gram of vitamin C, all with each "
          "meal,",
          300);
    }
    if (high) {
      slot[kVerdict] =
          " reports no history of schizophrenia, but has symptoms associated with a severe "
          "thiamine and niacin deficiency which is also associated with depression and "
          "schizophrenia.";
      dose("Suggest 200 mg each of thiamine and niacin and one gram of vitamin C with each meal,",
           600);
    }
  }
  if (a.is(answer::kSchizophrenia, "Y")) {
    if (low) {
      slot[kVerdict] =
          " reports a history of schizophrenia, but shows few physiological symptoms.  Suggest "
          "checking present treatment.";
      dose(
          "Suggest 300 mg each of thiamine and niacin plus one gram of vitamin C  all with each "
          "meal,",
          900);
    }
    if (middle) {
      slot[kVerdict] =
          " reports a history of schizophrenia and physiological symptoms associated with a "
          "thiamine and niacin deficiency which is correlated with schizophrenia.";
      dose(
          "Suggest checking present treatment and including 500 mg each of thiamine and niacin "
          "plus one gram of vitamin C with each meal,",
          1500);
    }
    if (high) {
      slot[kVerdict] =
          " reports a history of severe schizophrenia and physiological symptoms associated with "
          "a thiamine and niacin deficiency which is correlated with schizophrenia.";
      dose(
          "Suggest checking present treatment and including 1000 mg each of thiamine and niacin "
          "plus one gram of vitamin C with each meal,",
          3000);
    }
  }
  return {slot[kHeading] + slot[kVerdict], slot[kDose]};
}

namespace {

// Spreads a list of labels over slots `first` (labels 1 to 4) and `first` + 1 (the rest),
// putting after each label what `after` says for the number of labels still to come.
template <typename After>
void listLabels(Slots& slot, int first, const std::vector<std::string>& labels, After after) {
  for (size_t i = 0; i < labels.size(); ++i) {
    std::string& target = slot[i < 4 ? first : first + 1];
    target += labels[i] + after(labels.size() - 1 - i);
  }
}

}  // namespace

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

  if (r == 1) slot[kSigns] = "The symptom of " + p.possessive + " riboflavin deficiency is";
  if (r > 1) slot[kSigns] = "The symptoms of " + p.possessive + " riboflavin deficiency are";
  listLabels(slot, kSigns, signs, [](size_t remaining) -> std::string {
    if (remaining == 0) return ".";
    if (remaining == 1) return ", and";
    return ",";
  });
  return {slot[kHeading] + slot[kVerdict], slot[kSigns], slot[kMoreSigns]};
}

std::vector<std::string> thiamineGroup(const Person& person, int bComplexScore,
                                       SupplementTable& table) {
  const Answers& a = person.answers;
  const Pronouns& p = person.pronouns;
  const int score = bComplexScore;
  const double v70 = a.value(answer::kSluggishShare);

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
  if (t < 2 && score < 3 && v70 < 3)
    slot[kVerdict] = " does not report any behavioral symptoms of a thiamine deficiency.";
  if (v70 < 3 && score > 2 && t == 0)
    slot[kVerdict] =
        " does not report the primary behavioral symptom supporting a thiamine deficiency even "
        "though " +
        p.subject + " reported some schizophrenic or depressive tendencies.";
  if (v70 < 3 && score < 3 && t > 0)
    slot[kVerdict] = " does not report the primary behavioral symptom of thiamine deficiency.";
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

  if (t > 0) {
    if (score > 2)
      slot[kIndicators] =
          "The thiamine deficiency indicated in the schizophrenia and depression section is "
          "confirmed as follows:";
    if (onlyOne) slot[kIndicators] = "The only indication of thiamine deficiency was";
    if (t > 1 && score < 3)
      slot[kIndicators] = "The physiological indicators of thiamine deficiency were";
  }
  listLabels(slot, kIndicators, indicators, [](size_t remaining) -> std::string {
    if (remaining == 0) return ".";
    if (remaining == 1) return " and";
    return ",";
  });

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
  return {slot[kHeading] + slot[kVerdict], slot[kIndicators], slot[kMoreIndicators], slot[kDose],
          slot[kNeverAssigned]};
}

void analyse(const Answers& answers, analysis::Report& report, SupplementTable& table) {
  const Person person = analysis::personOf(answers);
  report.append(iodineGroup(person));
  report.append(traceMineralGroup(person, table));
  const int score = bComplexScore(answers);
  report.append(bComplexGroup(person, score, table));
  report.append(riboflavinGroup(person, table));
  report.append(thiamineGroup(person, score, table));
}

}  // namespace vt::assess2
