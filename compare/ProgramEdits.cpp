// Edits of a program written from a run's recording, each with its place in the source.
#include "ProgramEdits.h"

#include <cmath>

#include "DiagnosisContext.h"

namespace {

bool IsBlank(char c) {
  // A line break is left out on purpose: the scans in AloneFrom and AloneTo must stop at it.
  return c == ' ' || c == '\t' || c == '\r';
}

// The place of the bytes from begin to end, counted from the command's word, whose line and
// column the recording knows.
FindingPlace PlaceOf(std::string_view source, const RecordedCommand& command, std::uint64_t begin,
                     std::uint64_t end) {
  FindingPlace place{command.Place.Line, command.Place.Column, command.Place.Column};
  // The walk only goes forward, so a begin ahead of the command's word gives the word's own place.
  // Columns count bytes.
  for (std::uint64_t at = command.SourceBegin; at < begin && at < source.size(); ++at) {
    if (source[at] == '\n') {
      ++place.Line;
      place.Column = 1;
    } else {
      ++place.Column;
    }
  }
  // EndColumn is the last column inside the range: three bytes from column 7 end at 9. An empty
  // range ends where it starts. The range is taken to lie on one line.
  place.EndColumn = place.Column + (end > begin ? end - begin - 1 : 0);
  return place;
}

SourceEdit Edit(std::string_view source, const RecordedCommand& command, std::uint64_t begin,
                std::uint64_t end, std::string text) {
  return {PlaceOf(source, command, begin, end), begin, end, std::move(text)};
}

// Whether the command's bytes run from its word to its ")" on one line.
bool EndsWithItsParen(std::string_view source, const RecordedCommand& command) {
  // Without this test substr could throw, and back() would be called on empty text.
  if (command.SourceEnd > source.size() || command.SourceEnd <= command.SourceBegin) return false;
  const std::string_view text =
      source.substr(command.SourceBegin, command.SourceEnd - command.SourceBegin);
  return text.back() == ')' && text.find('\n') == std::string_view::npos;
}

// Where the command's line begins, when only blanks stand before the command on it.
std::optional<std::uint64_t> AloneFrom(std::string_view source, std::uint64_t begin) {
  std::uint64_t at = begin;
  while (at > 0 && IsBlank(source[at - 1])) --at;
  // The start of the source counts as the start of a line.
  if (at == 0 || source[at - 1] == '\n') return at;
  return std::nullopt;
}

// Just past the command's line break, when only blanks follow the command on its line.
std::optional<std::uint64_t> AloneTo(std::string_view source, std::uint64_t end) {
  std::uint64_t at = end;
  while (at < source.size() && IsBlank(source[at])) ++at;
  if (at == source.size()) return at;
  // The line break is taken in, so cutting from AloneFrom to AloneTo removes the line whole and
  // leaves no empty one.
  if (source[at] == '\n') return at + 1;
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<SourceEdit>> TurnsSwapped(std::string_view source,
                                                    const std::vector<RecordedCommand>& commands) {
  std::vector<SourceEdit> edits;
  for (const RecordedCommand& command : commands) {
    const bool left = command.Kind == CommandWord::Left;
    if (!left && command.Kind != CommandWord::Right) continue;
    // One turn whose word is not in the source gives up the whole swap, for a program with only
    // some turns swapped would be a different drawing.
    if (!command.WordInSource) return std::nullopt;
    const std::string_view word = source.substr(command.SourceBegin, command.WordLength);
    const std::uint64_t begin = command.SourceBegin;
    if (word == (left ? "left" : "right")) {
      edits.push_back(Edit(source, command, begin, begin + word.size(), left ? "right" : "left"));
    } else {
      // Only the letters that name the command: what follows them stays the pupil's.
      edits.push_back(Edit(source, command, begin, begin + (left ? 1 : 2), left ? "ri" : "l"));
    }
  }
  if (edits.empty()) return std::nullopt;
  return edits;
}

SourceEdit InsertedBefore(std::string_view source, const RecordedCommand& command,
                          const std::string& text) {
  // A command that starts its line gets the text on a line above, and one that follows another on
  // its line gets it in front with a space. The text goes in at the command itself, so any
  // indentation ends up before the text.
  const bool alone = AloneFrom(source, command.SourceBegin).has_value();
  SourceEdit edit =
      Edit(source, command, command.SourceBegin, command.SourceBegin, text + (alone ? "\n" : " "));
  edit.Place.EndColumn = edit.Place.Column;
  return edit;
}

std::optional<SourceEdit> CommandReplaced(std::string_view source, const RecordedCommand& command,
                                          const std::string& text) {
  // A command that does not close on its own line is not replaced, as its bytes might not be the
  // whole of it.
  if (!EndsWithItsParen(source, command)) return std::nullopt;
  return Edit(source, command, command.SourceBegin, command.SourceEnd, text);
}

std::vector<SourceEdit> MovesScaled(std::string_view source,
                                    const std::vector<RecordedCommand>& commands, int percent) {
  std::vector<SourceEdit> edits;
  for (const RecordedCommand& command : commands) {
    if (command.Kind != CommandWord::Forward || command.Numbers.empty()) continue;
    const RecordedNumber& length = command.Numbers.front();
    if (!length.Read || !length.InSource) continue;
    // Undoes a scale of percent, which must not be 0: at 50 a length of 100 becomes 200, at 80 a
    // length of 50 becomes 62.5 and is rounded to 63. The 100.0 keeps the division from dropping
    // the fraction.
    const auto scaled = static_cast<std::int64_t>(std::llround(length.Value * 100.0 / percent));
    // A length that rounds to itself needs no edit, and one beyond 32 bits is left as it was while
    // the other moves are still scaled.
    if (scaled == length.Value || scaled > INT32_MAX || scaled < INT32_MIN) continue;
    edits.push_back(
        Edit(source, command, length.SourceBegin, length.SourceEnd, std::to_string(scaled)));
  }
  return edits;
}

std::optional<std::vector<SourceEdit>> MovesLeftOut(std::string_view source,
                                                    const std::vector<RecordedCommand>& commands,
                                                    std::size_t count) {
  std::vector<SourceEdit> edits;
  // count is of commands, not of moves: turns and pen commands among them are passed over but use
  // it up.
  for (std::size_t i = 0; i < count && i < commands.size(); ++i) {
    const RecordedCommand& command = commands[i];
    if (command.Kind != CommandWord::Forward) continue;
    if (EndsWithItsParen(source, command)) {
      const auto from = AloneFrom(source, command.SourceBegin);
      const auto to = AloneTo(source, command.SourceEnd);
      std::uint64_t end = command.SourceEnd;
      while (end < source.size() && IsBlank(source[end])) ++end;
      // A command alone on its line goes with the line; otherwise it goes with the blanks after
      // it, so "f(10) l(90)" leaves "l(90)".
      SourceEdit edit = from && to ? Edit(source, command, *from, *to, "")
                                   : Edit(source, command, command.SourceBegin, end, "");
      // The cut may begin at the line's start, ahead of the word, where PlaceOf cannot count, so
      // the command's own place is told.
      edit.Place = command.Place;
      edits.push_back(std::move(edit));
      continue;
    }
    // A command that cannot be cut out whole gets the length 0 instead. If that number is not in
    // the source either, no edits are given at all, rather than some of the moves left in.
    if (command.Numbers.empty() || !command.Numbers.front().InSource) return std::nullopt;
    const RecordedNumber& length = command.Numbers.front();
    edits.push_back(Edit(source, command, length.SourceBegin, length.SourceEnd, "0"));
  }
  if (edits.empty()) return std::nullopt;
  return edits;
}

std::string EditedCommandText(std::string_view source, const RecordedCommand& command,
                              const std::vector<SourceEdit>& edits) {
  RecordedCommand edited = command;
  std::vector<SourceEdit> inside;
  std::int64_t grown = 0;
  for (const SourceEdit& edit : edits) {
    // Only edits wholly within the command count. One that inserts text right at its end belongs
    // to what follows, so the last test leaves it out.
    if (edit.Begin >= command.SourceBegin && edit.End <= command.SourceEnd &&
        edit.Begin < command.SourceEnd) {
      inside.push_back(edit);
      // The sizes are made signed first, because an edit can shrink the text: "right" to "left"
      // gives -1.
      grown += static_cast<std::int64_t>(edit.Text.size()) -
               static_cast<std::int64_t>(edit.End - edit.Begin);
    }
  }
  // A command from byte 10 to 15 whose "l" becomes "ri" now ends at 16. Its beginning needs no
  // change, since no edit applied here starts before it.
  edited.SourceEnd =
      static_cast<std::uint64_t>(static_cast<std::int64_t>(command.SourceEnd) + grown);
  // WordLength is still that of the word before the edits, which may have changed it, so the word
  // is no longer given as standing in the source.
  edited.WordInSource = false;
  return CommandText(ApplyEdits(source, inside), edited);
}
