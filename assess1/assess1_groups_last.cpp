// The last three of the first analysis program's rule groups: vitamin E; iron; sodium,
// potassium and chlorine (the first three are in assess1_groups.cpp).
#include <array>

#include "assess1/assess1_groups.h"
#include "assess1/group_rules.h"
#include "common/answer_positions.h"
#include "common/number_form.h"

namespace vt::assess1 {

using analysis::Amount;
using analysis::Answers;
using analysis::SentenceSlots;

// --- vitamin E ---

std::vector<std::string> vitaminEGroup(const Person& person, SupplementTable& table) {
  const Answers& a = person.answers;
  const auto& p = person.pronouns;
  const std::string& name = person.name;
  // The sentence slots of the group.
  enum : int {
    // The numbers only name slots and don't set the print order, which the lists at the end of the
    // function decide. Slot 33, for example, is printed right after slot 3. SentenceSlots has to
    // accept numbers up to 37 here.
    kHeading = 1,
    kVerdict,
    kManifestations,
    kPregnancy,
    kContracture,
    kCancer,
    kAgeSpots,
    kMuscularWeakness,
    kSpermCount,
    kAngina,
    kHeartAttack,
    kIronDeficiency,
    kDeposits,
    kConfusion,
    kBloodPressure,
    kGeneralInformation,
    kDosageRule,
    kWaterSolubleA,
    kMoreManifestations = 33,
    kIntake,
    kVitaminDRemark,
    kVitaminERemark,
    kRheumaticFever
  };
  SentenceSlots s;

  // Each label carries its own leading space, because the labels are later joined straight onto
  // one another. The count of yes answers grades the severity below, so adding an entry here also
  // shifts people between the verdicts.
  const std::vector<std::string> labels = analysis::yesLabels(
      a, {{{answer::kIronDeficiencyHistory, " an iron deficiency"},
           {answer::kHernia, " a hernia"},
           {answer::kCrossEyed, " crossed eyes"},
           {answer::kCalciumDeposits, " calcium deposits in the muscles (scleroderma)"},
           {answer::kLowSpermCount, " a low sperm count"},
           {answer::kBrownSpots, " brown spots on the skin (age spots)"},
           {answer::kAngina, " angina"},
           {answer::kVaricoseVeins, " varicose veins"},
           {answer::kCancer, " cancer"},
           {answer::kHeartAttack, " heart attack"},
           {answer::kDupuytrensContracture, " Dupuytren's contracture"},
           {answer::kMenstrualDifficulty, " difficulty with menstruation or menopause"},
           {answer::kRheumaticHeartDamage, " heart damage from rheumatic fever"}}});
  const int n = static_cast<int>(labels.size());
  // Both intakes are codes on the questionnaire's scales, not amounts in IU. Code 3 for vitamin E,
  // for instance, stands for 50 to 99 IU, so the comparisons below must stay in codes.
  const double e108 = a.value(answer::kVitaminEIntake);
  const double e107 = a.value(answer::kVitaminDIntake);

  s[kHeading] = "*VITAMIN E:  " + name;
  if (n == 0) {
    s[kVerdict] = " does not have a complaint correlated with vitamin E deficiency.";
  } else {
    // The three tests run from weakest to strongest and each overwrites the verdict before it: 1
    // complaint reads limited, 2 or 3 serious, 4 or more very serious. With n = 4 all three are
    // entered and the last wording stays. Reversing them would leave every case at limited.
    if (n > 0) {
      s[kVerdict] = " indicates the results of a limited past or present vitamin E deficiency";
      // Being a set, this replaces whatever vitamin E amount the table arrived with and gives the
      // later raises their starting point. It therefore has to come before them.
      table.set(Amount::kVitaminE, 400);
    }
    if (n > 1) {
      s[kVerdict] = " indicates the results of a serious past or present vitamin E deficiency";
      table.raise(Amount::kVitaminE, 400);
    }
    if (n > 3) {
      s[kVerdict] = " indicates a very serious past or present vitamin E deficiency";
      table.raise(Amount::kVitaminE, 400);
    }

    // The phrase is appended to the verdict, so it must follow the severity tests, which assign
    // the slot afresh. Code 3 (50 to 99 IU) counts as small, codes 4 and 5 (100 to 499 IU) as
    // moderate, and 6 upward as large.
    if (a.text(answer::kVitaminEIntake).empty() || e108 < 2) {
      s[kVerdict] += " and " + p.subject + " provided no information on the amount of " +
                     p.possessive + " vitamin E supplements.";
    } else if (e108 < 4) {
      s[kVerdict] += " and " + p.subject + " is taking a small amount of vitamin E.";
    } else if (e108 <= 5) {
      s[kVerdict] +=
          " and " + p.subject +
          " is taking a moderate amount of vitamin E.  Check for the use of water soluble "
          "vitamin A or rancid oils in the diet.";
    } else {
      s[kVerdict] += " and " + p.subject +
                     " is taking a large amount of vitamin E.  Check for the use of water soluble "
                     "vitamin A or rancid oils in the diet.";
    }

    s[kManifestations] =
        n == 1 ? "The manifestation of deficiency is" : "The manifestations of deficiency are";
    // Builds the list with its punctuation. One label gives " angina."; two give " a hernia," and
    // " and angina."; so the comma stands before the "and" as well. The "and" needs n >= 2, or a
    // single complaint would begin with it.
    for (int i = 1; i <= n; ++i) {
      std::string item = (i == n && n >= 2 ? " and" : "") + labels[static_cast<size_t>(i - 1)] +
                         (i < n ? "," : ".");
      // The first seven items share the line with the introduction and the rest, at most six of
      // the thirteen, run on in a second line. With nine complaints the first line ends in a comma
      // and the second holds items 8 and 9.
      s[i <= 7 ? kManifestations : kMoreManifestations] += item;
    }
  }

  // The slot is started with the name so that either branch can append its sentence. If neither
  // applies, the flag makes sure that the bare name is cleared again instead of being printed
  // alone.
  s[kPregnancy] = name;
  bool pregnant = false;
  if (a.is(answer::kMenopause, "1") && a.is(answer::kPregnant, "Y")) {
    s[kPregnancy] +=
        " is pregnant.  This increases her need for vitamin E.  Suggest 600 IU per day.";
    table.raise(Amount::kVitaminE, 600);
    pregnant = true;
  }
  // The two branches exclude each other, since they ask for different values of the same menopause
  // answer. A person with any other value there gets no pregnancy line, even with a yes to
  // pregnancy.
  if (a.is(answer::kMenopause, "2") && a.is(answer::kPregnant, "Y")) {
    s[kPregnancy] +=
        " is experiencing menopause and is pregnant.  This increases her need for vitamin E.  "
        "Suggest 600 IU per day.";
    table.raise(Amount::kVitaminE, 600);
    pregnant = true;
  }
  if (!pregnant) s[kPregnancy] = "";

  if (a.is(answer::kDupuytrensContracture, "Y")) {
    s[kContracture] = "Vitamin E reduces scar tissue generally and will relieve " + name +
                      "'s Dupuytren's contracture if administered early.";
    table.raise(Amount::kVitaminE, 600);
  }
  if (a.is(answer::kCancer, "Y")) {
    s[kCancer] =
        "Cancer cells grow only when deprived of oxygen.  Cells become deprived of oxygen when "
        "they lose their oxygen-carrying enzymes.  Vitamin E will help prevent this in " +
        name + ".";
    table.raise(Amount::kVitaminE, 600);
  }
  if (a.is(answer::kBrownSpots, "Y")) {
    s[kAgeSpots] =
        p.Possessive +
        " brown spots (age spots) are most likely caused by the pigment lipofuscin which is "
        "left by free radicals.  Both vitamins C and E decrease the number of free radicals in "
        "the body.";
    // The vitamin C group runs earlier and has already written its lines by now, so this changes
    // the amount in the table without altering the vitamin C text.
    table.raise(Amount::kVitaminC, 1000);
    table.raise(Amount::kVitaminE, 400);
  }
  // One sentence covers all three complaints, so two or three of them still give a single line and
  // a single raise.
  if (a.is(answer::kVaricoseVeins, "Y") || a.is(answer::kCrossEyed, "Y") ||
      a.is(answer::kHernia, "Y")) {
    s[kMuscularWeakness] =
        "Hernia, crossed eyes and varicose veins are all signs of muscular weakness, possibly due "
        "to a previous vitamin E deficiency.";
    table.raise(Amount::kVitaminE, 400);
  }
  if (a.is(answer::kAngina, "Y")) {
    s[kAngina] =
        p.Possessive +
        " angina pectoris pain may be relieved by the improved oxygen absorption resulting "
        "from an intake of vitamin E.  Suggest 400 IU per day.";
    table.raise(Amount::kVitaminE, 400);
  }
  if (a.is(answer::kHeartAttack, "Y")) {
    s[kHeartAttack] =
        "If " + p.subject + " is still recovering from " + p.possessive +
        " heart attack, extra vitamin E will promote healing, reduce scarring and improve "
        "aeration.  600 IU per day is appropriate.";
    table.raise(Amount::kVitaminE, 600);
  }
  if (a.is(answer::kLowSpermCount, "Y")) {
    s[kSpermCount] =
        "Vitamin E will probably increase the number, quality and motility of his sperm.  "
        "Recommend 400 IU per day.";
    table.raise(Amount::kVitaminE, 400);
  }
  if (a.is(answer::kIronDeficiencyHistory, "Y") && n > 0)
    s[kIronDeficiency] =
        p.Subject +
        " reported having had an iron deficiency.  Iron and vitamin E deficiencies are "
        "indistinguishable except by a specific vitamin E deficiency test.  Since " +
        p.subject + " reports both, suggest the test be run.";
  if (a.is(answer::kSupplementAmounts, "Y"))
    s[kDeposits] =
        "The calcium deposits in " + p.possessive +
        " soft tissues are probably the result of the diet being out of balance with the 2:1 "
        "calcium:magnesium ratio and/or there is a vitamin E deficiency, or vitamin D excess.";

  // The intake phrases quote the person's own answers on the questionnaire's scales. A skipped
  // question ("NA": no supplements taken) reads like the empty answer, as in the intake remark
  // of the heading; without a phrase the line would stop at "reports".
  std::string ePhrase;
  const std::string& t108 = a.text(answer::kVitaminEIntake);
  // Code 1 is handled together with the missing answers because the table below begins at code 2.
  // Left to the lookup, it would find no range and the sentence would lose this phrase.
  if (t108.empty() || t108 == "1" || t108 == "NA") {
    ePhrase = " that " + p.subject + " doesn't remember how much vitamin E " + p.subject +
              " takes, or doesn't take any vitamin E";
  } else {
    static constexpr std::array<Coded, 7> kE{{{"2", "less than 50"},
                                              {"3", "from 50 to 99"},
                                              {"4", "from 100 to 299"},
                                              {"5", "from 300 to 499"},
                                              {"6", "from 500 to 799"},
                                              {"7", "from 800 to 1200"},
                                              {"8", "more than 1200"}}};
    std::string range = byCode(kE, t108);
    if (!range.empty())
      ePhrase = " that " + p.subject + " takes " + range + " IU per day of vitamin E";
  }
  // This phrase begins with a comma and ends with the full stop, while the vitamin E phrase has
  // neither. They are two halves of one sentence and can't be reordered or used singly without
  // changing the punctuation.
  std::string dPhrase;
  const std::string& t107 = a.text(answer::kVitaminDIntake);
  if (t107.empty() || t107 == "1" || t107 == "NA") {
    dPhrase = ", and that " + p.subject + " doesn't remember how much vitamin D " + p.subject +
              " takes, or doesn't take any vitamin D.";
  } else {
    static constexpr std::array<Coded, 7> kD{{{"2", "less than 500"},
                                              {"3", "from 501 to 1000"},
                                              {"4", "from 1001 to 5000"},
                                              {"5", "from 5001 to 10000"},
                                              {"6", "from 10001 to 20000"},
                                              {"7", "from 20001 to 30000"},
                                              {"8", "more than 30000"}}};
    std::string range = byCode(kD, t107);
    if (!range.empty())
      dPhrase = ", and that " + p.subject + " takes " + range + " IU per day of vitamin D.";
  }
  // Codes 3 for E and 4 for D give "She reports that she takes from 50 to 99 IU per day of vitamin
  // E, and that she takes from 1001 to 5000 IU per day of vitamin D."
  s[kIntake] = p.Subject + " reports" + ePhrase + dPhrase;

  // For whole codes this test and the later one for more than 5 split the vitamin D scale without
  // a gap: code 5 (up to 10000 IU) is judged probably not enough to cause the problem, code 6 a
  // possible source of it.
  if (e107 < 6)
    s[kVitaminDRemark] =
        "However the amount of vitamin D being taken is probably not sufficient to cause the "
        "problem unless there is either a vitamin E insufficiency, or a calcium/magnesium "
        "imbalance.";
  // Together with the test for less than 3 further down, this leaves a middle band: codes 3 and 4
  // (50 to 299 IU) get neither remark and the line stays empty.
  if (e108 > 4)
    s[kVitaminERemark] = "The amount of vitamin E being taken should be sufficient, unless " +
                         p.subject + " just recently began taking vitamin E.";
  if (e107 > 5)
    s[kVitaminDRemark] =
        "The amount of vitamin D could be one source of the problem, especially if it is synthetic "
        "vitamin D, if there is a calcium/magnesium imbalance, or if there is insufficient vitamin "
        "E.";
  if (e108 < 3) s[kVitaminERemark] = "The amount of vitamin E may be insufficient.";
  if (a.is(answer::kSupplementAmounts, "Y")) table.raise(Amount::kVitaminE, 600);

  const double age = a.value(answer::kAge);
  // Both limits are exclusive: a person of 50 gets no line, one of 51 does if the confusion answer
  // is above 1.
  if (a.value(answer::kConfusionShare) > 1 && age > 50)
    s[kConfusion] =
        p.Subject + " is " + numberText(static_cast<float>(age)) +
        " years old this year and indicates some mental confusion.  Vitamin E increases "
        "alertness in the elderly by increasing the utilization of choline.";

  // The dose limits come after every raise in this function, because a raise placed later would
  // lift the amount above the limit again. Someone with cancer and high blood pressure is first
  // raised to 600 and then set to 100. This branch differs from the next only in its opening
  // "However", which answers the cancer sentence recommending vitamin E.
  if (a.is(answer::kCancer, "Y") && a.is(answer::kHighBloodPressure, "Y")) {
    s[kBloodPressure] =
        "However, because of " + p.possessive + " high blood pressure " + p.subject +
        " should not take more than 150 IU.  Begin with 100 IU; raise to 150 in 25 IU "
        "increments at six week intervals.";
    table.set(Amount::kVitaminE, 100);
  }
  if (!a.is(answer::kCancer, "Y") && a.is(answer::kHighBloodPressure, "Y")) {
    s[kBloodPressure] =
        "Because of " + p.possessive + " high blood pressure " + p.subject +
        " should not take more than 150 IU.  Begin with 100 IU; raise to 150 in 25 IU "
        "increments at six week intervals.";
    // The table receives the starting dose, not the ceiling. The steps up to 150, by way of 125,
    // exist only in the sentence.
    table.set(Amount::kVitaminE, 100);
  }
  // This has a slot of its own, so a person with both conditions gets both warnings. As either
  // limit sets 100, the order of the two doesn't affect the amount.
  if (a.is(answer::kRheumaticHeartDamage, "Y")) {
    s[kRheumaticFever] =
        "Because of " + p.possessive + " heart damage from rheumatic fever " + p.subject +
        " should not take more than 100 IU of E for the first six weeks, increasable to 125 "
        "then 150 IU daily at six week intervals.";
    table.set(Amount::kVitaminE, 100);
  }

  if (n > 0) {
    s[kGeneralInformation] =
        "General information about vitamin E:  Muscular dystrophy appears to be the result of an E "
        "deficiency, but is reversible only in the early stages.  Iron and vitamin E should be "
        "taken 8 to 12 hours apart.";
    // "Otherwise" refers to the advice ending the previous slot, to take iron and vitamin E 8 to
    // 12 hours apart. The two slots have to stay next to each other in the output.
    s[kDosageRule] =
        "Otherwise, the iron will destroy the vitamin E.  A flexible rule for vitamin E dosage is "
        "200 IU per day plus 100 IU for each tablespoon of oil in the diet.";
    s[kWaterSolubleA] =
        "Water soluble and water miscible vitamin A destroys large quantities of vitamin E, after "
        "which the vitamin A loses its effectiveness.  Use that type of vitamin A externally "
        "only.";
  }

  // The output is 22 lines for every person: 1 for heading and verdict, then 11, 4 and 6. Slots
  // without a sentence are pushed as empty lines, since dropping them would shift the lines that
  // follow.
  std::vector<std::string> out;
  out.push_back(s[kHeading] + s[kVerdict]);
  for (int k : {kManifestations, kMoreManifestations, kPregnancy, kContracture, kCancer, kAgeSpots,
                kMuscularWeakness, kSpermCount, kAngina, kHeartAttack, kIronDeficiency})
    out.push_back(s[k]);
  const bool deposits = a.is(answer::kSupplementAmounts, "Y");
  // The intake sentence is built for everyone, so it is this choice that keeps it out of the
  // report when it doesn't apply. Empty lines take the place of the four.
  for (int k : {kDeposits, kIntake, kVitaminDRemark, kVitaminERemark})
    out.push_back(deposits ? s[k] : "");
  for (int k : {kConfusion, kBloodPressure, kRheumaticFever, kGeneralInformation, kDosageRule,
                kWaterSolubleA})
    out.push_back(s[k]);
  return out;
}

// --- iron ---

std::vector<std::string> ironGroup(const Person& person, SupplementTable& table) {
  const Answers& a = person.answers;
  const auto& p = person.pronouns;
  const std::string& name = person.name;
  // The sentence slots of the group.
  enum : int { kVerdict = 1, kStomachAcid, kThiamine };
  SentenceSlots s;
  const double nails = a.value(answer::kFingernails);
  const bool pounding = a.is(answer::kHeartPounding, "Y");
  // Weakness or dizziness from exercise more often than not.
  const bool exercise = a.value(answer::kExerciseWeakness) > 3;
  const std::string bloodCheck = "  " + p.Subject + " should have a blood check.";

  s[kVerdict] = "*IRON:  " + name + " does not indicate an iron deficiency.";
  // Records the severity for the stomach acid and thiamine rules below: 0 none, 1 modest, 2
  // severe, 3 the strongest case. Levels 2 and 3 can share the same verdict wording, so those
  // rules test the number and not the text.
  int level = 0;
  // The four tests run from weakest to strongest and each replaces the verdict, level and iron
  // amount of the one before. Nails at 5 with neither other sign passes through modest with 10 or
  // 15 and ends at level 2 with 65; with both other signs it goes on to level 3 with 130.
  if (nails > 3 || pounding || exercise) {
    s[kVerdict] = "*IRON:  " + name + " indicates a modest iron deficiency." + bloodCheck;
    level = 1;
    // The condition covers the whole "and": 15 needs both female sex and a menopause answer below
    // 3. A woman who answered 3 gets 10, like a man.
    table.set(Amount::kIron, a.is(answer::kSex, "F") && a.value(answer::kMenopause) < 3 ? 15 : 10);
  }
  if (nails > 3 && pounding && exercise) {
    s[kVerdict] = "*IRON:  " + name + " indicates a possibly severe iron deficiency." + bloodCheck;
    level = 2;
    table.set(Amount::kIron, 65);
  }
  if (nails > 4) {
    s[kVerdict] =
        "*IRON:  " + name + " indicates a possibly very severe iron deficiency." + bloodCheck;
    level = 2;
    table.set(Amount::kIron, 65);
  }
  if (nails > 4 && pounding && exercise) {
    s[kVerdict] =
        "*IRON:  " + name + " indicates a possibly very severe iron deficiency." + bloodCheck;
    level = 3;
    table.set(Amount::kIron, 130);
  }

  const std::string anemic =
      "  Anemic people frequently have insufficient HCL in their stomachs to absorb the iron.";
  const std::string betaine =
      "  If tests indicate low HCL, suggest 300 mg betaine hydrochloride with each meal.";
  // At level 2 the advice depends on the person. Anyone not recorded as female gets the
  // explanation alone, a woman with menopause answer 3 gets it with the betaine and vinegar
  // advice, and other women get an empty line.
  if (!a.is(answer::kSex, "F") && level == 2) s[kStomachAcid] = anemic;
  if (a.is(answer::kMenopause, "3") && a.is(answer::kSex, "F") && level == 2) {
    s[kStomachAcid] = anemic + betaine;
    s[kStomachAcid] +=
        "  Alternatively take 2 teaspoons of apple cider vinegar in water with each meal.";
    // 900 is the 300 mg of the sentence taken with three meals a day; text and amount have to be
    // changed together.
    table.raise(Amount::kBetaineHcl, 900);
  }
  // Level 3 gives the betaine advice regardless of sex or menopause, without the vinegar
  // alternative. It can't collide with the two rules above, which require exactly level 2.
  if (level == 3) {
    s[kStomachAcid] = anemic + betaine;
    table.raise(Amount::kBetaineHcl, 900);
  }
  if (level > 1) {
    s[kThiamine] =
        "  If low HCL persists after anemia is corrected, add 100 mg thiamine with each meal plus "
        "one 50 mg B complex per day.  Check HCL again in two weeks.";
    // 100 mg with each of three meals makes 300. Levels 2 and 3 both get it.
    table.raise(Amount::kThiamine, 300);
  }
  return {s[kVerdict], s[kStomachAcid], s[kThiamine]};
}

// --- sodium, potassium and chlorine ---

std::vector<std::string> sodiumPotassiumGroup(const Person& person, const SupplementTable& table) {
  const Answers& a = person.answers;
  const auto& p = person.pronouns;
  const std::string& name = person.name;
  // The sentence slots of the group.
  enum : int {
    kHeading = 1,
    kVerdict,
    // The slot stays empty but is still printed, as the loop at the end starts here. Taking it out
    // would make the block 12 lines and move the later sentences up by one.
    kNeverAssigned,
    kKidneyDisease,
    kHeartAttack,
    kMagnesium,
    kMuscleWeakness,
    kPotassiumRule,
    kPotassiumFoods,
    kFlatulence,
    kBothDeficiencies,
    kBalanceTest,
    kAdrenalExhaustion,
    kTableSalt
  };
  SentenceSlots s;
  // Counts signs of low sodium here and of low potassium next, from 0 to 5 and 0 to 3. Low blood
  // pressure is itself one of the first and high blood pressure one of the second, so the blood
  // pressure answers influence the verdict twice: through the counts and directly.
  const int na = countYes(a, {answer::kMorningTiredness, answer::kVegetarian, answer::kArthritis,
                              answer::kAllergies, answer::kLowBloodPressure});
  const int k =
      countYes(a, {answer::kHighBloodPressure, answer::kHypoglycemia, answer::kFlatulence});

  s[kHeading] = "*SODIUM, POTASSIUM AND CHLORINE:  " + name + "'s responses";

  // One row of the verdict choice. The text is a std::string because some rows insert the person's
  // pronoun, which is also why the array is built anew on each call.
  struct Verdict {
    bool manyK, manyNa;
    const char* low;   // answer 48
    const char* high;  // answer 49
    std::string text;
  };
  // The twelve rows pair the four combinations of many and few signs with three blood pressure
  // cases: neither, low, high. No two rows overlap, so their order is free. The texts follow "'s
  // responses" directly, hence the leading space or comma.
  const Verdict verdicts[] = {
      {false, false, "N", "N",
       " indicated no problem in " + p.possessive + " sodium/potassium balance."},
      {true, false, "N", "N",
       " indicate a mild potassium deficiency, or a mild inability to excrete sodium, or both."},
      {false, true, "N", "N", " indicate a mild sodium deficiency."},
      {true, true, "N", "N", " indicates both a mild sodium and a mild potassium deficiency."},
      {false, true, "Y", "N",
       ", especially low blood pressure indicate a severe sodium deficiency that may be stress "
       "induced.  Suggest 1/4 teaspoon of sodium chloride with each meal for two weeks."},
      {false, false, "Y", "N",
       " indicated no problem in " + p.possessive +
           " sodium/potassium balance, except for low blood pressure, which could be a sign of "
           "sodium insufficiency."},
      {false, false, "N", "Y",
       " indicated no problem in " + p.possessive +
           " sodium/potassium balance, except for high blood pressure, which could be a sign of "
           "excess sodium or insufficient potassium."},
      {true, false, "N", "Y",
       " indicate a serious potassium deficiency, or a serious inability to excrete sodium, or "
       "both."},
      {true, false, "Y", "N",
       " indicates a potassium deficiency simultaneously with low blood pressure, which would be "
       "contraindicated by the potassium deficiency."},
      {true, true, "Y", "N",
       " indicate both a serious potassium and a serious sodium deficiency, concurrent with low "
       "blood pressure.  The indicators are too ambiguous to call."},
      {true, true, "N", "Y",
       " indicate both a serious potassium and a serious sodium deficiency, concurrent with high "
       "blood pressure.  The indicators are too ambiguous to call."},
      {false, true, "N", "Y",
       " indicate a possibly very serious sodium deficiency accompanied by high blood pressure, "
       "which contraindicates the sodium deficiency.  Check for vascular problems."},
  };
  for (const Verdict& v : verdicts) {
    // Two or more signs count as many. Vegetarian, arthritis and hypoglycemia with no to both
    // blood pressures give na = 2 and k = 1, so the mild sodium deficiency row matches. Yes to
    // both blood pressures fits no row and leaves the verdict empty.
    if ((k > 1) == v.manyK && (na > 1) == v.manyNa && a.is(answer::kLowBloodPressure, v.low) &&
        a.is(answer::kHighBloodPressure, v.high)) {
      s[kVerdict] = v.text;
      break;
    }
  }

  if (a.is(answer::kKidneyDisease, "Y") && k < 2 && na > 1)
    s[kKidneyDisease] =
        p.Possessive +
        " kidney disease may be associated with a decreased ability to excrete excess sodium.";
  if (a.is(answer::kHeartAttack, "Y") && k > 1 && na < 2)
    s[kHeartAttack] =
        p.Possessive + " heart attack may have been associated with a potassium deficiency.";
  // Reads the magnesium amount the earlier groups left in the table, so this group has to run
  // after them. The other conditions equal those of the heart attack line above, which means these
  // two lines add to it and never appear without it.
  if (table.get(Amount::kMagnesium) > 0 && a.is(answer::kHeartAttack, "Y") && k > 1 && na < 2) {
    s[kMagnesium] =
        p.Possessive +
        " heart attack may have been brought on, in part, by a combination of magnesium and "
        "potassium deficiency.  Low magnesium increases blood cholesterol and decreases "
        "cellular potassium.";
    s[kMuscleWeakness] =
        "Low cellular potassium causes weakness in all muscles, including the heart.";
  }
  // Asks for at least one potassium sign and no more sodium signs than that: k = 1 with na = 1
  // qualifies, k = 1 with na = 2 doesn't.
  if (k > 0 && na <= k) {
    s[kPotassiumRule] =
        "As a general rule an individual should consume five grams of potassium per day plus five "
        "grams for each teaspoon of sodium chloride.  A teaspoon of potassium chloride provides "
        "four grams of potassium.";
    s[kPotassiumFoods] =
        "Many fruits and vegetables are rich in potassium, but boiling destroys it.  Eat more raw "
        "fruits and vegetables, and take potassium chloride as required.";
  }
  // Flatulence is already one of the k signs, so k > 1 asks for at least one more besides it.
  if (a.is(answer::kFlatulence, "Y") && k > 1 && na > 2)
    s[kFlatulence] =
        p.Subject +
        " has flatulence, possibly indicating poor peristalsis due to low cellular potassium "
        "or low stomach acidity.  Suggest checking for both.";
  // Uses the same limit of two signs as the verdict's "many" on both sides. With na = 2 and k = 2
  // the potassium advice above is printed as well, and the balance test line then asks for a test
  // before any extra is taken.
  if (na > 1 && k > 1) {
    s[kBothDeficiencies] =
        name +
        " simultaneously reports indicators of both a sodium and a potassium deficiency.  A "
        "balance between the two is required.  Therefore a simultaneous deficiency in both is "
        "unlikely.";
    s[kBalanceTest] =
        "Suggest a physiological test of sodium and potassium balance before consuming any extra "
        "sodium or potassium.";
    s[kAdrenalExhaustion] =
        "Explore possibility that stress could cause periodic adrenal exhaustion resulting in "
        "sodium deficiency, followed by recovery periods in which a fundamental potassium "
        "deficiency would be evident.";
  }
  // There are five sodium signs, so this requires a yes to all of them.
  if (na > 4)
    s[kTableSalt] =
        "An indication of a need for extra table salt in the diet must always be viewed with "
        "skepticism.  Suggest a physiological check and, if it is positive, one additional "
        "teaspoon of table salt per day.";

  std::vector<std::string> out;
  out.push_back(s[kHeading] + s[kVerdict]);
  // Here, unlike in the vitamin E group, the enum order is the print order. The twelve slots from
  // 3 to 14 follow the heading line and make 13 lines, so a slot inserted in the enum changes both
  // the layout and the line count.
  for (int slot = kNeverAssigned; slot <= kTableSalt; ++slot) out.push_back(s[slot]);
  return out;
}

}  // namespace vt::assess1
