// The picture control: shows its bitmap 1:1 from its top-left corner and repaints only what
// the canvas reports changed, at most once per display refresh.
#pragma once

#include <QTimer>
#include <QWidget>
#include <memory>

#include "Bitmap.h"
#include "Canvas.h"
#include "Object.h"

class TImage : public QWidget, public TObject {
 public:
  explicit TImage(QWidget* parent);
  ~TImage() override;

  // The canvas of the picture; its first use creates the bitmap at the control's size, white.
  TCanvas& Canvas();
  const TBitmap& Bitmap();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Changed(const TRect& rect);
  void Repaint();

  std::unique_ptr<TBitmap> bitmap_;
  std::unique_ptr<TCanvas> canvas_;
  TRect pending_;
  QTimer repaintTimer_;
  // Whether the timer runs: asked after every line drawn, cheaper than asking the timer.
  bool repaintDue_ = false;
};
