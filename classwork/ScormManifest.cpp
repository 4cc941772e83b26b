#include "ScormManifest.h"

#include <algorithm>
#include <iterator>
#include <set>

#include "HtmlText.h"

namespace {

bool IsIdCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_';
}

// Text in an element or an attribute: escaped as HTML's text is (its entities are XML's too), with
// the control characters XML 1.0 cannot hold at all left out.
std::string EscapedXml(const std::string& text) {
  std::string kept;
  std::copy_if(text.begin(), text.end(), std::back_inserter(kept), [](char character) {
    const auto byte = static_cast<unsigned char>(character);
    return byte >= 0x20 || byte == '\t' || byte == '\n' || byte == '\r';
  });
  return EscapedHtml(kept);
}

// A path as a relative URI: each byte outside the unreserved characters and '/' as %XX, so a
// space or a letter with an accent in a file's name reaches the LMS as the name it is.
std::string PathAsHref(const std::string& path) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string href;
  for (const char character : path) {
    const auto byte = static_cast<unsigned char>(character);
    if (IsIdCharacter(character) || character == '.' || character == '~' || character == '/') {
      href += character;
    } else {
      href += '%';
      href += kHex[byte >> 4];
      href += kHex[byte & 0xF];
    }
  }
  return href;
}

}  // namespace

EScormPathError::EScormPathError(const std::string& path)
    : Exception("a file of the package needs a relative path without . or ..: " + path) {}

bool IsScormPath(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.back() == '/') return false;
  if (std::any_of(path.begin(), path.end(), [](char c) {
        return c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
      })) {
    return false;
  }
  for (std::size_t start = 0; start <= path.size();) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

std::string WriteScormManifest(const ScormPackage& package) {
  if (package.LessonId.empty() || package.LessonId.size() > 64 ||
      !std::all_of(package.LessonId.begin(), package.LessonId.end(), IsIdCharacter)) {
    throw Exception("a lesson's id is 1 to 64 letters, digits, '-' or '_': " + package.LessonId);
  }
  std::set<std::string> listed;
  for (const std::string& path : package.Files) {
    if (!IsScormPath(path)) throw EScormPathError(path);
    listed.insert(path);
  }
  if (!listed.contains(kScormLaunchFile)) {
    throw Exception(std::string("the package has no ") + kScormLaunchFile + " to open");
  }
  // The manifest's identifier is an XML ID, which cannot begin with a digit as a lesson's id
  // may; the fixed ones inside are the package's own.
  const std::string title = EscapedXml(package.Title);
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<manifest identifier=\"turtledraw-" +
      package.LessonId +
      "\" version=\"1.0\"\n"
      "          xmlns=\"http://www.imsproject.org/xsd/imscp_rootv1p1p2\"\n"
      "          xmlns:adlcp=\"http://www.adlnet.org/xsd/adlcp_rootv1p2\">\n"
      "  <metadata>\n"
      "    <schema>ADL SCORM</schema>\n"
      "    <schemaversion>1.2</schemaversion>\n"
      "  </metadata>\n"
      "  <organizations default=\"lesson\">\n"
      "    <organization identifier=\"lesson\">\n"
      "      <title>" +
      title +
      "</title>\n"
      "      <item identifier=\"lesson-page\" identifierref=\"page\">\n"
      "        <title>" +
      title +
      "</title>\n"
      "      </item>\n"
      "    </organization>\n"
      "  </organizations>\n"
      "  <resources>\n"
      "    <resource identifier=\"page\" type=\"webcontent\" adlcp:scormtype=\"sco\" href=\"" +
      std::string(kScormLaunchFile) + "\">\n";
  for (const std::string& path : listed) {
    xml += "      <file href=\"" + PathAsHref(path) + "\"/>\n";
  }
  xml +=
      "    </resource>\n"
      "  </resources>\n"
      "</manifest>\n";
  return xml;
}
