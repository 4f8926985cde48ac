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

// The note's file lives as long as the watch and is named to the program through the
// environment.
TEST(WhereItWent, TheNoteLastsForOneProgram) {
  std::string note;
  {
    PrintedOutput printed;
    const char* named = std::getenv("VANTIRO_PRINT_NOTE");
    ASSERT_NE(named, nullptr);
    note = named;
    EXPECT_TRUE(std::ifstream(note).good());
  }
  EXPECT_EQ(std::getenv("VANTIRO_PRINT_NOTE"), nullptr);
  EXPECT_FALSE(std::ifstream(note).good());
}

}  // namespace
}  // namespace vt::driver
