// The names in a folder and the one of them a program's name stands for, shared by the archive's
// readers of folders.
#pragma once

#include <string>
#include <vector>

namespace vt::archive {

// The names in a folder, in the folder's order (none when it cannot be read).
std::vector<std::string> entryNames(const std::string& dir);
// The first of the names that is `name` without regard to case, else `name` itself.
std::string entryNamed(const std::vector<std::string>& names, const std::string& name);

}  // namespace vt::archive
