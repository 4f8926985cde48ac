#include "assess1/assess1_groups.h"

#include <array>

#include "common/number_form.h"

namespace vt::assess1 {

using analysis::Amount;
using analysis::Answers;
using analysis::endsWith;
using analysis::Report;
using analysis::SentenceSlots;

namespace {

// The text of a table row whose code equals the answer text; empty when none does.
struct Coded {
  const char* code;
  const char* text;
};
template <size_t N>
std::string byCode(const std::array<Coded, N>& table, const std::string& answer) {
  for (const Coded& row : table)
    if (answer == row.code) return row.text;
  return "";
}

void appendFullStop(std::string& slot) {
  if (!endsWith(slot, '.')) slot += ".";
}

int countYes(const Answers& a, std::initializer_list<int> positions) {
  int n = 0;
  for (int k : positions) n += a.is(k, "Y") ? 1 : 0;
  return n;
}

}  // namespace

// --- vitamin C ---

std::vector<std::string> vitaminCGroup(const Person& person, SupplementTable& table) {
  const Answers& a = person.answers;
  const auto& p = person.pronouns;
  const std::string& name = person.name;
  SentenceSlots s;
  const double bruising = a.value(7);
  const double gums = a.value(18);

  static constexpr std::array<Coded, 5> kBruising{{{"1", "very seldom if ever"},
                                                   {"2", "only once or twice per year"},
                                                   {"3", "every two or three months"},
                                                   {"4", "every two or three weeks"},
                                                   {"5", "almost continually"}}};
  s[1] = byCode(kBruising, a.text(7));

  static constexpr std::array<Coded, 5> kGums{
      {{"1", " gums are healthy."},
       {"2", " toothbrush is occasionally pink."},
       {"3", " gums bleed regularly during toothbrushing."},
       {"4", " gums bleed occasionally throughout the day."},
       {"5", " gums bleed almost continually."}}};
  std::string gumText = byCode(kGums, a.text(18));
  if (!gumText.empty()) s[15] = ", and " + p.possessive + gumText;

  if (a.is(8, "y") || a.is(8, "Y")) {
    s[2] = "  " + p.Subject + " takes";
    s[3] = " in the amount of";
  } else {
    s[2] = "  " + p.Subject + " does not take";
    s[3] = "";
  }

  static constexpr std::array<Coded, 5> kAmount{{{"1", " 50 milligrams or less per day."},
                                                 {"2", " 51 to 250 milligrams per day."},
                                                 {"3", " 251 to 1000 milligrams per day."},
                                                 {"4", " 1001 to 4000 milligrams per day."},
                                                 {"5", " more than 4000 milligrams per day."}}};
  s[4] = a.is(8, "N") || a.is(8, "n") ? "." : byCode(kAmount, a.text(9));

  s[5] = p.Subject;

  if (bruising <= 2 && gums <= 2) s[6] = " does not indicate a vitamin C deficiency";
  if (bruising <= 2 && gums <= 2 && a.is(32, "Y"))
    s[6] = " does not indicate a vitamin C deficiency, but the accumulation of brown spots on " +
           p.possessive + " hands may be diminished by vitamin C";
  if (a.is(18, "3") || a.is(7, "3")) {
    s[6] = " indicates a moderate vitamin C deficiency";
    table.raise(Amount::kVitaminC, 500);
  }
  if (gums >= 4 || bruising >= 4) {
    s[6] = " indicates a serious vitamin C deficiency";
    table.raise(Amount::kVitaminC, 1000);
  }
  if (a.is(18, "5") || a.is(7, "5")) {
    s[6] = " indicates a very serious vitamin C deficiency";
    table.raise(Amount::kVitaminC, 2000);
  }

  if (a.is(8, "N")) s[7] = ".";
  if ((gums > 2 || bruising > 2) && a.is(8, "Y"))
    s[7] = " in spite of taking vitamin C supplements.";

  if (!(gums < 3 && bruising < 4) && !(a.value(9) < 3)) {
    s[8] =
        "  Absorption may be poor or an unusually high need may exist.  If stomach acid checks "
        "low, "
        "suggest 300 mg betaine HCL + pepsin  with each meal.";
    table.raise(Amount::kThiamine, 300);
    table.raise(Amount::kBComplex, 50);
    table.raise(Amount::kBetaineHcl, 900);
  }
  // Explains the thiamine and B complex amounts raised with the absorption sentence.
  const std::string thiamineLine =
      s[8].empty()
          ? ""
          : "Low stomach acid is frequently caused by low thiamine, suggest 100 mg thiamine "
            "with each meal plus one 50 series B complex daily.  Check stomach HCL level "
            "in two weeks.";

  if (bruising >= 4)
    s[9] =
        "A vitamin C deficiency of the indicated magnitude is often accompanied by gum disease, "
        "poor healing of wounds and porous bones, due to the resulting collagen deficiency.";
  if (gums >= 3)
    s[10] =
        "Vitamin A and niacin are frequently required as well as vitamin C in order to reverse the "
        "gum disease.";
  if (a.value(9) >= 3 && bruising >= 4)
    s[11] =
        "  If a low stomach acidity is found, absorption of all trace minerals, including calcium, "
        "has also been impaired.";
  if (!(bruising <= 2 && gums <= 2)) {
    s[12] =
        "The recommended daily allowance (RDA) for vitamin C established by the FDA is 60 "
        "milligrams.  A megavitamin amount is one gram for every 40 pounds of body weight per day "
        "when not under stress, and more on stressful days.";
    s[14] =
        "If megavitamin doses are preferred, this regimen should be entered gradually over a "
        "period "
        "of about one month.  Diarrhea accompanies an excess of vitamin C and is removed by "
        "reducing the intake.";
  }
  if (a.is(35, "Y")) {
    s[13] = name + " reports that " + p.subject +
            " has or has had cancer.  A megadose vitamin C therapy yields a longer and more "
            "comfortable life in most people.  Suggest a minimum of 10 grams per day.";
    table.raise(Amount::kVitaminC, 10000);
  }

  std::vector<std::string> out;
  out.push_back("*VITAMIN C:  " + name + s[6] + s[7]);
  out.push_back(s[8]);
  out.push_back(thiamineLine);
  if (bruising > 2 && gums > 2)
    out.push_back(s[5] + " bruises " + s[1] + s[15] + s[2] + " vitamin C  supplements" + s[3] +
                  s[4]);
  for (int k : {9, 10, 11, 12, 13, 14}) out.push_back(s[k]);
  return out;
}

// --- alcohol ---

std::vector<std::string> alcoholGroup(const Person& person, SupplementTable& table) {
  const Answers& a = person.answers;
  const auto& p = person.pronouns;
  const std::string& name = person.name;
  SentenceSlots s;
  s[11] = " is a severe alcoholic";
  s[12] = " with an increasing consumption rate.";
  s[13] = " who occasionally drinks before noon.";
  s[14] = " who frequently drinks before noon.";
  s[15] = " work and family life are";
  s[16] = " never affected by alcohol.";
  s[17] = " occasionally affected by alcohol.";
  s[18] = " frequently affected by alcohol.";
  s[19] = " believes that " + p.subject + " holds " + p.possessive +
          " liquor well.  This belief is shared by many alcoholics.";
  s[20] =
      "  A moderate nutritional regimen would include daily supplements of 20,000 IU of Vitamin A, "
      "1,000 IU of D, 200 mg of C, 4 mg of B1, 4 mg of B2, 40 mg of B3, 6 mg of B6, 40 mg of "
      "Pantothenate, 10 mcg of B12, 200 mg of inositol,";
  s[21] =
      " 200 mg of choline, 200 IU of E, 300 mg of calcium, 150 mg of magnesium, 1 mg of copper, 10 "
      "mg of iron, 1 mg of manganese 5 mg of zinc and 2 grams of glutamine.";
  s[22] =
      "  A more rigorous regimen is recommended consisting of 1000 mg of niacinamide, 25 mg of B6, "
      "500 mg of magnesium carbonate, 1000 mg of calcium, 2000 mg of C, 100 mg each of B1, B2, B6, "
      "folic acid and pantothenic acid taken with each meal.";
  s[23] =
      "  This regimen should be followed for at least two months, then reduced slowly over a "
      "further two months, after which a strong supplement program should be continued.";

  const double h = a.value(10);
  const double d = h + a.value(12) + a.value(14) + a.value(15);
  const double v14 = a.value(14);
  const double v15 = a.value(15);
  const bool heavy = v15 > 1 && h > 3;

  std::vector<std::string> out;
  static constexpr std::array<Coded, 5> kHabit{
      {{"1", " doesns't drink at all"},
       {"2", " very seldom drinks alcohol"},
       {"3", " only drinks on special occasions"},
       {"4", " is a moderate drinker, or a reformed alcoholic"},
       {"5", " is a heavy drinker"}}};
  std::string habit = byCode(kHabit, a.text(10));
  std::string line = habit.empty() ? "" : "*ALCOHOL:  " + name + " says " + p.subject + habit;

  bool workLine = false;
  std::string work;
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
    if (d > 11) line += s[11];
    if (v14 == 1 && !endsWith(line, '.')) line += ".";
    if (d > 2 && (v14 == 2 || v14 == 3)) line += s[13];
    if (d > 2 && v14 > 3) line += s[14];
    workLine = true;
    const std::string opening = p.Subject + " reports that " + p.possessive + s[15];
    if (a.is(15, "1")) {
      work = opening + s[16];
    } else if (v15 == 2 || v15 == 3) {
      work = opening + s[17];
    } else if (v15 > 3) {
      work = opening + s[18];
    }
  }
  out.push_back(line);
  if (workLine) out.push_back(work);

