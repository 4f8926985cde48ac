// The only user of the JSON library: its serializer is most of a compile, so it is instantiated
// here once, for the leaves the export writes.
#include "archive/json_text.h"

#include <nlohmann/json.hpp>

namespace vt::archive {

namespace {
// The plain kind: for a single leaf the ordered one writes the same bytes and compiles slower.
using Json = nlohmann::json;
}  // namespace

struct JsonText::Serializer {
  explicit Serializer(std::string& out)
      : dump(nlohmann::detail::output_adapter<char>(out), ' ', Json::error_handler_t::replace) {}
  void leaf(const Json& value) { dump.dump(value, false, false, 0); }
  nlohmann::detail::serializer<Json> dump;
};

JsonText::JsonText(std::string& out) : serializer_(std::make_unique<Serializer>(out)) {}
JsonText::~JsonText() = default;

void JsonText::string(std::string_view text) {
  serializer_->leaf(Json(std::string(text)));
}
void JsonText::number(int64_t value) {
  serializer_->leaf(Json(value));
}
void JsonText::number(double value) {
  serializer_->leaf(Json(value));
}

}  // namespace vt::archive
