/*
 * Parses the C expression of a Plural-Forms header into a tree of nodes and evaluates it for a
 * count. The constructor finds the number of forms and the expression, Parser builds the tree, and
 * FormFor runs Eval on it and keeps the result within the number of forms. Without a tree the
 * English rule holds, which is also what a header that fails to parse leaves.
 */
#include "PluralRule.h"

#include <cctype>
#include <string>

// A choice has its condition in A and its branches in B and C; '!' uses A alone, and a binary
// operator uses A and B and is told apart by Name.
struct PluralRule::Node {
  char Op = 'k';     // 'k' a number, 'n' the count, '?' a choice, else a C operator
  std::string Name;  // the operator as written, for two-character ones
  std::uint64_t Number = 0;
  std::unique_ptr<Node> A, B, C;

  std::uint64_t Eval(std::uint64_t n) const {
    switch (Op) {
      case 'k':
        return Number;
      case 'n':
        return n;
      case '?':
        return A->Eval(n) ? B->Eval(n) : C->Eval(n);
      case '!':
        return !A->Eval(n);
      default:
        break;
    }
    const std::uint64_t a = A->Eval(n);
    // B is evaluated only where A does not decide, as in C.
    if (Name == "||") return a || B->Eval(n);
    if (Name == "&&") return a && B->Eval(n);
    const std::uint64_t b = B->Eval(n);
    if (Name == "==") return a == b;
    if (Name == "!=") return a != b;
    if (Name == "<=") return a <= b;
    if (Name == ">=") return a >= b;
    if (Name == "<") return a < b;
    if (Name == ">") return a > b;
    if (Name == "+") return a + b;
    // Unsigned, so 0 - 1 wraps to the largest 64-bit value.
    if (Name == "-") return a - b;
    if (Name == "*") return a * b;
    // Division by zero is undefined in C++, and the expression comes from the catalogue, so it is
    // given the value 0 here and for the remainder.
    if (Name == "/") return b == 0 ? 0 : a / b;
    if (Name == "%") return b == 0 ? 0 : a % b;
    return 0;
  }
};

namespace {

using Node = PluralRule::Node;
using NodePtr = std::unique_ptr<Node>;

// A recursive descent over C's precedence levels, from the choice down to a number, n or a
// bracket. Any mistake leaves the parser failed.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  NodePtr Parse() {
    NodePtr node = Choice();
    Skip();
    // A semicolon ends the expression; other text left over makes the parse fail.
    if (at_ != text_.size() && text_[at_] != ';') failed_ = true;
    return failed_ ? nullptr : std::move(node);
  }

 private:
  // Within a level, a longer operator is tried before its first character alone ("<=", "<").
  static constexpr const char* kLevels[][4] = {
      {"||"}, {"&&"}, {"==", "!="}, {"<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};
  static constexpr int kLevelCount = 6;

  void Skip() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
  }
  bool Take(std::string_view token) {
    Skip();
    if (text_.substr(at_, token.size()) != token) return false;
    at_ += token.size();
    return true;
  }

  NodePtr Choice() {
    NodePtr condition = Binary(0);
    if (!Take("?")) return condition;
    auto node = std::make_unique<Node>();
    node->Op = '?';
    node->A = std::move(condition);
    node->B = Choice();
    if (!Take(":")) failed_ = true;
    // Recursing here nests choices to the right: a ? 0 : b ? 1 : 2 is read as a ? 0 : (b ? 1 : 2).
    node->C = Choice();
    return node;
  }

  NodePtr Binary(int level) {
    if (level == kLevelCount) return Unary();
    NodePtr left = Binary(level + 1);
    // Looping groups to the left, so 9-3-2 is (9-3)-2 = 4; operands come from the next tighter
    // level, so n%10==1 compares the remainder.
    for (bool more = true; more && !failed_;) {
      more = false;
      for (const char* op : kLevels[level]) {
        // Levels with fewer than four operators are filled up with nullptr.
        if (op == nullptr) break;
        if (!Take(op)) continue;
        auto node = std::make_unique<Node>();
        node->Op = 'b';
        node->Name = op;
        node->A = std::move(left);
        node->B = Binary(level + 1);
        left = std::move(node);
        more = true;
        break;
      }
    }
    return left;
  }

  NodePtr Unary() {
    if (Take("!")) {
      auto node = std::make_unique<Node>();
      node->Op = '!';
      node->A = Unary();
      return node;
    }
    return Primary();
  }

  NodePtr Primary() {
    Skip();
    auto node = std::make_unique<Node>();
    if (Take("(")) {
      node = Choice();
      if (!Take(")")) failed_ = true;
      return node;
    }
    if (Take("n")) {
      node->Op = 'n';
      return node;
    }
    if (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) {
      while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) {
        node->Number = node->Number * 10 + static_cast<std::uint64_t>(text_[at_++] - '0');
      }
      return node;
    }
    failed_ = true;
    return node;
  }

  std::string_view text_;
  std::size_t at_ = 0;
  bool failed_ = false;
};

}  // namespace

PluralRule::PluralRule() = default;
PluralRule::~PluralRule() = default;
PluralRule::PluralRule(PluralRule&&) noexcept = default;
PluralRule& PluralRule::operator=(PluralRule&&) noexcept = default;

PluralRule::PluralRule(std::string_view header) {
  const auto forms = header.find("nplurals=");
  // The values follow "nplurals=" and "plural=", whose lengths are the 9 here and the 7 below.
  const auto plural = header.find("plural=", forms == std::string_view::npos ? 0 : forms + 9);
  if (forms == std::string_view::npos || plural == std::string_view::npos) return;
  int count = 0;
  for (std::size_t at = forms + 9; at < header.size() && std::isdigit(header[at]); ++at) {
    count = count * 10 + (header[at] - '0');
  }
  NodePtr expression = Parser(header.substr(plural + 7)).Parse();
  // Both members are set together or not at all, so a header that cannot be read leaves the
  // English rule whole.
  if (count < 1 || !expression) return;
  forms_ = count;
  expression_ = std::move(expression);
}

int PluralRule::FormFor(std::uint64_t n) const {
  if (!expression_) return n == 1 ? 0 : 1;
  const std::uint64_t form = expression_->Eval(n);
  // A result beyond the forms gives the last one: with nplurals=2 and plural=n, a count of 5 gives
  // form 1.
  return form < static_cast<std::uint64_t>(forms_) ? static_cast<int>(form) : forms_ - 1;
}
