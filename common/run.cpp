#include "common/run.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <stdexcept>
#include <string_view>

#include "common/dos_error.h"
#include "common/number_form.h"
#include "common/printer.h"
#include "common/terminal.h"
#include "common/test_lock.h"

namespace vt {

namespace {

std::optional<std::string> env(const char* name) {
  const char* v = std::getenv(name);
  if (!v) return std::nullopt;
  return std::string(v);
}

std::unique_ptr<Keyboard> keyboardFor(const RunSettings& s, Terminal* terminal) {
  if (s.keysFile)
    return std::make_unique<Keyboard>(
        std::make_unique<MemorySource>(hostFileBytes(*s.keysFile).value_or("")));
  bool tty = ::isatty(STDIN_FILENO);
  if (s.nested && !tty && HandedOverKeys::canHandOver(STDIN_FILENO))
    return std::make_unique<Keyboard>(std::make_unique<HandedOverKeys>(STDIN_FILENO));
  auto source = std::make_unique<FdSource>(STDIN_FILENO, tty);
  if (terminal) source->setIdle([](void* t) { static_cast<Terminal*>(t)->idle(); }, terminal);
  return std::make_unique<Keyboard>(std::move(source));
}

constexpr size_t kMaxLine = 255;

// Counts one read or write per line of a file, each under the error handler. Only a count that
// a fault is planned for can fail; the others need no handler.
void countLines(Run& run, FaultPlan::Op op, size_t lines, const std::string& dosName) {
  FaultPlan& faults = run.fs().faults();
  for (size_t i = 0; i < lines; ++i) {
    if (faults.mayFail(op)) {
      run.guard([&] { faults.count(op, dosName); });
    } else {
      faults.count(op, dosName);
    }
  }
}

}  // namespace

std::string workingDirectory() {
  std::vector<char> buf(4096);
  while (!::getcwd(buf.data(), buf.size())) {
    if (errno != ERANGE) return ".";
    buf.resize(buf.size() * 2);
  }
  return buf.data();
}

namespace {

// The suite's own variables of the environment, found in one pass over it: a program looks up
// some forty of them as it starts, each a scan of the whole environment with getenv. The first
// of a name counts, as for getenv.
class SuiteVariables {
 public:
  SuiteVariables() {
    for (char** e = environ; *e; ++e) {
      if (std::strncmp(*e, "VANTIRO_", 8) != 0) continue;
      if (const char* eq = std::strchr(*e, '='))
        vars_.emplace(std::string_view(*e, static_cast<size_t>(eq - *e)), eq + 1);
    }
  }
  std::optional<std::string> operator()(std::string_view name) const {
    auto it = vars_.find(name);
    if (it == vars_.end()) return std::nullopt;
    return std::string(it->second);
  }

