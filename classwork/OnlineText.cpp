#include "OnlineText.h"

#include "Utf8.h"

#include <array>
#include <cctype>
#include <cstdint>

namespace {

struct NamedEntity {
  std::string_view Name;
  std::string_view Text;
};

// The entities an editor writes for a program's characters.
constexpr std::array<NamedEntity, 7> kNamedEntities = {{
    {"amp", "&"},
    {"lt", "<"},
    {"gt", ">"},
    {"quot", "\""},
    {"apos", "'"},
    {"nbsp", " "},
    {"#39", "'"},
}};

// A code point of an entity; one that no character has (0, a surrogate, past U+10FFFF) is U+FFFD.
void AppendEntityCharacter(std::string& text, std::uint32_t point) {
  if (point == 0 || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) point = 0xFFFD;
  AppendUtf8(text, point);
}

// The character of a numeric entity's digits ("#233", "#xE9"), or false where they are none.
bool AppendNumericEntity(std::string& text, std::string_view digits) {
  if (digits.size() < 2 || digits[0] != '#') return false;
  const bool hex = digits[1] == 'x' || digits[1] == 'X';
  const std::string_view number = digits.substr(hex ? 2 : 1);
  if (number.empty() || number.size() > 7) return false;
  std::uint32_t point = 0;
  for (const char digit : number) {
    const auto byte = static_cast<unsigned char>(digit);
    if (hex ? !std::isxdigit(byte) : !std::isdigit(byte)) return false;
    point =
        point * (hex ? 16 : 10) +
        static_cast<std::uint32_t>(std::isdigit(byte) ? byte - '0' : std::tolower(byte) - 'a' + 10);
  }
  AppendEntityCharacter(text, point);
  return true;
}

// The tag's name in lower case, without its "/" ("p" of "</P>", "br" of "<br />").
std::string TagName(std::string_view tag) {
  std::size_t at = 0;
  while (at < tag.size() && (tag[at] == '/' || std::isspace(static_cast<unsigned char>(tag[at]))))
    ++at;
  std::string name;
  while (at < tag.size() && std::isalnum(static_cast<unsigned char>(tag[at])))
    name += static_cast<char>(std::tolower(static_cast<unsigned char>(tag[at++])));
  return name;
}

bool EndsLine(const std::string& tag) {
  return tag == "p" || tag == "div" || tag == "li" || tag == "pre";
}

}  // namespace

std::string ProgramOfOnlineText(std::string_view html) {
  std::string program;
  bool inPre = false;
  for (std::size_t at = 0; at < html.size();) {
    const char character = html[at];
    if (character == '<') {
      const std::size_t end = html.find('>', at);
      if (end == std::string_view::npos) break;
      const std::string tag = TagName(html.substr(at + 1, end - at - 1));
      const bool closing = at + 1 < html.size() && html[at + 1] == '/';
      // A <br> breaks the line where it stands; a paragraph ends its line when it closes.
      if (tag == "br") {
        program += '\n';
      } else if (EndsLine(tag) && closing && !program.empty() && program.back() != '\n') {
        program += '\n';
      }
      if (tag == "pre") inPre = !closing;
      at = end + 1;
    } else if (character == '&') {
      const std::size_t end = html.find(';', at);
      const std::string_view entity = end == std::string_view::npos || end - at > 10
                                          ? std::string_view{}
                                          : html.substr(at + 1, end - at - 1);
      bool decoded = false;
      for (const NamedEntity& named : kNamedEntities) {
        if (!entity.empty() && entity == named.Name) {
          program += named.Text;
          decoded = true;
        }
      }
      if (!decoded && !entity.empty()) decoded = AppendNumericEntity(program, entity);
      if (decoded) {
        at = end + 1;
      } else {
        program += character;
        ++at;
      }
    } else if (character == '\r' || (character == '\n' && !inPre)) {
      // The HTML's own line breaks are layout, but inside <pre>; the program's are its tags.
      ++at;
    } else {
      program += character;
      ++at;
    }
  }
  return program;
}
