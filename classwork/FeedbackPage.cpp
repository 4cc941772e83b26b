/*
 * Builds one complete HTML page as a string, from the head with its inline style to the closing
 * tags. FeedbackPage adds the parts in reading order, and a part whose text is empty is left out
 * whole. The caller's texts pass through EscapedHtml on their way in, whether they land in an
 * element or in an attribute.
 */
#include "FeedbackPage.h"

namespace {

constexpr char kStyle[] =
    "body{font-family:sans-serif;margin:1em;max-width:45em}img{border:1px solid #ccc;"
    "max-width:100%;image-rendering:pixelated}p.diagnosis{font-weight:bold}p.note{color:#555}";

// The kind goes into the class attribute unescaped, so it has to stay a fixed word such as those
// FeedbackPage passes.
std::string Paragraph(const char* kind, const std::string& text) {
  if (text.empty()) return "";
  return "<p class=\"" + std::string(kind) + "\">" + EscapedHtml(text) + "</p>\n";
}

}  // namespace

std::string EscapedHtml(const std::string& text) {
  std::string escaped;
  for (char character : text) {
    switch (character) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        // Quotes are escaped too because the same function serves attribute values, which the page
        // writes in double quotes.
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&#39;";
        break;
      case '\0':
        escaped += "\xEF\xBF\xBD";  // a NUL has no place in HTML's text
        break;
      default:
        escaped += character;
    }
  }
  return escaped;
}

std::string FeedbackPage(const FeedbackPageText& text) {
  std::string page = "<!DOCTYPE html>\n<html lang=\"" + EscapedHtml(text.Language) +
                     "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + EscapedHtml(text.Title) +
                     "</title>\n<style>" + kStyle + "</style>\n</head>\n<body>\n<h1>" +
                     EscapedHtml(text.Title) + "</h1>\n";
  page += Paragraph("verdict", text.Verdict);
  page += Paragraph("diagnosis", text.Diagnosis);
  page += Paragraph("note", text.Note);
  if (!text.Picture.empty()) {
    page += "<p><img src=\"" + EscapedHtml(text.Picture) + "\" alt=\"" +
            EscapedHtml(text.PictureText) + "\"></p>\n";
  }
  if (!text.Findings.empty()) {
    page += "<h2>" + EscapedHtml(text.FindingsTitle) + "</h2>\n<ul>\n";
    for (const std::string& finding : text.Findings)
      page += "<li>" + EscapedHtml(finding) + "</li>\n";
    page += "</ul>\n";
  }
  return page + "</body>\n</html>\n";
}
