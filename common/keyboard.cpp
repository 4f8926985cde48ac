/*
 * Turns bytes from memory, a file or a terminal into key codes. A source hands out one byte at a
 * time and can show the next without using it up; the keyboard relies on that to join CR with LF
 * and to read escape sequences. Sources on a descriptor take no more from it than the program
 * uses, or set its offset back at the end, so that a later reader goes on at the right byte. The
 * deadline for a Return that belongs to the key before it is kept between calls and settled by
 * whichever comes first, the next key or an explicit settling.
 */
#include "common/keyboard.h"

#include <poll.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

namespace vt {

std::optional<unsigned char> MemorySource::next() {
  if (pos_ >= bytes_.size()) return std::nullopt;
  return static_cast<unsigned char>(bytes_[pos_++]);
}

std::optional<unsigned char> MemorySource::peekNow() {
  if (pos_ >= bytes_.size()) return std::nullopt;
  return static_cast<unsigned char>(bytes_[pos_]);
}

namespace {

// The bytes of a file from an offset to its end, read without moving its offset.
std::string bytesFrom(int fd, off_t offset) {
  std::string bytes;
  char buf[8192];
  for (;;) {
    const ssize_t n = ::pread(fd, buf, sizeof buf, offset);
    if (n < 0 && errno == EINTR) continue;
    // An error ends the reading just as the end of the file does, and the bytes read so far are
    // kept.
    if (n <= 0) return bytes;
    bytes.append(buf, static_cast<size_t>(n));
    offset += n;
  }
}

}  // namespace

// The offset must be one that can be set back later, which a pipe or a terminal does not allow.
bool HandedOverKeys::canHandOver(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::lseek(fd, 0, SEEK_CUR) >= 0;
}

HandedOverKeys::HandedOverKeys(int fd) : HandedOverKeys(fd, ::lseek(fd, 0, SEEK_CUR)) {}

HandedOverKeys::HandedOverKeys(int fd, off_t start)
    : MemorySource(bytesFrom(fd, start)), fd_(fd), start_(start) {}

// Moves the shared offset past the taken bytes only: with a start of 100 and 3 bytes taken, the
// next reader begins at 103. The descriptor must therefore still be open when this object goes.
HandedOverKeys::~HandedOverKeys() {
  ::lseek(fd_, start_ + static_cast<off_t>(taken()), SEEK_SET);
}

FdSource::FdSource(int fd, bool interactive) : fd_(fd), interactive_(interactive) {
  struct stat st {};
  // Other descriptors, and a regular file whose offset cannot be had, go through poll and the
  // pending queue instead.
  if (!interactive_ && ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode)) {
    offset_ = ::lseek(fd_, 0, SEEK_CUR);
    regularFile_ = offset_ >= 0;
  }
}

std::optional<unsigned char> FdSource::takeFromFile() {
  unsigned char b;
  for (;;) {
    const ssize_t n = ::read(fd_, &b, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n != 1) {
      ended_ = true;
      return std::nullopt;
    }
    // Keeps step with the descriptor's own offset, which read has just moved by one; peeking
    // depends on the two being equal.
    ++offset_;
    return b;
  }
}

std::optional<unsigned char> FdSource::peekAtFile() {
  // The block read ahead serves peeks only and is read again once offset_ leaves it: a block of
  // 4096 bytes from offset 0 serves offsets 0 to 4095. As pread leaves the descriptor's offset
  // alone, a peeked byte is still there to be taken.
  if (offset_ < aheadAt_ || offset_ >= aheadAt_ + static_cast<off_t>(ahead_.size())) {
    char buf[4096];
    const ssize_t n = ::pread(fd_, buf, sizeof buf, offset_);
    if (n <= 0) return std::nullopt;
    ahead_.assign(buf, static_cast<size_t>(n));
    aheadAt_ = offset_;
  }
  return static_cast<unsigned char>(ahead_[static_cast<size_t>(offset_ - aheadAt_)]);
}

std::optional<unsigned char> FdSource::readByte(int timeoutMs) {
  // A byte that was peeked at comes out first, even after the input has ended.
  if (!pending_.empty()) {
    unsigned char b = pending_.front();
    pending_.pop_front();
    return b;
  }
  if (ended_) return std::nullopt;
  for (;;) {
    pollfd p{fd_, POLLIN, 0};
    // A negative timeout waits without limit, but in slices of 100 ms so that the idle callback
    // runs between them. Zero or more means a single wait, with no callback.
    int wait = timeoutMs < 0 ? 100 : timeoutMs;
    int r = ::poll(&p, 1, wait);
    // An interrupted poll does not end the input; it goes on below as if the wait had run out.
    if (r < 0 && errno != EINTR) {
      ended_ = true;
      return std::nullopt;
    }
    if (r > 0) {
      unsigned char b;
      // One byte at a time: what this program does not take stays for the next one.
      ssize_t n = ::read(fd_, &b, 1);
      if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      if (n <= 0) {
        ended_ = true;
        return std::nullopt;
      }
      return b;
    }
    if (timeoutMs >= 0) return std::nullopt;
    if (idle_) idle_(idleArg_);
  }
}

