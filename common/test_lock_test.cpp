#include "common/test_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/support/scenario.h"

namespace fs = std::filesystem;

namespace vt {
namespace {

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// One holder at a time, who is named; the programs learn the descriptor while it is held.
TEST(TestLock, OneHolderAtATime) {
  const fs::path tempstor = testing::testFolder("lock");
  pid_t holder = 0;
  std::ofstream(tempstor / "lock") << "4194304999\n";  // a longer number, left by a holder before
  {
    std::optional<TestLock> first = TestLock::take(tempstor, &holder);
    ASSERT_TRUE(first);
    ASSERT_NE(std::getenv(kLockFdSetting), nullptr);
    EXPECT_EQ(TestLock::holder(tempstor), ::getpid());
    EXPECT_FALSE(TestLock::take(tempstor, &holder));
    EXPECT_EQ(holder, ::getpid());
    EXPECT_EQ(slurp(tempstor / "lock"), std::to_string(::getpid()) + "\n");
    struct stat st {};
    ASSERT_EQ(::stat((tempstor / "lock").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
  }
  EXPECT_EQ(std::getenv(kLockFdSetting), nullptr);
  EXPECT_EQ(TestLock::holder(tempstor), 0);
  EXPECT_TRUE(TestLock::take(tempstor, &holder));
  fs::remove_all(tempstor);
}

// A program runs under the lock its driver handed down, or under one of its own, and never
// while another holder has it. An flock belongs to an open file, so within this one process the
// driver's descriptor stands for the inherited one and any other open for another process.
TEST(TestLock, AProgramTakesItsDriversLockOrItsOwn) {
  const fs::path tempstor = testing::testFolder("lock");
  pid_t holder = 0;
  {
    std::optional<TestLock> driver = TestLock::take(tempstor, &holder);
    ASSERT_TRUE(driver);
    const int handedDown = std::atoi(std::getenv(kLockFdSetting));
    EXPECT_TRUE(TestLock::forProgram(tempstor, handedDown, &holder));
    EXPECT_EQ(TestLock::holder(tempstor), ::getpid());  // the driver's lock stays

    const int other = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    for (std::optional<int> inherited : {std::optional<int>(), std::optional<int>(other)}) {
      holder = 0;
      EXPECT_FALSE(TestLock::forProgram(tempstor, inherited, &holder));
      EXPECT_EQ(holder, ::getpid());
    }
    ::close(other);
  }
  {
    std::optional<TestLock> own = TestLock::forProgram(tempstor, std::nullopt, &holder);
    ASSERT_TRUE(own);
    EXPECT_EQ(TestLock::holder(tempstor), ::getpid());
    EXPECT_EQ(std::getenv(kLockFdSetting), nullptr);  // a program hands nothing down
  }
  EXPECT_EQ(TestLock::holder(tempstor), 0);
  // Without a TEMPSTOR there is nothing to share: the program goes on.
  EXPECT_TRUE(TestLock::forProgram(tempstor / "missing", std::nullopt, &holder));
  fs::remove_all(tempstor);
}

}  // namespace
}  // namespace vt
