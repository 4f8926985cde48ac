// The menu function that exports the stored tests, for a person or for all, as the command
// `vantiro export` does: it asks the format, the folder or file, and a number.
#pragma once

#include <string>

#include "archive/archive.h"
#include "archive/export.h"
#include "common/run.h"

namespace vt::driver {

// Asks the format, the place (relative to `startDir`; one that exists is replaced only when the
// person says so) and an identification number (none: every test), exports, and shows the one
// line of the result. `archive`: nullptr when it could not be opened.
void exportStoredTests(Run& run, archive::Archive* archive, const std::string& startDir);

// What an export wrote, in one line: how many tests, where, in which format; or that none was
// found and the export holds the headers only. A line longer than `width` shows the path's end.
std::string exportSummary(const archive::ExportRequest& request,
                          const archive::ExportResult& result, size_t width = std::string::npos);

}  // namespace vt::driver
