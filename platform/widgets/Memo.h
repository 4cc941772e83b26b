// The read-only listing: both scroll bars, no word wrap, and only the visible lines laid out,
// so that it stays quick with a million lines.
#pragma once

#include <QAbstractScrollArea>

#include "MemoLines.h"
#include "Object.h"

class TMemo : public QAbstractScrollArea, public TObject {
 public:
  explicit TMemo(QWidget* parent);

  // Loads the lines from a file by name and shows them from the top.
  void LoadLinesFromFile(const std::string& fileName);
  const TMemoLines& Lines() const { return lines_; }
  TMemoLines& Lines() { return lines_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void UpdateScrollBars();
  int LineHeight() const;

  TMemoLines lines_;
  int longestWidth_ = 0;
};
