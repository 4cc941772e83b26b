// The causes said once for the whole file: a file that is no plain text (UTF-16, a word
// processor's document), a Python program, and lines numbered as a list.
#include <algorithm>

#include "CheckText.h"
#include "Checks.h"

namespace {

// Whether the source's first bytes are text in UTF-16: a byte order mark of it, or a zero byte
// beside each of the first letters.
bool LooksLikeUtf16(const std::string& start) {
  if (start.size() < 2) return false;
  const auto b0 = static_cast<unsigned char>(start[0]), b1 = static_cast<unsigned char>(start[1]);
  if ((b0 == 0xFF && b1 == 0xFE) || (b0 == 0xFE && b1 == 0xFF)) return true;
  return (b0 == 0) != (b1 == 0);
}

}  // namespace

// Lines numbered as a list, most of the program's first lines: where the first number stands.
std::optional<FindingNote> NumberedLines(const CheckContext& cx) {
  int lines = 0;
  int numbered = 0;
  std::optional<FindingNote> first;
  for (std::uint64_t offset = 0, line = 1; offset < cx.Bytes->Size() && line <= 50; ++line) {
    const std::string text = cx.Bytes->RestOfLine(offset, 256);
    const std::size_t length = LineNumberLength(text);
    if (text.find_first_not_of(" \t\r") != std::string::npos) ++lines;
    if (length > 0) {
      ++numbered;
      if (!first) {
        const std::size_t begin = text.find_first_not_of(" \t");
        first = FindingNote{{line, begin + 1, length}, Message{}};
      }
    }
    const std::string rest = cx.Bytes->Read(offset, 4096);
    const auto end = rest.find('\n');
    if (end == std::string::npos) break;
    offset += end + 1;
  }
  if (numbered < 2 || numbered * 2 < lines) return std::nullopt;
  return first;
}

// A line that brings in Python's turtle ("import turtle", "from turtle import *") among the first
// lines: the whole file is written for another language.
std::optional<FindingNote> PythonImport(const CheckContext& cx) {
  for (std::uint64_t offset = 0, line = 1; offset < cx.Bytes->Size() && line <= 50; ++line) {
    const std::string text = cx.Bytes->RestOfLine(offset, 256);
    const std::size_t begin = std::min(text.find_first_not_of(" \t"), text.size());
    const std::string_view code = std::string_view(text).substr(begin);
    if (code.starts_with("import turtle") || code.starts_with("from turtle import")) {
      std::size_t end = code.size();
      while (end > 0 && IsBlank(static_cast<unsigned char>(code[end - 1]))) --end;
      return FindingNote{{line, begin + 1, begin + end}, Message{}};
    }
    const std::string rest = cx.Bytes->Read(offset, 4096);
    const auto lineEnd = rest.find('\n');
    if (lineEnd == std::string::npos) break;
    offset += lineEnd + 1;
  }
  return std::nullopt;
}

namespace {

// What is wrong with the file as a whole, and where it shows.
struct FileForm {
  FindingKind Kind;
  FindingPlace Place;
};

std::optional<FileForm> FileFormOf(const CheckContext& cx) {
  const std::string start = cx.Bytes->Read(0, 5);
  if (LooksLikeUtf16(start)) {
    // The first two bytes, and the rest of a letter the second begins (a zero byte before a
    // letter of UTF-8 looks like UTF-16 too).
    return FileForm{FindingKind::Utf16File, {1, 1, 2 + CutLetterRest(start.substr(0, 2))}};
  }
  // A word processor's file: RTF, or a document packed as a ZIP file (.docx, .odt).
  if (start.starts_with("{\\rtf") || start.starts_with("PK\x03\x04")) {
    return FileForm{FindingKind::WordProcessorFile, {1, 1, start.starts_with("PK") ? 2u : 5u}};
  }
  if (const auto python = PythonImport(cx))
    return FileForm{FindingKind::PythonProgram, python->Place};
  if (const auto numbered = NumberedLines(cx)) {
    return FileForm{FindingKind::NumberedLines, numbered->Place};
  }
  return std::nullopt;
}

// The finding on the file's form: what to do about it, and what it does to the run.
Finding FileFormFinding(const FileForm& form) {
  Finding finding{form.Place, form.Kind, Message{}, std::nullopt, std::nullopt, {}};
  Message note;
  switch (form.Kind) {
    case FindingKind::Utf16File:
      finding.Text = Msg("This file cannot be read: save it as plain text.");
      note = Msg("Every letter has a zero byte beside it (UTF-16), so no command can be read.");
      break;
    case FindingKind::WordProcessorFile:
      finding.Text = Msg("This file is a word processor's document: save it as plain text.");
      note = Msg("Its formatting is read as commands, so the program does not run as written.");
      break;
    case FindingKind::PythonProgram:
      finding.Text =
          Msg("This is a Python program, but here commands look like f(100) and ri(90).");
      note = Msg("The rest of the file is not checked.");
      break;
    default:
      finding.Text = Msg("The lines are numbered: delete the numbers at their starts.");
      note = Msg("Each number is read as a word that does nothing and uses up a ')'.");
      break;
  }
  finding.Note = FindingNote{form.Place, std::move(note)};
  return finding;
}

}  // namespace

// A file that is no plain text is one mistake, said once at its start: the rest is silenced.
// Numbered lines are said once too, but the rest is checked.
void CheckFileForm(CheckContext& cx) {
  const std::optional<FileForm> form = FileFormOf(cx);
  if (!form) return;
  // Said of the whole file, also where the run stops before its first word.
  cx.Finishing = true;
  cx.Report(FileFormFinding(*form));
  cx.Finishing = false;
  if (form->Kind == FindingKind::NumberedLines) {
    cx.LinesNumbered = true;
  } else {
    cx.Silenced = true;
  }
}
