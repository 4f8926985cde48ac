#include "driver/stored_tests.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>

#include "common/answer_positions.h"
#include "common/data_store.h"

namespace fs = std::filesystem;

namespace vt::driver {

std::vector<std::string> testFiles(const std::string& dir, const std::string& stem) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    std::string name = entry.path().filename().string();
    if (name.size() <= stem.size() || name.size() > stem.size() + 3) continue;
    if (::strncasecmp(name.c_str(), stem.c_str(), stem.size()) != 0) continue;
    bool suffixOk = std::all_of(name.begin() + static_cast<long>(stem.size()), name.end(),
                                [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
    if (suffixOk) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

int copyTestFiles(const std::string& from, const std::string& to, const std::string& stem) {
  int copied = 0;
  for (const std::string& name : testFiles(from, stem)) {
    // Replace a copy whose name differs only in case rather than keeping both.
    fs::path target = fs::path(to) / name;
    for (const std::string& existing : testFiles(to, stem))
      if (::strcasecmp(existing.c_str(), name.c_str()) == 0) target = fs::path(to) / existing;
    fs::path temp = fs::path(to) / ("." + name + ".copy");
    std::error_code ec;
    fs::copy_file(fs::path(from) / name, temp, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::permissions(temp, fs::perms::owner_read | fs::perms::owner_write, ec);
    if (!ec) fs::rename(temp, target, ec);
    if (ec) {
      fs::remove(temp);
      throw std::runtime_error("cannot copy " + name + ": " + ec.message());
    }
    ++copied;
  }
  return copied;
}

int eraseTestFiles(const std::string& dir, const std::string& stem) {
  int erased = 0;
  for (const std::string& name : testFiles(dir, stem)) {
    std::error_code ec;
    if (fs::remove(fs::path(dir) / name, ec)) ++erased;
  }
  return erased;
}

namespace {

std::string at(const std::vector<std::string>& lines, size_t position) {
  return position >= 1 && position <= lines.size() ? valueOf(lines[position - 1]) : "";
}

}  // namespace

void restorePersonalData(Run& run, const std::string& idNumber) {
  const std::string stem = testStem(idNumber);
  auto file = [&](const char* suffix) { return answerPath("", stem, suffix); };
  std::string choice = run.fileExists(file("CH")) ? run.readValue(file("CH")) : "";
  PersonalFacts facts;
  bool symptomTest =
      run.fileExists(file("A1")) && (choice == "1" || choice == "2" || !run.fileExists(file("FQ")));
  if (symptomTest) {
    std::vector<std::string> a1 = run.readLines(file("A1"));
    std::vector<std::string> a3 =
        run.fileExists(file("A3")) ? run.readLines(file("A3")) : std::vector<std::string>{};
    // A3 holds positions 101 to 135.
    auto inA3 = [&](int position) { return at(a3, static_cast<size_t>(position - 100)); };
    facts.name = at(a1, answer::kName);
    facts.sex = at(a1, answer::kSex);
    facts.pregnant = at(a1, answer::kPregnant);
    facts.menopause = at(a1, answer::kMenopause);
    facts.age = inA3(answer::kAge);
    facts.estrogen = inA3(answer::kEstrogenTherapy);
    facts.nursing = inA3(answer::kNursing);
  } else if (run.fileExists(file("FQ"))) {
    // A short record leaves the facts it lacks empty.
    std::vector<std::string> fq = run.readLines(file("FQ"));
    fq.resize(std::max(fq.size(), PersonalFacts::kLines));
    facts = PersonalFacts::fromLines(fq);
  }
  run.writeValue("TEMPSTOR\\SSN", idNumber);
  run.writeValue("TEMPSTOR\\CHOICE", choice);
  const std::vector<std::string> values = facts.lines();
  for (size_t i = 0; i < PersonalFacts::kLines; ++i)
    run.writeValue(std::string("tempstor\\") + PersonalFacts::kScratchFiles[i], values[i]);
}

}  // namespace vt::driver
