#include "reporter/text_output.h"

#include <gtest/gtest.h>

namespace vt::reporter {
namespace {

TEST(TextPages, BreaksAfterLine51ThenEvery54) {
  for (int q : {52, 106, 160, 214, 268, 322}) EXPECT_TRUE(textPageBreakBefore(q)) << q;
  for (int q : {1, 51, 53, 105, 213, 215, 267}) EXPECT_FALSE(textPageBreakBefore(q)) << q;
}

}  // namespace
}  // namespace vt::reporter
