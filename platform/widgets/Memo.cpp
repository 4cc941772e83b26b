/*
 * Shows a file's lines with a caret, a selection and copying to the clipboard. The selection lies
 * between anchor_ and caret_, whose columns count QChars of the line as ShownLine gives it; equal
 * positions mean that nothing is selected. Mouse and movement keys work out a new position and
 * give it to MoveCaret, which scrolls and asks for a repaint. Painting, hit testing and scrolling
 * measure prefixes of the same shown text, so they agree on where a column lies. The vertical
 * scroll bar counts lines, the horizontal one pixels.
 */
#include "Memo.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace {

// Laying out a line costs time with its length, so only its start is shown: a line of a
// command file is short unless its program was one endless word.
constexpr std::size_t kMostBytesShown = 4096;
// Pixels kept free beside the text; painting, hit testing and scrolling must allow for it alike.
constexpr int kMargin = 2;

// Lines are shown in the user's encoding; bytes that do not decode show as replacement marks.
QString Decode(std::string_view bytes) {
  return QString::fromLocal8Bit(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The text of lines that a selection passes through whole: their line breaks become line feeds.
QString DecodeLines(std::string_view bytes) {
  QString text = Decode(bytes);
  text.remove(QLatin1Char('\r'));
  return text;
}

}  // namespace

TMemo::TMemo(QWidget* parent) : QAbstractScrollArea(parent) {
  // Bars that are always there keep the viewport's size independent of the text, so setting their
  // ranges cannot change the size those ranges come from.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  viewport()->setCursor(Qt::IBeamCursor);
}

void TMemo::LoadLinesFromFile(const std::string& fileName) {
  lines_.LoadFromFile(fileName);
  // Old positions could lie past the end of the new text.
  anchor_ = caret_ = {};
  // The widest line is taken to be the longest in bytes: measuring every line of a big
  // listing would take longer than loading it.
  longestWidth_ =
      lines_.Count() == 0 ? 0 : fontMetrics().horizontalAdvance(ShownLine(lines_.LongestLine()));
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
  UpdateScrollBars();
  viewport()->update();
}

QString TMemo::ShownLine(std::size_t line) const {
  if (line >= lines_.Count()) return {};
  const std::string_view bytes = lines_[line];
  return Decode(bytes.substr(0, kMostBytesShown));
}

int TMemo::LineHeight() const {
  return fontMetrics().lineSpacing();
}

void TMemo::UpdateScrollBars() {
  const int visible = std::max(1, viewport()->height() / LineHeight());
  const auto count = static_cast<int>(std::min<std::size_t>(lines_.Count(), INT_MAX));
  // The value is the top line: 100 lines with 20 visible give 0 to 80, and at 80 the last line is
  // at the bottom.
  verticalScrollBar()->setRange(0, std::max(0, count - visible));
  verticalScrollBar()->setPageStep(visible);
  // A longest line of 500 pixels in a viewport 300 wide gives 500 + 4 - 300 = 204.
  horizontalScrollBar()->setRange(0,
                                  std::max(0, longestWidth_ + 2 * kMargin - viewport()->width()));
  horizontalScrollBar()->setPageStep(viewport()->width());
}

void TMemo::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollBars();
}

void TMemo::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  const int height = LineHeight();
  const int ascent = fontMetrics().ascent();
  const int x = kMargin - horizontalScrollBar()->value();
  const auto first = static_cast<std::size_t>(verticalScrollBar()->value());
  // A viewport 105 high with lines of 20 gives 5 + 2 = 7: five whole lines, the one cut off by the
  // lower edge and a spare.
  const std::size_t visible = static_cast<std::size_t>(viewport()->height() / height) + 2;
  const std::size_t last = std::min(lines_.Count(), first + visible);
  // The caret lies before the anchor when the selection was made backwards, so the two are put in
  // order first.
  const auto [selectionStart, selectionEnd] = std::minmax(anchor_, caret_);
  const QPalette& colours = palette();
  for (std::size_t i = first; i < last; ++i) {
    const int top = static_cast<int>(i - first) * height;
    const QString text = ShownLine(i);
    painter.setPen(colours.color(QPalette::Text));
    painter.drawText(x, top + ascent, text);
    if (selectionStart == selectionEnd || i < selectionStart.Line || i > selectionEnd.Line) {
      continue;
    }
    // The selected part: highlighted, with a space's width for a selected line break.
    const int from = i == selectionStart.Line ? selectionStart.Column : 0;
    const int to = i == selectionEnd.Line ? selectionEnd.Column : static_cast<int>(text.size());
    const int left = x + fontMetrics().horizontalAdvance(text.left(from));
    int right = x + fontMetrics().horizontalAdvance(text.left(to));
    if (i != selectionEnd.Line) right += fontMetrics().horizontalAdvance(QLatin1Char(' '));
    const QRect area(left, top, right - left, height);
    // The whole line is drawn again under a clip, not just the selected piece, so that its
    // characters stay exactly where the first drawing put them.
    painter.fillRect(area, colours.color(QPalette::Highlight));
    painter.save();
    painter.setClipRect(area);
    painter.setPen(colours.color(QPalette::HighlightedText));
    painter.drawText(x, top + ascent, text);
    painter.restore();
  }
  // In an empty memo last is 0, so no caret is drawn.
  if (hasFocus() && caret_.Line >= first && caret_.Line < last) {
    const int top = static_cast<int>(caret_.Line - first) * height;
    const int caretX =
        x + fontMetrics().horizontalAdvance(ShownLine(caret_.Line).left(caret_.Column));
    painter.fillRect(caretX, top, 1, height, colours.color(QPalette::Text));
  }
}

