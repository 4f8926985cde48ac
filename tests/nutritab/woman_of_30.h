// The personal scratch files of a woman of 30, neither pregnant nor nursing, as nutritab reads
// them: shared by the scenario tests that run nutritab.
#pragma once

#include "tests/support/scenario.h"

namespace vt::testing {

inline void writeWomanOf30(Scenario& s) {
  s.write("TEMPSTOR/xname", {"JANE DOE"});
  s.write("TEMPSTOR/sex", {"F"});
  s.write("TEMPSTOR/pregnant", {"N"});
  s.write("TEMPSTOR/nursing", {"N"});
  s.write("TEMPSTOR/age", {"30"});
  s.write("TEMPSTOR/menopaus", {"1"});
  s.write("TEMPSTOR/estrogen", {"N"});
}

}  // namespace vt::testing
