// The translations of one language, read from the bytes of a compiled catalogue (msgfmt's .mo
// form) that are built into the program: looked up by the English text, plural forms by the
// catalogue's own rule.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "PluralRule.h"

class Catalogue {
 public:
  // bytes must outlive the catalogue; a catalogue that cannot be read holds nothing.
  explicit Catalogue(std::string_view bytes);

  // The translation of id, or of the plural pair whose singular is id, in the form for count.
  std::optional<std::string_view> Find(std::string_view id) const;
  std::optional<std::string_view> FindPlural(std::string_view id, std::uint64_t count) const;
  bool Empty() const { return entries_.empty(); }

 private:
  std::unordered_map<std::string_view, std::string_view> entries_;  // by the singular id
  PluralRule plural_;
};
