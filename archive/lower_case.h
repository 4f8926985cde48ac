// The lower case of a name, which is how the archive matches the names of tests and files that
// DOS spells in any case.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace vt::archive {

inline std::string lowerCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace vt::archive
