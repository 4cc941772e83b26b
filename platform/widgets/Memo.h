// The read-only listing: both scroll bars, no word wrap, and only the visible lines laid out,
// so that it stays quick with a million lines. A caret and a selection can be placed with the
// mouse and the keyboard, and the selection copied, however many lines it spans.
#pragma once

#include <QAbstractScrollArea>
#include <QMenu>
#include <memory>

#include "MemoLines.h"
#include "Object.h"

// A place in the listing: a line and a character of it as shown.
struct TTextPosition {
  std::size_t Line = 0;
  int Column = 0;
  auto operator<=>(const TTextPosition&) const = default;
};

class TMemo : public QAbstractScrollArea, public TObject {
 public:
  explicit TMemo(QWidget* parent);

  // Loads the lines from a file by name and shows them from the top, nothing selected.
  void LoadLinesFromFile(const std::string& fileName);
  const TMemoLines& Lines() const { return lines_; }
  TMemoLines& Lines() { return lines_; }

  void SelectAll();
  // The selected text, lines joined by line feeds.
  QString SelectedText() const;
  void CopyToClipboard() const;
  TTextPosition Caret() const { return caret_; }
  // The context menu as the listing shows it: copy and select all.
  std::unique_ptr<QMenu> CreateContextMenu();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void UpdateScrollBars();
  int LineHeight() const;
  QString ShownLine(std::size_t line) const;
  TTextPosition PositionAt(const QPoint& point) const;
  void MoveCaret(TTextPosition to, bool extendSelection);
  void ScrollToCaret();

  TMemoLines lines_;
  int longestWidth_ = 0;
  TTextPosition anchor_;  // where the selection began; the caret is its other end
  TTextPosition caret_;
};
