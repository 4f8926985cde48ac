// The second analysis program's rule-group tests share these: answers from their texts, and a
// person of those answers with a supplement table.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "assess2/assess2_groups.h"

namespace vt::assess2 {

inline Answers answersOf(const std::map<int, std::string>& texts) {
  Answers a;
  for (const auto& [k, t] : texts) a.setText(k, t);
  return a;
}

struct Fixture {
  explicit Fixture(std::map<int, std::string> texts, std::string name = "Ann")
      : answers(answersOf(texts)),
        person{answers, std::move(name), Pronouns::forSex(answers.text(3))} {}
  Fixture(const Fixture&) = delete;  // person refers to answers
  Answers answers;
  Person person;
  SupplementTable table;
};

}  // namespace vt::assess2