  if (heavy) {
    table.raise(Amount::kCholine, 200);
    table.raise(Amount::kVitaminE, 400);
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

  out.push_back(a.is(11, "Y") ? "  " + p.Subject + s[19] : "");

  if (a.is(13, "4")) {
    out.push_back(p.Subject + " is drinking" + s[12]);
  } else if (a.is(13, "5")) {
    out.push_back(p.Subject + " is drinking with a greatly increasing consumption rate.");
  } else {
    out.push_back("");
  }

  if (heavy) {
    for (int k : {20, 21, 22, 23}) out.push_back(s[k]);
  } else {
    out.push_back("");
  }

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
  SentenceSlots s;
  const double c = a.value(16) + a.value(17) + a.value(18);
  const double m = a.value(21) + a.value(22) + a.value(23);
  const double i101 = a.value(101);
  const double i107 = a.value(107);
  const bool female = a.is(3, "F");
  const bool male = a.is(3, "M");
  const double menopause = a.value(26);
  const bool estrogen = a.is(134, "Y");

  if (c < 5) s[1] = " indicates sufficient calcium";
  if (4 < c && c < 7) s[1] = " indicates a mild calcium insufficiency";
  if (6 < c && c < 12) s[1] = " indicates a moderate calcium deficiency";
  if (c > 11) s[1] = " indicates a severe calcium deficiency";

  if (a.is(19, "Y")) {
    if (c > 4) s[2] = " and has migraine headaches";
    if (c < 5) s[2] = ", but has migraine headaches";
  }

  if (female && menopause < 3)
    s[3] = "  " + p.Subject + " needs extra calcium and magnesium to accommodate menstruation";
  if (female && menopause < 3) {
    if (estrogen) {
      s[3] += ", and even more because of the estrogen therapy.  See supplement summary.";
    } else if (!s[3].empty()) {
      s[3] += ".  See supplement summary.";
    }
  }
  if (female && menopause < 3 && estrogen) {
    table.raise(Amount::kCalcium, 1000);
    table.raise(Amount::kMagnesium, 500);
  }
  if (female && menopause == 3 && estrogen) {
    s[3] = p.Subject + " needs at least 1500 mg per day (total) because of the estrogen therapy";
    table.raise(Amount::kCalcium, 1500);
    table.raise(Amount::kMagnesium, 750);
  }

  if (!s[2].empty()) s[2] += ".";
  if (male) s[3] = "";

  const double e20 = a.value(20);
  if (e20 > 3 && c > 4) s[4] = p.Subject + " indicates excessive nervousness";
  if (e20 > 3 && c < 5)
    s[4] = "In spite of the indications of sufficient calcium, " + p.subject +
           " indicates excessive nervousness";
  if (a.is(20, "1")) s[4] = p.Subject + " indicates lethargy";

  if (a.is(20, "1")) {
    if (i107 >= 8 && i101 >= 11) s[4] += " and is taking a large amount of calcium and vitamin D.";
    if (!a.is(107, "8") && i101 < 11)
      s[4] += " and is not taking enough calcium or vitamin D for that to be the problem.";
    if (i107 < 8 && i101 >= 11) s[4] += " and is taking a large amount of calcium.";
    if (i107 >= 8 && i101 < 11) s[4] += " and is taking a large amount of vitamin D.";
    if (i107 > 3 && i101 > 8 && c < 5)
      s[4] += ".  " + p.Subject +
              " indicates both a deficiency of calcium and/or magnesium and is taking a "
              "sufficiency of both plus vitamin D.  Suggest you investigate.";
  }
  if (a.is(20, "2") || a.is(20, "3")) s[4] = "";
  if (!s[4].empty()) appendFullStop(s[4]);

  const double v21 = a.value(21), v22 = a.value(22), v23 = a.value(23);
  if (m <= 3) {
    s[5] = " and no indicated magnesium deficiency.";
    if (a.is(57, "1"))
      s[5] += "  However, " + p.subject +
              " lives East of the Mississippi in the USA.  This is an almost universal indication "
              "of dietary magnesium insufficiency.";
  }
  if (i107 < 8 && i101 < 11 && v23 > 1) {
    s[5] = "  " + p.Subject +
           " has a severe magnesium deficiency.  Suggest 750 mg of magnesium and 1500 mg of "
           "calcium daily.";
    table.raise(Amount::kMagnesium, 750);
    table.raise(Amount::kCalcium, 1500);
  }
  if (i107 < 8 && i101 < 11 && v23 > 2) {
    s[5] = "  " + p.Subject +
           " has a very severe magnesium deficiency.  Suggest 1500 mg of magnesium and 3000 mg of "
           "calcium daily.";
    table.raise(Amount::kMagnesium, 1500);
    table.raise(Amount::kCalcium, 3000);
  }
  if (i101 >= 11 && v23 > 1 && i107 >= 8)
    s[5] = "  " + p.Subject +
           " reports a conflict of symptoms with a high intake of calcium, magnesium and vitamin D "
           "plus symptoms of both too much and too little.";
  if (v23 > 2) {
    s[5] = p.Subject +
           " also has the behavioral indices of a severe magnesium deficiency which is seriously "
           "impairing mental functioning.";
    table.raise(Amount::kMagnesium, 750);
    table.raise(Amount::kCalcium, 1500);
  }
  if (v22 > 1 && v23 == 1) {
    s[5] = p.Subject + " also has the behavioral indices of a moderate magnesium deficiency.";
    table.raise(Amount::kMagnesium, 500);
    table.raise(Amount::kCalcium, 1000);
  }
  if (v21 > 1 && v22 == 1 && v23 == 1) {
    s[5] = p.Subject + " also has the behavioral indices of a mild magnesium deficiency.";
    table.raise(Amount::kMagnesium, 250);
    table.raise(Amount::kCalcium, 500);
  }
  if (v21 > 2 && v22 == 1 && v23 == 1) {
    s[5] = p.Subject +
           " has the behavioral signs of a mild magnesium deficiency which may affect " +
           p.possessive + " personality adversely.";
    table.raise(Amount::kMagnesium, 250);
    table.raise(Amount::kCalcium, 500);
  }

  if (!s[3].empty()) appendFullStop(s[3]);
  if (a.is(21, "1") && a.is(22, "1") && a.is(23, "1")) s[5] = "";

  if (a.is(25, "Y")) {
    s[6] = p.Subject +
           " is an epileptic.  Epilepsy is frequently ameliorated by a combination of Vitamin B6, "
           "magnesium and calcium.";
    s[7] =
        "The recommended dosage is 25 mg of B6, 250 mg of magnesium and 500 mg of calcium with "
        "each meal.  Add one B complex tablet or capsule with 50 mg of most of the B complex "
        "vitamins once a day.";
    table.raise(Amount::kVitaminB6, 75);
    table.raise(Amount::kMagnesium, 750);
    table.raise(Amount::kCalcium, 1500);
  }
  if (a.is(19, "Y")) {
    s[8] = "Calcium and magnesium between " + name +
           "'s migraine headache attacks will reduce the severity of the pain.  Suggest 25 mg of "
           "B6 (plus a good B complex), 1000 mg of calcium and 500 mg of magnesium daily.";
    table.raise(Amount::kVitaminB6, 25);
    if (table.get(Amount::kCalcium) <= 1000) {
      table.set(Amount::kCalcium, 1000);
      table.set(Amount::kMagnesium, 500);
    }
  }
  if (a.is(38, "Y"))
    s[9] =
        "Much of the discomfort of menstruation can be relieved by calcium and magnesium, in the "
        "2:1 calcium:magnesium ratio.  Start one week before the onset and continue through the "
        "period.  This also reduces the symptoms of menopause.";

  const bool sufficient = c > 6 && i107 > 2 && i101 > 6;
  if (sufficient && a.is(124, "N")) {
    s[10] = p.Subject +
            " is taking sufficient calcium and vitamin D, yet reports symptoms of calcium "
            "deficiency.  Suggest checking for low stomach acidity.";
    table.set(Amount::kBetaineHcl, 300);
  }
  if (a.is(30, "Y"))
    s[11] = p.Subject + " reports past or present calcium deposits in " + p.possessive +
            " soft tissue.  See the section on vitamin E for this analysis.";
  if (sufficient && a.is(124, "Y"))
    s[10] = p.Subject +
            " is taking sufficient calcium and vitamin D, yet reports symptoms of calcium "
            "deficiency and a peptic ulcer.  Check for excess alkalinity.";
  if (sufficient && a.is(124, "N"))
    s[15] =
        "Low stomach acid is frequently caused by low thiamine, suggest 100 mg thiamine with each "
        "meal plus one 50 series B complex daily.  Check stomach HCL level in two weeks.";

  if (s[2].empty()) appendFullStop(s[1]);

  std::vector<std::string> out;
  out.push_back("*CALCIUM, MAGNESIUM & VITAMIN D:  " + name + s[1] + s[2]);
  for (int k : {3, 5, 4, 6, 7, 8, 14, 9, 10, 15, 11}) out.push_back(s[k]);
  return out;
}

// --- vitamin E ---

std::vector<std::string> vitaminEGroup(const Person& person, SupplementTable& table) {
  const Answers& a = person.answers;
  const auto& p = person.pronouns;
  const std::string& name = person.name;
  SentenceSlots s;

  static constexpr std::array<Coded, 13> kLabels{{
      {"27", " an iron deficiency"},
      {"28", " a hernia"},
      {"29", " crossed eyes"},
      {"30", " calcium deposits in the muscles (scleroderma)"},
      {"31", " a low sperm count"},
      {"32", " brown spots on the skin (age spots)"},
      {"33", " angina"},
      {"34", " varicose veins"},
      {"35", " cancer"},
      {"36", " heart attack"},
      {"37", " Dupuytren's contracture"},
      {"38", " difficulty with menstruation or menopause"},
      {"39", " heart damage from rheumatic fever"},
  }};
  std::vector<std::string> labels;
  for (int k = 27; k <= 39; ++k)
    if (a.is(k, "Y")) labels.push_back(kLabels[static_cast<size_t>(k - 27)].text);
  const int n = static_cast<int>(labels.size());
  const double e108 = a.value(108);
  const double e107 = a.value(107);

  s[1] = "*VITAMIN E:  " + name;
  if (n == 0) {
    s[2] = " does not have a complaint correlated with vitamin E deficiency.";
  } else {
    if (n > 0) {
      s[2] = " indicates the results of a limited past or present vitamin E deficiency";
      table.set(Amount::kVitaminE, 400);
    }
    if (n > 1) {
      s[2] = " indicates the results of a serious past or present vitamin E deficiency";
      table.raise(Amount::kVitaminE, 400);
    }
    if (n > 3) {
      s[2] = " indicates a very serious past or present vitamin E deficiency";
      table.raise(Amount::kVitaminE, 400);
    }

    if (a.text(108).empty() || e108 < 2) {
      s[2] += " and " + p.subject + " provided no information on the amount of " + p.possessive +
              " vitamin E supplements.";
    } else if (e108 < 4) {
      s[2] += " and " + p.subject + " is taking a small amount of vitamin E.";
    } else if (e108 <= 5) {
      s[2] += " and " + p.subject +
              " is taking a moderate amount of vitamin E.  Check for the use of water soluble "
              "vitamin A or rancid oils in the diet.";
    } else {
      s[2] += " and " + p.subject +
              " is taking a large amount of vitamin E.  Check for the use of water soluble "
              "vitamin A or rancid oils in the diet.";
    }

    s[3] = n == 1 ? "The manifestation of deficiency is" : "The manifestations of deficiency are";
    for (int i = 1; i <= n; ++i) {
      std::string item = (i == n && n >= 2 ? " and" : "") + labels[static_cast<size_t>(i - 1)] +
                         (i < n ? "," : ".");
      s[i <= 7 ? 3 : 33] += item;
    }
  }

  s[4] = name;
  bool pregnant = false;
  if (a.is(26, "1") && a.is(40, "Y")) {
    s[4] += " is pregnant.  This increases her need for vitamin E.  Suggest 600 IU per day.";
    table.raise(Amount::kVitaminE, 600);
    pregnant = true;
  }
  if (a.is(26, "2") && a.is(40, "Y")) {
    s[4] +=
        " is experiencing menopause and is pregnant.  This increases her need for vitamin E.  "
        "Suggest 600 IU per day.";
    table.raise(Amount::kVitaminE, 600);
    pregnant = true;
  }
  if (!pregnant) s[4] = "";

  if (a.is(37, "Y")) {
    s[5] = "Vitamin E reduces scar tissue generally and will relieve " + name +
           "'s Dupuytren's contracture if administered early.";
    table.raise(Amount::kVitaminE, 600);
  }
  if (a.is(35, "Y")) {
    s[6] =
        "Cancer cells grow only when deprived of oxygen.  Cells become deprived of oxygen when "
        "they lose their oxygen-carrying enzymes.  Vitamin E will help prevent this in " +
        name + ".";
    table.raise(Amount::kVitaminE, 600);
  }
  if (a.is(32, "Y")) {
    s[7] = p.Possessive +
           " brown spots (age spots) are most likely caused by the pigment lipofuscin which is "
           "left by free radicals.  Both vitamins C and E decrease the number of free radicals in "
           "the body.";
    table.raise(Amount::kVitaminC, 1000);
    table.raise(Amount::kVitaminE, 400);
  }
  if (a.is(34, "Y") || a.is(29, "Y") || a.is(28, "Y")) {
    s[8] =
        "Hernia, crossed eyes and varicose veins are all signs of muscular weakness, possibly due "
        "to a previous vitamin E deficiency.";
    table.raise(Amount::kVitaminE, 400);
  }
  if (a.is(33, "Y")) {
    s[10] = p.Possessive +
            " angina pectoris pain may be relieved by the improved oxygen absorption resulting "
            "from an intake of vitamin E.  Suggest 400 IU per day.";
    table.raise(Amount::kVitaminE, 400);
  }
  if (a.is(36, "Y")) {
    s[11] = "If " + p.subject + " is still recovering from " + p.possessive +
            " heart attack, extra vitamin E will promote healing, reduce scarring and improve "
            "aeration.  600 IU per day is appropriate.";
    table.raise(Amount::kVitaminE, 600);
  }
  if (a.is(31, "Y")) {
    s[9] =
        "Vitamin E will probably increase the number, quality and motility of his sperm.  "
        "Recommend 400 IU per day.";
    table.raise(Amount::kVitaminE, 400);
  }
  if (a.is(27, "Y") && n > 0)
    s[12] = p.Subject +
            " reported having had an iron deficiency.  Iron and vitamin E deficiencies are "
            "indistinguishable except by a specific vitamin E deficiency test.  Since " +
            p.subject + " reports both, suggest the test be run.";
  if (a.is(30, "Y"))
    s[13] = "The calcium deposits in " + p.possessive +
            " soft tissues are probably the result of the diet being out of balance with the 2:1 "
            "calcium:magnesium ratio and/or there is a vitamin E deficiency, or vitamin D excess.";

  // The intake phrases quote the person's own answers on the questionnaire's scales. A skipped
  // question ("NA": no supplements taken) reads like the empty answer, as in the intake remark
  // of the heading; without a phrase the line would stop at "reports".
  std::string ePhrase;
  const std::string& t108 = a.text(108);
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
  std::string dPhrase;
  const std::string& t107 = a.text(107);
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
  s[34] = p.Subject + " reports" + ePhrase + dPhrase;

  if (e107 < 6)
    s[35] =
        "However the amount of vitamin D being taken is probably not sufficient to cause the "
        "problem unless there is either a vitamin E insufficiency, or a calcium/magnesium "
        "imbalance.";
  if (e108 > 4)
    s[36] = "The amount of vitamin E being taken should be sufficient, unless " + p.subject +
            " just recently began taking vitamin E.";
  if (e107 > 5)
    s[35] =
        "The amount of vitamin D could be one source of the problem, especially if it is synthetic "
        "vitamin D, if there is a calcium/magnesium imbalance, or if there is insufficient vitamin "
        "E.";
  if (e108 < 3) s[36] = "The amount of vitamin E may be insufficient.";
  if (a.is(30, "Y")) table.raise(Amount::kVitaminE, 600);

  const double age = a.value(112);
  if (a.value(23) > 1 && age > 50)
    s[14] = p.Subject + " is " + numberText(static_cast<float>(age)) +
            " years old this year and indicates some mental confusion.  Vitamin E increases "
            "alertness in the elderly by increasing the utilization of choline.";

  if (a.is(35, "Y") && a.is(49, "Y")) {
    s[15] = "However, because of " + p.possessive + " high blood pressure " + p.subject +
            " should not take more than 150 IU.  Begin with 100 IU; raise to 150 in 25 IU "
            "increments at six week intervals.";
    table.set(Amount::kVitaminE, 100);
  }
  if (!a.is(35, "Y") && a.is(49, "Y")) {
    s[15] = "Because of " + p.possessive + " high blood pressure " + p.subject +
            " should not take more than 150 IU.  Begin with 100 IU; raise to 150 in 25 IU "
            "increments at six week intervals.";
    table.set(Amount::kVitaminE, 100);
  }
  if (a.is(39, "Y")) {
    s[37] = "Because of " + p.possessive + " heart damage from rheumatic fever " + p.subject +
            " should not take more than 100 IU of E for the first six weeks, increasable to 125 "
            "then 150 IU daily at six week intervals.";
    table.set(Amount::kVitaminE, 100);
  }

  if (n > 0) {
    s[16] =
        "General information about vitamin E:  Muscular dystrophy appears to be the result of an E "
        "deficiency, but is reversible only in the early stages.  Iron and vitamin E should be "
        "taken 8 to 12 hours apart.";
    s[17] =
        "Otherwise, the iron will destroy the vitamin E.  A flexible rule for vitamin E dosage is "
        "200 IU per day plus 100 IU for each tablespoon of oil in the diet.";
    s[18] =
        "Water soluble and water miscible vitamin A destroys large quantities of vitamin E, after "
        "which the vitamin A loses its effectiveness.  Use that type of vitamin A externally "
        "only.";
  }

  std::vector<std::string> out;
  out.push_back(s[1] + s[2]);
  for (int k : {3, 33, 4, 5, 6, 7, 8, 9, 10, 11, 12}) out.push_back(s[k]);
  const bool deposits = a.is(30, "Y");
  for (int k : {13, 34, 35, 36}) out.push_back(deposits ? s[k] : "");
  for (int k : {14, 15, 37, 16, 17, 18}) out.push_back(s[k]);
  return out;
}

// --- iron ---

std::vector<std::string> ironGroup(const Person& person, SupplementTable& table) {
  const Answers& a = person.answers;
  const auto& p = person.pronouns;
  const std::string& name = person.name;
  SentenceSlots s;
  const double nails = a.value(43);
  const bool pounding = a.is(42, "Y");
  // Weakness or dizziness from exercise more often than not.
  const bool exercise = a.value(41) > 3;
  const std::string bloodCheck = "  " + p.Subject + " should have a blood check.";

  s[1] = "*IRON:  " + name + " does not indicate an iron deficiency.";
  int level = 0;
  if (nails > 3 || pounding || exercise) {
    s[1] = "*IRON:  " + name + " indicates a modest iron deficiency." + bloodCheck;
    level = 1;
    table.set(Amount::kIron, a.is(3, "F") && a.value(26) < 3 ? 15 : 10);
  }
  if (nails > 3 && pounding && exercise) {
    s[1] = "*IRON:  " + name + " indicates a possibly severe iron deficiency." + bloodCheck;
    level = 2;
    table.set(Amount::kIron, 65);
  }
  if (nails > 4) {
    s[1] = "*IRON:  " + name + " indicates a possibly very severe iron deficiency." + bloodCheck;
    level = 2;
    table.set(Amount::kIron, 65);
  }
  if (nails > 4 && pounding && exercise) {
    s[1] = "*IRON:  " + name + " indicates a possibly very severe iron deficiency." + bloodCheck;
    level = 3;
    table.set(Amount::kIron, 130);
  }

  const std::string anemic =
      "  Anemic people frequently have insufficient HCL in their stomachs to absorb the iron.";
  const std::string betaine =
      "  If tests indicate low HCL, suggest 300 mg betaine hydrochloride with each meal.";
  if (!a.is(3, "F") && level == 2) s[2] = anemic;
  if (a.is(26, "3") && a.is(3, "F") && level == 2) {
    s[2] = anemic + betaine;
    s[2] += "  Alternatively take 2 teaspoons of apple cider vinegar in water with each meal.";
    table.raise(Amount::kBetaineHcl, 900);
  }
  if (level == 3) {
    s[2] = anemic + betaine;
    table.raise(Amount::kBetaineHcl, 900);
  }
  if (level > 1) {
    s[3] =
        "  If low HCL persists after anemia is corrected, add 100 mg thiamine with each meal plus "
        "one 50 mg B complex per day.  Check HCL again in two weeks.";
    table.raise(Amount::kThiamine, 300);
  }
  return {s[1], s[2], s[3]};
}

// --- sodium, potassium and chlorine ---

std::vector<std::string> sodiumPotassiumGroup(const Person& person, const SupplementTable& table) {
  const Answers& a = person.answers;
  const auto& p = person.pronouns;
  const std::string& name = person.name;
  SentenceSlots s;
  const int na = countYes(a, {44, 45, 46, 47, 48});
  const int k = countYes(a, {49, 50, 76});

  s[1] = "*SODIUM, POTASSIUM AND CHLORINE:  " + name + "'s responses";

  struct Verdict {
    bool manyK, manyNa;
    const char* low;   // answer 48
    const char* high;  // answer 49
    std::string text;
  };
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
    if ((k > 1) == v.manyK && (na > 1) == v.manyNa && a.is(48, v.low) && a.is(49, v.high)) {
      s[2] = v.text;
      break;
    }
  }

