// NameCollation where ICU is not at hand: the order of the names' bytes.
#include "NameCollation.h"

struct NameCollation::Rules {};

NameCollation::NameCollation(const std::string&) : rules_(std::make_unique<Rules>()) {}

NameCollation::~NameCollation() = default;

bool NameCollation::Before(const std::string& one, const std::string& other) const {
  return one < other;
}
