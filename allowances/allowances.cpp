#include "allowances/allowances.h"

namespace vt {

namespace {

// a in [from, to): "11-19" means 11 or more and less than 19.
bool band(float a, float from, float to) {
  return a >= from && a < to;
}

}  // namespace

Allowances computeAllowances(const AllowanceInputs& in, AllowanceVariant variant) {
  Allowances r;
  const float a = in.age;
  const bool man = in.sex == "M";
  const bool woman = in.sex == "F";
  // Both programs take a lower-case pregnancy answer as its capital; nursing stays as stored.
  std::string preg = in.pregnant;
  if (preg == "y") preg = "Y";
  if (preg == "n") preg = "N";
  const bool pY = preg == "Y";
  const bool pN = preg == "N";
  const bool nY = in.nursing == "Y";
  const bool nN = in.nursing == "N";
  const bool adult = a >= 11;  // "a of 11 or more"

  // Calcium
  if (a < 0.5f) r.calcium = 360;
  if (band(a, 0.5f, 1)) r.calcium = 540;
  if (band(a, 1, 11)) r.calcium = 800;
  if (man && adult) {
    if (band(a, 11, 19)) r.calcium = 1200;
    if (a >= 19) r.calcium = 800;
  }
  if (woman && adult) {
    if (band(a, 11, 19)) r.calcium = 1200;
    if (a > 18) r.calcium = 800;
    if (in.estrogen == "Y" && a > 18) r.calcium = 1000;
    if (in.estrogen == "N" && in.menopause == "3") r.calcium = 1500;
  }

  // Iron
  if (a < 0.5f) r.iron = 10;
  if (band(a, 0.5f, 1)) r.iron = 15;
  if (band(a, 1, 4)) r.iron = 15;
  if (band(a, 4, 11)) r.iron = 10;
  if (man) {
    if (band(a, 11, 19)) r.iron = 18;
    if (a >= 19) r.iron = 10;
  }
  if (woman) {
    if (band(a, 11, 51)) r.iron = 18;
    if (a >= 51) r.iron = 10;
  }
  if (nY || pY) r.iron = 45;

  // Magnesium
  if (a < 0.5f) r.magnesium = 50;
  if (band(a, 0.5f, 1)) r.magnesium = 70;
  if (band(a, 1, 4)) r.magnesium = 150;
  if (band(a, 4, 7)) r.magnesium = 200;
  if (band(a, 7, 11)) r.magnesium = 250;
  if (man && adult) {
    if (band(a, 11, 15)) r.magnesium = 350;
    if (band(a, 15, 19)) r.magnesium = 400;
    if (a >= 19) r.magnesium = 350;
  }
  if (woman && adult) {
    if (pN && nN) r.magnesium = 300;
    if ((pY && nN) || (pN && nY) || (pY && nY)) r.magnesium = 450;
  }

  // Phosphorus
  if (a < 0.5f) r.phosphorus = 240;
  if (band(a, 0.5f, 1)) r.phosphorus = 360;
  if (band(a, 1, 11)) r.phosphorus = 800;
  if (band(a, 11, 19)) r.phosphorus = 1200;
  if (a >= 19) r.phosphorus = 800;
  if (pY || nY) r.phosphorus = a < 19 ? 1600 : 1200;

  // Potassium
  if (a < 0.5f) r.potassium = 637;
  if (band(a, 0.5f, 1)) r.potassium = 850;
  if (band(a, 1, 4)) r.potassium = 1100;
  if (band(a, 4, 7)) r.potassium = 1550;
  if (band(a, 7, 11)) r.potassium = 2000;
  if ((man || woman) && adult) {
    if (band(a, 11, 19)) r.potassium = 3050;
    if (a >= 19) r.potassium = 3750;
  }

  // Sodium
  if (a < 0.5f) r.sodium = 230;
  if (band(a, 0.5f, 1)) r.sodium = 500;
  if (band(a, 1, 4)) r.sodium = 750;
  if (band(a, 4, 7)) r.sodium = 900;
  if (band(a, 7, 11)) r.sodium = 1200;
  if ((man || woman) && adult) {
    if (band(a, 11, 19)) r.sodium = 1800;
    if (a >= 19) r.sodium = 2200;
  }

  // Zinc
  if (a < 0.5f) r.zinc = 3;
  if (band(a, 0.5f, 1)) r.zinc = 5;
  if (band(a, 1, 11)) r.zinc = 10;
  if (adult) r.zinc = 15;
  if (pY) r.zinc = 20;
  if (nY) r.zinc = 25;

  // Vitamin C
  if (a < 1) r.vitaminC = 35;
  if (band(a, 1, 11)) r.vitaminC = 45;
  if (band(a, 11, 15)) r.vitaminC = 50;
  if (a >= 15) r.vitaminC = 60;
  if (pY) r.vitaminC = 80;
  if (nY) r.vitaminC = 100;

  // Thiamine
  if (a < 0.5f) r.thiamine = 0.3f;
  if (band(a, 0.5f, 1)) r.thiamine = 0.5f;
  if (band(a, 1, 4)) r.thiamine = 0.7f;
  if (band(a, 4, 7)) r.thiamine = 0.9f;
  if (band(a, 7, 11)) r.thiamine = 1.2f;
  if (man && adult) {
    if (band(a, 11, 19)) r.thiamine = 1.4f;
    if (band(a, 19, 23)) r.thiamine = 1.5f;
    if (band(a, 23, 51)) r.thiamine = 1.4f;
    if (a >= 51) r.thiamine = 1.2f;
  }
  if (woman && adult) {
    if (band(a, 11, 23) && pN) r.thiamine = 1.1f;
    if (band(a, 23, 51) && pN) r.thiamine = 1.0f;
    if (a >= 51 && !pY) r.thiamine = 1.0f;
    if (pY && !nY) r.thiamine = 1.5f;
    if (pN && nY) r.thiamine = 1.6f;
    if (pY && nY) r.thiamine = 1.6f;
  }

  // Riboflavin
  if (a < 0.5f) r.riboflavin = 0.4f;
  if (band(a, 0.5f, 4)) r.riboflavin = 0.6f;
  if (band(a, 4, 7)) r.riboflavin = 0.8f;
  if (band(a, 7, 11)) r.riboflavin = 1.4f;
  if (man && adult) {
    if (band(a, 11, 15)) r.riboflavin = 1.6f;
    if (band(a, 15, 23)) r.riboflavin = 1.7f;
    if (band(a, 23, 51)) r.riboflavin = 1.6f;
    if (a >= 51) r.riboflavin = 1.4f;
  }
  if (woman && adult) {
    if (band(a, 11, 23)) r.riboflavin = 1.3f;
    if (a >= 23) r.riboflavin = 1.2f;
    if (pY && !nY) r.riboflavin = 1.6f;
    if (pN && nY) r.riboflavin = 1.8f;
    if (pY && nY) r.riboflavin = 1.8f;
  }

  // Niacin
  if (a < 0.5f) r.niacin = 6;
  if (band(a, 0.5f, 1)) r.niacin = 8;
  if (band(a, 1, 4)) r.niacin = 9;
  if (band(a, 4, 7)) r.niacin = 11;
  if (band(a, 7, 11)) r.niacin = 16;
  if (man && adult) {
    if (band(a, 11, 19)) r.niacin = 18;
    if (band(a, 19, 23)) r.niacin = 19;
    if (band(a, 23, 51)) r.niacin = 18;
    if (a >= 51) r.niacin = 16;
  }
  if (woman && adult) {
    if (pN && nN && band(a, 11, 23)) r.niacin = 15;
    if (pN && nN && a >= 23) r.niacin = 13;
    if (pY && nN) r.niacin = 16;
    if (pN && nY) r.niacin = 19;
    if (pY && nY) r.niacin = 19;
  }

  // Vitamin B6
  if (a < 0.5f) r.vitaminB6 = 0.3f;
  if (band(a, 0.5f, 1)) r.vitaminB6 = 0.6f;
  if (band(a, 1, 4)) r.vitaminB6 = 0.9f;
  if (band(a, 4, 7)) r.vitaminB6 = 1.3f;
  if (band(a, 7, 11)) r.vitaminB6 = 1.6f;
  if (man && adult) {
    if (band(a, 11, 15)) r.vitaminB6 = 1.8f;
    if (a >= 15) r.vitaminB6 = 2;
  }
  if (woman && adult) {
    if (pN && nN && band(a, 11, 15)) r.vitaminB6 = 1.8f;
    if (pN && nN && a >= 15) r.vitaminB6 = 2;
    if (pY && nN) r.vitaminB6 = 2.6f;
    if (pN && nY) r.vitaminB6 = 2.5f;
    if (pY && nY) r.vitaminB6 = 2.6f;
  }

  // Folacin
  if (a < 0.5f) r.folacin = 30;
  if (band(a, 0.5f, 1)) r.folacin = 45;
  if (band(a, 1, 4)) r.folacin = 100;
  if (band(a, 4, 7)) r.folacin = 200;
  if (band(a, 7, 11)) r.folacin = 300;
  if (man && adult) r.folacin = 400;
  if (woman && adult) {
    if (pN && nN) r.folacin = 400;
    if (pY && nN) r.folacin = 800;
    if (pN && nY) r.folacin = 500;
    if (pY && nY) r.folacin = 800;
  }

  // Vitamin B12
  if (a < 0.5f) r.vitaminB12 = 0.5f;
  if (band(a, 0.5f, 1)) r.vitaminB12 = 1.5f;
  if (band(a, 1, 4)) r.vitaminB12 = 2;
  if (band(a, 4, 7)) r.vitaminB12 = 2.5f;
  if (a >= 7) r.vitaminB12 = 3;
  if (woman && pY) r.vitaminB12 = 4;
  if (woman && nY) r.vitaminB12 = 4;

  // Vitamin A
  if (a < 0.5f) r.vitaminA = 1400;
  if (band(a, 0.5f, 4)) r.vitaminA = 2000;
  if (band(a, 4, 7)) r.vitaminA = 2500;
  if (band(a, 7, 11)) r.vitaminA = 3300;
  if (adult && (in.sex == "M" || in.sex == "m")) r.vitaminA = 5000;
  if (adult && (in.sex == "F" || in.sex == "f")) r.vitaminA = 4000;
  const bool nursingForA = nY || (variant == AllowanceVariant::kNutritab && in.nursing == "y");
  if (pY || nursingForA) r.vitaminA = 5000;

  // Vitamin D (the dietary table has no vitamin D row)
  if (variant == AllowanceVariant::kReporter) {
    if (a < 19) r.vitaminD = 400;
    if (a > 18 && a < 23) r.vitaminD = 300;
    if (a > 22) r.vitaminD = 200;
    if (pY || nY) {
      if (a < 19) r.vitaminD = 600;
      if (a > 18 && a < 23) r.vitaminD = 500;
      if (a > 22) r.vitaminD = 400;
    }
  }

  // Vitamin E
  if (a < 0.5f) r.vitaminE = 3;
  if (band(a, 0.5f, 1)) r.vitaminE = 4;
  if (band(a, 1, 4)) r.vitaminE = 5;
  if (band(a, 4, 7)) r.vitaminE = 6;
  if (band(a, 7, 11)) r.vitaminE = 7;
  if (man && adult) {
    if (band(a, 11, 15)) r.vitaminE = 8;
    if (a >= 15) r.vitaminE = 10;
  }
  if (woman && adult) {
    if (pN && nN) r.vitaminE = 8;
    if (pY && nN) r.vitaminE = 10;
    if (pN && nY) r.vitaminE = 11;
    if (pY && nY) r.vitaminE = 11;
  }

  return r;
}

}  // namespace vt
