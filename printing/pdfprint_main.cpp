// pdfprint TARGET: writes the document on standard input (common/printer_document.h) as the
// PDF file TARGET, and says by its exit status how that went. The PDF printer of the programs
// starts it as their printing ends; it is the one program that links the PDF library.
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>

#include "common/dos_error.h"
#include "common/printer_document.h"
#include "printing/pdf_file.h"

namespace {

// Standard input to its end; false when it cannot be read.
bool readInput(std::string& bytes) {
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    bytes.append(buffer, static_cast<size_t>(n));
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string bytes;
  if (argc != 2 || !*argv[1] || !readInput(bytes)) return vt::kPdfBadInput;
  try {
    vt::printing::writePdf(vt::decodeDocument(bytes), argv[1]);
  } catch (const std::invalid_argument&) {
    return vt::kPdfBadInput;
  } catch (const vt::DosError& e) {
    return e.number() == vt::kErrDiskFull ? vt::kPdfDiskFull : vt::kPdfCannotWrite;
  } catch (const std::exception&) {
    return vt::kPdfLibraryFailed;
  }
  return vt::kPdfWritten;
}
