// The listing: a caret and a selection placed with the mouse and the keyboard, and copied.
#include <QClipboard>
#include <QGuiApplication>

#include "WindowFixture.h"

class ListingTest : public QObject, WindowFixture {
  Q_OBJECT

  TMemo* Listing() { return form->Memo1; }

  void Load(const std::string& commandFile) {
    WriteBytes(*folder / "listing.txt", commandFile);
    Listing()->LoadLinesFromFile(*folder / "listing.txt");
  }

  QPoint PointOf(std::size_t line, int x) {
    const int height = Listing()->fontMetrics().lineSpacing();
    return {x, static_cast<int>(line) * height + height / 2};
  }

  QString Clipboard() { return QGuiApplication::clipboard()->text(); }

 private slots:
  void init() {
    SetUp();
    QGuiApplication::clipboard()->clear();
  }
  void cleanup() { TearDown(); }

  void keyboardSelectsAndCopies() {
    Load("p 1\r\nf 10\r\nri 90\r\nf 20\r\n");
    Listing()->setFocus();
    QTest::keyClick(Listing(), Qt::Key_Down);
    QTest::keyClick(Listing(), Qt::Key_Right);
    QTest::keyClick(Listing(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(Listing(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(Listing(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(Clipboard(), QString(" 10\nri"));
    QTest::keyClick(Listing(), Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(Listing()->SelectedText(), QString(" 10\nri 90"));
    QTest::keyClick(Listing(), Qt::Key_Home);  // a move without Shift drops the selection
    QCOMPARE(Listing()->SelectedText(), QString());
    QTest::keyClick(Listing(), Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Listing()->SelectedText(), QString("ri 90\nf 20"));
    QTest::keyClick(Listing(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Listing(), Qt::Key_Insert, Qt::ControlModifier);
    QCOMPARE(Clipboard(), QString("p 1\nf 10\nri 90\nf 20"));
  }

  void mouseSelectsAndTheMenuCopies() {
    Load("c 255 0 0\r\nf 100\r\n");
    QTest::mouseClick(Listing()->viewport(), Qt::LeftButton, {}, PointOf(0, 0));
    QCOMPARE(QApplication::focusWidget(), Listing());
    QCOMPARE(Listing()->Caret(), (TTextPosition{0, 0}));
    QTest::mouseClick(Listing()->viewport(), Qt::LeftButton, Qt::ShiftModifier, PointOf(1, 400));
    QCOMPARE(Listing()->Caret(), (TTextPosition{1, 5}));  // beyond the text: its end
    QCOMPARE(Listing()->SelectedText(), QString("c 255 0 0\nf 100"));
    // Dragging from the second line's start back into the first line.
    QTest::mousePress(Listing()->viewport(), Qt::LeftButton, {}, PointOf(1, 0));
    QMouseEvent drag(QEvent::MouseMove, PointOf(0, 400),
                     Listing()->viewport()->mapToGlobal(PointOf(0, 400)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Listing()->viewport(), &drag);
    QTest::mouseRelease(Listing()->viewport(), Qt::LeftButton, {}, PointOf(0, 400));
    QCOMPARE(Listing()->SelectedText(), QString("\n"));
    const auto menu = Listing()->CreateContextMenu();
    for (QAction* action : menu->actions()) {
      QVERIFY(action->isEnabled());
      if (action->text().remove('&').startsWith("Copy")) action->trigger();
    }
    QCOMPARE(Clipboard(), QString("\n"));
  }

  // A long listing copies whole: every line, in one piece, with line feeds between them.
  void millionLinesSelectAllCopiesEveryLine() {
    std::string commandFile;
    QString expected;
    for (int i = 0; i < 1000000; ++i) {
      const std::string line = "f " + std::to_string(i % 1000);
      commandFile += line + "\r\n";
      expected += QString::fromStdString(line);
      if (i + 1 < 1000000) expected += '\n';
    }
    Load(commandFile);
    QTest::keyClick(Listing(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Listing(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(Clipboard().size(), expected.size());
    QVERIFY(Clipboard() == expected);
  }

  void longLineIsCopiedWhole() {
    const std::string word(10000, 'x');
    Load("f 1\r\n" + word + "\r\n");
    Listing()->setFocus();
    QTest::keyClick(Listing(), Qt::Key_Down);
    QTest::keyClick(Listing(), Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(Listing()->SelectedText(), QString::fromStdString(word));
  }
};

int RunListingTests(int argc, char** argv) {
  ListingTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "ListingTest.moc"
