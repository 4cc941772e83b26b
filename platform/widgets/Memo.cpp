#include "Memo.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace {

// Lines are shown in the user's encoding; bytes that do not decode show as replacement marks.
// Laying out a line costs time with its length, so only its start is shown: a line of a
// command file is short unless its program was one endless word.
QString Decode(std::string_view line) {
  constexpr std::size_t kMostBytesShown = 4096;
  const std::size_t shown = std::min(line.size(), kMostBytesShown);
  return QString::fromLocal8Bit(line.data(), static_cast<qsizetype>(shown));
}

constexpr int kMargin = 2;

}  // namespace

TMemo::TMemo(QWidget* parent) : QAbstractScrollArea(parent) {
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
}

void TMemo::LoadLinesFromFile(const std::string& fileName) {
  lines_.LoadFromFile(fileName);
  // The widest line is taken to be the longest in bytes: measuring every line of a big
  // listing would take longer than loading it.
  longestWidth_ = lines_.Count() == 0
                      ? 0
                      : fontMetrics().horizontalAdvance(Decode(lines_[lines_.LongestLine()]));
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
  UpdateScrollBars();
  viewport()->update();
}

int TMemo::LineHeight() const {
  return fontMetrics().lineSpacing();
}

void TMemo::UpdateScrollBars() {
  const int visible = std::max(1, viewport()->height() / LineHeight());
  const auto count = static_cast<int>(std::min<std::size_t>(lines_.Count(), INT_MAX));
  verticalScrollBar()->setRange(0, std::max(0, count - visible));
  verticalScrollBar()->setPageStep(visible);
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
  painter.setPen(palette().color(QPalette::Text));
  const int height = LineHeight();
  const int ascent = fontMetrics().ascent();
  const int x = kMargin - horizontalScrollBar()->value();
  const auto first = static_cast<std::size_t>(verticalScrollBar()->value());
  const std::size_t visible = static_cast<std::size_t>(viewport()->height() / height) + 2;
  const std::size_t last = std::min(lines_.Count(), first + visible);
  for (std::size_t i = first; i < last; ++i) {
    const int top = static_cast<int>(i - first) * height;
    painter.drawText(x, top + ascent, Decode(lines_[i]));
  }
}

void TMemo::keyPressEvent(QKeyEvent* event) {
  QScrollBar* vertical = verticalScrollBar();
  QScrollBar* horizontal = horizontalScrollBar();
  switch (event->key()) {
    case Qt::Key_Up:
      vertical->triggerAction(QAbstractSlider::SliderSingleStepSub);
      break;
    case Qt::Key_Down:
      vertical->triggerAction(QAbstractSlider::SliderSingleStepAdd);
      break;
    case Qt::Key_PageUp:
      vertical->triggerAction(QAbstractSlider::SliderPageStepSub);
      break;
    case Qt::Key_PageDown:
      vertical->triggerAction(QAbstractSlider::SliderPageStepAdd);
      break;
    case Qt::Key_Left:
      horizontal->triggerAction(QAbstractSlider::SliderSingleStepSub);
      break;
    case Qt::Key_Right:
      horizontal->triggerAction(QAbstractSlider::SliderSingleStepAdd);
      break;
    case Qt::Key_Home:
      vertical->triggerAction(QAbstractSlider::SliderToMinimum);
      break;
    case Qt::Key_End:
      vertical->triggerAction(QAbstractSlider::SliderToMaximum);
      break;
    default:
      QAbstractScrollArea::keyPressEvent(event);
  }
}
