// The move-limit field: a text field with small up and down arrow buttons inside its right end.
// Its value is worked out from its text at every reading; a text that does not convert reads
// as 0 and is replaced by "0". Typed characters are filtered one at a time, paste and cut are
// refused by every route, and the Up and Down keys and the arrow buttons step the value.
#pragma once

#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <cstdint>
#include <memory>

#include "Object.h"

class TCSpinEdit : public QLineEdit, public TObject {
 public:
  explicit TCSpinEdit(QWidget* parent);

  std::int32_t Value() { return converted_ ? value_ : Convert(); }
  void SetValue(std::int32_t value);
  void Step(int step);

  // The context menu as the field shows it: the usual entries, with cut and paste disabled.
  std::unique_ptr<QMenu> CreateContextMenu();

  QToolButton* UpButton() const { return up_; }
  QToolButton* DownButton() const { return down_; }

  static constexpr int kRepeatDelayMs = 400;
  static constexpr int kRepeatIntervalMs = 100;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QToolButton* MakeArrowButton(Qt::ArrowType arrow, int step);
  void InsertFiltered(const QString& text);
  std::int32_t Convert();

  QToolButton* up_;
  QToolButton* down_;
  // A run reads the value before every word: the conversion is redone only when the text
  // has changed since.
  bool converted_ = false;
  std::int32_t value_ = 0;
};