std::optional<unsigned char> FdSource::next() {
  if (regularFile_) return ended_ ? std::nullopt : takeFromFile();
  return readByte(-1);
}

std::optional<unsigned char> FdSource::peekNow() {
  if (regularFile_) return ended_ ? std::nullopt : peekAtFile();
  if (pending_.empty()) {
    // An escape sequence arrives in one burst; a lone Escape key does not continue.
    auto b = readByte(interactive_ ? 30 : 0);
    if (!b) return std::nullopt;
    // The byte has already left the descriptor, so it is queued for the next read.
    pending_.push_front(*b);
  }
  return pending_.front();
}

namespace {

long long monotonicMs() {
  timespec t{};
  ::clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

}  // namespace

std::optional<unsigned char> FdSource::peekWithin(int ms) {
  if (!interactive_) return peekNow();
  if (pending_.empty()) {
    auto b = readByte(ms);
    if (!b) return std::nullopt;
    pending_.push_front(*b);
  }
  return pending_.front();
}

// Waits out what is left of the deadline and takes one CR or LF if that comes first; another key
// stays queued. With 500 ms granted and 200 gone, it waits at most 300.
void Keyboard::settleReturnAfterKey() {
  if (returnBelongsUntilMs_ == 0) return;
  const long long left = returnBelongsUntilMs_ - monotonicMs();
  returnBelongsUntilMs_ = 0;
  if (left <= 0) return;
  auto b = source_->peekWithin(static_cast<int>(left));
  if (b && (*b == '\r' || *b == '\n')) source_->next();
}

void Keyboard::takeReturnAfterKey(int withinMs) {
  // Nothing is read here. Zero in this field means that no Return is awaited.
  if (source_->interactive()) returnBelongsUntilMs_ = monotonicMs() + withinMs;
}

std::optional<int> Keyboard::nextKey() {
  auto b = source_->next();
  if (returnBelongsUntilMs_ != 0) {
    // Only the first byte after the key is tested, and the deadline is dropped whatever that byte
    // was, so a second Return counts as a key.
    if (b && (*b == '\r' || *b == '\n') && monotonicMs() <= returnBelongsUntilMs_)
      b = source_->next();
    returnBelongsUntilMs_ = 0;
  }
  if (b && lineFeedMayFollow_ && *b == '\n') b = source_->next();
  lineFeedMayFollow_ = false;
  if (!b) return std::nullopt;
  switch (*b) {
    case '\r': {
      // A terminal sends CR alone for Enter; peeking there could take a key of the next program.
      if (source_->interactive()) return kKeyEnter;
      auto following = source_->peekNow();
      if (!following) {
        // No byte could be seen after the CR, so the next call drops an LF that arrives late;
        // otherwise one Enter would count twice.
        lineFeedMayFollow_ = true;
      } else if (*following == '\n') {
        source_->next();
      }
      return kKeyEnter;
    }
    case '\n':
      return kKeyEnter;
    case 127:
      return kKeyBackspace;
    case 27:
      if (source_->interactive()) return decodeEscape();
      return kKeyEscape;
    default:
      return *b;
  }
}

// After ESC: "[" or "O" starts a sequence that ends with a byte from 0x40 to 0x7E.
int Keyboard::decodeEscape() {
  // Peeking leaves a byte that starts no sequence to be the next key.
  auto b = source_->peekNow();
  if (!b || (*b != '[' && *b != 'O')) return kKeyEscape;
  unsigned char intro = *source_->next();
  std::string params;
  for (;;) {
    auto c = source_->peekNow();
    // The sequence broke off; the bytes taken so far are used up and count as one function key.
    if (!c) return kKeyFunction;
    source_->next();
    // A second "[" right after the first is in the range of final bytes but does not end the
    // sequence. In ESC [ [ A it goes into params, and the A then ends a function key instead of
    // being read as Up.
    if (*c >= 0x40 && *c <= 0x7E && !(intro == '[' && params.empty() && *c == '[')) {
      if (!params.empty() && params[0] == '[') return kKeyFunction;  // console F1 to F5
      switch (*c) {
        case 'A':
          return kKeyUp;
        case 'B':
          return kKeyDown;
        case 'C':
          return kKeyRight;
        case 'D':
          return kKeyLeft;
        case 'H':
          return kKeyHome;
        case 'F':
          return kKeyEnd;
        case '~':
          // Digits gathered before the "~" name the key: ESC [ 3 ~ leaves "3" in params and gives
          // Delete.
          if (params == "1" || params == "7") return kKeyHome;
          if (params == "4" || params == "8") return kKeyEnd;
          if (params == "2") return kKeyInsert;
          if (params == "3") return kKeyDelete;
          if (params == "5") return kKeyPageUp;
          if (params == "6") return kKeyPageDown;
          return kKeyFunction;
        default:
          return kKeyFunction;
      }
    }
    params += static_cast<char>(*c);
    // Keeps a stream that has no final byte from being swallowed without end.
    if (params.size() > 16) return kKeyFunction;
  }
}

}  // namespace vt