// Gives the position nearest to a point of the viewport. A point above it counts as the first
// visible row, and one below the text as the last line. Dragging below the viewport gives a line
// further down, which ScrollToCaret then brings into view.
TTextPosition TMemo::PositionAt(const QPoint& point) const {
  if (lines_.Count() == 0) return {};
  const auto first = static_cast<std::size_t>(verticalScrollBar()->value());
  const auto row = static_cast<std::size_t>(std::max(0, point.y()) / LineHeight());
  const std::size_t line = std::min(first + row, lines_.Count() - 1);
  const QString text = ShownLine(line);
  const int x = point.x() - kMargin + horizontalScrollBar()->value();
  // The character boundary nearest to x: the widths grow with the prefix, so halve the range.
  int low = 0, high = static_cast<int>(text.size());
  while (low < high) {
    // Rounded up so that low = middle makes progress: with low 3 and high 4, rounding down would
    // give 3 again and never end.
    const int middle = (low + high + 1) / 2;
    if (fontMetrics().horizontalAdvance(text.left(middle)) <= x) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  // low is now the last boundary not right of x, or 0. With boundaries at 30 and 40, x = 36 moves
  // on to 40, while the tie at 35 stays at 30.
  if (low < text.size()) {
    const int before = fontMetrics().horizontalAdvance(text.left(low));
    const int after = fontMetrics().horizontalAdvance(text.left(low + 1));
    if (x - before > after - x) ++low;
  }
  return {line, low};
}

// Takes the position as it is, so the caller must give one that exists in the text. Without
// extendSelection the anchor follows the caret, which drops the selection.
void TMemo::MoveCaret(TTextPosition to, bool extendSelection) {
  caret_ = to;
  if (!extendSelection) anchor_ = caret_;
  ScrollToCaret();
  viewport()->update();
}

void TMemo::ScrollToCaret() {
  QScrollBar* vertical = verticalScrollBar();
  const int visible = std::max(1, viewport()->height() / LineHeight());
  const auto line = static_cast<int>(std::min<std::size_t>(caret_.Line, INT_MAX));
  if (line < vertical->value()) vertical->setValue(line);
  if (line >= vertical->value() + visible) vertical->setValue(line - visible + 1);
  QScrollBar* horizontal = horizontalScrollBar();
  const int x =
      kMargin + fontMetrics().horizontalAdvance(ShownLine(caret_.Line).left(caret_.Column));
  if (x < horizontal->value()) horizontal->setValue(x - kMargin);
  // x is measured from the unscrolled left edge, as the bar's value is. For x = 500 and a width of
  // 300 the value becomes 202, leaving the caret two pixels inside the right edge.
  if (x >= horizontal->value() + viewport()->width()) {
    horizontal->setValue(x - viewport()->width() + kMargin);
  }
}

// Sets the positions without MoveCaret, so the view stays where it is instead of jumping to the
// last line.
void TMemo::SelectAll() {
  if (lines_.Count() == 0) return;
  anchor_ = {};
  const std::size_t last = lines_.Count() - 1;
  caret_ = {last, static_cast<int>(ShownLine(last).size())};
  viewport()->update();
}

QString TMemo::SelectedText() const {
  const auto [start, end] = std::minmax(anchor_, caret_);
  if (start == end || lines_.Count() == 0) return {};
  // The first and last lines are taken whole when the selection reaches their shown end, so a
  // line longer than what is shown is copied complete.
  auto tail = [&](const TTextPosition& at) { return Decode(lines_[at.Line]).mid(at.Column); };
  // In a line of 10000 ASCII bytes, column 4096 is the shown end and yields all 10000 characters;
  // column 100 yields the first 100.
  auto head = [&](const TTextPosition& at) {
    return at.Column >= ShownLine(at.Line).size() ? Decode(lines_[at.Line])
                                                  : ShownLine(at.Line).left(at.Column);
  };
  // The end is cut first because both columns count from the line's start: for columns 3 to 7,
  // head gives seven characters and mid(3) leaves the last four.
  if (start.Line == end.Line) return head(end).mid(start.Column);
  // Only the first line needs a line feed added, as the lines between bring their own breaks.
  return tail(start) + QLatin1Char('\n') + DecodeLines(lines_.LinesText(start.Line + 1, end.Line)) +
         head(end);
}

void TMemo::CopyToClipboard() const {
  const QString text = SelectedText();
  // With nothing selected, the clipboard keeps what it holds.
  if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

// The entries are enabled for the selection and text of this moment, so a new menu is built for
// each use. What follows the tab is only shown as the shortcut; keyPressEvent handles the keys
// themselves.
std::unique_ptr<QMenu> TMemo::CreateContextMenu() {
  auto menu = std::make_unique<QMenu>(this);
  QAction* copy = menu->addAction(
      "&Copy\t" + QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText));
  copy->setEnabled(anchor_ != caret_);
  connect(copy, &QAction::triggered, this, [this] { CopyToClipboard(); });
  QAction* all = menu->addAction(
      "Select All\t" + QKeySequence(QKeySequence::SelectAll).toString(QKeySequence::NativeText));
  all->setEnabled(lines_.Count() > 0);
  connect(all, &QAction::triggered, this, [this] { SelectAll(); });
  return menu;
}

void TMemo::contextMenuEvent(QContextMenuEvent* event) {
  // The temporary pointer keeps the menu alive until exec returns, then deletes it.
  CreateContextMenu()->exec(event->globalPos());
}

void TMemo::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(event);
  setFocus(Qt::MouseFocusReason);
  MoveCaret(PositionAt(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
}

void TMemo::mouseMoveEvent(QMouseEvent* event) {
  // The anchor stays where the button went down, so dragging extends the selection from there.
  if (event->buttons() & Qt::LeftButton) MoveCaret(PositionAt(event->position().toPoint()), true);
}

void TMemo::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) return CopyToClipboard();
  if (event->matches(QKeySequence::SelectAll)) return SelectAll();
  // lastLine below needs at least one line: with none, the unsigned Count() - 1 would wrap round.
  if (lines_.Count() == 0) return QAbstractScrollArea::keyPressEvent(event);

  const bool extend = event->modifiers() & Qt::ShiftModifier;
  const bool wholeText = event->modifiers() & Qt::ControlModifier;
  const std::size_t lastLine = lines_.Count() - 1;
  const std::size_t page =
      static_cast<std::size_t>(std::max(1, viewport()->height() / LineHeight()));
  auto lineEnd = [&](std::size_t line) { return static_cast<int>(ShownLine(line).size()); };
  // Keeps the column as far as the line allows: from column 40 to a line of 12 characters gives
  // 12, and a longer line after that is entered at 12 too.
  auto onLine = [&](std::size_t line) {
    return TTextPosition{line, std::min(caret_.Column, lineEnd(line))};
  };
  TTextPosition to = caret_;
  switch (event->key()) {
    case Qt::Key_Left:
      // At the very start of the text the position stays the same, but MoveCaret still drops the
      // selection unless Shift is held.
      if (caret_.Column > 0) {
        to.Column = caret_.Column - 1;
      } else if (caret_.Line > 0) {
        to = {caret_.Line - 1, lineEnd(caret_.Line - 1)};
      }
      break;
    case Qt::Key_Right:
      if (caret_.Column < lineEnd(caret_.Line)) {
        to.Column = caret_.Column + 1;
      } else if (caret_.Line < lastLine) {
        to = {caret_.Line + 1, 0};
      }
      break;
    case Qt::Key_Up:
      to = onLine(caret_.Line > 0 ? caret_.Line - 1 : 0);
      break;
    case Qt::Key_Down:
      to = onLine(std::min(caret_.Line + 1, lastLine));
      break;
    case Qt::Key_PageUp:
      to = onLine(caret_.Line > page ? caret_.Line - page : 0);
      break;
    case Qt::Key_PageDown:
      to = onLine(std::min(caret_.Line + page, lastLine));
      break;
    case Qt::Key_Home:
      to = wholeText ? TTextPosition{} : TTextPosition{caret_.Line, 0};
      break;
    case Qt::Key_End:
      to = wholeText ? TTextPosition{lastLine, lineEnd(lastLine)}
                     : TTextPosition{caret_.Line, lineEnd(caret_.Line)};
      break;
    default:
      return QAbstractScrollArea::keyPressEvent(event);
  }
  MoveCaret(to, extend);
}
