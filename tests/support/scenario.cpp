// A scenario's directory and its files, the screen log read back, and the small helpers of the
// program-level tests (the run of a program itself: scenario_run.cpp).
#include "tests/support/scenario.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <strings.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace vt::testing {

std::string Snapshot::text() const {
  std::string s;
  for (size_t i = 0; i < rows.size(); ++i) {
    // The separator goes between rows only, so a search text containing "\n" can match across two
    // neighbouring rows.
    if (i) s += "\n";
    s += rows[i];
  }
  return s;
}

// Passing the previous result plus one continues a search; a negative start turns into a huge
// index and gives -1.
int RunResult::find(const std::string& s, int from) const {
  for (size_t i = static_cast<size_t>(from); i < screens.size(); ++i)
    if (screens[i].contains(s)) return static_cast<int>(i);
  return -1;
}

std::vector<Snapshot> parseScreenLog(const std::string& log) {
  std::vector<Snapshot> out;
  std::istringstream in(log);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("--- screen ", 0) != 0) continue;
    Snapshot s;
    // 11 is the length of "--- screen ". A header "--- screen 3 key 5,12" gives number 3, kind
    // "key", row 5 and column 12.
    std::istringstream head(line.substr(11));
    std::string pos;
    head >> s.number >> s.kind >> pos;
    size_t comma = pos.find(',');
    s.row = std::atoi(pos.substr(0, comma).c_str());
    s.col = std::atoi(pos.substr(comma + 1).c_str());
    // Rows are taken by count, so screen text that resembles a header is not mistaken for one. A
    // log cut short leaves fewer than 25 rows.
    for (int r = 0; r < 25 && std::getline(in, line); ++r) s.rows.push_back(line);
    out.push_back(std::move(s));
  }
  return out;
}

// Must be called while a test is running, since the name comes from the current test. A second
// call with the same prefix in one test empties the first folder.
std::string testFolder(const std::string& prefix) {
  const fs::path folder =
      fs::temp_directory_path() / (prefix + "-" + std::to_string(::getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder.string();
}

// The exit status is dropped, and standard error is captured only if the command redirects it.
std::string commandOutput(const std::string& command) {
  std::string out;
  if (FILE* p = ::popen(command.c_str(), "r")) {
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    ::pclose(p);
  }
  return out;
}

std::vector<std::string> sqlRows(Scenario& s, const std::string& query) {
  // The query goes in a file, so that no quote in it meets the shell's.
  s.writeRaw(".query", query + ";\n");
  const std::string out = commandOutput("sqlite3 -batch '" + s.path("vantiro.db") + "' < '" +
                                        s.path(".query") + "' 2>&1");
  std::vector<std::string> rows;
  size_t start = 0;
  // Each newline ends a row, so a value that itself contains a newline comes back as two rows.
  for (size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1)
    rows.push_back(out.substr(start, end - start));
  return rows;
}

Scenario::Scenario() {
  std::string tmpl = (fs::temp_directory_path() / "vantiro-scenario-XXXXXX").string();
  // mkdtemp replaces the X's in place, so it needs a writable buffer ending in a null byte.
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  if (!::mkdtemp(buf.data())) throw std::runtime_error("mkdtemp failed");
  // Must be set before the first write, because path() builds every name on it.
  dir_ = buf.data();
  write("xcolor", {"N"});
  write("xdisk", {"H 1CC"});
  fs::create_directory(dir_ + "/TEMPSTOR");
  fs::create_directory(dir_ + "/VANTDATA");
}

Scenario::~Scenario() {
  std::error_code ec;
  // Setting the variable to anything, even an empty value, keeps the directory for inspection. The
  // error code form stops a failed removal from throwing out of the destructor.
  if (std::getenv("VANTIRO_KEEP_SCENARIO") == nullptr) fs::remove_all(dir_, ec);
}

// Resolves one part at a time against the folder reached so far, so "tempstor/ssn" finds an
// existing TEMPSTOR/SSN.
std::string Scenario::path(const std::string& rel) const {
  std::string p = dir_;
  std::stringstream parts(rel);
  std::string part;
  while (std::getline(parts, part, '/')) {
    // A part with no match keeps the spelling given, which lets write() create new files and
    // folders through the same lookup.
    std::string match = part;
    if (DIR* d = ::opendir(p.c_str())) {
      while (dirent* e = ::readdir(d)) {
        if (::strcasecmp(e->d_name, part.c_str()) == 0) {
          match = e->d_name;
          // An exact spelling ends the search, so it wins over names differing only in case.
          if (match == part) break;
        }
      }
      ::closedir(d);
    }
    p += "/" + match;
  }
  return p;
}

void Scenario::write(const std::string& rel, const std::vector<std::string>& lines) {
  std::string bytes;
  // The last line gets its CR LF too: {""} writes one blank line, while an empty list writes an
  // empty file.
  for (const auto& l : lines) bytes += l + "\r\n";
  writeRaw(rel, bytes);
}

void Scenario::writeRaw(const std::string& rel, const std::string& bytes) {
  std::string p = path(rel);
  fs::create_directories(fs::path(p).parent_path());
  // Binary mode keeps the bytes exactly as given, CR LF included.
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Takes a folder with all its contents; a name that does not exist is no error.
void Scenario::remove(const std::string& rel) {
  std::error_code ec;
  fs::remove_all(path(rel), ec);
}

bool Scenario::exists(const std::string& rel) const {
  return fs::exists(path(rel));
}

// A missing file reads as "", the same as an empty one; exists() tells them apart.
std::string Scenario::readRaw(const std::string& rel) const {
  std::ifstream in(path(rel), std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> Scenario::read(const std::string& rel) const {
  // Marks the test as failed but does not stop it; the caller then gets an empty list.
  EXPECT_TRUE(exists(rel)) << rel << " is missing";
  std::vector<std::string> out;
  std::string bytes = readRaw(rel), line;
  for (char ch : bytes) {
    if (ch == '\n') {
      // Only a CR directly before the LF is dropped; one elsewhere stays in the line.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      out.push_back(line);
      line.clear();
    } else {
      line += ch;
    }
  }
  // Keeps a last line that has no line end.
  if (!line.empty()) out.push_back(line);
  return out;
}

std::string Scenario::printed() const {
  return exists("printer.txt") ? readRaw("printer.txt") : "";
}

std::vector<std::string> Scenario::printedLines() const {
  const std::string raw = printed();
  std::vector<std::string> lines;
  size_t start = 0;
  // Splits only at the CR LF pair, so a lone CR or LF stays inside its line.
  for (size_t end; (end = raw.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(raw.substr(start, end - start));
  // After the loop, start equals the size only if the output ended in CR LF; empty output passes
  // as 0 = 0.
  EXPECT_EQ(start, raw.size()) << "printer output ends without CR LF";
  return lines;
}

std::string answerFile(const std::string& suffix, const std::string& stem) {
  return "VANTDATA/" + stem + suffix;
}

std::string lines(const std::vector<std::string>& answers) {
  std::string keys;
  // An empty answer becomes a bare Enter.
  for (const auto& a : answers) keys += a + "\r";
  return keys;
}

}  // namespace vt::testing
