#include "SpinEdit.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <memory>

#include "Application.h"
#include "IntegerText.h"
#include "SpinEditRules.h"

namespace {

char32_t DecimalSeparator() {
  const QString separator = QLocale().decimalPoint();
  return separator.isEmpty() ? U'.' : separator.toUcs4().value(0, U'.');
}

bool IsPasteOrCut(const QKeyEvent* event) {
  return event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut);
}

}  // namespace

TCSpinEdit::TCSpinEdit(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textChanged, this, [this] { converted_ = false; });
  setAcceptDrops(false);
  setDragEnabled(false);
  up_ = MakeArrowButton(Qt::UpArrow, +1);
  down_ = MakeArrowButton(Qt::DownArrow, -1);
}

QToolButton* TCSpinEdit::MakeArrowButton(Qt::ArrowType arrow, int step) {
  auto* button = new QToolButton(this);
  button->setArrowType(arrow);
  button->setFocusPolicy(Qt::NoFocus);
  button->setCursor(Qt::ArrowCursor);
  // One step on release over the button; while held, again after 400 ms and then every 100 ms.
  button->setAutoRepeat(true);
  button->setAutoRepeatDelay(kRepeatDelayMs);
  button->setAutoRepeatInterval(kRepeatIntervalMs);
  // Pressing an arrow enters the field with its whole text selected. Qt may already have given
  // the field the focus for the click on its child button, so the text is selected either way.
  connect(button, &QToolButton::pressed, this, [this] {
    if (!hasFocus()) setFocus(Qt::OtherFocusReason);
    selectAll();
  });
  // The stepped value stays selected, so that typing replaces it, as after entering the field.
  connect(button, &QToolButton::clicked, this, [this, step] {
    Step(step);
    selectAll();
  });
  return button;
}

void TCSpinEdit::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  const int buttonWidth = 15;
  const int half = height() / 2;
  up_->setGeometry(width() - buttonWidth - 1, 1, buttonWidth, half - 1);
  down_->setGeometry(width() - buttonWidth - 1, half, buttonWidth, height() - half - 1);
  setTextMargins(0, 0, buttonWidth, 0);
}

std::int32_t TCSpinEdit::Convert() {
  const auto value = TextToInt32(text().toStdString());
  if (!value) setText("0");
  value_ = value.value_or(0);
  converted_ = true;
  return value_;
}

void TCSpinEdit::SetValue(std::int32_t value) {
  setText(QString::number(value));
}

void TCSpinEdit::Step(int step) {
  SetValue(SteppedValue(Value(), step));
}

void TCSpinEdit::keyPressEvent(QKeyEvent* event) {
  if (IsPasteOrCut(event)) return;
  if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
    Step(event->key() == Qt::Key_Up ? +1 : -1);
    return;
  }
  // Keys that type no character (the Delete key among them) and shortcuts such as copy and
  // undo are not judged.
  const QString typed = event->text();
  if (typed.isEmpty() || event->key() == Qt::Key_Delete ||
      (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  const char32_t separator = DecimalSeparator();
  const auto characters = typed.toUcs4();
  if (characters.size() == 1) {
    if (IsAcceptedCharacter(characters[0], separator)) {
      QLineEdit::keyPressEvent(event);
    } else {
      Application->Beep();
    }
    return;
  }
  InsertFiltered(typed);
}

void TCSpinEdit::inputMethodEvent(QInputMethodEvent* event) {
  if (!event->commitString().isEmpty()) InsertFiltered(event->commitString());
  event->accept();
}

void TCSpinEdit::InsertFiltered(const QString& text) {
  const char32_t separator = DecimalSeparator();
  for (const char32_t character : text.toUcs4()) {
    if (IsAcceptedCharacter(character, separator) && character >= U' ') {
      insert(QString::fromUcs4(&character, 1));
    } else {
      Application->Beep();
    }
  }
}

// Leaving the field for another control reads it, so a text that does not convert becomes
// "0". A popup (the field's own menu) or another window taking the focus for a while is not
// leaving: the focus comes back to the field with its text as it was.
void TCSpinEdit::focusOutEvent(QFocusEvent* event) {
  if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason) {
    Value();
  }
  QLineEdit::focusOutEvent(event);
}

std::unique_ptr<QMenu> TCSpinEdit::CreateContextMenu() {
  auto menu = std::make_unique<QMenu>(this);
  auto add = [&](const char* text, QKeySequence::StandardKey key, bool enabled, auto action) {
    const QString shortcut = QKeySequence(key).toString(QKeySequence::NativeText);
    QAction* item = menu->addAction(QString(text) + (shortcut.isEmpty() ? "" : "\t" + shortcut));
    item->setEnabled(enabled);
    connect(item, &QAction::triggered, this, action);
  };
  const bool selected = hasSelectedText();
  add("&Undo", QKeySequence::Undo, isUndoAvailable(), [this] { undo(); });
  add("&Redo", QKeySequence::Redo, isRedoAvailable(), [this] { redo(); });
  menu->addSeparator();
  add("Cu&t", QKeySequence::Cut, false, [] {});
  add("&Copy", QKeySequence::Copy, selected, [this] { copy(); });
  add("&Paste", QKeySequence::Paste, false, [] {});
  add("Delete", QKeySequence::UnknownKey, selected, [this] { del(); });
  menu->addSeparator();
  add("Select All", QKeySequence::SelectAll, !text().isEmpty(), [this] { selectAll(); });
  return menu;
}

void TCSpinEdit::contextMenuEvent(QContextMenuEvent* event) {
  CreateContextMenu()->exec(event->globalPos());
}

// The middle button pastes the primary selection on X11: refused, like every other paste.
void TCSpinEdit::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton) return;
  QLineEdit::mousePressEvent(event);
}

void TCSpinEdit::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton) return;
  QLineEdit::mouseReleaseEvent(event);
}
