// Characters that look like others, pasted from documents and web pages, accented letters in a
// word that is no command, and a key beside the brackets' typed for "(".
#include "CheckText.h"
#include "Checks.h"
#include "KeyboardSlips.h"
#include "LookAlikeCharacters.h"
#include "OtherLanguageWords.h"

namespace {

bool HasHighByte(const std::string& text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  }
  return false;
}

}  // namespace

// The sentence on a character that looks like another: the character, its code point and what
// to type instead.
Message LookAlikeMessage(const LookAlike& look, const std::string& character, char32_t code) {
  const std::string instead = look.Instead;
  Message message =
      instead.empty()  ? Msg("'{character}' ({code}) does not belong in a program: delete it.")
      : instead == " " ? Msg("A special blank ({code}) stands here: type an ordinary blank.")
                       : Msg("'{character}' ({code}) looks like '{instead}' but is another "
                             "character: type '{instead}'.");
  return message.With("character", character)
      .With("code", CodePointName(code))
      .With("instead", instead);
}

// A character in the word that looks like another, or an accented letter in a word that is no
// command.
bool CheckCharacters(CheckContext& cx) {
  if (!HasHighByte(cx.Word)) return false;
  const Span span = cx.WordSpan();
  bool found = false;
  for (std::size_t at = 0; at < span.Text.size();) {
    const auto character = DecodeUtf8(span.Text, at);
    if (!character || character->CodePoint < 0x80) {
      ++at;
      continue;
    }
    if (!cx.Unknown && IsBesideBracketKey(character->CodePoint) &&
        at == CommandPrefix(LeadingLetters(span.Text)).size()) {
      Finding finding =
          cx.At(span, FindingKind::WrongParen,
                MarkForOpenParenMessage().With("mark", span.Text.substr(at, character->Length)));
      finding.Place.Column = span.Place.Column + at;
      finding.Place.EndColumn = finding.Place.Column + character->Length - 1;
      finding.Hint.emplace(1, '(');
      finding.Note =
          FindingNote{finding.Place, Msg("So '{word}' is one word, and its number is lost.")
                                         .With("word", Shortened(span.Text))};
      cx.Report(std::move(finding));
      return true;
    }
    const LookAlike* look = FindLookAlike(character->CodePoint);
    // A pupil's own word with accents is told what to write instead, by the word.
    if (!look && cx.Unknown &&
        (AdviceForWord(FoldedLetters(span.Text), "") || IsPlainWords(span.Text))) {
      return found;
    }
    const bool accented = !found && !look && cx.Unknown && IsAccentedLetter(character->CodePoint);
    if (!look && !accented) {
      at += character->Length;
      continue;
    }
    const std::string written = span.Text.substr(at, character->Length);
    Finding finding = cx.At(span, FindingKind::LookAlikeCharacter, Message{});
    finding.Place.Column = span.Place.Column + at;
    finding.Place.EndColumn = finding.Place.Column + character->Length - 1;
    const std::string code = CodePointName(character->CodePoint);
    const FindingPlace place = finding.Place;
    if (character->CodePoint == 0xFEFF && span.SourceOffset + at == 0) {
      finding.Text = Msg("An invisible character ({code}) stands at the start of the file: "
                         "delete it.")
                         .With("code", code);
      finding.Note =
          FindingNote{place, Msg("Some editors write it; because of it, '{word}' is not a command.")
                                 .With("word", Shortened(span.Text.substr(character->Length)))};
      finding.Hint = "";
    } else {
      finding.Text =
          accented ? Msg("'{character}' ({code}) has an accent, but commands use only a to z.")
                         .With("character", written)
                         .With("code", code)
                   : LookAlikeMessage(*look, written, character->CodePoint);
      finding.Note = FindingNote{
          place, (cx.Unknown ? Msg("So '{word}' is not a command, and nothing happens here.")
                             : Msg("So '{word}' does not do what it shows."))
                     .With("word", Shortened(span.Text))};
      if (!accented) finding.Hint = look->Instead;
    }
    // Every look-alike of the word has its own finding, so that mending them all mends the
    // word; the first one tells what became of it.
    if (found) {
      finding.Note.reset();
    } else {
      cx.AddCause(CauseKind::Character, code, span.Place.Line);
    }
    const bool wordWhole = accented || character->CodePoint == 0xFEFF;
    cx.Report(std::move(finding));
    if (wordWhole) return true;
    found = true;
    at += character->Length;
  }
  return found;
}
