// Names in one Unicode form (NFC), so that "á" typed as one character and as "a" with a combining
// accent name the same pupil. Natively ICU does it; the page gives its own (String's normalize).
#pragma once

#include <string>

std::string NormalizedName(const std::string& utf8);
