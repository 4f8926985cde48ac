// The fingerprints of a test's files, by which the archive knows a test it holds already.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>

#include "archive/lower_case.h"
#include "archive/test_files.h"

namespace vt::archive {

namespace {

// Two FNV-1a hashes of 64 bits with different starting values, fed the lower-case name, the
// size and the bytes of each file in turn.
class FileHash {
 public:
  void add(std::string_view lowerName, std::string_view bytes) {
    feedHeader(lowerName, bytes.size());
    feed(bytes);
  }
  // The same file added to two hashes in one pass over its bytes.
  static void addToBoth(FileHash& a, FileHash& b, std::string_view lowerName,
                        std::string_view bytes) {
    a.feedHeader(lowerName, bytes.size());
    b.feedHeader(lowerName, bytes.size());
    feedBoth(a, b, bytes);
  }
  std::string text() const {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%016llx%016llx", static_cast<unsigned long long>(h1_),
                  static_cast<unsigned long long>(h2_));
    return buf;
  }

 private:
  static constexpr uint64_t kPrime = 1099511628211ull;
  // The name, then the size in decimal between two zero bytes.
  void feedHeader(std::string_view lowerName, size_t size) {
    char text[24];
    text[0] = '\0';
    char* end = std::to_chars(text + 1, text + sizeof text - 1, size).ptr;
    *end++ = '\0';
    feed(lowerName);
    feed(std::string_view(text, static_cast<size_t>(end - text)));
  }
  // The states live in locals: stores through the bytes' char type could otherwise alias them.
  void feed(std::string_view bytes) {
    uint64_t h1 = h1_, h2 = h2_;
    for (unsigned char c : bytes) {
      h1 = (h1 ^ c) * kPrime;
      h2 = (h2 ^ c) * kPrime;
      h2 ^= h2 >> 29;
    }
    h1_ = h1;
    h2_ = h2;
  }
  // Two hashes side by side: their four chains run in parallel.
  static void feedBoth(FileHash& a, FileHash& b, std::string_view bytes) {
    uint64_t a1 = a.h1_, a2 = a.h2_, b1 = b.h1_, b2 = b.h2_;
    for (unsigned char c : bytes) {
      a1 = (a1 ^ c) * kPrime;
      a2 = (a2 ^ c) * kPrime;
      a2 ^= a2 >> 29;
      b1 = (b1 ^ c) * kPrime;
      b2 = (b2 ^ c) * kPrime;
      b2 ^= b2 >> 29;
    }
    a.h1_ = a1;
    a.h2_ = a2;
    b.h1_ = b1;
    b.h2_ = b2;
  }
  uint64_t h1_ = 14695981039346656037ull, h2_ = 0x9e3779b97f4a7c15ull;
};

// The files' indexes in the order the set's fingerprint takes them (scratch files left out),
// with their lowered names. Each name is lowered once, not at every comparison of the sort.
std::vector<std::pair<std::string, size_t>> setOrder(const std::vector<StoredFile>& files) {
  std::vector<std::pair<std::string, size_t>> sorted;
  for (size_t i = 0; i < files.size(); ++i)
    if (!files[i].fromScratch) sorted.emplace_back(lowerCase(files[i].name), i);
  std::sort(sorted.begin(), sorted.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  return sorted;
}

}  // namespace

std::string fingerprintOf(const std::vector<StoredFile>& files) {
  FileHash hash;
  for (const auto& [name, i] : setOrder(files)) hash.add(name, files[i].bytes);
  return hash.text();
}

std::string fileFingerprint(const StoredFile& file) {
  FileHash hash;
  hash.add(lowerCase(file.name), file.bytes);
  return hash.text();
}

Fingerprints fingerprintsOf(const std::vector<StoredFile>& files) {
  Fingerprints out;
  out.files.resize(files.size());
  std::vector<bool> done(files.size(), false);
  FileHash hashes[2];  // the set's, and the file's own
  for (const auto& [name, i] : setOrder(files)) {
    hashes[1] = FileHash();
    FileHash::addToBoth(hashes[0], hashes[1], name, files[i].bytes);
    out.files[i] = hashes[1].text();
    done[i] = true;
  }
  out.set = hashes[0].text();
  for (size_t i = 0; i < files.size(); ++i)
    if (!done[i]) out.files[i] = fileFingerprint(files[i]);
  return out;
}

}  // namespace vt::archive
