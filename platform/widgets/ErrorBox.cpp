/*
 * Derives the error box's message and title from plain byte strings.
 */
#include "ErrorBox.h"

#include <cctype>

std::string ErrorBoxText(const std::string& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

std::string ApplicationTitle(const std::string& programPath) {
  // Without a slash, rfind returns npos, and npos + 1 wraps to 0, keeping the whole name.
  std::string title = programPath.substr(programPath.rfind('/') + 1);
  title = title.substr(0, title.find('.'));
  for (std::size_t i = 1; i < title.size(); ++i) {
    title[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(title[i])));
  }
  return title;
}
