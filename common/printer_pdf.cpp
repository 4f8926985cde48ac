#include "common/printer_pdf.h"

#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

#include "common/dos_error.h"
#include "common/terminal.h"

extern char** environ;

namespace vt {

namespace {

// Runs `helper TARGET` with the document's bytes as its standard input; returns its exit status,
// or -1 when it could not be started or did not end by itself. The bytes lie in an anonymous
// file rather than a pipe: the helper reads them at its own pace, and a helper that is gone
// costs no broken pipe.
int runHelper(const std::string& helper, const std::string& target, const std::string& bytes) {
  const int input = ::memfd_create("vantiro-print", MFD_CLOEXEC);
  if (input < 0) return -1;
  // A short write leaves the document without its end record, which the helper refuses.
  writeFully(input, bytes);
  ::lseek(input, 0, SEEK_SET);
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
  std::string program = helper, place = target;
  char* argv[] = {program.data(), place.data(), nullptr};
  pid_t pid = 0;
  const int spawned = ::posix_spawn(&pid, helper.c_str(), &actions, nullptr, argv, environ);
  ::posix_spawn_file_actions_destroy(&actions);
  ::close(input);
  if (spawned != 0) return -1;
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

PdfPrinter::PdfPrinter(std::string helper, std::string target, Paper paper, PrintHeading heading,
                       std::function<void()> onWrite)
    : helper_(std::move(helper)), target_(std::move(target)), onWrite_(std::move(onWrite)) {
  document_.paper = paper;
  document_.heading = std::move(heading);
}

void PdfPrinter::line(const std::string& text) {
  document_.items.push_back({PrintItem::kLine, text, {}});
  hasPage_ = true;
}

void PdfPrinter::formFeed() {
  document_.items.push_back({PrintItem::kFormFeed, {}, {}});
}

void PdfPrinter::chart(const IntakeChart& chart) {
  document_.items.push_back({PrintItem::kChart, {}, chart});
  hasPage_ = true;
}

std::string PdfPrinter::finish() {
  if (!hasPage_) {
    document_.items.clear();
    return "";
  }
  if (onWrite_) onWrite_();
  // A full disk is said as such, as the text printer says it; any other failure is the
  // printer's fault.
  switch (runHelper(helper_, target_, encodeDocument(document_))) {
    case kPdfWritten:
      break;
    case kPdfDiskFull:
      throw DosError(kErrDiskFull, target_);
    default:
      throw DosError(kErrPrinterFault, target_);
  }
  document_.items.clear();
  hasPage_ = false;
  return targetPlace(target_);
}

std::string pdfHelperPath() {
  char exe[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe);
  std::string dir = ".";
  if (n > 0 && static_cast<size_t>(n) < sizeof exe) {
    dir.assign(exe, static_cast<size_t>(n));
    const size_t slash = dir.find_last_of('/');
    dir = slash == std::string::npos ? "" : slash == 0 ? "/" : dir.substr(0, slash);
  }
  const std::string beside = (dir.empty() || dir.back() == '/' ? dir : dir + "/") + kPdfHelperName;
  const std::string installed =
      (dir.empty() ? "" : dir + "/") + "../libexec/vantiro/" + kPdfHelperName;
  if (::access(beside.c_str(), X_OK) != 0 && ::access(installed.c_str(), X_OK) == 0)
    return normalPath(installed);
  return beside;
}

std::unique_ptr<Printer> pdfPrinter(Run& run) {
  const std::string target = run.settings().printer;
  return std::make_unique<PdfPrinter>(
      pdfHelperPath(), target, run.settings().paper, readPrintHeading(run),
      [&run, target] { run.fs().faults().count(FaultPlan::kPrint, target); });
}

}  // namespace vt
