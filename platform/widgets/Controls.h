// The plain controls of the window: label, single-line edit field and push button.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <string>

#include "Object.h"

class TLabel : public QLabel, public TObject {
 public:
  TLabel(QWidget* parent, const std::string& caption);
  // Grows to show its whole caption, keeping its top-left corner; the font standing in for the
  // one the layout was made with may be wider.
  void AutoSize();
};

class TEdit : public QLineEdit, public TObject {
 public:
  explicit TEdit(QWidget* parent);
  // The text in the local 8-bit encoding, as file names are given to the system.
  std::string Text() const;
  void SetText(const std::string& text);
};

class TButton : public QPushButton, public TObject {
 public:
  TButton(QWidget* parent, const std::string& caption);
  // Called through the application, so that its errors are shown in the error box.
  std::function<void(TObject* sender)> OnClick;

 protected:
  // Enter and the keypad's Enter press the button that has the focus, as Space does.
  void keyPressEvent(QKeyEvent* event) override;
};
