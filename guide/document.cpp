#include "guide/document.h"

#include <array>

namespace vt::guide {

namespace {

// Line ranges keep their topics: 1-2 title, 3-8 purpose, 9-16 building and removal, 17-22
// starting, 24-35 the menu, 36-48 reviewing and backing up, 49-68 what the suite relies on,
// 69-83 how to reach us, 84-96 the disclaimer.
const std::array<std::string, kDocumentLines> documentLines = {
    "                         WELCOME TO VANTIRO (TM)!",
    "",
    "     VANTIRO is a nutrition questionnaire and analysis suite.  From the",
    "symptoms, habits and medical history you report, and from a record of up to",
    "seven days of food and drink, it derives suggestions about possible vitamin",
    "and mineral deficiencies and compares your intake with recommended daily",
    "allowances.  Its diagnostic and dietary suggestions are advisory only: the",
    "suite gives information, not medical advice.",
    "",
    "     To build the suite you need CMake, a C++20 compiler, libharu and SQLite",
    "(and GoogleTest for the tests).  In the source folder type  make run  to",
    "build the programs into build/bin and start them, and  make test  to build",
    "everything and run all tests.  make install PREFIX=folder  puts vantiro in",
    "folder/bin and the programs it starts in folder/libexec/vantiro.  Your tests",
    "stay in the installation directory until you delete that directory.",
    "",
    "     To start, type  make run  in the source folder, or type  vantiro  (from",
    "build/bin or the installed bin folder).  vantiro DIR uses the folder DIR as",
    "the installation directory; without DIR it uses $VANTIRO_HOME, else",
    "$XDG_DATA_HOME/vantiro (normally ~/.local/share/vantiro).  On first use it",
    "creates that directory with the settings files xcolor and xdisk and the",
    "folders TEMPSTOR and VANTDATA, and tells you where it put them.",
    "",
    "     The menu of vantiro offers these choices; type the number shown beside",
    "a choice and press return to pick it:",
    "          take a new test, or continue an earlier food intake;",
    "          review an earlier test, on the screen or printed;",
    "          retrieve test files from a folder, or back up a test to one;",
    "          read this documentation, or see the distributor form;",
    "          compare a person's tests over time;",
    "          change the settings: the heading of printouts, the allowances;",
    "          export the stored tests for a spreadsheet or a study;",
    "          leave the menu.",
    "Before each report you choose whether it goes to the screen or the printer.",
    "",
    "     Every test is kept in the folder VANTDATA of the installation",
    "directory, in answer files named after the identification number you",
    "typed: its first eight characters, a full stop, the ninth character and a",
    "short suffix (for example 12345678.9A1).  A later test with the same number",
    "takes its place there; the earlier one stays in the archive vantiro.db.",
    "",
    "     To review an earlier test, its answer files must be in VANTDATA.  If",
    "you backed them up to another folder, retrieve them from there first.",
    "",
    "     The answer files hold personal health answers, and VANTDATA grows with",
    "every test.  After about ten tests, back up each test to a folder of your",
    "choice and let the menu erase its files from VANTDATA; retrieve a test",
    "again whenever you want to review it.",
    "     The suite relies on a few programs of the operating system.  Building",
    "it needs  cmake  and  make  (ninja is used when it is present), a C++20",
    "compiler such as g++, libhpdf-dev, libsqlite3-dev and nlohmann-json3-dev.",
    "The programs need a terminal of at least 80 columns and 25 rows.",
    "",
    "     vantiro starts the programs symptom1, symptom2, symptom3, meallog,",
    "nutricalc, assess1, assess2, reporter, nutritab, guide and dealform from",
    "its own folder in build/bin, or from libexec/vantiro once installed.  Each",
    "runs in the installation directory and exchanges data only through files.",
    "",
    "     Printed reports go to the file or command that VANTIRO_PRINTER names,",
    "by default the file printer.txt in the installation directory; a file name",
    "ending in .pdf makes each printout a PDF.  To print on paper, name a print",
    "command after a bar, as in VANTIRO_PRINTER='|lp' (found through your PATH).",
    "",
    "     To type  vantiro  from any folder, install the suite with",
    "make install PREFIX=$HOME/.local  and put its bin folder on your PATH,",
    "for example with this line in the file ~/.profile:",
    "          export PATH=\"$HOME/.local/bin:$PATH\"",
    "Otherwise start the suite with  make run  in the source folder.",
    "",
    "     We welcome your questions and suggestions.  To reach the VANTIRO",
    "developers, open an issue in the tracker of the repository from which you",
    "obtained the suite, and name the program and the screen your remark is",
    "about.",
    "",
    "     Test results help us improve the analysis.  If you are willing to share",
    "test files for research, say so in an issue first and never post them in",
    "public.  Share only tests taken with an S-number (the letter S followed by",
    "eight digits) in place of a social security number, and only with the",
    "consent of the person tested.  The files of one test are those in VANTDATA",
    "whose names begin with the stem of its number (S1234567.8 for S12345678).",
    "",
    "     Thank you for using VANTIRO.",
    "",
    "                                DISCLAIMER",
    "",
    "     VANTIRO gives general information about nutrition.  It is not medical",
    "advice, and it does not diagnose, treat or prevent any disease.  Its",
    "suggestions rest only on your own answers; they can be wrong or may not",
    "apply to you.  Ask a physician or another qualified health professional",
    "before you change your diet or take supplements, above all when you are",
    "pregnant, nursing, ill or taking medicine.",
    "",
    "     The suite is provided as it is, without warranty of any kind, express",
    "or implied, including fitness for a particular purpose.  Its authors are",
    "not liable for any damage or loss arising from its use; you use it at your",
    "own risk.",
};

}  // namespace

const std::string& documentLine(int n) {
  return documentLines.at(static_cast<size_t>(n - 1));
}

// Each page starts at a heading or at the first line of a paragraph, so the lengths differ, from 4
// lines (45 to 48) to 22 (1 to 22). Twenty-two is the ceiling: the viewer prints a page from the
// top of a cleared screen and then puts its prompt on row 23, where a longer page would already
// have text.
const std::vector<PageRange>& screenPages() {
  static const std::vector<PageRange> pages = {{1, 22},  {24, 44}, {45, 48},
                                               {49, 69}, {70, 83}, {84, 96}};
  return pages;
}

}  // namespace vt::guide
