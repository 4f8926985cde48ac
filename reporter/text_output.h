// The organised analysis text on the screen in pages of twenty lines, or on the printer with
// its heading block, margin, page breaks and numbered footers.
#pragma once

#include "common/run.h"
#include "reporter/text_organiser.h"

namespace vt::reporter {

void showOrganisedText(Run& run, const OrganisedText& text);
void printOrganisedText(Run& run, const OrganisedText& text);

// True when a printed text page ends before text line q: after line 51, then every 54 lines.
bool textPageBreakBefore(int q);

}  // namespace vt::reporter
