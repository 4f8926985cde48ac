/*
 * Turns a recorded print document into a PDF file. writePdf replays the items in order into
 * PrintedPages, renders them in memory and hands the bytes to replaceFileWhole, so the disk is not
 * touched until rendering has succeeded. Failures on the way to the rename leave through
 * writeError, which reads errno and therefore has to run before cleanup calls can change it.
 */
#include "printing/pdf_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "common/dos_error.h"
#include "printing/pdf_document.h"
#include "printing/printed_pages.h"

namespace vt::printing {

namespace {

// The document's title: its first printed words.
std::string firstPrintedLine(const std::vector<PrintedPage>& pages) {
  for (const PrintedPage& page : pages) {
    // A chart page reached before any printed words supplies its own title, even an empty one.
    if (page.chart) return page.chart->title;
    for (const std::string& line : page.lines) {
      const size_t first = line.find_first_not_of(' ');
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
  // write may take fewer bytes than asked or be interrupted by a signal, so the loop goes on from
  // done.
  while (done < size) {
    const ssize_t n = ::write(fd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    // A write of 0 bytes sets no errno; without this, writeError would read a stale value.
    if (n == 0) errno = EIO;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// The error number of the failed call before: a full disk, or a file that cannot be written.
int writeError() {
  return errno == ENOSPC || errno == EDQUOT ? kErrDiskFull : kErrPrinterFault;
}

}  // namespace

void writePdf(const PrintDocument& document, const std::string& target) {
  PrintedPages pages;
  for (const PrintItem& item : document.items) {
    switch (item.kind) {
      case PrintItem::kLine:
        pages.line(item.text);
        break;
      case PrintItem::kFormFeed:
        pages.formFeed();
        break;
      case PrintItem::kChart:
        pages.chart(item.chart);
        break;
    }
  }
  if (pages.empty()) throw std::invalid_argument("a document without a page");
  const std::string bytes = renderDocument(
      pages.pages(), {document.heading, firstPrintedLine(pages.pages())}, document.paper);
  replaceFileWhole(target, bytes);
}

void replaceFileWhole(const std::string& path, const std::string& bytes,
                      const std::function<void()>& midWrite) {
  const std::filesystem::path target(path);
  const std::filesystem::path dir = target.has_parent_path() ? target.parent_path() : ".";
  std::string pattern = (dir / ("." + target.filename().string() + ".XXXXXX")).string();
  // mkstemp writes the chosen name over the X's, so it needs a writable buffer ending in NUL. For
  // out/a.pdf the pattern is out/.a.pdf.XXXXXX, in the same folder because rename cannot cross
  // file systems.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) throw DosError(writeError(), path);
  // Does not return. Its argument is evaluated before close and unlink run, so errno is still that
  // of the failed call.
  auto fail = [&](int number) {
    ::close(fd);
    ::unlink(name.data());
    throw DosError(number, path);
  };
  const size_t half = bytes.size() / 2;
  if (!writeAll(fd, bytes.data(), half)) fail(writeError());
  if (midWrite) {
    try {
      midWrite();
    } catch (const DosError& e) {
      fail(e.number());
    }
  }
  if (!writeAll(fd, bytes.data() + half, bytes.size() - half) || ::fsync(fd) != 0)
    fail(writeError());
  // A failed close skips the rename. fail is not used here, as it would close the descriptor a
  // second time.
  if (::close(fd) != 0 || ::rename(name.data(), path.c_str()) != 0) {
    const int number = writeError();
    ::unlink(name.data());
    throw DosError(number, path);
  }
  // The new name lasts once the folder is synced as well.
  const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The file is already replaced at this point, so a folder that cannot be opened or synced raises
  // no error.
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
}

}  // namespace vt::printing
