// Finding an entry by the fingerprint of its files, shared by the recording of VANTDATA and the
// archive's lists (archive_entries.cpp).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "archive/database.h"

namespace vt::archive {

// The newest entry of the stem whose files are these, if any: a test put back from a backup or
// from the archive is not recorded a second time.
std::optional<int64_t> entryWithFingerprint(Database& db, const std::string& stemKey,
                                            const std::string& fingerprint);

}  // namespace vt::archive
