// The lines the text report writes for a finding or a note, shared by --check's report and
// --compare's diagnosis: the heading FILE:LINE:COLUMN: warning: MESSAGE (FILE: note: MESSAGE
// where there is no place), and the source line with a caret line under the span and the hint
// under that. "warning" and "note" stay English in every language, since editors read them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Finding.h"

enum class FindingLevel { Warning, Note };

// message is the sentence already in the reader's language; text from the source in it is
// shown safely for a terminal.
std::string FindingHeading(const std::string& file, const std::optional<FindingPlace>& place,
                           FindingLevel level, const std::string& message, bool colours);

// line is the source line's bytes, without its line break. An empty hint means "delete the
// span": the message says so, and a blank line would not.
std::string SourceLineWithCaret(std::string_view line, const FindingPlace& place,
                                const std::optional<std::string>& hint, bool colours);
