// The 135 answer positions of a test, named by what each question asks: 1 to 6 the personal
// data, 7 to 50 the questions of the first symptom program, 51 to 100 of the second, 101 to 135
// of the third. Yes-or-no questions hold "Y" or "N"; scale questions the chosen number as text;
// a question that did not apply holds "NA".
#pragma once

namespace vt::answer {

// Personal data.
inline constexpr int kName = 1;
inline constexpr int kIdNumber = 2;
inline constexpr int kSex = 3;  // "M" or "F"
inline constexpr int kBirthMonth = 4;
inline constexpr int kBirthDay = 5;
inline constexpr int kBirthYear = 6;

// First symptom program.
inline constexpr int kBruising = 7;             // how often an unexplained bruise is found (1-5)
inline constexpr int kTakesVitaminC = 8;        // takes vitamin C every day
inline constexpr int kVitaminCAmount = 9;       // how much vitamin C a day (1-5)
inline constexpr int kDrinkingHabit = 10;       // 1 never had a drink ... 5 drinks regularly
inline constexpr int kHoldsLiquor = 11;         // holds liquor well
inline constexpr int kWhenDrinking = 12;        // what friends say when drinking (1-5)
inline constexpr int kLikingIntoxication = 13;  // liking for intoxication now (1-5)
inline constexpr int kDrinksBeforeNoon = 14;    // share of drinks before noon (1-5)
inline constexpr int kMissedDuties = 15;        // duties missed through drink (1-5)
inline constexpr int kMuscleCramps = 16;        // how often (1-5)
inline constexpr int kAchingJoints = 17;        // how often (1-5)
inline constexpr int kGums = 18;                // 1 firm ... 5 bleed almost continually
inline constexpr int kMigraine = 19;
inline constexpr int kExcitability = 20;         // 1 very slow to react ... 5 nervous type
inline constexpr int kIrritableShare = 21;       // share of the time irritable, restless (1-5)
inline constexpr int kIrregularPulseShare = 22;  // irregular pulse, insomnia, cramps (1-5)
inline constexpr int kConfusionShare = 23;       // clouded thinking, confusion (1-5)
inline constexpr int kBladderControl = 24;
inline constexpr int kEpilepsy = 25;
inline constexpr int kMenopause = 26;  // 1 not yet, 2 now, 3 already gone through
inline constexpr int kIronDeficiencyHistory = 27;
inline constexpr int kHernia = 28;
inline constexpr int kCrossEyed = 29;
inline constexpr int kCalciumDeposits = 30;
inline constexpr int kLowSpermCount = 31;
inline constexpr int kBrownSpots = 32;
inline constexpr int kAngina = 33;
inline constexpr int kVaricoseVeins = 34;
inline constexpr int kCancer = 35;
inline constexpr int kHeartAttack = 36;
inline constexpr int kDupuytrensContracture = 37;
inline constexpr int kMenstrualDifficulty = 38;
inline constexpr int kRheumaticHeartDamage = 39;
inline constexpr int kPregnant = 40;
inline constexpr int kExerciseWeakness = 41;  // how often exercise brings weakness (1-5)
inline constexpr int kHeartPounding = 42;
inline constexpr int kFingernails = 43;  // 1 strong ... 5 very brittle
inline constexpr int kMorningTiredness = 44;
inline constexpr int kVegetarian = 45;
inline constexpr int kArthritis = 46;
inline constexpr int kAllergies = 47;
inline constexpr int kLowBloodPressure = 48;
inline constexpr int kHighBloodPressure = 49;
inline constexpr int kHypoglycemia = 50;

// Second symptom program.
inline constexpr int kKidneyDisease = 51;
inline constexpr int kChills = 52;
inline constexpr int kChillsAtOneTime = 53;
inline constexpr int kChillsTime = 54;  // 1 morning ... 5 late night
inline constexpr int kFluorinatedWater = 55;
inline constexpr int kDiabetes = 56;  // 1 not diabetic, 2 tendency, 3 diet, 4 oral drugs, 5 insulin
inline constexpr int kRegion = 57;    // 1 USA east of the Mississippi, 2 USA west, 3 elsewhere
inline constexpr int kSchizophrenia = 58;
inline constexpr int kBadBreath = 59;
inline constexpr int kCoatedTongue = 60;
inline constexpr int kEmotionalStability = 61;  // 1 very stable ... 5 highly over-reactive
inline constexpr int kMoodyShare = 62;          // share of the time moody, forgetful (1-5)
inline constexpr int kLowerLipLines = 63;
inline constexpr int kSplittingLips = 64;
inline constexpr int kSmallUpperLip = 65;
inline constexpr int kLightSensitiveEyes = 66;
inline constexpr int kBloodshotEyes = 67;
inline constexpr int kOilySkin = 68;
inline constexpr int kCataracts = 69;
inline constexpr int kSluggishShare = 70;  // how often irritable, sluggish, depressed (1-5)
inline constexpr int kHeartPain = 71;
inline constexpr int kPalpitations = 72;
inline constexpr int kShortnessOfBreath = 73;
inline constexpr int kConstipation = 74;
inline constexpr int kCalfPain = 75;
inline constexpr int kFlatulence = 76;
inline constexpr int kSciatica = 77;
inline constexpr int kShingles = 78;
inline constexpr int kLumbago = 79;
inline constexpr int kTrifacialNeuralgia = 80;
inline constexpr int kPulseAtRest = 81;         // 1 don't know, 2 = 40-50 ... 9 above 110
inline constexpr int kPulseAfterExercise = 82;  // 1 don't know, 2 below 70 ... 9 above 180
inline constexpr int kEczema = 83;
inline constexpr int kHeartDisease = 84;
inline constexpr int kHighCholesterol = 85;
inline constexpr int kYellowAroundEyes = 86;
inline constexpr int kMealsPerDay = 87;
inline constexpr int kSnacksPerDay = 88;
inline constexpr int kTakesSupplements = 89;
inline constexpr int kCanStateAmounts = 90;

// The thirty supplement amounts (91 to 120: ten in the second symptom program, twenty in the
// third), on answer scales or, in A4, as exact amounts in the same order.
inline constexpr int kThiamineIntake = 91;
inline constexpr int kRiboflavinIntake = 92;
inline constexpr int kNiacinIntake = 93;
inline constexpr int kVitaminB6Intake = 94;
inline constexpr int kVitaminB12Intake = 95;
inline constexpr int kFolicAcidIntake = 96;
inline constexpr int kPantothenicAcidIntake = 97;
inline constexpr int kCholineIntake = 98;
inline constexpr int kInositolIntake = 99;
inline constexpr int kCalciumIntake = 100;
inline constexpr int kMagnesiumIntake = 101;
inline constexpr int kCobaltIntake = 102;
inline constexpr int kCopperIntake = 103;
inline constexpr int kManganeseIntake = 104;
inline constexpr int kChromiumIntake = 105;
inline constexpr int kVitaminCIntake = 106;
inline constexpr int kVitaminDIntake = 107;
inline constexpr int kVitaminEIntake = 108;
inline constexpr int kVitaminAIntake = 109;
inline constexpr int kIodineSupplement = 110;  // "Y" or "N"
inline constexpr int kYeastIntake = 111;       // tablespoons a day
inline constexpr int kAge = 112;               // years at the last birthday
inline constexpr int kPabaIntake = 113;
inline constexpr int kPhosphorusIntake = 114;
inline constexpr int kZincIntake = 115;
inline constexpr int kIronIntake = 116;
inline constexpr int kPotassiumIntake = 117;
inline constexpr int kSodiumIntake = 118;
inline constexpr int kSeleniumIntake = 119;
inline constexpr int kBiotinIntake = 120;
inline constexpr int kFirstSupplementAmount = kThiamineIntake;
inline constexpr int kLastSupplementAmount = kBiotinIntake;
inline constexpr int kSupplementAmounts = kLastSupplementAmount - kFirstSupplementAmount + 1;

// Third symptom program, after the supplement amounts.
inline constexpr int kHandedness = 121;
inline constexpr int kHairCrown = 122;
inline constexpr int kMilk = 123;
inline constexpr int kPepticUlcers = 124;
inline constexpr int kHyperactiveGrowingUp = 125;
inline constexpr int kRetardedGrowth = 126;
inline constexpr int kAbnormalBoneStructure = 127;
inline constexpr int kJointDeformation = 128;
inline constexpr int kPoorEquilibrium = 129;
inline constexpr int kSterile = 130;
inline constexpr int kImpotent = 131;
inline constexpr int kRawEggs = 132;
inline constexpr int kBulkLaxative = 133;
inline constexpr int kEstrogenTherapy = 134;
inline constexpr int kNursing = 135;

}  // namespace vt::answer
