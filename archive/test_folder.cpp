// A folder's tests as the archive finds them: the files grouped by the stem of their names,
// listed and read straight from the folder.
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>

#include "archive/folder_entries.h"
#include "archive/lower_case.h"
#include "archive/test_files.h"

namespace vt::archive {

namespace {

// The stem of a test file name: up to the character after its full stop, when a suffix of one
// to three letters and digits follows.
std::optional<std::string> stemOf(const std::string& name) {
  const size_t dot = name.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 2 >= name.size()) return std::nullopt;
  const std::string suffix = name.substr(dot + 2);
  if (suffix.empty() || suffix.size() > 3) return std::nullopt;
  if (!std::all_of(suffix.begin(), suffix.end(),
                   [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
    return std::nullopt;
  return name.substr(0, dot + 2);
}

int64_t changeTime(const struct stat& st) {
  return static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

// The driver scans VANTDATA several times around each test (before and after the first
// program, as it records the test): each entry is looked at relative to the open folder, not by
// its whole path.
std::map<std::string, FolderTest> scan(const std::string& dir, const std::string* onlyStem) {
  std::map<std::string, FolderTest> tests;
  DIR* d = ::opendir(dir.c_str());
  if (!d) return tests;
  while (const dirent* entry = ::readdir(d)) {
    const std::string name = entry->d_name;
    const std::optional<std::string> stem = stemOf(name);
    if (!stem || (onlyStem && ::strcasecmp(stem->c_str(), onlyStem->c_str()) != 0)) continue;
    struct stat st {};
    if (::fstatat(::dirfd(d), entry->d_name, &st, 0) != 0 || !S_ISREG(st.st_mode)) continue;
    FolderTest& test = tests[lowerCase(*stem)];
    if (test.stem.empty()) test.stem = *stem;
    test.files.push_back(name);
    test.newestChange = std::max(test.newestChange, changeTime(st));
    test.totalSize += static_cast<int64_t>(st.st_size);
  }
  ::closedir(d);
  for (auto& [key, test] : tests) std::sort(test.files.begin(), test.files.end());
  return tests;
}

}  // namespace

std::vector<std::string> entryNames(const std::string& dir) {
  std::vector<std::string> names;
  if (DIR* d = ::opendir(dir.c_str())) {
    while (const dirent* e = ::readdir(d))
      if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
        names.emplace_back(e->d_name);
    ::closedir(d);
  }
  return names;
}

// The first of the names that is `name` without regard to case, else `name` itself.
std::string entryNamed(const std::vector<std::string>& names, const std::string& name) {
  for (const std::string& n : names)
    if (::strcasecmp(n.c_str(), name.c_str()) == 0) return n;
  return name;
}

std::string existingEntry(const std::string& dir, const std::string& name) {
  return (std::filesystem::path(dir) / entryNamed(entryNames(dir), name)).string();
}

std::vector<FolderTest> testsInFolder(const std::string& dir) {
  std::vector<FolderTest> tests;
  for (auto& [key, test] : scan(dir, nullptr)) tests.push_back(std::move(test));
  return tests;
}

FolderTest testInFolder(const std::string& dir, const std::string& stem) {
  std::map<std::string, FolderTest> tests = scan(dir, &stem);
  if (tests.empty()) return FolderTest{stem, {}, 0, 0};
  return tests.begin()->second;
}

bool isFileOfTest(const std::string& fileName, const std::string& stem) {
  const std::optional<std::string> of = stemOf(fileName);
  return of && ::strcasecmp(of->c_str(), stem.c_str()) == 0;
}

std::vector<StoredFile> readFiles(const std::string& dir, const std::vector<std::string>& names) {
  std::vector<StoredFile> files;
  const int folder = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return files;
  for (const std::string& name : names) {
    const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) continue;
    std::string bytes;
    char buf[8192];
    ssize_t n = 0;
    // A read of a regular file comes back short only at its end: a test's files, far smaller
    // than the buffer, take one read each.
    while ((n = ::read(fd, buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR)) {
      if (n <= 0) continue;
      bytes.append(buf, static_cast<size_t>(n));
      if (static_cast<size_t>(n) < sizeof buf) break;
    }
    ::close(fd);
    files.push_back({name, std::move(bytes), false});
  }
  ::close(folder);
  return files;
}

}  // namespace vt::archive
