/*
 * Reads a compiled catalogue into a map from English ids to translations and answers lookups from
 * it. The constructor checks the header and the extent of both tables before it reads an entry,
 * and takes the plural rule from the entry whose id is empty. Keys and values are views into the
 * given bytes, so what the lookups return lives only as long as those bytes.
 */
#include "Catalogue.h"

#include <cstring>

namespace {

constexpr std::uint32_t kMagic = 0x950412de;

// A word past the end reads as 0; memcpy is used because at need not be aligned.
std::uint32_t Word(std::string_view bytes, std::size_t at, bool swapped) {
  if (at + 4 > bytes.size()) return 0;
  std::uint32_t word;
  std::memcpy(&word, bytes.data() + at, 4);
  return swapped ? __builtin_bswap32(word) : word;
}

}  // namespace

Catalogue::Catalogue(std::string_view bytes) {
  if (bytes.size() < 28) return;
  // A first word other than the magic suggests the other byte order; the next line confirms that
  // or gives up.
  const bool swapped = Word(bytes, 0, false) != kMagic;
  if (Word(bytes, 0, swapped) != kMagic) return;
  const std::uint32_t count = Word(bytes, 8, swapped);
  const std::uint32_t originals = Word(bytes, 12, swapped);
  const std::uint32_t translations = Word(bytes, 16, swapped);
  // Both tables, of a length and an offset per entry, lie within the bytes.
  for (const std::uint64_t table : {originals, translations}) {
    // The first test keeps the subtraction from wrapping; 100 bytes with a table at 28 leave 72,
    // room for 9 entries.
    if (table > bytes.size() || count > (bytes.size() - table) / 8) return;
  }
  // Each table entry is a length and an offset.
  auto text = [&](std::uint32_t table, std::uint32_t i) -> std::optional<std::string_view> {
    const std::size_t length = Word(bytes, table + 8ull * i, swapped);
    const std::size_t offset = Word(bytes, table + 8ull * i + 4, swapped);
    if (offset > bytes.size() || length > bytes.size() - offset) return std::nullopt;
    return bytes.substr(offset, length);
  };
  for (std::uint32_t i = 0; i < count; ++i) {
    const auto id = text(originals, i);
    const auto translation = text(translations, i);
    if (!id || !translation) continue;
    // A plural entry's id is "singular\0plural"; only the singular is looked up.
    const std::string_view singular = id->substr(0, id->find('\0'));
    if (singular.empty()) {
      const auto header = translation->find("Plural-Forms:");
      if (header != std::string_view::npos) {
        // Without a newline the length comes out huge, and substr stops at the end of the text.
        plural_ = PluralRule(translation->substr(header, translation->find('\n', header) - header));
      }
      continue;
    }
    entries_.emplace(singular, *translation);
  }
}

std::optional<std::string_view> Catalogue::Find(std::string_view id) const {
  const auto found = entries_.find(id);
  if (found == entries_.end()) return std::nullopt;
  return found->second.substr(0, found->second.find('\0'));
}

std::optional<std::string_view> Catalogue::FindPlural(std::string_view id,
                                                      std::uint64_t count) const {
  const auto found = entries_.find(id);
  if (found == entries_.end()) return std::nullopt;
  std::string_view forms = found->second;
  // Form 2 of "a\0b\0c" drops "a\0" and "b\0" and leaves "c"; with too few forms there is no
  // translation, and Format keeps the English.
  for (int form = plural_.FormFor(count); form > 0; --form) {
    const auto end = forms.find('\0');
    if (end == std::string_view::npos) return std::nullopt;
    forms.remove_prefix(end + 1);
  }
  return forms.substr(0, forms.find('\0'));
}
