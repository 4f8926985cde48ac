#include "driver/printed_output.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace vt::driver {
namespace {

TEST(WhereItWent, OneLineForAFileOrACommand) {
  EXPECT_EQ(whereItWent("/home/pat/printer.pdf"), "Printed to /home/pat/printer.pdf");
  EXPECT_EQ(whereItWent("|lp -d office"), "Sent to the command lp -d office");
  // A long path keeps its end, where the file's name is, and the line fits the screen.
  const std::string deep = "/home/pat/" + std::string(80, 'd') + "/printer.pdf";
  const std::string line = whereItWent(deep);
  EXPECT_EQ(line.size(), 74u);
  EXPECT_EQ(line.substr(0, 14), "Printed to ...");
  EXPECT_EQ(line.substr(line.size() - 12), "/printer.pdf");
}

// One note's file serves every program while the watch lasts, named to them through the
// environment: each note is taken once, and a program that printed nothing leaves none, also
// after one that printed.
TEST(WhereItWent, EachProgramsNoteIsTakenOnce) {
  std::string note;
  {
    PrintedOutput printed;
    const char* named = std::getenv("VANTIRO_PRINT_NOTE");
    ASSERT_NE(named, nullptr);
    note = named;
    EXPECT_TRUE(std::ifstream(note).good());
    EXPECT_EQ(printed.take(), "");
    // As a program notes it: one line over the start of the file, a shorter one over the rest
    // of a longer one.
    auto noteAtStart = [&](const std::string& line) {
      std::fstream(note, std::ios::in | std::ios::out | std::ios::binary) << line << "\n";
    };
    noteAtStart("/home/pat/printer.pdf");
    EXPECT_EQ(printed.take(), "/home/pat/printer.pdf");
    EXPECT_EQ(printed.take(), "");
    noteAtStart("|lp");
    EXPECT_EQ(printed.take(), "|lp");
    EXPECT_EQ(printed.take(), "");
  }
  EXPECT_EQ(std::getenv("VANTIRO_PRINT_NOTE"), nullptr);
  EXPECT_FALSE(std::ifstream(note).good());
}

}  // namespace
}  // namespace vt::driver
