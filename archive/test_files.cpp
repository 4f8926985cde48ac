#include "archive/test_files.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <memory>

#include "allowances/allowances.h"
#include "analysis/analysis.h"
#include "analysis/handoff.h"
#include "analysis/saved_report.h"
#include "archive/folder_entries.h"
#include "catalog/nutrient_files.h"
#include "common/answer_files.h"
#include "common/answer_positions.h"
#include "common/data_store.h"
#include "common/dos_fs.h"
#include "common/keyboard.h"
#include "common/number_form.h"
#include "common/run.h"
#include "common/settings.h"

namespace fs = std::filesystem;

namespace vt::archive {

namespace {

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
  const std::string tempstor = existingEntry(scratch.installDir, "TEMPSTOR");
  // One listing of TEMPSTOR finds the three files, and one opening of it reads them.
  const std::vector<std::string> entries = entryNames(tempstor);
  const char* const kHandOff[] = {analysis::kFinalCountFile, analysis::kReportFile,
                                  analysis::kNutrientFile};
  std::vector<std::string> names;
  for (const char* name : kHandOff) names.push_back(entryNamed(entries, name));
  std::vector<StoredFile> read = readFiles(tempstor, names);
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
