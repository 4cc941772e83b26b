// A colour's command: a name or #rrggbb where its numbers belong, too few numbers, and numbers
// outside 0 to 255.
#include <algorithm>
#include <cctype>

#include "CheckText.h"
#include "Checks.h"
#include "OtherLanguageWords.h"

// A colour's three numbers with something other than commas between them ("c(255 0 0)",
// "c(255;128;0)") or in other brackets ("c[0,0,255]"): one mistake, whatever the run made of
// the pieces, so the words it read them as say nothing of their own.
bool CheckColourSeparators(CheckContext& cx) {
  // Works from the source bytes, starting at the word, because the run's own words no longer show
  // which separators and brackets were written.
  const Span word = cx.WordSpan();
  const std::string rest = cx.Bytes->RestOfLine(word.SourceOffset, 64);
  const WrittenNumbers written = ColourNumbersAfterLetters(rest);
  // False means nothing was reported. That covers any count of numbers but three, and a colour
  // already in the right form: c(255,0,0) stops here, while c[255,0,0] and c(255;0;0) go on.
  if (written.Count != 3 || (written.OnlyCommas && written.Open == '(')) return false;
  const std::string numbers =
      written.Numbers[0] + "," + written.Numbers[1] + "," + written.Numbers[2];
  // The span: up to the last number, and the bracket after it if there is one.
  std::size_t end = written.End;
  while (end < rest.size() && IsBlank(static_cast<unsigned char>(rest[end]))) ++end;
  // Takes whichever closing bracket stands there, even one that does not match the opening one, so
  // that the hint replaces it along with the numbers.
  if (end < rest.size() && (rest[end] == ')' || rest[end] == ']' || rest[end] == '}')) ++end;
  const std::string text = rest.substr(0, end);
  const Span span{word.SourceOffset, word.Place, text};
  // Keeps what stands before the first bracket as it was written and rebuilds the rest: "c(255 0
  // 0)" gives "c", then "(255,0,0)".
  const std::string hint = text.substr(0, text.find_first_of("([{")) + "(" + numbers + ")";
  Finding finding = cx.At(
      span, FindingKind::ColourSeparators,
      (written.Open == '(' ? Msg("Put commas between a colour's numbers: write {hint}.")
                           : Msg("A colour's numbers go in '(' ')' with commas between: write "
                                 "{hint}."))
          .With("hint", hint));
  finding.Hint = hint;
  std::int32_t rgb[3];
  // The note speaks of the values in cx.Numbers, not of the numbers found in the text, so it can
  // differ from the hint. Clamping shows 300 as 255 and -5 as 0.
  for (int i = 0; i < 3; ++i) rgb[i] = std::clamp(cx.Numbers[i].Value, 0, 255);
  finding.Note = cx.NoteAt(span, Msg("The run reads the colour as red {red}, green {green}, "
                                     "blue {blue}.")
                                     .With("red", rgb[0])
                                     .With("green", rgb[1])
                                     .With("blue", rgb[2]));
  // The rest of the colour, which the run may read as words of their own.
  cx.Quiet.push_back({{span.Place.Line, span.Place.Column + 1},
                      {span.Place.Line, span.Place.Column + text.size() - 1}});
  cx.AddCause(CauseKind::Word, Shortened(text), span.Place.Line);
  cx.Report(std::move(finding));
  return true;
}

