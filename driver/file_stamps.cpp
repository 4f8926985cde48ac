/*
 * Takes one pass over a folder and stamps its regular files by name, so that two listings can be
 * compared with ==.
 */
#include "driver/file_stamps.h"

#include <dirent.h>
#include <sys/stat.h>

namespace vt::driver {

Listing listing(const std::string& dir, const std::function<bool(const std::string&)>& wanted) {
  Listing files;
  DIR* d = ::opendir(dir.c_str());
  if (!d) return files;
  while (const dirent* entry = ::readdir(d)) {
    if (wanted && !wanted(entry->d_name)) continue;
    struct stat st {};
    // Flag 0 follows symbolic links: a link to a regular file gets its target's stamp, and a
    // dangling one is skipped.
    if (::fstatat(::dirfd(d), entry->d_name, &st, 0) != 0 || !S_ISREG(st.st_mode)) continue;
    files[entry->d_name] = {
        st.st_ino, static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
        static_cast<int64_t>(st.st_size)};
  }
  ::closedir(d);
  return files;
}

}  // namespace vt::driver
