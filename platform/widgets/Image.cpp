/*
 * Shows a bitmap drawn through a canvas and gathers the canvas's change reports into few repaints.
 * Each report widens a pending rectangle, and the first one starts a single-shot timer; when it
 * fires, the rectangle is passed to Qt's update and emptied.
 */
#include "Image.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <cmath>

TImage::TImage(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  repaintTimer_.setSingleShot(true);
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double refreshRate = screen && screen->refreshRate() > 0 ? screen->refreshRate() : 60;
  // Rounded up so that the interval is not shorter than a refresh: at 60 Hz, 16.7 ms becomes 17.
  repaintTimer_.setInterval(static_cast<int>(std::ceil(1000 / refreshRate)));
  connect(&repaintTimer_, &QTimer::timeout, this, [this] { Repaint(); });
}

TImage::~TImage() = default;

TCanvas& TImage::Canvas() {
  if (!canvas_) {
    // The size is fixed here: resizing the control later leaves the bitmap as it is.
    bitmap_ = std::make_unique<TBitmap>(width(), height());
    canvas_ = std::make_unique<TCanvas>(*bitmap_);
    canvas_->OnChange = [this](const TRect& rect) { Changed(rect); };
  }
  return *canvas_;
}

const TBitmap& TImage::Bitmap() {
  Canvas();
  return *bitmap_;
}

void TImage::Changed(const TRect& rect) {
  pending_ = pending_.United(rect);
  if (repaintDue_) return;
  repaintDue_ = true;
  repaintTimer_.start();
}

void TImage::Repaint() {
  repaintDue_ = false;
  update(pending_.Left, pending_.Top, pending_.Right - pending_.Left,
         pending_.Bottom - pending_.Top);
  pending_ = {};
}

void TImage::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (!bitmap_) {
    painter.fillRect(event->rect(), Qt::white);
    return;
  }
  // The bitmap's rows are already in the display's 32-bit layout: wrap them, do not copy.
  const QImage picture(reinterpret_cast<const uchar*>(bitmap_->Bits()), bitmap_->Width(),
                       bitmap_->Height(), bitmap_->BytesPerLine(), QImage::Format_RGB32);
  const QRect area = event->rect() & picture.rect();
  painter.drawImage(area.topLeft(), picture, area);
}
