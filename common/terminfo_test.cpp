// Reading "back colour erase" from compiled terminfo entries, and where they are looked for.
#include "common/terminfo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace vt {
namespace {

namespace fs = std::filesystem;

// A compiled entry: header, names, `booleans` flags (bce set when asked), no numbers or strings.
std::string entry(unsigned magic, size_t booleans, bool bce, const std::string& names = "x|y") {
  // Lays out six header words, low byte first, then the names with a closing NUL that their size
  // counts, then one byte per flag. The default names take 4 bytes. With 28 booleans the indexes
  // end at 27, so no bce byte is written even when it is asked for.
  std::string e;
  const auto word = [&](size_t v) {
    e += static_cast<char>(v & 0xff);
    e += static_cast<char>(v >> 8 & 0xff);
  };
  word(magic);
  word(names.size() + 1);
  word(booleans);
  word(0);
  word(0);
  word(0);
  e += names;
  e += '\0';
  for (size_t i = 0; i < booleans; ++i) e += static_cast<char>(i == 28 && bce ? 1 : 0);
  return e;
}

// The names "xy" and their NUL take 3 bytes, which puts the flag at the odd offset 12 + 3 + 28 =
// 43, with no padding before it. The entry cut to 20 bytes keeps a valid header, so it is the
// check of offset 44 against the size that turns it down.
TEST(Terminfo, ReadsBackColourEraseFromBothFormats) {
  const struct {
    const char* name;
    std::string bytes;
    bool erases;
  } cases[] = {
      {"legacy with bce", entry(0432, 38, true), true},
      {"extended numbers with bce", entry(01036, 38, true), true},
      {"odd-length names", entry(0432, 38, true, "xy"), true},
      {"without bce", entry(0432, 38, false), false},
      {"too few booleans", entry(0432, 28, true), false},
      {"not an entry", std::string(40, '\x01'), false},
      {"cut short", entry(0432, 38, true).substr(0, 20), false},
      {"empty", "", false},
  };
  for (const auto& c : cases) EXPECT_EQ(erasesWithPen(c.bytes), c.erases) << c.name;
}

struct TerminfoSearchTest : ::testing::Test {
  void SetUp() override {
    root =
        fs::temp_directory_path() /
        ("vantiro-terminfo-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what a run that ended before TearDown may have left under the same name.
    fs::remove_all(root);
    fs::create_directories(root);
  }
  void TearDown() override { fs::remove_all(root); }
  void put(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // a search reads them.
    std::ofstream(file, std::ios::binary) << bytes;
  }
  fs::path root;
};

TEST_F(TerminfoSearchTest, TheFirstFolderHoldingTheEntryDecides) {
  put(root / "first/k/kterm", entry(0432, 38, false));
  put(root / "second/k/kterm", entry(0432, 38, true));
  put(root / "second/6b/kxterm", entry(0432, 38, true));  // the folder named in hexadecimal
  put(root / "home/.terminfo/k/kterm", entry(0432, 38, true));
  // The home folder is set in every search, so its kterm with bce comes after TERMINFO and before
  // TERMINFO_DIRS.
  const auto find = [&](const char* term, std::optional<std::string> terminfo,
                        std::optional<std::string> dirs) {
    return erasesWithPen(
        TerminfoSearch::of(std::string(term), terminfo, (root / "home").string(), dirs));
  };
  EXPECT_FALSE(find("kterm", (root / "first").string(), std::nullopt));
  EXPECT_TRUE(find("kterm", std::nullopt, (root / "first").string()));  // ~/.terminfo first
  // Of the folders written here only second/6b holds kxterm, so the search must pass first and
  // home and try the hexadecimal name.
  EXPECT_TRUE(
      find("kxterm", std::nullopt, (root / "first").string() + ":" + (root / "second").string()));
  EXPECT_FALSE(find("nothere", (root / "second").string(), std::nullopt));
}

TEST_F(TerminfoSearchTest, ANameThatCouldLeaveTheFoldersIsNotLookedUp) {
  put(root / "t/k/kterm", entry(0432, 38, true));
  put(root / "t/k/../k/kterm", entry(0432, 38, true));
  // Joined to the folder, "../t/k/kterm" would give t/./../t/k/kterm, the very file written above
  // with bce set, so only the check of the name makes that answer false.
  for (const char* term : {"k/../k/kterm", "../t/k/kterm", ".kterm", "", "k term"}) {
    EXPECT_FALSE(erasesWithPen(
        TerminfoSearch::of(std::string(term), (root / "t").string(), std::nullopt, std::nullopt)))
        << term;
  }
}

TEST(Terminfo, TheSystemsXtermErasesInThePensColours) {
  const TerminfoSearch search =
      TerminfoSearch::of(std::string("xterm-256color"), std::nullopt, std::nullopt, std::nullopt);
  bool found = false;
  // Looks under the letter x alone: a system that files the entry only under 78, the hexadecimal
  // form, is skipped.
  for (const std::string& f : search.folders) found = found || fs::exists(f + "/x/xterm-256color");
  if (!found) GTEST_SKIP() << "no terminfo entry for xterm-256color on this machine";
  EXPECT_TRUE(erasesWithPen(search));
}

}  // namespace
}  // namespace vt
