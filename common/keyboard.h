// Keystrokes: one source (terminal, keystroke file, standard input), decoded into keys.
#pragma once

#include <sys/types.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace vt {

// Key codes: 0 to 255 are characters; codes from 1000 are keys that are no character.
enum KeyCode : int {
  kKeyEnter = 13,
  kKeyBackspace = 8,
  kKeyEscape = 27,
  kKeyUp = 1000,
  kKeyDown,
  kKeyLeft,
  kKeyRight,
  kKeyHome,
  kKeyEnd,
  kKeyPageUp,
  kKeyPageDown,
  kKeyInsert,
  kKeyDelete,
  kKeyFunction,  // any function key or other escape sequence
};

// Where raw bytes come from. next() blocks for the next byte; nullopt once there are no more.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual std::optional<unsigned char> next() = 0;
  // The next byte if one is available at once (used to join CR LF and decode escapes).
  virtual std::optional<unsigned char> peekNow() = 0;
  // True when bytes come from a person at a terminal (escape sequences are decoded).
  virtual bool interactive() const { return false; }
  // The next byte if one is there or arrives within `ms` milliseconds; a source that does not
  // wait for a person answers at once.
  virtual std::optional<unsigned char> peekWithin(int ms) {
    (void)ms;
    return peekNow();
  }
};

// Bytes held in memory (keystroke files, standard input read whole, tests).
class MemorySource : public ByteSource {
 public:
  explicit MemorySource(std::string bytes) : bytes_(std::move(bytes)) {}
  std::optional<unsigned char> next() override;
  std::optional<unsigned char> peekNow() override;
  // The bytes not taken yet, and taking n of them (a driver hands the rest to a child).
  std::string rest() const { return bytes_.substr(pos_); }
  void skip(size_t n) { pos_ = std::min(bytes_.size(), pos_ + n); }
  size_t taken() const { return pos_; }

 private:
  std::string bytes_;
  size_t pos_ = 0;
};

// The keys a driver hands over to a program it starts: the rest of its keys in a regular file
// on standard input, whose offset tells the driver afterwards how many the program took. They
// are read at once, and the offset is set just after the last key taken as the source ends (the
// program's end, whatever its status); a program killed outright leaves it where it was, as if it
// had taken none. A byte at a time would cost a system call per key, a few milliseconds of a
// long food intake.
class HandedOverKeys : public MemorySource {
 public:
  explicit HandedOverKeys(int fd);
  ~HandedOverKeys() override;
  HandedOverKeys(const HandedOverKeys&) = delete;
  HandedOverKeys& operator=(const HandedOverKeys&) = delete;
  // Whether the descriptor is a regular file, so that the keys on it can be handed over so.
  static bool canHandOver(int fd);

 private:
  HandedOverKeys(int fd, off_t start);
  int fd_;
  off_t start_;
};

// Bytes of a file descriptor, read as they arrive (a terminal or a pipe). Bytes are taken one at
// a time, and a peek at a regular file is given back, so that a program consumes exactly its own
// keystrokes and leaves the rest (typed ahead, or scripted) to the next program.
class FdSource : public ByteSource {
 public:
  FdSource(int fd, bool interactive);
  std::optional<unsigned char> next() override;
  std::optional<unsigned char> peekNow() override;
  std::optional<unsigned char> peekWithin(int ms) override;
  bool interactive() const override { return interactive_; }
  // Called while next() waits, about ten times a second (the terminal redraws on resize).
  void setIdle(void (*idle)(void*), void* arg) {
    idle_ = idle;
    idleArg_ = arg;
  }

 private:
  std::optional<unsigned char> readByte(int timeoutMs);
  // A regular file (the keys the driver hands over) is always ready: a byte is taken with one
  // read, without a poll, and a peek looks at what was read ahead from the file's offset, which
  // only the bytes taken move.
  std::optional<unsigned char> takeFromFile();
  std::optional<unsigned char> peekAtFile();
  int fd_;
  bool interactive_;
  bool regularFile_ = false;
  off_t offset_ = 0;   // of a regular file: where the next byte is
  off_t aheadAt_ = 0;  // the file offset of ahead_[0]
  std::string ahead_;  // bytes read ahead of a regular file, for peeks
  std::deque<unsigned char> pending_;
  bool ended_ = false;
  void (*idle_)(void*) = nullptr;
  void* idleArg_ = nullptr;
};

// Turns bytes into keys: CR, LF or CR LF is one Enter, DEL is Backspace, and at a terminal an
// escape sequence is one key that is no character.
class Keyboard {
 public:
  explicit Keyboard(std::unique_ptr<ByteSource> source) : source_(std::move(source)) {}
  // The next key, or nullopt when the keystrokes have run out.
  std::optional<int> nextKey();
  // At a terminal, a Return that comes right after a key (waiting already, or typed within
  // `withinMs`) belongs to that key and is dropped by the next read: a person answers "press
  // return" screens that read one key with the key and Return. Nothing waits for it, so the
  // next screen comes at once. Keystroke files and pipes keep every byte.
  void takeReturnAfterKey(int withinMs);
  // As the program ends: a Return that still belongs to the last key is waited for (no longer
  // than its time) and taken, so that it does not answer the next program's first question.
  void settleReturnAfterKey();
  ByteSource& source() { return *source_; }

 private:
  int decodeEscape();
  std::unique_ptr<ByteSource> source_;
  // A CR was taken while its following byte had not arrived yet (a pipe written in pieces):
  // a LF that comes next belongs to that Enter.
  bool lineFeedMayFollow_ = false;
  // Until this time (CLOCK_MONOTONIC, milliseconds) a Return that comes first is dropped; 0: none.
  long long returnBelongsUntilMs_ = 0;
};

}  // namespace vt
