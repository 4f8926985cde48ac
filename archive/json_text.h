// The JSON text of one string or one number, made by the JSON library (its escaping, its form of
// numbers), behind a small interface so that only json_text.cpp compiles the library.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace vt::archive {

// Appends to `out`, which it keeps a reference to. Invalid UTF-8 in a string becomes U+FFFD.
class JsonText {
 public:
  explicit JsonText(std::string& out);
  ~JsonText();
  JsonText(const JsonText&) = delete;
  JsonText& operator=(const JsonText&) = delete;

  // The quoted, escaped string.
  void string(std::string_view text);
  void number(int64_t value);
  void number(double value);

 private:
  struct Serializer;
  std::unique_ptr<Serializer> serializer_;
};

}  // namespace vt::archive
