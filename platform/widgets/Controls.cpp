#include "Controls.h"

#include <QFile>
#include <QKeyEvent>
#include <algorithm>

#include "Application.h"

TLabel::TLabel(QWidget* parent, const std::string& caption)
    : QLabel(QString::fromLocal8Bit(caption), parent) {
  setTextFormat(Qt::PlainText);
}

void TLabel::AutoSize() {
  const QSize needed = sizeHint();
  resize(std::max(width(), needed.width()), std::max(height(), needed.height()));
}

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {}

std::string TEdit::Text() const {
  return QFile::encodeName(text()).toStdString();
}

void TEdit::SetText(const std::string& text) {
  setText(QFile::decodeName(QByteArray::fromStdString(text)));
}

TButton::TButton(QWidget* parent, const std::string& caption)
    : QPushButton(QString::fromLocal8Bit(caption), parent) {
  // Not auto-default: no button becomes the window's default one, which Enter would press
  // from anywhere; Enter presses only the focused button (keyPressEvent).
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, [this] {
    if (OnClick) Application->HandleEvent([this] { OnClick(this); });
  });
}

void TButton::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
    QPushButton::keyPressEvent(event);
    return;
  }
  // One click per press: a held key's repeats press nothing more.
  if (!event->isAutoRepeat()) click();
}
