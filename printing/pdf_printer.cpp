/*
 * Delivers the pages a printer has gathered as one PDF file. finish renders pages_, has
 * replaceFileWhole put the bytes in place of the target and then empties pages_ for the next
 * document. Rendering and file errors raised here reach the caller as DosError with the printer
 * fault number, while a DosError from midWrite keeps its own number.
 */
#include "printing/pdf_printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "common/dos_error.h"
#include "printing/pdf_document.h"

namespace vt::printing {

namespace {

// The document's title: its first printed words.
std::string firstPrintedLine(const std::vector<PrintedPage>& pages) {
  for (const PrintedPage& page : pages) {
    if (page.chart) return page.chart->title;
    for (const std::string& line : page.lines) {
      const size_t first = line.find_first_not_of(' ');
      // Lines that are blank or whose first mark is a form feed are passed over. The title loses
      // its outer blanks: "  MENU " gives "MENU".
      if (first != std::string::npos && line[first] != '\f') {
        const size_t last = line.find_last_not_of(' ');
        return line.substr(first, last - first + 1);
      }
    }
  }
  return "";
}

bool writeAll(int fd, const char* data, size_t size) {
  size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

PdfPrinter::PdfPrinter(std::string target, Paper paper, PrintHeading heading,
                       std::function<void()> midWrite)
    : target_(std::move(target)),
      paper_(paper),
      heading_(std::move(heading)),
      midWrite_(std::move(midWrite)) {}

std::string PdfPrinter::finish() {
  // With nothing printed, the target stays untouched and the caller gets an empty place.
  if (pages_.empty()) return "";
  std::string bytes;
  try {
    bytes = renderDocument(pages_.pages(), {heading_, firstPrintedLine(pages_.pages())}, paper_);
  } catch (const std::runtime_error&) {
    throw DosError(kErrPrinterFault, target_);
  }
  // Stands outside the try, so its DosError passes through with its number. If it throws, pages_
  // is not cleared.
  replaceFileWhole(target_, bytes, midWrite_);
  pages_.clear();
  return targetPlace(target_);
}

std::unique_ptr<Printer> pdfPrinter(Run& run) {
  const std::string target = run.settings().printer;
  // The callback keeps a reference to run, so run must outlive the printer; target is captured by
  // copy.
  return std::make_unique<PdfPrinter>(
      target, run.settings().paper, readPrintHeading(run),
      [&run, target] { run.fs().faults().count(FaultPlan::kPrint, target); });
}

void replaceFileWhole(const std::string& path, const std::string& bytes,
                      const std::function<void()>& midWrite) {
  const std::filesystem::path target(path);
  const std::filesystem::path dir = target.has_parent_path() ? target.parent_path() : ".";
  std::string pattern = (dir / ("." + target.filename().string() + ".XXXXXX")).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) throw DosError(kErrPrinterFault, path);
  auto fail = [&](int number) {
    ::close(fd);
    ::unlink(name.data());
    throw DosError(number, path);
  };
  // With 5 bytes the halves are 2 and 3. midWrite runs between them, while the earlier file still
  // stands under its name.
  const size_t half = bytes.size() / 2;
  if (!writeAll(fd, bytes.data(), half)) fail(kErrPrinterFault);
  if (midWrite) {
    try {
      midWrite();
    } catch (const DosError& e) {
      fail(e.number());
    }
  }
  // Synced before the rename, so that after a crash the name does not lead to data that never
  // reached the disk.
  if (!writeAll(fd, bytes.data() + half, bytes.size() - half) || ::fsync(fd) != 0)
    fail(kErrPrinterFault);
  // close comes first because it can still report a write error, and then the rename must not
  // happen.
  if (::close(fd) != 0 || ::rename(name.data(), path.c_str()) != 0) {
    ::unlink(name.data());
    throw DosError(kErrPrinterFault, path);
  }
  // The new name lasts once the folder is synced as well.
  const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
}

}  // namespace vt::printing
