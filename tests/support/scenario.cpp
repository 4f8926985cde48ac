#include "tests/support/scenario.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <strings.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace vt::testing {

std::string Snapshot::text() const {
  std::string s;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i) s += "\n";
    s += rows[i];
  }
  return s;
}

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
    std::istringstream head(line.substr(11));
    std::string pos;
    head >> s.number >> s.kind >> pos;
    size_t comma = pos.find(',');
    s.row = std::atoi(pos.substr(0, comma).c_str());
    s.col = std::atoi(pos.substr(comma + 1).c_str());
    for (int r = 0; r < 25 && std::getline(in, line); ++r) s.rows.push_back(line);
    out.push_back(std::move(s));
  }
  return out;
}

std::string testFolder(const std::string& prefix) {
  const fs::path folder =
      fs::temp_directory_path() / (prefix + "-" + std::to_string(::getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder.string();
}

Scenario::Scenario() {
  std::string tmpl = (fs::temp_directory_path() / "vantiro-scenario-XXXXXX").string();
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  if (!::mkdtemp(buf.data())) throw std::runtime_error("mkdtemp failed");
  dir_ = buf.data();
  write("xcolor", {"N"});
  write("xdisk", {"H 1CC"});
  fs::create_directory(dir_ + "/TEMPSTOR");
  fs::create_directory(dir_ + "/VANTDATA");
}

Scenario::~Scenario() {
  std::error_code ec;
  if (std::getenv("VANTIRO_KEEP_SCENARIO") == nullptr) fs::remove_all(dir_, ec);
}

std::string Scenario::path(const std::string& rel) const {
  std::string p = dir_;
  std::stringstream parts(rel);
  std::string part;
  while (std::getline(parts, part, '/')) {
    std::string match = part;
    if (DIR* d = ::opendir(p.c_str())) {
      while (dirent* e = ::readdir(d)) {
        if (::strcasecmp(e->d_name, part.c_str()) == 0) {
          match = e->d_name;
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
  for (const auto& l : lines) bytes += l + "\r\n";
  writeRaw(rel, bytes);
}

void Scenario::writeRaw(const std::string& rel, const std::string& bytes) {
  std::string p = path(rel);
  fs::create_directories(fs::path(p).parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

void Scenario::remove(const std::string& rel) {
  std::error_code ec;
  fs::remove_all(path(rel), ec);
}

bool Scenario::exists(const std::string& rel) const {
  return fs::exists(path(rel));
}

std::string Scenario::readRaw(const std::string& rel) const {
  std::ifstream in(path(rel), std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> Scenario::read(const std::string& rel) const {
  EXPECT_TRUE(exists(rel)) << rel << " is missing";
  std::vector<std::string> out;
  std::string bytes = readRaw(rel), line;
  for (char ch : bytes) {
    if (ch == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      out.push_back(line);
      line.clear();
    } else {
      line += ch;
    }
  }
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
  for (size_t end; (end = raw.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(raw.substr(start, end - start));
  EXPECT_EQ(start, raw.size()) << "printer output ends without CR LF";
  return lines;
}

RunResult Scenario::run(const std::string& program, const std::string& keys,
                        const std::map<std::string, std::string>& extraEnv) {
  return runWith(program, {}, keys, extraEnv);
}

RunResult Scenario::runWith(const std::string& program, const std::vector<std::string>& args,
                            const std::string& keys,
                            const std::map<std::string, std::string>& extraEnv) {
  const char* bin = std::getenv("VANTIRO_BIN");
  std::string exe = fs::absolute(std::string(bin ? bin : "build/bin") + "/" + program).string();
  std::string keysFile = dir_ + "/.keys", logFile = dir_ + "/.screens", errFile = dir_ + "/.stderr";
  std::string outFile = dir_ + "/.stdout";
  writeRaw(".keys", keys);
  std::error_code ec;
  fs::remove(logFile, ec);
  std::map<std::string, std::string> vars = {
      {"VANTIRO_KEYS", keysFile},     {"VANTIRO_SCREEN_LOG", logFile},
      {"VANTIRO_PAUSE_US", "0"},      {"VANTIRO_CLOCK_STEP", "0.5"},
      {"VANTIRO_DATE", "03-25-1992"}, {"VANTIRO_PRINTER", dir_ + "/printer.txt"}};
  for (const auto& [k, v] : env) vars[k] = v;
  for (const auto& [k, v] : extraEnv) vars[k] = v;
  pid_t pid = ::fork();
  if (pid == 0) {
    if (::chdir(dir_.c_str()) != 0) ::_exit(120);
    int in = ::open("/dev/null", O_RDONLY);
    int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    if (fileSizeLimit > 0) {
      rlimit limit{};
      ::getrlimit(RLIMIT_FSIZE, &limit);
      limit.rlim_cur = static_cast<rlim_t>(fileSizeLimit);
      ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Only the settings given here reach the program, whatever the caller's shell holds.
    std::vector<std::string> inherited;
    for (char** e = environ; *e; ++e) {
      std::string name(*e);
      name = name.substr(0, name.find('='));
      if (name.rfind("VANTIRO_", 0) == 0 && !vars.count(name)) inherited.push_back(name);
    }
    for (const std::string& name : inherited) ::unsetenv(name.c_str());
    for (const auto& [k, v] : vars) {
      if (v.empty() && k.rfind("VANTIRO_", 0) == 0 && k != "VANTIRO_FAULT") {
        ::unsetenv(k.c_str());
      } else {
        ::setenv(k.c_str(), v.c_str(), 1);
      }
    }
    std::vector<char*> argv = {const_cast<char*>(exe.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(exe.c_str(), argv.data());
    ::_exit(127);
  }
  int wstatus = 0;
  ::waitpid(pid, &wstatus, 0);
  RunResult r;
  r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
  r.errorOutput = readRaw(".stderr");
  r.output = readRaw(".stdout");
  r.screens = parseScreenLog(readRaw(".screens"));
  return r;
}

std::string answerFile(const std::string& suffix, const std::string& stem) {
  return "VANTDATA/" + stem + suffix;
}

std::string lines(const std::vector<std::string>& answers) {
  std::string keys;
  for (const auto& a : answers) keys += a + "\r";
  return keys;
}

}  // namespace vt::testing
