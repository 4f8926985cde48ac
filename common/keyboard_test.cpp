#include "common/keyboard.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace vt {
namespace {

// A source that behaves like a terminal: escape sequences are decoded.
class TerminalLike : public MemorySource {
 public:
  using MemorySource::MemorySource;
  bool interactive() const override { return true; }
};

std::vector<int> keysOf(std::unique_ptr<ByteSource> src) {
  Keyboard k(std::move(src));
  std::vector<int> out;
  while (auto key = k.nextKey()) out.push_back(*key);
  return out;
}

TEST(Keyboard, EnterForms) {
  EXPECT_EQ(keysOf(std::make_unique<MemorySource>("a\r\nb\nc\r\rd")),
            (std::vector<int>{'a', kKeyEnter, 'b', kKeyEnter, 'c', kKeyEnter, kKeyEnter, 'd'}));
}

// A pipe may deliver the LF of a CR LF only after the CR has been taken: still one Enter.
class LateSource : public MemorySource {
 public:
  using MemorySource::MemorySource;
  std::optional<unsigned char> peekNow() override { return std::nullopt; }
};

TEST(Keyboard, LineFeedArrivingAfterItsCarriageReturn) {
  struct Case {
    const char* bytes;
    std::vector<int> keys;
  };
  const Case cases[] = {
      {"a\r\nb", {'a', kKeyEnter, 'b'}},
      {"\r\r\n", {kKeyEnter, kKeyEnter}},
      {"\rx\n", {kKeyEnter, 'x', kKeyEnter}},
      {"\n\n", {kKeyEnter, kKeyEnter}},
      {"\r\n", {kKeyEnter}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(keysOf(std::make_unique<LateSource>(c.bytes)), c.keys) << c.bytes;
}

TEST(Keyboard, BackspaceAndDelete) {
  EXPECT_EQ(keysOf(std::make_unique<MemorySource>("\b\x7f")),
            (std::vector<int>{kKeyBackspace, kKeyBackspace}));
}

TEST(Keyboard, EscapeSequencesAreOneKeyAtATerminal) {
  EXPECT_EQ(keysOf(std::make_unique<TerminalLike>("\x1b[Ax\x1b[5~\x1bOP\x1b[[A\x1b")),
            (std::vector<int>{kKeyUp, 'x', kKeyPageUp, kKeyFunction, kKeyFunction, kKeyEscape}));
}

// "Press return" screens that read one key: at a terminal the Return after the key goes with it;
// a keystroke file keeps it as the next key.
TEST(Keyboard, ReturnAfterAKeyIsTakenAtATerminalOnly) {
  // The Return is waiting already: the window only has to last until the next read. A window of
  // none held only when both fell in the same millisecond, which a loaded machine misses.
  constexpr int kWithinMs = 60000;
  struct Case {
    bool terminal;
    const char* bytes;
    std::vector<int> after;  // the keys after the first one, once its Return was taken
  };
  const Case cases[] = {
      {true, "3\r4", {'4'}},
      {true, "3\n4", {'4'}},
      {true, "3x\r", {'x', kKeyEnter}},
      {true, "3\r\r", {kKeyEnter}},
      {false, "3\r4", {kKeyEnter, '4'}},
  };
  for (const Case& c : cases) {
    std::unique_ptr<ByteSource> source = c.terminal ? std::make_unique<TerminalLike>(c.bytes)
                                                    : std::make_unique<MemorySource>(c.bytes);
    Keyboard k(std::move(source));
    EXPECT_EQ(k.nextKey(), '3') << c.bytes;
    k.takeReturnAfterKey(kWithinMs);
    std::vector<int> after;
    while (auto key = k.nextKey()) after.push_back(*key);
    EXPECT_EQ(after, c.after) << c.bytes;
  }
  // The same through a terminal's file descriptor (here a pipe taken as one).
  int p[2];
  ASSERT_EQ(::pipe(p), 0);
  ASSERT_EQ(::write(p[1], "3\r4", 3), 3);
  ::close(p[1]);
  Keyboard k(std::make_unique<FdSource>(p[0], true));
  EXPECT_EQ(k.nextKey(), '3');
  k.takeReturnAfterKey(kWithinMs);
  EXPECT_EQ(k.nextKey(), '4');
  EXPECT_EQ(k.nextKey(), std::nullopt);
  ::close(p[0]);
}

TEST(Keyboard, FileBytesAreTakenOneByOne) {
  EXPECT_EQ(keysOf(std::make_unique<MemorySource>("\x1b[A")),
            (std::vector<int>{kKeyEscape, '[', 'A'}));
}

}  // namespace
}  // namespace vt

namespace vt {
namespace {

// A program reading its keys from a file leaves the file offset just after its last key, so the
// next program starts exactly there.
TEST(Keyboard, FileDescriptorSourceConsumesOnlyWhatItTakes) {
  char name[] = "/tmp/keys-XXXXXX";
  int fd = ::mkstemp(name);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, "ab\rc", 4), 4);
  ::lseek(fd, 0, SEEK_SET);
  Keyboard k(std::make_unique<FdSource>(fd, false));
  EXPECT_EQ(k.nextKey(), 'a');
  EXPECT_EQ(k.nextKey(), 'b');
  EXPECT_EQ(k.nextKey(), kKeyEnter);
  EXPECT_EQ(::lseek(fd, 0, SEEK_CUR), 3);
  EXPECT_EQ(k.nextKey(), 'c');
  EXPECT_EQ(k.nextKey(), std::nullopt);
  ::close(fd);
  ::unlink(name);
}

// The keys a driver hands over are read at once; as the program ends, the offset stands just
// after the last one it took (a CR LF taken whole), whether it took some, none or all of them.
TEST(Keyboard, HandedOverKeysLeaveTheOffsetAfterTheLastKeyTaken) {
  struct Case {
    size_t keys;  // how many the program takes
    off_t offset;
  };
  for (const Case c : {Case{0, 1}, Case{2, 4}, Case{3, 5}, Case{4, 6}}) {
    char name[] = "/tmp/keys-XXXXXX";
    int fd = ::mkstemp(name);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "xa\r\nbc", 6), 6);
    ::lseek(fd, 1, SEEK_SET);  // a program before took the x
    ASSERT_TRUE(HandedOverKeys::canHandOver(fd));
    {
      Keyboard k(std::make_unique<HandedOverKeys>(fd));
      const std::vector<int> expected = {'a', kKeyEnter, 'b', 'c'};
      for (size_t i = 0; i < c.keys; ++i) EXPECT_EQ(k.nextKey(), expected[i]) << i;
      EXPECT_EQ(::lseek(fd, 0, SEEK_CUR), 1) << "moved while the program runs";
    }
    EXPECT_EQ(::lseek(fd, 0, SEEK_CUR), c.offset) << c.keys << " keys";
    ::close(fd);
    ::unlink(name);
  }
  int p[2];
  ASSERT_EQ(::pipe(p), 0);
  EXPECT_FALSE(HandedOverKeys::canHandOver(p[0]));
  ::close(p[0]);
  ::close(p[1]);
}

// A CR LF is one Enter that takes both bytes; a CR at the end of the file is an Enter that takes
// only itself.
TEST(Keyboard, FileDescriptorSourceTakesTheLineFeedOfAnEnter) {
  char name[] = "/tmp/keys-XXXXXX";
  int fd = ::mkstemp(name);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, "xa\r\nb\r", 6), 6);
  ::lseek(fd, 1, SEEK_SET);  // a program before took the x
  Keyboard k(std::make_unique<FdSource>(fd, false));
  EXPECT_EQ(k.nextKey(), 'a');
  EXPECT_EQ(k.nextKey(), kKeyEnter);
  EXPECT_EQ(::lseek(fd, 0, SEEK_CUR), 4);
  EXPECT_EQ(k.nextKey(), 'b');
  EXPECT_EQ(k.nextKey(), kKeyEnter);
  EXPECT_EQ(::lseek(fd, 0, SEEK_CUR), 6);
  EXPECT_EQ(k.nextKey(), std::nullopt);
  ::close(fd);
  ::unlink(name);
}

}  // namespace
}  // namespace vt
