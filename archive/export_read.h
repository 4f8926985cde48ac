// The reading of the selected entries of the archive for the export (export_read.cpp).
#pragma once

#include "archive/database.h"
#include "archive/export.h"

namespace vt::archive {

// Reads the selected entries in the order of their ids and hands each one's rows to `writer`.
void readTests(Database& db, const ExportRequest& request, ExportWriter& writer,
               ExportResult& result);

}  // namespace vt::archive
