#include "archive/test_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>

#include "allowances/allowances.h"
#include "analysis/analysis.h"
#include "analysis/handoff.h"
#include "analysis/saved_report.h"
#include "catalog/nutrient_files.h"
#include "common/answer_files.h"
#include "common/answer_positions.h"
#include "common/data_store.h"
#include "common/dos_fs.h"
#include "common/keyboard.h"
#include "common/number_form.h"
#include "common/run.h"

namespace fs = std::filesystem;

namespace vt::archive {

namespace {

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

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
    FolderTest& test = tests[lower(*stem)];
    if (test.stem.empty()) test.stem = *stem;
    test.files.push_back(name);
    test.newestChange = std::max(test.newestChange, changeTime(st));
    test.totalSize += static_cast<int64_t>(st.st_size);
  }
  ::closedir(d);
  for (auto& [key, test] : tests) std::sort(test.files.begin(), test.files.end());
  return tests;
}

// The names in a folder, in the folder's order (none when it cannot be read).
std::vector<std::string> entryNames(const fs::path& dir) {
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

// A run that reads the suite's files: drive Z is `driveDir`, so every format module reads a folder
// as it reads VANTDATA (prefix "Z:", directory `dir`). It has no terminal, no keys and no planned
// faults, and a failing read ends only what was being read (FatalError).
struct Reader {
  Reader(const std::string& driveDir, std::string folderName) : dir(std::move(folderName)) {
    RunSettings settings = RunSettings::fromEnvironment();
    settings.faults.clear();
    settings.keysFile.reset();
    settings.screenLog.reset();
    settings.printer = "/dev/null";
    settings.drives['Z'] = driveDir;
    run = std::make_unique<Run>(settings, ErrorHandling::kNone,
                                std::make_unique<Keyboard>(std::make_unique<MemorySource>("")),
                                false);
  }
  // A reader of the folder itself.
  static Reader of(const std::string& folder) {
    fs::path p = fs::path(folder).lexically_normal();
    if (p.filename().empty()) p = p.parent_path();
    return Reader(p.parent_path().string(), p.filename().string());
  }
  const std::string prefix = "Z:";
  std::string dir;
  std::unique_ptr<Run> run;
};

// Runs a read; a file that is missing, short or unreadable leaves its part out.
template <typename F>
bool tryRead(F&& read) {
  try {
    read();
    return true;
  } catch (const FatalError&) {
  } catch (const DosError&) {
  }
  return false;
}

std::string dateOfChange(int64_t nanos) {
  const std::time_t t = static_cast<std::time_t>(nanos / 1000000000);
  std::tm tm{};
  ::localtime_r(&t, &tm);
  char buf[16];
  std::strftime(buf, sizeof buf, "%Y-%m-%d", &tm);
  return buf;
}

std::string answerAt(const TestRecord& r, int position) {
  if (r.answers.empty()) return "";
  const auto& a = r.answers[static_cast<size_t>(position)];
  return a ? *a : "";
}

// The person the dietary table is for: the symptom answers of a symptom test, else the FQ
// record of a food-only test.
std::optional<PersonalFacts> personOf(Reader& reader, const TestRecord& r) {
  if ((r.choice == "1" || r.choice == "2") && !r.answers.empty()) {
    PersonalFacts facts;
    facts.name = answerAt(r, answer::kName);
    facts.sex = answerAt(r, answer::kSex);
    facts.pregnant = answerAt(r, answer::kPregnant);
    facts.menopause = answerAt(r, answer::kMenopause);
    facts.age = answerAt(r, answer::kAge);
    facts.estrogen = answerAt(r, answer::kEstrogenTherapy);
    facts.nursing = answerAt(r, answer::kNursing);
    return facts;
  }
  std::optional<PersonalFacts> facts;
  tryRead([&] {
    facts = PersonalFacts::fromLines(readLinesAtLeast(
        *reader.run, answerPath(reader.prefix, r.stem, "FQ", reader.dir), PersonalFacts::kLines));
  });
  return facts;
}

// The test's file of that name, as it was read with the others, when exactly one of them has
// the name without regard to case, as the programs look it up.
const StoredFile* heldFile(const TestRecord& r, const std::string& name) {
  const StoredFile* held = nullptr;
  for (const StoredFile& f : r.files) {
    if (f.fromScratch || ::strcasecmp(f.name.c_str(), name.c_str()) != 0) continue;
    if (held) return nullptr;
    held = &f;
  }
  return held;
}

void readIntake(Reader& reader, TestRecord& r) {
  std::optional<catalog::Components> mean;
  tryRead([&] {
    // The nutrient files name VANTDATA; here they are read from the reader's folder. Their
    // lines come from the bytes already read, unless the reading would fail: then it fails as
    // the reading of the file does.
    mean = catalog::readNutrientFiles(r.stem, [&](const std::string& name, size_t needed) {
             const std::string file = name.substr(name.find('\\') + 1);
             if (const StoredFile* held = heldFile(r, file)) {
               std::vector<std::string> lines = splitLines(held->bytes);
               if (lines.size() >= needed) return lines;
             }
             return readLinesAtLeast(*reader.run, reader.prefix + reader.dir + "\\" + file,
                                     static_cast<double>(needed));
           }).mean;
  });
  if (!mean) return;
  const std::optional<PersonalFacts> person = personOf(reader, r);
  std::optional<Allowances> allowances;
  if (person) {
    AllowanceInputs inputs;
    inputs.age = static_cast<float>(leadingNumber(person->age));
    inputs.sex = person->sex;
    inputs.pregnant = person->pregnant;
    inputs.nursing = person->nursing;
    inputs.estrogen = person->estrogen;
    inputs.menopause = person->menopause;
    allowances = computeAllowances(inputs, kNutrientTableOptions, r.allowanceSet);
  }
  std::vector<IntakeRow> rows;
  for (int c = 0; c < catalog::kComponents; ++c) {
    IntakeRow row{(*mean)[static_cast<size_t>(c)], std::nullopt};
    if (allowances)
      row.allowance = catalog::allowanceFor(static_cast<catalog::Component>(c), *allowances);
    rows.push_back(row);
  }
  r.intake = std::move(rows);
}

void readAnswersAndPerson(Reader& reader, TestRecord& r) {
  std::vector<std::string> answers;
  std::vector<bool> read(kAnswerPositions + 1, false);
  for (const AnswerBlock& block : kAnswerBlocks) {
    if (tryRead([&] {
          readAnswerBlock(*reader.run, reader.prefix, r.stem, block, answers, reader.dir);
        }))
      for (int k = block.first; k <= block.last; ++k) read[static_cast<size_t>(k)] = true;
  }
  if (std::find(read.begin(), read.end(), true) != read.end()) {
    r.answers.resize(kAnswerPositions + 1);
    for (int k = 1; k <= kAnswerPositions; ++k)
      if (read[static_cast<size_t>(k)]) r.answers[static_cast<size_t>(k)] = answers[k];
    r.name = answerAt(r, answer::kName);
    r.sex = answerAt(r, answer::kSex);
    const std::string month = answerAt(r, answer::kBirthMonth);
    const std::string day = answerAt(r, answer::kBirthDay);
    const std::string year = answerAt(r, answer::kBirthYear);
    if (!month.empty() || !day.empty() || !year.empty())
      r.birthDate = month + "-" + day + "-" + year;
  } else if (std::optional<PersonalFacts> facts = personOf(reader, r)) {
    r.name = facts->name;
    r.sex = facts->sex;
  }
}

// The hand-off files of the analysis that just ran: kept whole; the amounts of all 25 lines come
// from them, and so do the report lines when the report saved none.
void readScratch(const ScratchSource& scratch, TestRecord& r) {
  const fs::path tempstor = existingEntry(scratch.installDir, "TEMPSTOR");
  // One listing of TEMPSTOR finds the three files, and one opening of it reads them.
  const std::vector<std::string> entries = entryNames(tempstor);
  const char* const kHandOff[] = {analysis::kFinalCountFile, analysis::kReportFile,
                                  analysis::kNutrientFile};
  std::vector<std::string> names;
  for (const char* name : kHandOff) names.push_back(entryNamed(entries, name));
  std::vector<StoredFile> read = readFiles(tempstor.string(), names);
  size_t next = 0;
  for (size_t i = 0; i < names.size(); ++i) {
    if (next >= read.size() || read[next].name != names[i]) continue;  // missing or unreadable
    r.files.push_back(
        {std::string("tempstor\\") + kHandOff[i], std::move(read[next++].bytes), true});
  }
  Reader reader(scratch.installDir, "TEMPSTOR");
  tryRead([&] {
    const analysis::SupplementTable table = analysis::readSupplementTable(*reader.run, "Z:");
    std::vector<std::optional<float>> lines;
    for (analysis::Amount a : analysis::kSupplementLayout) lines.push_back(table.get(a));
    r.supplements = std::move(lines);
  });
  if (!r.reportLines)
    tryRead([&] {
      r.reportLines =
          analysis::readReport(*reader.run, "Z:", analysis::kFinalCountFile).reportLines;
      r.reportSource = kFromScratch;
    });
}

}  // namespace