 private:
  std::map<std::string_view, const char*> vars_;
};

}  // namespace

RunSettings RunSettings::fromEnvironment() {
  RunSettings s;
  const SuiteVariables var;
  s.keysFile = var("VANTIRO_KEYS");
  s.screenLog = var("VANTIRO_SCREEN_LOG");
  if (auto v = var("VANTIRO_PAUSE_US")) s.pauseMicros = std::max(0L, std::atol(v->c_str()));
  if (auto v = var("VANTIRO_CLOCK_STEP")) s.clockStep = std::atof(v->c_str());
  if (auto v = var("VANTIRO_DATE"); v && v->size() == 10) s.date = v;
  if (auto v = var("VANTIRO_PRINTER"); v && !v->empty()) s.printer = *v;
  if (auto v = var("VANTIRO_PAPER"); v && (*v == "a4" || *v == "A4")) s.paper = Paper::kA4;
  if (auto v = var("VANTIRO_PRINT_NOTE"); v && !v->empty()) s.printNote = v;
  for (char d = 'A'; d <= 'Z'; ++d) {
    std::string name = std::string("VANTIRO_DRIVE_") + d;
    if (auto v = var(name); v && !v->empty()) s.drives[d] = *v;
  }
  if (auto v = var("VANTIRO_CODEWORD"); v && !v->empty()) s.codeWord = *v;
  if (auto v = var("VANTIRO_FAULT")) s.faults = *v;
  if (auto v = var("VANTIRO_NESTED")) s.nested = !v->empty();
  if (auto v = var("VANTIRO_LOCK_FD"); v && !v->empty()) s.lockFd = std::atoi(v->c_str());
  s.terminfo = TerminfoSearch::of(env("TERM"), env("TERMINFO"), env("HOME"), env("TERMINFO_DIRS"));
  return s;
}

Run::Run(RunSettings settings, ErrorHandling handling, std::unique_ptr<Keyboard> keyboard,
         bool useTerminal)
    : settings_(std::move(settings)),
      handling_(handling),
      terminal_(useTerminal ? std::make_unique<Terminal>(settings_.nested, settings_.terminfo)
                            : nullptr),
      keyboard_(keyboard ? std::move(keyboard) : keyboardFor(settings_, terminal_.get())),
      faults_(settings_.faults),
      fs_(workingDirectory(), settings_.drives, &faults_, /*workDirIsCurrent=*/true) {}

Run::~Run() {
  restoreTerminal();
}

void Run::printLines(const std::vector<std::string>& lines) {
  for (const std::string& l : lines) screen_.printLine(l);
}

void Run::printLines(std::initializer_list<std::string_view> lines) {
  for (std::string_view l : lines) screen_.printLine(l);
}

void Run::refresh() {
  if (terminal_) terminal_->refresh(screen_);
}

int Run::nextKeyOrEnd() {
  // While the program waits, its folders may change under it.
  fs_.forgetListings();
  for (;;) {
    auto key = keyboard_->nextKey();
    if (!key) throw InputEnded{};
    // Typed while the terminal was too small to show the screen: dropped, not acted on blind.
    if (terminal_ && keyboard_->source().interactive() && terminal_->hidden()) continue;
    return *key;
  }
}

int Run::waitKey() {
  refresh();
  logScreen("key");
  return nextKeyOrEnd();
}

bool Run::atTerminal() {
  return terminal_ && terminal_->active() && keyboard_->source().interactive();
}

int Run::waitKeyAndReturn() {
  const int key = waitKey();
  // A person's Return follows the key within a few tenths of a second; reading the next screen
  // and answering it takes longer.
  constexpr int kReturnAfterKeyMs = 500;
  if (key != kKeyEnter) keyboard_->takeReturnAfterKey(kReturnAfterKeyMs);
  return key;
}

void Run::settleKeys() {
  if (keyboard_) keyboard_->settleReturnAfterKey();
}

std::string Run::readLine() {
  refresh();
  logScreen("line");
  std::string text;
  for (;;) {
    int key = nextKeyOrEnd();
    if (key == kKeyEnter) break;
    if (key == kKeyBackspace) {
      if (!text.empty()) {
        text.pop_back();
        screen_.backspace();
      }
    } else if (key >= 32 && key <= 126 && text.size() < kMaxLine) {
      text += static_cast<char>(key);
      screen_.print(std::string(1, static_cast<char>(key)));
    }
    refresh();
  }
  screen_.inputLineEnd();
  return text;
}

std::string Run::readPrompted(std::string_view prompt) {
  screen_.print(std::string(prompt) + "? ");
  return trimBlanks(readLine());
}

void Run::pause(long steps) {
  if (steps < 1) return;
  fs_.forgetListings();
  refresh();
  logScreen("pause");
  long long micros = static_cast<long long>(steps) * settings_.pauseMicros;
  timespec left{static_cast<time_t>(micros / 1000000), static_cast<long>(micros % 1000000) * 1000};
  while (micros > 0 && ::nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

float Run::clock() {
  if (settings_.clockStep) {
    if (clockStarted_) {
      clockValue_ += *settings_.clockStep;
    } else {
      clockStarted_ = true;
      clockValue_ = 0;
    }
    return static_cast<float>(clockValue_);
  }
  timeval tv{};
  ::gettimeofday(&tv, nullptr);
  const tm& local = localTime(tv.tv_sec);
  double s = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + tv.tv_usec / 1e6;
  return static_cast<float>(s);
}

const tm& Run::localTime(time_t secs) {
  if (secs != localSecond_) {
    ::localtime_r(&secs, &local_);
    localSecond_ = secs;
  }
  return local_;
}

float Run::elapsed(float start, float end) {
  float d = end - start;
  if (d < 0) d += 86400.0f;
  return d;
}

std::string Run::date() {
  if (settings_.date) return *settings_.date;
  // Each answer's check reads the date (the year rule): it is made again once a second.
  const time_t now = ::time(nullptr);
  if (now != dateSecond_) {
    const tm& local = localTime(now);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", local.tm_mon + 1, local.tm_mday,
                  local.tm_year + 1900);
    dateText_ = buf;
    dateSecond_ = now;
  }
  return dateText_;
}

int Run::year() {
  std::string d = date();
  return d.size() >= 10 ? std::atoi(d.substr(6, 4).c_str()) : 0;
}

std::vector<std::string> Run::readLines(const std::string& dosName) {
  std::vector<std::string> lines;
  guard([&] { lines = fs_.readFile(dosName); });
  countLines(*this, FaultPlan::kRead, lines.size(), dosName);
  return lines;
}

std::string Run::readValue(const std::string& dosName) {
  std::vector<std::string> lines;
  guard([&] { lines = fs_.readFile(dosName); });
  std::string value;
  guard([&] {
    faults_.count(FaultPlan::kRead, dosName);
    if (lines.empty()) throw DosError(kErrPastEnd, dosName);
    size_t i = lines[0].find_first_not_of(' ');
    value = i == std::string::npos ? "" : lines[0].substr(i);
  });
  return value;
}

void Run::writeLines(const std::string& dosName, const std::vector<std::string>& lines) {
  guard([&] { fs_.checkWritable(dosName); });
  countLines(*this, FaultPlan::kWrite, lines.size(), dosName);
  guard([&] { fs_.commitFile(dosName, lines); });
}

bool Run::fileExists(const std::string& dosName) {
  return fs_.exists(dosName);
}

Printer& Run::printer() {
  if (!printer_) {
    if (!isPdfTarget(settings_.printer)) {
      printer_ = std::make_unique<TextPrinter>(settings_.printer);
    } else if (pdfPrinter_) {
      printer_ = pdfPrinter_(*this);
    } else {
      // Only the programs that print install the PDF printer; any other never reaches here.
      throw std::logic_error("this program has no PDF printer for " + settings_.printer);
    }
  }
  return *printer_;
}

void Run::printerLine(std::string_view text) {
  guard([&] {
    Printer& p = printer();
    faults_.count(FaultPlan::kPrint, settings_.printer);
    p.line(std::string(text));
  });
}

void Run::printerFormFeed() {
  guard([&] {
    Printer& p = printer();
    faults_.count(FaultPlan::kPrint, settings_.printer);
    p.formFeed();
  });
}

void Run::printerChart(const IntakeChart& chart) {
  guard([&] { printer().chart(chart); });
}

std::string Run::endPrinting() {
  if (!printer_) return "";
  std::string place;
  guard([&] { place = printer_->finish(); });
  // The driver learns from this note that the program printed, and where: its first line,
  // written over the start of the file (what follows it is an older note's rest).
  if (!place.empty() && settings_.printNote) {
    int fd = ::open(settings_.printNote->c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd >= 0) {
      // A note that cannot be written costs the driver's line only; the printout is complete.
      const std::string note = place + "\n";
      [[maybe_unused]] const ssize_t written = ::pwrite(fd, note.data(), note.size(), 0);
      ::close(fd);
    }
  }
  return place;
}

void Run::guard(const std::function<void()>& op) {
  for (;;) {
    try {
      op();
      return;
    } catch (const DosError& e) {
      if (!handle(e)) return;
    }
  }
}

std::vector<std::string> handlerMessage(int number, ErrorHandling handling) {
  switch (number) {
    case 25:
      return {"Turn printer on, then", "press any key to continue."};
    case 27:
      return {"Printer is out of paper.  Insert", "paper, then press any key to continue."};
    case 61:
      return {"Your disk is full.  Insert a properly formatted disk with",
              "the proper directories and subdirectories, and press any key."};
    case 71:
      return {"Your disk is not ready.  Check disk then press any key when ready."};
    case 76:
      return {"Your directory path was not found.  Please check to see that you",
              "have the correct disk in your drive.  Press any key when ready."};
    case 53:
      if (handling == ErrorHandling::kStandardWithNotFound)
        return {"The file the program was searching for was not found.",
                "Please be sure that the correct disk is in the drive.",
                "Press any key to resume."};
      return {};
    default:
      return {};
  }
}

bool Run::handle(const DosError& e) {
  if (handling_ == ErrorHandling::kNone) throw FatalError{e.number(), e.file()};
  if (e.number() == kErrOutOfData) return false;
  std::vector<std::string> message = handlerMessage(e.number(), handling_);
  if (!message.empty()) {
    printLines(message);
    waitKey();
    return true;
  }
  screen_.clear();
  screen_.printLine("An unanticipated error has occurred.  Please check to see that the");
  screen_.printLine(
      "correct disks are inserted.  This section of the program will be reconducted.");
  screen_.locate(5, 5);
  screen_.printLine("Press any key when you are ready to resume.");
  waitKey();
  throw RestartProgram{};
}

void Run::logScreen(const char* kind) {
  if (!settings_.screenLog) return;
  std::string block = "--- screen " + std::to_string(++snapshots_) + " " + kind + " " +
                      std::to_string(screen_.row()) + "," + std::to_string(screen_.col()) + "\n";
  for (int r = 1; r <= kRows; ++r) block += screen_.rowText(r) + "\n";
  // The screens show names, identification numbers and answers: owner only, like every file.
  int fd = ::open(settings_.screenLog->c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return;
  appendOwnerOnly(fd);
  writeFully(fd, block);
  ::close(fd);
}

void Run::restoreTerminal() {
  if (terminal_) terminal_->restore();
}

}  // namespace vt
