// The place an export goes to (export_target.cpp): written under a temporary name beside its
// path and renamed onto it at the end.
#pragma once

#include <filesystem>
#include <string>

namespace vt::archive {

// Where the export goes: a temporary beside the path (a folder for CSV, else a file; owner-only),
// renamed onto the path at the end. Until then the path stays as it was; a failure removes the
// temporary.
class Target {
 public:
  Target(const std::string& path, bool folder, bool force);
  ~Target();
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;

  const std::string& temporary() const { return temp_; }
  const std::filesystem::path& path() const { return path_; }

  void commit();

 private:
  [[noreturn]] void fail(int err) const;

  std::filesystem::path path_;
  bool folder_;
  bool replace_ = false;
  std::string temp_;
  bool committed_ = false;
};

}  // namespace vt::archive
