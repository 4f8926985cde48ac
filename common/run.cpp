/*
 * Connects a program's in-memory screen to its keyboard, terminal, clock and screen log. Printing
 * changes screen_ only; waitKey(), readLine() and pause() first draw it with refresh() and log a
 * snapshot, then wait. Keys come through nextKeyOrEnd(), which throws InputEnded once the source
 * has no more, and runProgramWith() turns that into status 3. clock() and date() share the time
 * conversion kept by localTime().
 */
#include "common/run.h"

#include <fcntl.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include "common/number_form.h"
#include "common/terminal.h"

namespace vt {

namespace {

std::unique_ptr<Keyboard> keyboardFor(const RunSettings& s, Terminal* terminal) {
  if (s.keysFile)
    return std::make_unique<Keyboard>(
        std::make_unique<MemorySource>(hostFileBytes(*s.keysFile).value_or("")));
  bool tty = ::isatty(STDIN_FILENO);
  if (s.nested && !tty && HandedOverKeys::canHandOver(STDIN_FILENO))
    return std::make_unique<Keyboard>(std::make_unique<HandedOverKeys>(STDIN_FILENO));
  auto source = std::make_unique<FdSource>(STDIN_FILENO, tty);
  // The source keeps a bare pointer to the terminal, so the Terminal must outlive it; in Run,
  // terminal_ is declared before keyboard_ and is therefore destroyed after it.
  if (terminal) source->setIdle([](void* t) { static_cast<Terminal*>(t)->idle(); }, terminal);
  return std::make_unique<Keyboard>(std::move(source));
}

constexpr size_t kMaxLine = 255;

}  // namespace

// Members are initialised in their declaration order in run.h, whatever the order here: settings_
// must come before terminal_, both before keyboard_, and faults_ before fs_, which is given its
// address.
Run::Run(RunSettings settings, ErrorHandling handling, std::unique_ptr<Keyboard> keyboard,
         bool useTerminal)
    : settings_(std::move(settings)),
      handling_(handling),
      terminal_(useTerminal ? Terminal::ofStandardOutput(settings_.nested, settings_.terminfo)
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
  // After Return itself nothing more is taken, since a second Return would be meant for the next
  // screen.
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
      // Keys outside 32 to 126 and characters past the 255th are dropped without echo, so the
      // screen and the text stay in step for Backspace.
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
  // 6000 steps of 250 microseconds make 1500000, so 1 second and 500000000 nanoseconds; the
  // remainder keeps the nanoseconds below one second, as nanosleep requires.
  timespec left{static_cast<time_t>(micros / 1000000), static_cast<long>(micros % 1000000) * 1000};
  // A signal interrupts nanosleep, which then leaves the unslept rest in left for the next round;
  // any other failure ends the pause.
  while (micros > 0 && ::nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

float Run::clock() {
  // With a clock step of 0.5, successive calls give 0, 0.5, 1 and so on, independent of real time
  // and without starting again at midnight.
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

// The reference is to local_, which a call for another second overwrites, so callers must use it
// at once.
const tm& Run::localTime(time_t secs) {
  if (secs != localSecond_) {
    ::localtime_r(&secs, &local_);
    localSecond_ = secs;
  }
  return local_;
}

float Run::elapsed(float start, float end) {
  float d = end - start;
  // From 86390 to 5 gives -86385, and adding a day makes 15 seconds; only one midnight can be
  // bridged.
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
  // In 03-25-1992 the year starts at index 6; a text under ten characters gives 0.
  return d.size() >= 10 ? std::atoi(d.substr(6, 4).c_str()) : 0;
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
