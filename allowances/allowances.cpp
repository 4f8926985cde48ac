#include "allowances.h"

namespace vt {

Allowances computeAllowances(const AllowanceInputs&, AllowanceVariant) { return {}; }

}  // namespace vt
