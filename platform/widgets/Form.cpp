#include "Form.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QTimer>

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

void TForm::FitOuterSize() {
  const QSize frame = frameGeometry().size() - geometry().size();
  if (!frame.isEmpty()) resize(outerWidth_ - frame.width(), outerHeight_ - frame.height());
}

void TForm::DoCreate() {
  if (OnCreate) OnCreate();
}

void TForm::ShowAtStart() {
  show();
  activateWindow();
  if (activeControl_) activeControl_->setFocus(Qt::TabFocusReason);
  if (auto* edit = qobject_cast<QLineEdit*>(activeControl_)) edit->selectAll();
  // The frame is known only once the window manager has decorated the window.
  QTimer::singleShot(0, this, [this] { FitOuterSize(); });
}

void TForm::closeEvent(QCloseEvent* event) {
  event->ignore();
  Application->Terminate();
}
