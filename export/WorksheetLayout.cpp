/*
 * Works out where the texts, rules and targets of the worksheet go and returns the pages as lists
 * of positions; nothing is drawn here. The Layout constructor does all the work: it wraps the
 * footer first, because its height sets bottom_, then places the tasks in order, and adds the
 * footers last, when the page count is known. y_ is the top of the free space on the last page;
 * placing a task moves it down, and NewPage is called when the next piece would pass bottom_.
 */
#include "WorksheetLayout.h"

#include <algorithm>
#include <cmath>

#include "TextLines.h"

namespace {

constexpr double kLeft = 18 * kMillimetre;
constexpr double kRight = kA4Width - 18 * kMillimetre;
constexpr double kTop = 14 * kMillimetre;
constexpr double kBottom = kA4Height - 12 * kMillimetre;
constexpr double kHeaderBaseline = kTop + 5 * kMillimetre;
constexpr double kNameRuleEnd = kLeft + 95 * kMillimetre;
// A whole millimetre, so that a target's pixels fall on whole pixels wherever a millimetre is
// a whole number of them.
constexpr double kContentTop = kTop + 12 * kMillimetre;
constexpr double kPageNumberRoom = 25 * kMillimetre;

constexpr double kTargetSide = kWorksheetTargetMillimetres * kMillimetre;
constexpr double kAfterInstruction = 3 * kMillimetre;
constexpr double kAfterTask = 9 * kMillimetre;
// The lines to write on, beside the target and, for a long solution, below it.
constexpr double kColumnLeft = kLeft + kTargetSide + 8 * kMillimetre;
constexpr double kLabelBaseline = 4 * kMillimetre;
constexpr double kFirstRule = 11 * kMillimetre;
constexpr double kRuleSpacing = 7 * kMillimetre;
// The last rule stands at 11 + 8 * 7 = 67 mm, inside the target's 70 mm; a further one would be at
// 74 mm.
constexpr int kRulesBeside = 9;
constexpr double kAboveRule = 1.5 * kMillimetre;

constexpr TextLook kStyles[] = {
    // ORDER TextStyle
    {"DejaVu Sans", true, 13, 17, 0},        // Heading
    {"DejaVu Sans", false, 11, 14.5, 0},     // Body
    {"DejaVu Sans", false, 9, 11, 0.4},      // Label
    {"DejaVu Sans Mono", false, 10, 12, 0},  // Code
    {"DejaVu Sans", false, 8, 10, 0.4},      // Small
};

class Layout {
 public:
  Layout(const Worksheet& sheet, const StyledAdvance& advance) : sheet_(sheet), advance_(advance) {
    footer_ = Wrap(sheet.Words.Scale, TextStyle::Small, kRight - kLeft - kPageNumberRoom);
    bottom_ = kBottom - static_cast<double>(footer_.size()) * LookOf(TextStyle::Small).LineHeight -
              4 * kMillimetre;
    NewPage();
    for (std::size_t task = 0; task < sheet.Tasks.size(); ++task) PlaceTask(task);
    for (std::size_t page = 0; page < pages_.size(); ++page) PlaceFooter(page);
  }

  // Moves the pages out, so it can be called only on an rvalue, as LayOutWorksheet does with its
  // temporary.
  std::vector<WorksheetPage> Pages() && { return std::move(pages_); }

 private:
  std::vector<std::string> Wrap(const std::string& text, TextStyle style, double width) const {
    return WrapText(text, width, [&](char32_t point) { return advance_(style, point); });
  }

  // The exact comparison holds because NewPage sets y_ to this same constant and the header does
  // not move it.
  bool PageIsEmpty() const { return y_ == kContentTop; }

  void NewPage() {
    pages_.emplace_back();
    y_ = kContentTop;
    PlaceHeader();
  }

  void Text(TextStyle style, double left, double baseline, std::string text) {
    pages_.back().Texts.push_back({style, left, baseline, std::move(text)});
  }

  void Rule(double left, double right, double y) {
    pages_.back().Rules.push_back({left, right, y});
  }

  void PlaceHeader() {
    const WorksheetWords& words = sheet_.Words;
    if (sheet_.WithSolutions) {
      for (std::string& line : Wrap(words.TeachersCopy, TextStyle::Heading, kRight - kLeft)) {
        Text(TextStyle::Heading, kLeft, kHeaderBaseline, std::move(line));
      }
      return;
    }
    double nameEnd = kLeft;
    for (std::string& line : Wrap(words.Name, TextStyle::Body, kNameRuleEnd - kLeft)) {
      nameEnd = std::max(nameEnd, kLeft + LineWidth(line, TextStyle::Body));
      Text(TextStyle::Body, kLeft, kHeaderBaseline, std::move(line));
    }
    // The rule begins 2 mm after the name, but at the latest 20 mm before its own end, so a long
    // name still leaves a line to write on.
    Rule(std::min(nameEnd + 2 * kMillimetre, kNameRuleEnd - 20 * kMillimetre), kNameRuleEnd,
         kHeaderBaseline + 0.5 * kMillimetre);
  }

  double LineWidth(const std::string& line, TextStyle style) const {
    // The :: is needed: this member hides the free function of the same name.
    return ::LineWidth(line, [&](char32_t point) { return advance_(style, point); });
  }

  void PlaceLines(const std::vector<std::string>& lines, TextStyle style) {
    const double height = LookOf(style).LineHeight;
    for (const std::string& line : lines) {
      if (y_ + height > bottom_) NewPage();
      Text(style, kLeft, y_ + 0.8 * height, line);
      y_ += height;
    }
  }

