// The program a pupil pasted into Moodle's online text, out of the HTML it is handed over as:
// tags dropped, entities decoded, a paragraph or a <br> as a line break.
#pragma once

#include <string>
#include <string_view>

std::string ProgramOfOnlineText(std::string_view html);
