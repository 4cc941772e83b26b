// Every check of --check, by family, each a function of the context it reads and reports
// through. The order in which a word's checks run is CheckWord's (CheckWord.cpp); the checks of
// the whole run are called by ProgramCheck as the run starts, stops and ends.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "CheckContext.h"
#include "LookAlikeCharacters.h"
#include "OtherLanguageWords.h"
#include "RunObserver.h"

struct RunContext;

// One word, once the run has carried it out (CheckWord.cpp).
void CheckWord(CheckContext& cx, const RunContext& run);
// A command's name alone, where the checks of a word's own letters cannot find anything.
bool IsPlainName(const CheckContext& cx);
void ReportWordCut(CheckContext& cx);

// Words that are no command or run as one they do not mean (Words.cpp).
bool CheckBracketNote(CheckContext& cx);
void CheckUnknownWord(CheckContext& cx);
bool CheckOtherWordRunsAsCommand(CheckContext& cx);
// What to write for a line of words that the run takes for a command: a comment, a loop on one
// line, words for people. Its sentence quotes the line as {word}.
std::optional<WordAdvice> AdviceForLine(const std::string& text);
// What to write for a word of letters followed by a number ("fd", "100": "f(100)"), where that
// is known; a colour's three numbers, where it has them ("0,0,255"), are kept.
std::optional<std::string> CommandToWrite(const std::string& letters, const std::string& number,
                                          const std::string& colourNumbers = "");
// Two or more words of at least two letters each, with a blank between: words for people.
bool IsPlainWords(const std::string& text);
// The note of a command that found no number of its own and took the last one read.
Message LastNumberAgainMessage();

// Characters (Characters.cpp).
bool CheckCharacters(CheckContext& cx);
// The sentence on a character that looks like another: the character, its code point and what
// to type instead.
Message LookAlikeMessage(const LookAlike& look, const std::string& character, char32_t code);

// Brackets (Brackets.cpp).
bool CheckRunTogether(CheckContext& cx);
void ReportRunOnLines(CheckContext& cx);
void MissingCloseParen(CheckContext& cx, const Span& command);
// "'{mark}' stands where '(' belongs": a key beside the brackets' typed for "(".
Message MarkForOpenParenMessage();
void ReportUnclosedEnd(CheckContext& cx);
void ReportPendingParens(CheckContext& cx, bool stopped);
void NoteSpareParen(CheckContext& cx, const NumberRead& number);
void CountPassedOverParens(CheckContext& cx, const RunContext& run);
void ReportSpareParens(CheckContext& cx, bool ranToEnd);

// Blocks: if and braces (Blocks.cpp).
void CheckIfBlock(CheckContext& cx);
void CheckPassedOver(CheckContext& cx);
// A brace read: counted, and a "}" that closes nothing is a finding.
void FollowBraces(CheckContext& cx);
// The braces still open at the end, where the run got there.
void ReportOpenBraces(CheckContext& cx, bool ranToEnd);

// Colours (Colours.cpp).
bool CheckColourSeparators(CheckContext& cx);
void CheckColour(CheckContext& cx);

// Numbers (Numbers.cpp, AfterNumber.cpp).
void CheckMissingNumber(CheckContext& cx, const RunContext& run);
void CheckNumber(CheckContext& cx, const NumberRead& number);
void CheckAfterNumber(CheckContext& cx, const RunContext& run, const NumberRead& number);
void CheckDecimalComma(CheckContext& cx, const NumberRead& number);
// A number with a leading 0, which makes it octal: write it without the 0.
Message LeadingZeroMessage();
// "'{word}' has the letter O where a zero belongs": the letter O typed for the digit 0.
Message LetterOMessage();
// The rest of a mistake has been read as the next word (or, with no run, never was).
void CompleteLeftOver(CheckContext& cx, const RunContext* run);

// The drawing (Drawing.cpp).
void FollowDrawing(CheckContext& cx, const RunContext& run);
// A p or c: where the pen went down, was lifted or made white; explained: a finding on this word
// says why.
void FollowPen(CheckContext& cx, const RunContext& run, bool explained);
void ReportNothingDrawn(CheckContext& cx);

// The whole file (WholeFile.cpp).
void CheckFileForm(CheckContext& cx);
std::optional<FindingNote> PythonImport(const CheckContext& cx);
std::optional<FindingNote> NumberedLines(const CheckContext& cx);

// The stop (Stop.cpp).
void RunStopped(CheckContext& cx, RunObserver::Stop reason, std::int32_t limit,
                std::uint64_t offset);
void ReportStop(CheckContext& cx);
Message StopMessage(const CheckContext& cx);
Message StopCountNote(const CheckContext& cx);
