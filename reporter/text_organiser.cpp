#include "reporter/text_organiser.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace vt::reporter {

namespace {

constexpr size_t kSourceLinesUsed = 99;
constexpr int kCloseOpen = 55;  // a line this long is closed after a whole join
constexpr int kMinRoom = 10;    // a line with this much room or less takes no more text

// A list indexed from 0 that reads empty beyond its end and grows on write, so the phases
// can look ahead past the last entry as freely as they do.
class Entries {
 public:
  const std::string& at(size_t i) const { return i < items_.size() ? items_[i] : empty_; }
  std::string& set(size_t i) {
    if (i >= items_.size()) items_.resize(i + 1);
    return items_[i];
  }
  // The entry, moved out: it reads empty from then on.
  std::string take(size_t i) { return i < items_.size() ? std::move(items_[i]) : std::string(); }
  void clear() { items_.clear(); }

 private:
  std::vector<std::string> items_;
  std::string empty_;
};

bool isSplitChar(char c) {
  return c == ' ' || c == ',' || c == '.' || c == '!';
}
bool isSentenceEnd(char c) {
  return c == '.' || c == '!';
}

// Blanks between an open line and a piece joined whole to it.
std::string_view wholeSeparator(const std::string& line, const std::string& piece) {
  const bool pieceBlank = !piece.empty() && piece.front() == ' ';
  if (!line.empty() && isSentenceEnd(line.back())) return pieceBlank ? " " : "  ";
  return pieceBlank ? "" : " ";
}

// Blanks between an open line and the part of a piece joined to it.
std::string_view partialSeparator(const std::string& line, const std::string& piece) {
  const bool pieceBlank = !piece.empty() && piece.front() == ' ';
  if (!line.empty() && isSentenceEnd(line.back())) return pieceBlank ? " " : "  ";
  if (!line.empty() && line.back() == ' ') return "";
  return pieceBlank ? "" : " ";
}

}  // namespace

OrganisedText organiseText(const std::vector<std::string>& sourceLines) {
  // Phase 1: the non-empty source lines. The phases move their texts on rather than copy them:
  // a report has a few hundred pieces.
  std::vector<std::string_view> listA;
  const size_t used = std::min(sourceLines.size(), kSourceLinesUsed);
  listA.reserve(used);
  for (size_t i = 0; i < used; ++i)
    if (!sourceLines[i].empty()) listA.push_back(sourceLines[i]);

  // Phase 2: pieces of at most 64 characters, an empty entry before every topic but the first.
  Entries lines;
  size_t write = 1;
  for (const std::string_view whole : listA) {
    std::string_view rest = whole;
    for (;;) {
      if (rest.front() == '*' && write > 1) ++write;
      if (rest.size() <= static_cast<size_t>(kLineWidth)) {
        lines.set(write++) = rest;
        break;
      }
      size_t p = kLineWidth;
      while (p >= 1 && !isSplitChar(rest[p - 1])) --p;
      // A run without any split character is cut at the width.
      if (p == 0) p = kLineWidth;
      lines.set(write++) = rest.substr(0, p);
      rest.remove_prefix(p);
      if (rest.empty()) break;
    }
  }

  // Phase 3: leading blanks off every piece; the end mark one past the last piece.
  size_t endMark = 0;
  size_t k = 1;
  for (;;) {
    const bool firstEmpty = lines.at(k).empty();
    if (firstEmpty) ++k;
    const bool secondEmpty = lines.at(k).empty();
    if (secondEmpty) ++k;
    if (firstEmpty && secondEmpty) break;
    std::string& entry = lines.set(k);
    if (!entry.empty() && entry.front() == ' ') entry.erase(0, 1);
    if (entry.empty() || entry.front() != ' ') ++k;
    if (lines.at(k).empty() && lines.at(k + 1).empty() && lines.at(k + 2).empty()) endMark = k;
    if (k >= write) break;
  }

  // Phase 4: the pieces up to the end mark without the empty entries.
  Entries listB;
  size_t count = 0;
  for (size_t i = 1; i <= std::max<size_t>(endMark, 1); ++i)
    if (!lines.at(i).empty()) listB.set(++count) = lines.take(i);
  lines.clear();

  // Phase 5: reflow into lines, sentences two blanks apart, topics on lines of their own.
  k = 1;
  size_t j = 1;
  do {
    // Read before its entry is cut below.
    const std::string& piece = listB.at(j);
    const bool topicStart = k > 1 && !piece.empty() && piece.front() == '*';
    const int room = kLineWidth - static_cast<int>(lines.at(k).size());
    const bool hasRoom = room > kMinRoom;
    if (hasRoom && !topicStart) {
      std::string& line = lines.set(k);
      if (piece.size() <= static_cast<size_t>(room)) {
        line += wholeSeparator(line, piece);
        line += piece;
        ++j;
        if (line.size() >= static_cast<size_t>(kCloseOpen)) ++k;
      } else {
        size_t p = static_cast<size_t>(room);
        while (p >= 1 && piece[p - 1] != ' ') --p;
        if (p == 0) {
          ++k;
        } else {
          line += partialSeparator(line, piece);
          line.append(piece, 0, p);
          std::string& left = listB.set(j);
          left.erase(0, p);
          if (left.empty()) ++j;
        }
      }
    } else if (topicStart) {
      k += lines.at(k).empty() ? 1 : 2;
      lines.set(k) = piece;
      ++j;
      ++k;
    }
    if (!hasRoom) ++k;
  } while (j <= endMark);

  OrganisedText text;
  text.organisedLineCount = static_cast<int>(k);
  text.organisedLines.resize(k + 1);
  for (size_t i = 1; i <= k; ++i) text.organisedLines[i] = lines.take(i);
  return text;
}

}  // namespace vt::reporter
