// The allowances the reports compare with, a setting of the installation, apart from the other
// settings so that a header that only names the set needs neither the run nor its files.
#pragma once

#include <string>
#include <string_view>

namespace vt {

// The allowances the reports compare with, a setting of the installation kept in xrda: "1989",
// the suite's own rules (also when the file is missing), or "DRI", the Dietary Reference Intakes
// with their upper intake levels.
enum class AllowanceSet { k1989, kDri };
inline constexpr const char* kAllowanceSettingFile = "xrda";

// The set a value of xrda names: "DRI" in any letter case (blanks around it and anything from a
// comma on do not count); every other value is the suite's own rules.
AllowanceSet allowanceSetNamed(std::string_view value);
// The value xrda holds for a set: "1989" or "DRI".
const char* allowanceSetValue(AllowanceSet set);
// The set in force in the installation directory `dir` on the host (see readAllowanceSetting,
// common/settings.h).
AllowanceSet installationAllowanceSet(const std::string& dir);

}  // namespace vt
