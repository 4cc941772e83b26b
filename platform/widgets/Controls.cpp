#include "Controls.h"

#include <QFile>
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
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, [this] {
    if (OnClick) Application->HandleEvent([this] { OnClick(this); });
  });
}
