// Pupils' names in the order of the output's language: "Ch" after "H" and "Č" after "C" in
// Czech. Natively ICU's collator for that language; where ICU is not at hand (a build for
// another processor or for WebAssembly, whose page has Intl.Collator) the bytes' order.
#pragma once

#include <memory>
#include <string>

class NameCollation {
 public:
  explicit NameCollation(const std::string& languageCode);
  ~NameCollation();
  NameCollation(const NameCollation&) = delete;
  NameCollation& operator=(const NameCollation&) = delete;

  // Whether one name, whole as written, comes before the other.
  bool Before(const std::string& one, const std::string& other) const;

 private:
  struct Rules;
  std::unique_ptr<Rules> rules_;
};
