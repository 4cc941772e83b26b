// A top-level window whose controls keep fixed places relative to its client area.
#pragma once

#include <QMargins>
#include <QWidget>
#include <functional>
#include <string>

#include "Object.h"

class TForm : public QWidget, public TObject {
 public:
  TForm();

  void SetCaption(const std::string& caption);
  // Places the window: left and top of its frame on the screen, and its outer size, frame
  // included, as far as the window manager lets us know the frame.
  void SetOuterBounds(int left, int top, int width, int height);
  // The control that gets the keyboard focus, with its text selected, when the window first
  // becomes active.
  void SetActiveControl(QWidget* control) { activeControl_ = control; }

  std::function<void()> OnCreate;

  void DoCreate();
  void ShowAtStart();

 protected:
  bool event(QEvent* event) override;
  // Closing asks nothing: it tells the application to end. A run in progress finishes first,
  // so the window stays until control is back in the event loop.
  void closeEvent(QCloseEvent* event) override;

 private:
  void FitOuterSize();

  QMargins fittedFrame_;  // none until the window manager reports one
  int outerWidth_ = 0;
  int outerHeight_ = 0;
  QWidget* activeControl_ = nullptr;
};
