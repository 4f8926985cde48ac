/*
 * Turns a person's answers into report lines and supplement amounts by fixed rules. analyse builds
 * the Person once and takes it, with one SupplementTable, through six groups; the vitamin C,
 * alcohol and calcium groups are defined here. Each of these reads coded answers, fills numbered
 * sentence slots and returns lines in an order of its own. A later condition often overwrites a
 * slot that an earlier one filled, so the order of the tests is part of the rules. The table is
 * shared: a later group can read or replace what an earlier one put there.
 */
#include "assess1/assess1_groups.h"

#include <array>

#include "assess1/group_rules.h"
#include "common/answer_positions.h"

namespace vt::assess1 {

using analysis::Amount;
using analysis::Answers;
using analysis::endsWith;
using analysis::Report;
using analysis::SentenceSlots;

// --- vitamin C ---

std::vector<std::string> vitaminCGroup(const Person& person, SupplementTable& table) {
  // Answers are looked at in two ways: value gives a number for ranges and sums, while is compares
  // the code itself, so a capital and a small letter are different answers to it.
  const Answers& a = person.answers;
  const auto& p = person.pronouns;
  const std::string& name = person.name;
  // The sentence slots of the group.
  enum : int {
    // Slot numbers belong to the group alone, since each group makes its own SentenceSlots: slot 1
    // here and slot 1 of calciumGroup never meet. The pushes at the end, not these numbers, set
    // the order of the lines.
    kBruiseFrequency = 1,
    kTakes,
    kAmountLead,
    kAmount,
    kSubject,
    kVerdict,
    kDespite,
    kAbsorption,
    kCollagen,
    kGumDisease,
    kTraceMinerals,
    kAllowance,
    kCancer,
    kMegadose,
    kGumCondition
  };
  SentenceSlots s;
  const double bruising = a.value(answer::kBruising);
  const double gums = a.value(answer::kGums);

  static constexpr std::array<Coded, 5> kBruiseTexts{{{"1", "very seldom if ever"},
                                                      {"2", "only once or twice per year"},
                                                      {"3", "every two or three months"},
                                                      {"4", "every two or three weeks"},
                                                      {"5", "almost continually"}}};
  s[kBruiseFrequency] = byCode(kBruiseTexts, a.text(answer::kBruising));

  static constexpr std::array<Coded, 5> kGumTexts{
      {{"1", " gums are healthy."},
       {"2", " toothbrush is occasionally pink."},
       {"3", " gums bleed regularly during toothbrushing."},
       {"4", " gums bleed occasionally throughout the day."},
       {"5", " gums bleed almost continually."}}};
  std::string gumText = byCode(kGumTexts, a.text(answer::kGums));
  // The joining words are added only for a listed code; without this test the sentence would break
  // off after the possessive.
  if (!gumText.empty()) s[kGumCondition] = ", and " + p.possessive + gumText;

  if (a.is(answer::kTakesVitaminC, "y") || a.is(answer::kTakesVitaminC, "Y")) {
    s[kTakes] = "  " + p.Subject + " takes";
    s[kAmountLead] = " in the amount of";
  } else {
    s[kTakes] = "  " + p.Subject + " does not take";
    s[kAmountLead] = "";
  }

  static constexpr std::array<Coded, 5> kAmountTexts{
      {{"1", " 50 milligrams or less per day."},
       {"2", " 51 to 250 milligrams per day."},
       {"3", " 251 to 1000 milligrams per day."},
       {"4", " 1001 to 4000 milligrams per day."},
       {"5", " more than 4000 milligrams per day."}}};
  // For a person who takes none, the amount is only the full stop that ends "does not take vitamin
  // C supplements", whatever amount was answered.
  s[kAmount] = a.is(answer::kTakesVitaminC, "N") || a.is(answer::kTakesVitaminC, "n")
                   ? "."
                   : byCode(kAmountTexts, a.text(answer::kVitaminCAmount));

  s[kSubject] = p.Subject;

  // The verdict is settled by overwriting, mildest first, so the last test that holds decides.
  // Gums 3 with bruising 4 is first called moderate and then serious, and the table is asked for
  // 500 and then 1000. In the opposite order the moderate wording would replace the serious one.
  if (bruising <= 2 && gums <= 2) s[kVerdict] = " does not indicate a vitamin C deficiency";
  if (bruising <= 2 && gums <= 2 && a.is(answer::kBrownSpots, "Y"))
    s[kVerdict] =
        " does not indicate a vitamin C deficiency, but the accumulation of brown spots on " +
        p.possessive + " hands may be diminished by vitamin C";
  if (a.is(answer::kGums, "3") || a.is(answer::kBruising, "3")) {
    s[kVerdict] = " indicates a moderate vitamin C deficiency";
    table.raise(Amount::kVitaminC, 500);
  }
  // Either answer is enough, so the worse of the two sets the degree: gums 1 with bruising 4 is
  // still serious.
  if (gums >= 4 || bruising >= 4) {
    s[kVerdict] = " indicates a serious vitamin C deficiency";
    table.raise(Amount::kVitaminC, 1000);
  }
  if (a.is(answer::kGums, "5") || a.is(answer::kBruising, "5")) {
    s[kVerdict] = " indicates a very serious vitamin C deficiency";
    table.raise(Amount::kVitaminC, 2000);
  }

  if (a.is(answer::kTakesVitaminC, "N")) s[kDespite] = ".";
  // These are the scores at which the verdict is a deficiency, so "in spite of" does not follow a
  // verdict that finds none.
  if ((gums > 2 || bruising > 2) && a.is(answer::kTakesVitaminC, "Y"))
    s[kDespite] = " in spite of taking vitamin C supplements.";

  // Holds when gums are at 3 or more, or bruising at 4 or more, and the amount taken is at code 3
  // or above. Gums 1, bruising 3 and amount 4 do not meet it; gums 3, bruising 1 and amount 3 do.
  if (!(gums < 3 && bruising < 4) && !(a.value(answer::kVitaminCAmount) < 3)) {
    s[kAbsorption] =
        "  Absorption may be poor or an unusually high need may exist.  If stomach acid checks "
        "low, "
        "suggest 300 mg betaine HCL + pepsin  with each meal.";
    // Daily totals for three meals: 300 mg of betaine with each meal makes 900, and the 100 mg of
    // thiamine with each meal in the line below makes 300. The B complex is taken once a day, so
    // its 50 stands as it is.
    table.raise(Amount::kThiamine, 300);
    table.raise(Amount::kBComplex, 50);
    table.raise(Amount::kBetaineHcl, 900);
  }
  // Explains the thiamine and B complex amounts raised with the absorption sentence.
  const std::string thiamineLine =
      s[kAbsorption].empty()
          ? ""
          : "Low stomach acid is frequently caused by low thiamine, suggest 100 mg thiamine "
            "with each meal plus one 50 series B complex daily.  Check stomach HCL level "
            "in two weeks.";

  if (bruising >= 4)
    s[kCollagen] =
        "A vitamin C deficiency of the indicated magnitude is often accompanied by gum disease, "
        "poor healing of wounds and porous bones, due to the resulting collagen deficiency.";
  if (gums >= 3)
    s[kGumDisease] =
        "Vitamin A and niacin are frequently required as well as vitamin C in order to reverse the "
        "gum disease.";
  // Narrower than the absorption test, as gums do not count here. Bruising 4 with amount 3 meets
  // both, so this remark on stomach acidity comes only when the absorption sentence is there too.
  if (a.value(answer::kVitaminCAmount) >= 3 && bruising >= 4)
    s[kTraceMinerals] =
        "  If a low stomach acidity is found, absorption of all trace minerals, including calcium, "
        "has also been impaired.";
  if (!(bruising <= 2 && gums <= 2)) {
    s[kAllowance] =
        "The recommended daily allowance (RDA) for vitamin C established by the FDA is 60 "
        "milligrams.  A megavitamin amount is one gram for every 40 pounds of body weight per day "
        "when not under stress, and more on stressful days.";
    s[kMegadose] =
        "If megavitamin doses are preferred, this regimen should be entered gradually over a "
        "period "
        "of about one month.  Diarrhea accompanies an excess of vitamin C and is removed by "
        "reducing the intake.";
  }
  if (a.is(answer::kCancer, "Y")) {
    s[kCancer] = name + " reports that " + p.subject +
                 " has or has had cancer.  A megadose vitamin C therapy yields a longer and more "
                 "comfortable life in most people.  Suggest a minimum of 10 grams per day.";
    // The 10 grams of the sentence, in milligrams. This does not depend on the verdict, so it also
    // applies when no deficiency is indicated.
    table.raise(Amount::kVitaminC, 10000);
  }

  std::vector<std::string> out;
  out.push_back("*VITAMIN C:  " + name + s[kVerdict] + s[kDespite]);
  out.push_back(s[kAbsorption]);
  out.push_back(thiamineLine);
  // One score above 2 is enough for a verdict, but this line needs both. Bruising 3, gums 3 and
  // amount 3 give a sentence on bruising every two or three months and gums that bleed during
  // toothbrushing, then one on taking 251 to 1000 milligrams per day.
  if (bruising > 2 && gums > 2)
    out.push_back(s[kSubject] + " bruises " + s[kBruiseFrequency] + s[kGumCondition] + s[kTakes] +
                  " vitamin C  supplements" + s[kAmountLead] + s[kAmount]);
  // Slots are pushed whether filled or not, so the group returns 9 lines, or 10 with the line on
  // bruising and gums.
  for (int k : {kCollagen, kGumDisease, kTraceMinerals, kAllowance, kCancer, kMegadose})
    out.push_back(s[k]);
  return out;
}

// --- alcohol ---

std::vector<std::string> alcoholGroup(const Person& person, SupplementTable& table) {
  const Answers& a = person.answers;
  const auto& p = person.pronouns;
  const std::string& name = person.name;
  // The sentence slots of the group.
  enum : int {
    kSevere = 11,
    kIncreasing,
    kSometimesBeforeNoon,
    kOftenBeforeNoon,
    kWorkAndFamily,
    kNeverAffected,
    kSometimesAffected,
    kOftenAffected,
    kHoldsLiquor,
    kModerateRegimen,
    kModerateRegimenEnd,
    kRigorousRegimen,
    kRegimenLength
  };
  SentenceSlots s;
  // Here the wordings are laid down first and the conditions below pick from them, so a filled
  // slot does not mean that its sentence applies. In the vitamin C group most slots are filled
  // only when their condition holds.
  s[kSevere] = " is a severe alcoholic";
  s[kIncreasing] = " with an increasing consumption rate.";
  s[kSometimesBeforeNoon] = " who occasionally drinks before noon.";
  s[kOftenBeforeNoon] = " who frequently drinks before noon.";
  s[kWorkAndFamily] = " work and family life are";
  s[kNeverAffected] = " never affected by alcohol.";
  s[kSometimesAffected] = " occasionally affected by alcohol.";
  s[kOftenAffected] = " frequently affected by alcohol.";
  s[kHoldsLiquor] = " believes that " + p.subject + " holds " + p.possessive +
                    " liquor well.  This belief is shared by many alcoholics.";
  s[kModerateRegimen] =
      "  A moderate nutritional regimen would include daily supplements of 20,000 IU of Vitamin A, "
      "1,000 IU of D, 200 mg of C, 4 mg of B1, 4 mg of B2, 40 mg of B3, 6 mg of B6, 40 mg of "
      "Pantothenate, 10 mcg of B12, 200 mg of inositol,";
  s[kModerateRegimenEnd] =
      " 200 mg of choline, 200 IU of E, 300 mg of calcium, 150 mg of magnesium, 1 mg of copper, 10 "
      "mg of iron, 1 mg of manganese 5 mg of zinc and 2 grams of glutamine.";
  s[kRigorousRegimen] =
      "  A more rigorous regimen is recommended consisting of 1000 mg of niacinamide, 25 mg of B6, "
      "500 mg of magnesium carbonate, 1000 mg of calcium, 2000 mg of C, 100 mg each of B1, B2, B6, "
      "folic acid and pantothenic acid taken with each meal.";
  s[kRegimenLength] =
      "  This regimen should be followed for at least two months, then reduced slowly over a "
      "further two months, after which a strong supplement program should be continued.";

  // h is what the person says of the habit; d adds three answers on behaviour to it, and the two
  // are set against each other below. Habit 2, time of drinking 2, before noon 2 and missed duties
  // 1 give d = 7, just enough for the wording "but lists the behavioral factors of a heavy
  // drinker".
  const double h = a.value(answer::kDrinkingHabit);
  const double d = h + a.value(answer::kWhenDrinking) + a.value(answer::kDrinksBeforeNoon) +
                   a.value(answer::kMissedDuties);
  const double v14 = a.value(answer::kDrinksBeforeNoon);
  const double v15 = a.value(answer::kMissedDuties);
  // Goes by two answers and not by the sum. It governs the table amounts and the regimen text,
  // while the opening sentence goes by h and d, so a change to one does not carry over to the
  // other.
  const bool heavy = v15 > 1 && h > 3;

  std::vector<std::string> out;
  static constexpr std::array<Coded, 5> kHabit{
      {{"1", " doesns't drink at all"},
       {"2", " very seldom drinks alcohol"},
       {"3", " only drinks on special occasions"},
       {"4", " is a moderate drinker, or a reformed alcoholic"},
       {"5", " is a heavy drinker"}}};
  std::string habit = byCode(kHabit, a.text(answer::kDrinkingHabit));
  std::string line = habit.empty() ? "" : "*ALCOHOL:  " + name + " says " + p.subject + habit;

  bool workLine = false;
  std::string work;
  // The first test that holds wins. h = 3 with d above 11 has to be caught before the wider test
  // for h above 2, which would write "and lists" where "but lists" is meant for a person who
  // claims to drink only on special occasions.
  if (h < 3 && d < 7) {
    line += ", and lists the behavioral factors of an occasional moderate drinker.";
  } else if (h < 3 && 6 < d && d < 12) {
    line += ", but lists the behavioral factors of a heavy drinker.";
  } else if (h == 3 && d > 11) {
    line += ", but lists the behavioral factors of an alcoholic.";
  } else if (h < 3 && !line.empty()) {
    line += ".";
  } else if (h > 2 && d < 7) {
    line += ", and lists the behavioral factors of an occasional moderate drinker.";
  } else if (h > 2 && d > 11) {
    line += ", and lists the behavioral factors of an alcoholic.";
  } else {
    // With h at 3 or more, a d from 7 to 11 ends up here. Habit 4, time of drinking 2, before noon
    // 2 and missed duties 1 make 9: the habit sentence goes on with "who occasionally drinks
    // before noon." and the work line says never affected.
    if (d > 11) line += s[kSevere];
    // No clause about drinking before noon follows for a 1, so the habit sentence is closed here.
    if (v14 == 1 && !endsWith(line, '.')) line += ".";
    if (d > 2 && (v14 == 2 || v14 == 3)) line += s[kSometimesBeforeNoon];
    if (d > 2 && v14 > 3) line += s[kOftenBeforeNoon];
    // Only this branch returns a work line, and it is pushed even when no answer on missed duties
    // matched and the text stayed empty.
    workLine = true;
    const std::string opening = p.Subject + " reports that " + p.possessive + s[kWorkAndFamily];
    if (a.is(answer::kMissedDuties, "1")) {
      work = opening + s[kNeverAffected];
    } else if (v15 == 2 || v15 == 3) {
      work = opening + s[kSometimesAffected];
    } else if (v15 > 3) {
      work = opening + s[kOftenAffected];
    }
  }
  out.push_back(line);
  if (workLine) out.push_back(work);

  if (heavy) {
    // Most of these amounts follow the two regimens in the text. The rigorous one is counted for
    // three meals: 1000 mg of niacinamide becomes 3000, 2000 mg of C becomes 6000 and 100 mg of B1
    // becomes 300. Choline, vitamin A and vitamin D are the daily figures of the moderate one.
    table.raise(Amount::kCholine, 200);
    table.raise(Amount::kVitaminE, 400);
    // Calcium and magnesium go in as a pair, two to one. set replaces what is there, so the test
    // keeps a calcium amount above 1000, and the magnesium that belongs to it, from being cut
    // back.
    if (table.get(Amount::kCalcium) <= 1000) {
      table.set(Amount::kCalcium, 1000);
      table.set(Amount::kMagnesium, 500);
    }
    table.raise(Amount::kNiacin, 3000);
    table.raise(Amount::kVitaminB6, 300);
    table.raise(Amount::kVitaminC, 6000);
    table.raise(Amount::kThiamine, 300);
    table.raise(Amount::kRiboflavin, 300);
    table.raise(Amount::kExtraB1, 300);
    table.raise(Amount::kExtraB2, 300);
    table.raise(Amount::kVitaminA, 20000);
    table.raise(Amount::kVitaminD, 1000);
    table.raise(Amount::kBComplex, 50);
  }

  out.push_back(a.is(answer::kHoldsLiquor, "Y") ? "  " + p.Subject + s[kHoldsLiquor] : "");

  if (a.is(answer::kLikingIntoxication, "4")) {
    out.push_back(p.Subject + " is drinking" + s[kIncreasing]);
  } else if (a.is(answer::kLikingIntoxication, "5")) {
    out.push_back(p.Subject + " is drinking with a greatly increasing consumption rate.");
  } else {
    out.push_back("");
  }

  if (heavy) {
    // The first two slots are one sentence cut at a comma, so they have to stay next to each other
    // and in this order.
    for (int k : {kModerateRegimen, kModerateRegimenEnd, kRigorousRegimen, kRegimenLength})
      out.push_back(s[k]);
  } else {
    out.push_back("");
  }

  // Depends on the sum, not on heavy: habit 1, time of drinking 2, before noon 3 and missed duties
  // 1 make 7 and bring this advice with no regimen above it.
  if (d > 6)
    out.push_back("  Although nutritional supplements will help considerably, " + name +
                  " should seek counselling for " + p.possessive +
                  " alcohol problem.  Supplement recommendations are summarized in the table of "
                  "Daily Supplement Recommendations.");
  return out;
}

// --- calcium, magnesium and vitamin D ---

std::vector<std::string> calciumGroup(const Person& person, SupplementTable& table) {
  const Answers& a = person.answers;
  const auto& p = person.pronouns;
  const std::string& name = person.name;
  // The sentence slots of the group.
  enum : int {
    kCalcium = 1,
    kMigraine,
    kMenstruation,
    kNervousness,
    kMagnesium,
    kEpilepsy,
    kEpilepsyDosage,
    kMigraineDosage,
    kMenstrualRelief,
    kSufficientIntake,
    kDeposits,
    // No rule of this group writes to slot 14, yet it has its place in the output loop. The
    // explicit number also makes the stomach acid slot 15.
    kNeverAssigned = 14,
    kStomachAcid
  };
  SentenceSlots s;
  // c gathers the signs for calcium and m those for magnesium. The parts of m are used again one
  // by one further down, because there it matters which sign is raised and not only the sum.
  const double c =
      a.value(answer::kMuscleCramps) + a.value(answer::kAchingJoints) + a.value(answer::kGums);
  const double m = a.value(answer::kIrritableShare) + a.value(answer::kIrregularPulseShare) +
                   a.value(answer::kConfusionShare);
  const double i101 = a.value(answer::kMagnesiumIntake);
  const double i107 = a.value(answer::kVitaminDIntake);
  const bool female = a.is(answer::kSex, "F");
  const bool male = a.is(answer::kSex, "M");
  const double menopause = a.value(answer::kMenopause);
  const bool estrogen = a.is(answer::kEstrogenTherapy, "Y");

  // For whole scores the bands are up to 4, 5 to 6, 7 to 11, and 12 or more, with no overlap.
  // Cramps 2, joints 3 and gums 2 make 7, a moderate deficiency.
  if (c < 5) s[kCalcium] = " indicates sufficient calcium";
  if (4 < c && c < 7) s[kCalcium] = " indicates a mild calcium insufficiency";
  if (6 < c && c < 12) s[kCalcium] = " indicates a moderate calcium deficiency";
  if (c > 11) s[kCalcium] = " indicates a severe calcium deficiency";

  if (a.is(answer::kMigraine, "Y")) {
    // Splits c where "sufficient" ends, between 4 and 5: "and" adds the headaches to an
    // insufficiency, "but" sets them against sufficient calcium.
    if (c > 4) s[kMigraine] = " and has migraine headaches";
    if (c < 5) s[kMigraine] = ", but has migraine headaches";
  }

  if (female && menopause < 3)
    s[kMenstruation] =
        "  " + p.Subject + " needs extra calcium and magnesium to accommodate menstruation";
  if (female && menopause < 3) {
    if (estrogen) {
      s[kMenstruation] +=
          ", and even more because of the estrogen therapy.  See supplement summary.";
    } else if (!s[kMenstruation].empty()) {
      s[kMenstruation] += ".  See supplement summary.";
    }
  }
  if (female && menopause < 3 && estrogen) {
    table.raise(Amount::kCalcium, 1000);
    table.raise(Amount::kMagnesium, 500);
  }
  // The branches above need a menopause answer below 3, so this sentence starts in an empty slot.
  // It has no full stop yet; that is added after the magnesium rules.
  if (female && menopause == 3 && estrogen) {
    s[kMenstruation] =
        p.Subject + " needs at least 1500 mg per day (total) because of the estrogen therapy";
    table.raise(Amount::kCalcium, 1500);
    table.raise(Amount::kMagnesium, 750);
  }

  // The migraine words close the heading line, so they carry its full stop. Without them the
  // calcium verdict gets the stop near the end of the method; the two tests must stay opposites.
  if (!s[kMigraine].empty()) s[kMigraine] += ".";
  if (male) s[kMenstruation] = "";

  const double e20 = a.value(answer::kExcitability);
  // The split of c decides again whether the finding agrees with the calcium verdict or stands in
  // spite of it. An excitability of 1 gives lethargy instead, and 2 or 3 leave no sentence.
  if (e20 > 3 && c > 4) s[kNervousness] = p.Subject + " indicates excessive nervousness";
  if (e20 > 3 && c < 5)
    s[kNervousness] = "In spite of the indications of sufficient calcium, " + p.subject +
                      " indicates excessive nervousness";
  if (a.is(answer::kExcitability, "1")) s[kNervousness] = p.Subject + " indicates lethargy";

  if (a.is(answer::kExcitability, "1")) {
    // The intake remarks continue the lethargy sentence, so they must come after it is set. With
    // i107 = 5, i101 = 11 and c at 5 or more, only the remark on a large amount of calcium is
    // added.
    if (i107 >= 8 && i101 >= 11)
      s[kNervousness] += " and is taking a large amount of calcium and vitamin D.";
    if (!a.is(answer::kVitaminDIntake, "8") && i101 < 11)
      s[kNervousness] +=
          " and is not taking enough calcium or vitamin D for that to be the problem.";
    if (i107 < 8 && i101 >= 11) s[kNervousness] += " and is taking a large amount of calcium.";
    if (i107 >= 8 && i101 < 11) s[kNervousness] += " and is taking a large amount of vitamin D.";
    if (i107 > 3 && i101 > 8 && c < 5)
      s[kNervousness] += ".  " + p.Subject +
                         " indicates both a deficiency of calcium and/or magnesium and is taking a "
                         "sufficiency of both plus vitamin D.  Suggest you investigate.";
  }
  if (a.is(answer::kExcitability, "2") || a.is(answer::kExcitability, "3")) s[kNervousness] = "";
  // The intake remarks bring their own full stop, while plain nervousness or lethargy arrives
  // without one.
  if (!s[kNervousness].empty()) appendFullStop(s[kNervousness]);

  const double v21 = a.value(answer::kIrritableShare), v22 = a.value(answer::kIrregularPulseShare),
               v23 = a.value(answer::kConfusionShare);
  if (m <= 3) {
    s[kMagnesium] = " and no indicated magnesium deficiency.";
    if (a.is(answer::kRegion, "1"))
      s[kMagnesium] +=
          "  However, " + p.subject +
          " lives East of the Mississippi in the USA.  This is an almost universal indication "
          "of dietary magnesium insufficiency.";
  }
  // From here on each rule that holds replaces the text of the magnesium slot, but none takes back
  // amounts that an earlier rule raised. Wording and table therefore have to be followed
  // separately when a rule is moved.
  if (i107 < 8 && i101 < 11 && v23 > 1) {
    s[kMagnesium] =
        "  " + p.Subject +
        " has a severe magnesium deficiency.  Suggest 750 mg of magnesium and 1500 mg of "
        "calcium daily.";
    table.raise(Amount::kMagnesium, 750);
    table.raise(Amount::kCalcium, 1500);
  }
  if (i107 < 8 && i101 < 11 && v23 > 2) {
    s[kMagnesium] =
        "  " + p.Subject +
        " has a very severe magnesium deficiency.  Suggest 1500 mg of magnesium and 3000 mg of "
        "calcium daily.";
    table.raise(Amount::kMagnesium, 1500);
    table.raise(Amount::kCalcium, 3000);
  }
  // Words only: the intake is already high on both counts, and no amount is raised here.
  if (i101 >= 11 && v23 > 1 && i107 >= 8)
    s[kMagnesium] =
        "  " + p.Subject +
        " reports a conflict of symptoms with a high intake of calcium, magnesium and vitamin D "
        "plus symptoms of both too much and too little.";
  if (v23 > 2) {
    s[kMagnesium] =
        p.Subject +
        " also has the behavioral indices of a severe magnesium deficiency which is seriously "
        "impairing mental functioning.";
    table.raise(Amount::kMagnesium, 750);
    table.raise(Amount::kCalcium, 1500);
  }
  // The signs are ranked: confusion comes first, an irregular pulse counts only when confusion is
  // at 1, and irritability only when both others are at 1. So at most one of the moderate and mild
  // findings applies.
  if (v22 > 1 && v23 == 1) {
    s[kMagnesium] =
        p.Subject + " also has the behavioral indices of a moderate magnesium deficiency.";
    table.raise(Amount::kMagnesium, 500);
    table.raise(Amount::kCalcium, 1000);
  }
  if (v21 > 1 && v22 == 1 && v23 == 1) {
    s[kMagnesium] = p.Subject + " also has the behavioral indices of a mild magnesium deficiency.";
    table.raise(Amount::kMagnesium, 250);
    table.raise(Amount::kCalcium, 500);
  }
  // Rewords the mild finding for irritability above 2, with the same amounts of 250 and 500. The
  // test above holds here as well, so this one has to come second for its text to stand.
  if (v21 > 2 && v22 == 1 && v23 == 1) {
    s[kMagnesium] = p.Subject +
                    " has the behavioral signs of a mild magnesium deficiency which may affect " +
                    p.possessive + " personality adversely.";
    table.raise(Amount::kMagnesium, 250);
    table.raise(Amount::kCalcium, 500);
  }

  if (!s[kMenstruation].empty()) appendFullStop(s[kMenstruation]);
  // Has to follow all the magnesium rules: three answers of 1 leave the slot blank, whatever was
  // written there before.
  if (a.is(answer::kIrritableShare, "1") && a.is(answer::kIrregularPulseShare, "1") &&
      a.is(answer::kConfusionShare, "1"))
    s[kMagnesium] = "";

  if (a.is(answer::kEpilepsy, "Y")) {
    s[kEpilepsy] =
        p.Subject +
        " is an epileptic.  Epilepsy is frequently ameliorated by a combination of Vitamin B6, "
        "magnesium and calcium.";
    s[kEpilepsyDosage] =
        "The recommended dosage is 25 mg of B6, 250 mg of magnesium and 500 mg of calcium with "
        "each meal.  Add one B complex tablet or capsule with 50 mg of most of the B complex "
        "vitamins once a day.";
    // The dosage is given per meal and the table per day, so three meals make 75 of B6, 750 of
    // magnesium and 1500 of calcium.
    table.raise(Amount::kVitaminB6, 75);
    table.raise(Amount::kMagnesium, 750);
    table.raise(Amount::kCalcium, 1500);
  }
  if (a.is(answer::kMigraine, "Y")) {
    s[kMigraineDosage] =
        "Calcium and magnesium between " + name +
        "'s migraine headache attacks will reduce the severity of the pain.  Suggest 25 mg of "
        "B6 (plus a good B complex), 1000 mg of calcium and 500 mg of magnesium daily.";
    table.raise(Amount::kVitaminB6, 25);
    // The same guard as in the alcohol group. After the epilepsy rule has asked for 1500 of
    // calcium, for example, the pair of 1000 and 500 is not put in its place.
    if (table.get(Amount::kCalcium) <= 1000) {
      table.set(Amount::kCalcium, 1000);
      table.set(Amount::kMagnesium, 500);
    }
  }
  if (a.is(answer::kMenstrualDifficulty, "Y"))
    s[kMenstrualRelief] =
        "Much of the discomfort of menstruation can be relieved by calcium and magnesium, in the "
        "2:1 calcium:magnesium ratio.  Start one week before the onset and continue through the "
        "period.  This also reduces the symptoms of menopause.";

  // Needs the moderate calcium verdict or worse together with a fair intake. Cramps 3, joints 2
  // and gums 2 make c = 7, which with i107 = 3 and i101 = 7 is just enough.
  const bool sufficient = c > 6 && i107 > 2 && i101 > 6;
  if (sufficient && a.is(answer::kPepticUlcers, "N")) {
    s[kSufficientIntake] =
        p.Subject +
        " is taking sufficient calcium and vitamin D, yet reports symptoms of calcium "
        "deficiency.  Suggest checking for low stomach acidity.";
    // set, not raise: 300 takes the place of any betaine amount that the vitamin C group asked for
    // earlier.
    table.set(Amount::kBetaineHcl, 300);
  }
  if (a.is(answer::kSupplementAmounts, "Y"))
    s[kDeposits] = p.Subject + " reports past or present calcium deposits in " + p.possessive +
                   " soft tissue.  See the section on vitamin E for this analysis.";
  // Shares its slot with the sentence for "N"; the two answers exclude each other, so neither
  // overwrites the other. With an ulcer this group puts no betaine in the table and leaves out the
  // stomach acid line.
  if (sufficient && a.is(answer::kPepticUlcers, "Y"))
    s[kSufficientIntake] =
        p.Subject +
        " is taking sufficient calcium and vitamin D, yet reports symptoms of calcium "
        "deficiency and a peptic ulcer.  Check for excess alkalinity.";
  if (sufficient && a.is(answer::kPepticUlcers, "N"))
    s[kStomachAcid] =
        "Low stomach acid is frequently caused by low thiamine, suggest 100 mg thiamine with each "
        "meal plus one 50 series B complex daily.  Check stomach HCL level in two weeks.";

  if (s[kMigraine].empty()) appendFullStop(s[kCalcium]);

  std::vector<std::string> out;
  out.push_back("*CALCIUM, MAGNESIUM & VITAMIN D:  " + name + s[kCalcium] + s[kMigraine]);
  // The order of this list is the order of the report: magnesium comes before nervousness,
  // although its slot number is higher. Blank slots are pushed too, so the group always returns 12
  // lines.
  for (int k :
       {kMenstruation, kMagnesium, kNervousness, kEpilepsy, kEpilepsyDosage, kMigraineDosage,
        kNeverAssigned, kMenstrualRelief, kSufficientIntake, kStomachAcid, kDeposits})
    out.push_back(s[k]);
  return out;
}

// The order of the calls sets more than the order of the paragraphs. The migraine rule of
// calciumGroup tests the calcium amount that alcoholGroup may have set, so moving a group can
// change the table as well as the text.
Report analyse(const Answers& answers, SupplementTable& table) {
  const Person person = analysis::personOf(answers);
  Report report;
  report.append(vitaminCGroup(person, table));
  report.append(alcoholGroup(person, table));
  report.append(calciumGroup(person, table));
  report.append(vitaminEGroup(person, table));
  report.append(ironGroup(person, table));
  report.append(sodiumPotassiumGroup(person, table));
  return report;
}

}  // namespace vt::assess1
