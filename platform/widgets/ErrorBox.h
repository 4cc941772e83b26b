// The texts of the error box, in which the application shows an error that ended a handler.
#pragma once

#include <string>

// The message with a "." appended when it is not empty and its last character sorts after
// "." (a message ending in a letter or digit gets one; ".", "!", ")" or a space do not).
std::string ErrorBoxText(const std::string& message);

// The application's title: the program file's name without its folder, cut at its first ".",
// every letter after the first in lower case.
std::string ApplicationTitle(const std::string& programPath);
