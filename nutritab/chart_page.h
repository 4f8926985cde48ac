// The chart page of the printed dietary analysis: the mean intake of each component against its
// allowance, for the printer to draw after the table.
#pragma once

#include <string>

#include "allowances/allowances.h"
#include "common/printer_chart.h"
#include "nutritab/intake_table.h"

namespace vt::nutritab {

// One row per component in the table's order; a component without an allowance is listed with
// its intake alone. The intakes are the means as read, before the table's rounding.
IntakeChart intakeChart(const std::string& title, const MeanIntake& meanIntake,
                        const Allowances& allowances);

}  // namespace vt::nutritab
