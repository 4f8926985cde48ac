// How the files of a folder stand: enough to tell afterwards whether any was written, replaced,
// added or removed.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace vt::driver {

struct FileStamp {
  ino_t inode;
  int64_t changed;  // modification time, nanoseconds
  int64_t size;
  bool operator==(const FileStamp&) const = default;
};
// Name to stamp of every regular file of a folder (empty when it cannot be read), or of those
// whose names `wanted` takes.
using Listing = std::map<std::string, FileStamp>;
Listing listing(const std::string& dir,
                const std::function<bool(const std::string& name)>& wanted = nullptr);

}  // namespace vt::driver