  void PlaceTask(std::size_t index) {
    const WorksheetTask& task = sheet_.Tasks[index];
    const double width = kRight - kLeft;
    const auto title =
        Wrap(std::to_string(index + 1) + ". " + task.Title, TextStyle::Heading, width);
    const auto instruction = Wrap(task.Instruction, TextStyle::Body, width);
    const bool solution = sheet_.WithSolutions && task.Solution;
    const auto written = solution ? Wrap(*task.Solution, TextStyle::Code, kRight - kColumnLeft)
                                  : std::vector<std::string>{};
    const double titleHeight =
        static_cast<double>(title.size()) * LookOf(TextStyle::Heading).LineHeight;
    const double lineHeight = LookOf(TextStyle::Body).LineHeight;
    // Only lines past the ninth take height: 12 lines give 3 * 7 = 21 mm. The signed cast matters,
    // as 5 - 9 in std::size_t would wrap to a huge number.
    const double below = static_cast<double>(std::max<std::ptrdiff_t>(
                             0, static_cast<std::ptrdiff_t>(written.size()) - kRulesBeside)) *
                         kRuleSpacing;
    // The extra millimetre is room for PlaceTarget rounding the target's top up.
    const double whole = titleHeight + static_cast<double>(instruction.size()) * lineHeight +
                         kAfterInstruction + kMillimetre + kTargetSide + below;
    const double page = bottom_ - kContentTop;
    // A task that fits a page is kept whole. One longer than a page has to be split anyway, so it
    // may start here.
    if (!PageIsEmpty() && y_ + whole > bottom_ && whole <= page) NewPage();
    const double firstLine = instruction.empty() ? 0 : lineHeight;
    // Keeps a title from standing alone at the page's foot: the instruction's first line, if there
    // is one, must fit with it. After a NewPage just above, the page is empty and this is skipped,
    // so no page is left blank.
    if (!PageIsEmpty() && y_ + titleHeight + firstLine > bottom_) NewPage();
    PlaceLines(title, TextStyle::Heading);
    PlaceLines(instruction, TextStyle::Body);
    y_ += kAfterInstruction;
    PlaceTarget(index, solution, written);
    y_ += kAfterTask;
  }

  // The target, the lines beside it and, for a long solution, the lines below it.
  void PlaceTarget(std::size_t index, bool solution, const std::vector<std::string>& written) {
    // Rounded up to a whole millimetre, 41.3 to 42, for the same reason as kContentTop.
    double top = std::ceil(y_ / kMillimetre) * kMillimetre;
    if (top + kTargetSide > bottom_) {
      NewPage();
      top = y_;
    }
    pages_.back().Targets.push_back({index, kLeft, top, kTargetSide});
    const WorksheetWords& words = sheet_.Words;
    Text(TextStyle::Label, kColumnLeft, top + kLabelBaseline,
         sheet_.WithSolutions ? words.Solution : words.Program);
    for (int row = 0; row < kRulesBeside; ++row) {
      const double rule = top + kFirstRule + row * kRuleSpacing;
      Rule(kColumnLeft, kRight, rule);
      // The rules are drawn in any case; the pupil's copy has no written lines, so its rules stay
      // blank.
      if (static_cast<std::size_t>(row) < written.size()) {
        Text(TextStyle::Code, kColumnLeft, rule - kAboveRule, written[row]);
      }
    }
    // A solution that is present but empty does not come here: its rules just stay blank.
    if (sheet_.WithSolutions && !solution) {
      for (std::string& line : Wrap(words.NoSolution, TextStyle::Label, kRight - kColumnLeft)) {
        Text(TextStyle::Label, kColumnLeft, top + kFirstRule - kAboveRule, std::move(line));
      }
    }
    y_ = top + kTargetSide;
    // These lines start at the left margin but were wrapped to the narrower column, so their width
    // fits here too. If the page has room, the first rule is 77 mm below the target's top.
    for (std::size_t row = kRulesBeside; row < written.size(); ++row) {
      if (y_ + kRuleSpacing > bottom_) NewPage();
      y_ += kRuleSpacing;
      Rule(kLeft, kRight, y_);
      Text(TextStyle::Code, kLeft, y_ - kAboveRule, written[row]);
    }
  }

  void PlaceFooter(std::size_t page) {
    const double height = LookOf(TextStyle::Small).LineHeight;
    // The last line of the footer stands on the page's bottom margin.
    for (std::size_t line = 0; line < footer_.size(); ++line) {
      const double above = static_cast<double>(footer_.size() - 1 - line) * height;
      pages_[page].Texts.push_back({TextStyle::Small, kLeft, kBottom - above, footer_[line]});
    }
    const std::string number = std::to_string(page + 1) + " / " + std::to_string(pages_.size());
    pages_[page].Texts.push_back(
        {TextStyle::Small, kRight - LineWidth(number, TextStyle::Small), kBottom, number});
  }

  // Held by reference: the sheet and the advance function must outlive the Layout.
  const Worksheet& sheet_;
  const StyledAdvance& advance_;
  std::vector<std::string> footer_;
  double bottom_ = kBottom;
  double y_ = kContentTop;
  std::vector<WorksheetPage> pages_;
};

}  // namespace

const TextLook& LookOf(TextStyle style) {
  return kStyles[static_cast<int>(style)];
}

std::vector<WorksheetPage> LayOutWorksheet(const Worksheet& sheet, const StyledAdvance& advance) {
  return Layout(sheet, advance).Pages();
}
