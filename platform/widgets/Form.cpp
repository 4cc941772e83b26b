#include "Form.h"

#include <QCloseEvent>
#include <QLineEdit>

#include "Application.h"

TForm::TForm() {
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, colours.color(QPalette::Button));  // button face
  setPalette(colours);
}

void TForm::SetCaption(const std::string& caption) {
  setWindowTitle(QString::fromLocal8Bit(caption));
}

void TForm::SetOuterBounds(int left, int top, int width, int height) {
  outerWidth_ = width;
  outerHeight_ = height;
  move(left, top);
  resize(width, height);
}

// The window manager reports its frame some time after the window is shown (on X11 with
// _NET_FRAME_EXTENTS and the reparenting that moves the window): fit whenever the frame seen
// differs from the one fitted to, so a frame that arrives late, or without side borders, still
// gives the outer size. The user's own resizing leaves the frame as it was and is not undone.
void TForm::FitOuterSize() {
  // A maximised or minimised window has the size its state gives it.
  if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) return;
  const QRect outer = frameGeometry();
  const QRect inner = geometry();
  const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                       outer.right() - inner.right(), outer.bottom() - inner.bottom());
  if (frame == fittedFrame_) return;
  fittedFrame_ = frame;
  resize(outerWidth_ - frame.left() - frame.right(), outerHeight_ - frame.top() - frame.bottom());
}

bool TForm::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  if (isVisible() && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
    FitOuterSize();
  }
  return handled;
}

void TForm::DoCreate() {
  if (OnCreate) OnCreate();
}

void TForm::ShowAtStart() {
  show();
  activateWindow();
  if (activeControl_) activeControl_->setFocus(Qt::TabFocusReason);
  if (auto* edit = qobject_cast<QLineEdit*>(activeControl_)) edit->selectAll();
  FitOuterSize();
}

void TForm::closeEvent(QCloseEvent* event) {
  event->ignore();
  Application->Terminate();
}