fs::path existingEntry(const fs::path& dir, const std::string& name) {
  return dir / entryNamed(entryNames(dir), name);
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
    if (!files[i].fromScratch) sorted.emplace_back(lower(files[i].name), i);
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
  hash.add(lower(file.name), file.bytes);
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

std::string isoDate(const std::string& d) {
  if (d.size() != 10 || d[2] != '-' || d[5] != '-') return "";
  for (size_t i : {0u, 1u, 3u, 4u, 6u, 7u, 8u, 9u})
    if (!std::isdigit(static_cast<unsigned char>(d[i]))) return "";
  return d.substr(6, 4) + "-" + d.substr(0, 2) + "-" + d.substr(3, 2);
}

TestRecord readTest(const std::string& dir, const std::string& stem,
                    const std::optional<ScratchSource>& scratch, const std::string& runDate,
                    AllowanceSet allowanceSet) {
  return readTest(dir, testInFolder(dir, stem), scratch, runDate, allowanceSet);
}

TestRecord readTest(const std::string& dir, const FolderTest& folder,
                    const std::optional<ScratchSource>& scratch, const std::string& runDate,
                    AllowanceSet allowanceSet) {
  TestRecord r;
  r.allowanceSet = allowanceSet;
  r.stem = folder.stem;
  r.idNumber = r.stem;
  r.idNumber.erase(r.idNumber.find('.'), 1);
  r.files = readFiles(dir, folder.files);

  Reader reader = Reader::of(dir);
  tryRead([&] {
    r.choice = reader.run->readValue(answerPath(reader.prefix, r.stem, "CH", reader.dir));
  });
  readAnswersAndPerson(reader, r);

  r.taken = isoDate(runDate);
  if (r.taken.empty())
    tryRead([&] {
      r.taken =
          isoDate(readClosingRecord(*reader.run, reader.prefix, r.stem, '1', reader.dir).date);
    });
  if (r.taken.empty()) r.taken = dateOfChange(folder.newestChange);

  analysis::SavedReport saved;
  tryRead(
      [&] { saved = analysis::readSavedReport(*reader.run, reader.prefix, r.stem, reader.dir); });
  if (saved.organisedLines) {
    r.reportLines = saved.organisedLines;
    r.reportSource = kFromSavedReport;
  }
  r.supplements = saved.supplementLines;
  if (scratch) readScratch(*scratch, r);
  readIntake(reader, r);
  // The set's fingerprint leaves the hand-off files out; the entry keeps each file's own too.
  Fingerprints prints = fingerprintsOf(r.files);
  r.fingerprint = std::move(prints.set);
  r.fileFingerprints = std::move(prints.files);
  return r;
}

}  // namespace vt::archive
