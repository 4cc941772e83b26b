// Text put on an HTML page (the class's page, a pupil's feedback) as text, never as markup.
#pragma once

#include <string>

// The text with "&", "<", ">", '"' and "'" as HTML's entities, and a NUL, which HTML's text
// cannot hold, as U+FFFD.
std::string EscapedHtml(const std::string& text);