// Sorts a colour by how many of its numbers were read. With none, or with a single 0xRRGGBB, one
// finding says it all and the function returns. With one or two, the finding on the missing
// numbers is reported and the range check still follows, so one colour can get two findings.
void CheckColour(CheckContext& cx) {
  int read = 0;
  for (int i = 0; i < cx.NumberCount; ++i) read += cx.Numbers[i].Read ? 1 : 0;
  const Span span = cx.CommandSpan(cx.WordOffset);
  // No number at all: the text between the brackets is taken for a name, and the hint depends on
  // whether a colour is known by it.
  if (read == 0) {
    const std::string rest = cx.Bytes->RestOfLine(span.SourceOffset, 64);
    const auto open = rest.find('(');
    // Without a "(" the name stays empty, and without a ")" it runs to the end of the bytes
    // fetched: "c( red )" gives " red ", which the loops below trim to "red".
    std::string name = open == std::string::npos ? "" : rest.substr(open + 1);
    name = name.substr(0, name.find(')'));
    while (!name.empty() && IsBlank(static_cast<unsigned char>(name.back()))) name.pop_back();
    while (!name.empty() && IsBlank(static_cast<unsigned char>(name.front()))) name.erase(0, 1);
    std::string lower;
    for (const char c : name)
      lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // A # colour is looked up with only its case changed, so #FF0000 and #ff0000 are the same; any
    // other name goes through FoldedLetters first.
    const std::optional<std::string> colour =
        ColourCommandFor(name.starts_with("#") ? lower : FoldedLetters(name));
    // The kind must agree with the hint, as the table of kinds has it: ColourName always carries
    // one and MissingNumber never does. Both follow from whether colour holds a value.
    Finding finding = cx.At(
        span, colour ? FindingKind::ColourName : FindingKind::MissingNumber,
        colour
            ? Msg("'{word}' needs three numbers from 0 to 255: write {hint}.").With("hint", *colour)
            : Msg("'{word}' needs three numbers from 0 to 255, for red, green and blue."));
    finding.Text.With("word", Shortened(span.Text));
    finding.Hint = colour;
    finding.Note =
        cx.NoteAt(span, name.empty() ? Msg("The colour stays as it was.")
                                     : Msg("The colour stays as it was, and '{name}' is read as a "
                                           "word that does nothing.")
                                           .With("name", Shortened(name)));
    // An empty name leaves no word behind, and one that begins with a digit is not marked as left
    // over either.
    if (!name.empty() && !std::isdigit(static_cast<unsigned char>(name[0]))) {
      cx.NextIsLeftOver = true;
      cx.AddCause(CauseKind::Word, Shortened(name), span.Place.Line);
    }
    return cx.Report(std::move(finding));
  }
  // One number read out of three may be a whole colour written in hexadecimal.
  if (read == 1 && cx.NumberCount == 3) {
    const std::string written = cx.NumberSpan(cx.Numbers[0]).Text;
    // Eight characters are 0x and six digits, two for each component. A shorter or longer number
    // falls through to the finding on missing numbers.
    if (written.size() == 8 && (written.starts_with("0x") || written.starts_with("0X"))) {
      // Red is in the top byte, green in the middle and blue in the lowest: 0xFF8000 gives 255,
      // 128 and 0, so the hint is c(255,128,0).
      const auto rgb = static_cast<std::uint32_t>(cx.Numbers[0].Value);
      const std::string hint = "c(" + std::to_string((rgb >> 16) & 0xFF) + "," +
                               std::to_string((rgb >> 8) & 0xFF) + "," +
                               std::to_string(rgb & 0xFF) + ")";
      Finding finding = cx.At(span, FindingKind::ColourName,
                              Msg("'{word}' is one number, but a colour is three: write {hint}.")
                                  .With("word", Shortened(span.Text))
                                  .With("hint", hint));
      finding.Hint = hint;
      finding.Note =
          cx.NoteAt(span, Msg("All of it goes into red, so the colour is not the one meant."));
      return cx.Report(std::move(finding));
    }
  }
  // As zero was handled above, read is 1 or 2 here when three numbers are expected, which is why
  // the texts know only these two cases.
  if (read < cx.NumberCount) {
    Finding finding = cx.At(
        span, FindingKind::MissingNumber,
        (read == 1 ? Msg("'{word}' has only one number: a colour needs three, for red, green "
                         "and blue.")
                   : Msg("'{word}' has only two numbers: a colour needs three, for red, green "
                         "and blue."))
            .With("word", Shortened(span.Text)));
    finding.Note = cx.NoteAt(
        span, read == 1
                  ? Msg("So green stays {green}, and blue is 0.").With("green", cx.Numbers[1].Value)
                  : Msg("So blue is 0."));
    cx.Report(std::move(finding));
  }
  // One finding covers all the limited numbers. Each count has its own sentence, so that a
  // translation gets it whole instead of joined from pieces.
  if (!cx.Limited.empty()) {
    Message message =
        cx.Limited.size() == 1
            ? Msg("A colour's numbers go from 0 to 255: {value} becomes {limited}.")
        : cx.Limited.size() == 2
            ? Msg("A colour's numbers go from 0 to 255: {value} becomes {limited}, {value2} "
                  "becomes {limited2}.")
            : Msg("A colour's numbers go from 0 to 255: {value} becomes {limited}, {value2} "
                  "becomes {limited2}, {value3} becomes {limited3}.");
    const char* const kNames[][2] = {
        {"value", "limited"}, {"value2", "limited2"}, {"value3", "limited3"}};
    // Each pair holds the number before and after limiting. The second pair fills {value2} and
    // {limited2}; the bound of 3 keeps the index inside kNames.
    for (std::size_t i = 0; i < cx.Limited.size() && i < 3; ++i) {
      message.With(kNames[i][0], cx.Limited[i].first).With(kNames[i][1], cx.Limited[i].second);
    }
    cx.Report(cx.At(span, FindingKind::ColourRange, std::move(message)));
  }
}
