// NormalizedName by ICU's NFC normaliser.
#include "NameNormalization.h"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

// ICU owns the normaliser instance, so it is not deleted here. If ICU fails at either step, the
// name comes back as it was given.
std::string NormalizedName(const std::string& utf8) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  if (U_FAILURE(status)) return utf8;
  const icu::UnicodeString normalized = nfc->normalize(icu::UnicodeString::fromUTF8(utf8), status);
  if (U_FAILURE(status)) return utf8;
  std::string result;
  normalized.toUTF8String(result);
  return result;
}
