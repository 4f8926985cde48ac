// The first three of the second analysis program's rule groups: iodine; zinc, manganese and
// chromium; B-complex psychological symptoms; and all five in their order (the last two are in
// assess2_groups_last.cpp).
#include "assess2/assess2_groups.h"

#include <array>

#include "common/answer_positions.h"

namespace vt::assess2 {

namespace {

// Every group starts with empty slots.
using Slots = analysis::SentenceSlots;

// The verb is plural, so this follows subjects such as "both of which"; rows with a single finding
// spell out "indicates" themselves.
const std::string kChromiumEnd = " indicate a possible chromium deficiency.";

}  // namespace

// Any chills answer other than exactly Y or N leaves both slots empty, yet two entries are still
// returned, so the block keeps its length.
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
      // The answer is a one-based code into kTimes, so the order of the array must follow the
      // codes: answer "4" matches at i = 3 and adds "around bedtime". The added text opens with a
      // full stop because the chilled sentence is still open at this point.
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

// The rules run as independent tests from top to bottom, and the amounts are set rather than
// raised, so the last matching rule decides each one. With region "1", a d56 of 3 and three
// growing-up symptoms, chromium goes from 100 to 250 and manganese from 10 to 100. Moving a block
// can therefore change the final doses even when its own text stays the same.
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
  // Both flags of a pair are false when the answer is neither Y nor N. Each chromium row below
  // needs one flag from each pair, so a blank allergies or hypoglycemia answer leaves that
  // sentence empty.
  const bool allergies = a.is(answer::kAllergies, "Y"), noAllergies = a.is(answer::kAllergies, "N");
  const bool hypo = a.is(answer::kHypoglycemia, "Y"), noHypo = a.is(answer::kHypoglycemia, "N");
  const std::string having = name + " reports having";
  // The chromium rows exclude one another: d56 selects 1, 2 or above 2, and the flags select
  // within that. A d56 of 1 with N to both other questions matches no row.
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
  // This row and the next compare the answer text itself, so they need exactly "1", where the d56
  // tests look only at the number the text begins with.
  if (a.is(answer::kDiabetes, "1") && noAllergies && hypo)
    slot[kChromium] = having + " hypoglycemia which indicates a possible chromium deficiency.";
  if (a.is(answer::kDiabetes, "1") && allergies && noHypo)
    slot[kChromium] = having + " allergies which indicates a possible chromium deficiency.";

