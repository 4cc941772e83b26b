// The rule that picks a plural form for a count, as a catalogue's header writes it in C:
// "nplurals=3; plural=(n==1) ? 0 : (n>=2 && n<=4) ? 1 : 2;".
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

class PluralRule {
 public:
  // The English rule: one form for 1, the other for every other count.
  PluralRule();
  // The rule of a Plural-Forms header's value; the English rule where it cannot be read.
  explicit PluralRule(std::string_view header);
  ~PluralRule();
  PluralRule(PluralRule&&) noexcept;
  PluralRule& operator=(PluralRule&&) noexcept;

  int Forms() const { return forms_; }
  // The form for count n, from 0 to Forms() - 1.
  int FormFor(std::uint64_t n) const;

  struct Node;

 private:
  int forms_ = 2;
  std::unique_ptr<Node> expression_;
};
