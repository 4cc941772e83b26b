// What to write instead of the words that learners bring from other turtle languages, and of
// colour names. Used only where a finding is already due: a word that runs as meant (forward,
// right, pd) is never looked up.
#pragma once

#include <optional>
#include <string>

#include "FindingKinds.h"
#include "Message.h"

struct WordAdvice {
  FindingKind Kind;                 // the finding's kind: unknown-word, no-loops, ...
  Message Text;                     // the whole sentence, with {word} for the word as written
  std::optional<std::string> Hint;  // what to write in the word's place, where there is one
};

// Advice for a word (its letters, in small letters) that was followed in the source by
// `number` ("" when none was): "fd" with "100" gives f(100). A colour's word followed by three
// numbers keeps them: "barva" with colourNumbers "0,0,255" gives c(0,0,255).
std::optional<WordAdvice> AdviceForWord(const std::string& letters, const std::string& number,
                                        const std::string& colourNumbers = "");

// The colour command for a colour's name, in small letters without accents ("red", "cervena"),
// or its "#rrggbb" form: "c(255,0,0)".
std::optional<std::string> ColourCommandFor(const std::string& name);