  // Fluorinated water alone adds nothing; it must come with hypoglycemia or allergies. The
  // explanation and the advice are filled together, so neither line appears without the other.
  if (a.is(answer::kFluorinatedWater, "Y") && (hypo || allergies)) {
    slot[kFluoride] =
        p.Subject +
        " drinks fluorinated water regularly.  Fluorinated water interferes with many "
        "enzyme reactions and generally decreases the absorption of trace minerals.";
    slot[kWater] = "Suggest use of nonfluorinated or distilled water for drinking.";
  }
  // These are starting amounts. Later rules in this function may put 250 over the chromium and 50,
  // 100 or 150 over the manganese, so this block has to stay ahead of them. Zinc is not touched
  // again here and stays at 20.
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
    // Sentence, chromium and yeast are replaced together, so the text printed and the amounts
    // stored come from the same rule. The yeast argument is the number of heaping tablespoons the
    // sentence names, 1 or 2.
    slot[kChromiumDose] = sentence;
    table.set(Amount::kChromium, 250);
    table.set(Amount::kYeast, yeast);
  };
  const std::string perDay = ", 250 mcg of chromium per day is recommended.  ";
  // The plain rule comes before the one that adds hypoglycemia. With d56 at 2 and hypoglycemia
  // both run, and the second sentence replaces the first while the yeast stays at 1. The pair for
  // d56 above 2 works the same way.
  if (d56 == 2)
    chromium("For " + p.possessive + " diabetic tendency" + perDay +
                 "This would be best obtained in a heaping tablespoon of a good quality brewer's "
                 "yeast daily.",
             1);
  if (hypo && d56 == 2)
    chromium("For " + p.possessive + " diabetic tendency and hypoglycemia" + perDay +
                 "Obtain from one heaping tablespoon of brewer's yeast daily.",
             1);
  // Allergies play no part in the dose rules. With d56 at 1, allergies and no hypoglycemia, no
  // dose sentence is written and chromium keeps the 100 set above.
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
  // The number of labels found picks the manganese band: 1 or 2 gives 50, more than 2 gives 100,
  // and 0 leaves the amount as it was.
  const size_t g = symptoms.size();
  // Anything but exactly Y counts as not reported, so blank answers leave this true. It holds back
  // only the general dose sentence; the amount for the band is set either way.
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
  // This must follow the symptom bands so that its 150 replaces their 50 or 100. The amount is the
  // daily total of the sentence: 50 mg at each of three meals.
  if (a.is(answer::kSex, "F") && a.is(answer::kSterile, "Y")) {
    slot[kFertility] = p.Subject + " says that " + p.subject +
                       " is sterile.  Fifty milligrams of manganese with each meal may help.";
    table.set(Amount::kManganese, 150);
  }
  // The sex test keeps this rule and the one before it apart, so kFertility is written at most
  // once.
  if (a.is(answer::kSex, "M") && a.is(answer::kImpotent, "Y")) {
    slot[kFertility] = p.Subject + " says that " + p.subject +
                       " is impotent.  Fifty milligrams of manganese with each meal may help.";
    table.set(Amount::kManganese, 150);
  }

  if (g > 0) {
    slot[kSymptoms] =
        g == 1 ? p.Possessive + " specific symptom was" : p.Possessive + " specific symptoms were";
    // The labels bring their own leading space, so only the separators are added here. The first
    // label gets none, middle ones a comma and the last "and": three labels read "were
    // hyperactivity, retarded growth and joint deformation", two are joined by "and" alone.
    for (size_t i = 0; i < g; ++i) {
      if (i > 0 && i + 1 < g) slot[kSymptoms] += ",";
      if (i > 0 && i + 1 == g) slot[kSymptoms] += " and";
      slot[kSymptoms] += symptoms[i];
    }
    slot[kSymptoms] += ".";
  }

  bool findings = false;
  // The scan starts after kHeading, which is always filled, and relies on the enumerators running
  // without gaps from kRegion to kFertility. It has to come after every other rule, since a slot
  // filled later would not count as a finding.
  for (int k = kRegion; k <= kFertility; ++k) findings = findings || !slot[k].empty();
  if (a.is(answer::kRegion, "3") && !findings)
    slot[kRegion] = name + " shows no sign of a zinc, manganese or chromium deficiency.";

  // Ten entries are returned whatever was found, with empty strings for unused slots. The region
  // slot shares the heading's line, which is why eleven slots give ten lines.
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

// An answer equals only one text, so each of the two graded questions adds 0, 1 or 2, and the two
// signs add 1 apiece. Bad breath, a coated tongue, emotional stability "4" and moody share "5"
// give 1 + 1 + 1 + 2 = 5, which bComplexGroup treats as high.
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

// The verdict depends on the schizophrenia answer crossed with the score band. If that answer is
// neither Y nor N, the first line holds just the heading and name, the dose line is empty and no
// amount changes.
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
  // The sentences speak of amounts per meal while the table receives daily totals over three
  // meals, so 100 mg each of thiamine and niacin is passed as 300, and one gram of vitamin C is
  // raised to 3000. Because the amounts are raised, a larger one already in the table is kept.
  auto dose = [&](const std::string& opening, float thiamineAndNiacin) {
    slot[kDose] = opening + doseEnd;
    table.raise(Amount::kThiamine, thiamineAndNiacin);
    table.raise(Amount::kNiacin, thiamineAndNiacin);
    table.raise(Amount::kVitaminC, 3000);
    table.raise(Amount::kBComplex, 50);
  };

  // The three bands cover every score once: up to 2, then 3 and 4, then 5 and above. thiamineGroup
  // splits the same score between 2 and 3, so the two functions need to agree on that limit.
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
    // With a reported history even a low score leads to a dose, 300 mg three times a day or 900,
    // whereas the low band without a history gives none.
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

// The order of the calls is the order of the blocks in the report. The score is computed once and
// given to both the B-complex and thiamine groups, so they judge the same value. Both raise
// thiamine, so a 900 from the first survives a 150 from the second.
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
