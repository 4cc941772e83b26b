// NameCollation by ICU's collator for the language.
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "NameCollation.h"

struct NameCollation::Rules {
  std::unique_ptr<icu::Collator> Collator;
};

NameCollation::NameCollation(const std::string& languageCode) : rules_(std::make_unique<Rules>()) {
  UErrorCode status = U_ZERO_ERROR;
  rules_->Collator.reset(icu::Collator::createInstance(icu::Locale(languageCode.c_str()), status));
  // Without a collator the object stays usable, and Before compares bytes instead.
  if (U_FAILURE(status)) rules_->Collator.reset();
}

NameCollation::~NameCollation() = default;

// Equal names give false in both directions, as a sort's comparison requires. The status starts
// afresh for each call, because ICU functions do nothing when handed one that already holds a
// failure.
bool NameCollation::Before(const std::string& one, const std::string& other) const {
  if (!rules_->Collator) return one < other;
  UErrorCode status = U_ZERO_ERROR;
  const UCollationResult order = rules_->Collator->compareUTF8(one, other, status);
  if (U_FAILURE(status)) return one < other;
  return order == UCOL_LESS;
}
