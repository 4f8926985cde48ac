// A run's files and printer, each operation under the error handler, and the handler itself.
#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>

#include "common/dos_error.h"
#include "common/printer.h"
#include "common/run.h"

namespace vt {

namespace {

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

}  // namespace vt