  if (a.is(51, "Y") && k < 2 && na > 1)
    s[4] = p.Possessive +
           " kidney disease may be associated with a decreased ability to excrete excess sodium.";
  if (a.is(36, "Y") && k > 1 && na < 2)
    s[5] = p.Possessive + " heart attack may have been associated with a potassium deficiency.";
  if (table.get(Amount::kMagnesium) > 0 && a.is(36, "Y") && k > 1 && na < 2) {
    s[6] = p.Possessive +
           " heart attack may have been brought on, in part, by a combination of magnesium and "
           "potassium deficiency.  Low magnesium increases blood cholesterol and decreases "
           "cellular potassium.";
    s[7] = "Low cellular potassium causes weakness in all muscles, including the heart.";
  }
  if (k > 0 && na <= k) {
    s[8] =
        "As a general rule an individual should consume five grams of potassium per day plus five "
        "grams for each teaspoon of sodium chloride.  A teaspoon of potassium chloride provides "
        "four grams of potassium.";
    s[9] =
        "Many fruits and vegetables are rich in potassium, but boiling destroys it.  Eat more raw "
        "fruits and vegetables, and take potassium chloride as required.";
  }
  if (a.is(76, "Y") && k > 1 && na > 2)
    s[10] = p.Subject +
            " has flatulence, possibly indicating poor peristalsis due to low cellular potassium "
            "or low stomach acidity.  Suggest checking for both.";
  if (na > 1 && k > 1) {
    s[11] = name +
            " simultaneously reports indicators of both a sodium and a potassium deficiency.  A "
            "balance between the two is required.  Therefore a simultaneous deficiency in both is "
            "unlikely.";
    s[12] =
        "Suggest a physiological test of sodium and potassium balance before consuming any extra "
        "sodium or potassium.";
    s[13] =
        "Explore possibility that stress could cause periodic adrenal exhaustion resulting in "
        "sodium deficiency, followed by recovery periods in which a fundamental potassium "
        "deficiency would be evident.";
  }
  if (na > 4)
    s[14] =
        "An indication of a need for extra table salt in the diet must always be viewed with "
        "skepticism.  Suggest a physiological check and, if it is positive, one additional "
        "teaspoon of table salt per day.";

  std::vector<std::string> out;
  out.push_back(s[1] + s[2]);
  for (int slot = 3; slot <= 14; ++slot) out.push_back(s[slot]);
  return out;
}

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
