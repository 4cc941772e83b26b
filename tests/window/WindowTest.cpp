// The window driven headlessly: layout, the move-limit field, runs through "Vykreslit" with
// events arriving mid-run, "Clear", saving, the dialogs and the error box.
#include <unistd.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "BmpFile.h"
#include "ErrorBox.h"
#include "SpinEditRules.h"
#include "Unit1.h"
#include "support/FullDisk.h"
#include "support/TempFolder.h"

// Drives a real TForm1 through its controls and checks the fields, the files on disk and the
// bitmap's pixels. Qt Test calls init before each test slot and cleanup after it, so a test gets a
// new form and a new folder as the current directory. The message box, beep and file dialog hooks
// are replaced by lambdas that write into the members here, and a test reads those once a click
// returns. A test that needs something to happen in the middle of a run queues it with DuringRun
// before it clicks Button2.
class WindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TForm1> form;
  std::unique_ptr<TempFolder> folder;
  // The directory the process was in before the test; cleanup goes back to it, since init, saving
  // and browsing all change the current one.
  std::filesystem::path startFolder;
  std::vector<std::string> errorBoxes;
  std::vector<std::string> captions;
  int beeps = 0;
  std::vector<TFileDialogRequest> dialogRequests;
  // What the replaced file dialog returns. Empty stands for a cancelled dialog, and a value stays
  // in force for later dialogs until a test resets it.
  std::optional<TFileDialogAnswer> dialogAnswer;

  // Writes a source file in the test's folder and names it in Edit1.
  void Source(const std::string& program) {
    WriteBytes(*folder / "soubor.txt", program);
    // The name is relative, so it resolves only while the current directory is still the test's
    // folder, as init leaves it.
    form->Edit1->SetText("soubor.txt");
  }

  // Runs f after the first forward move has let events be handled.
  static void DuringRun(std::function<void()> f) { QTimer::singleShot(0, std::move(f)); }

  // Counts the pixels that are not white over the whole 700 by 700 picture; each comparison adds 0
  // or 1.
  int Inked() {
    const TBitmap& bitmap = form->Image1->Bitmap();
    int count = 0;
    for (int y = 0; y < 700; ++y)
      for (int x = 0; x < 700; ++x) count += bitmap.Pixel(x, y) != clWhite;
    return count;
  }

 private slots:
  void init() {
    startFolder = std::filesystem::current_path();
    folder = std::make_unique<TempFolder>();
    // Comes before any run, because soubor.txt and data.txt are named without a folder.
    std::filesystem::current_path(folder->Path());
    errorBoxes.clear();
    captions.clear();
    beeps = 0;
    dialogRequests.clear();
    dialogAnswer.reset();
    // The hooks are in place before the form is created, so an error or a beep during its start-up
    // is recorded too.
    Application->MessageBox = [this](const std::string& caption, const std::string& text) {
      captions.push_back(caption);
      errorBoxes.push_back(text);
    };
    Application->BeepSound = [this] { ++beeps; };
    FileDialogRunner() = [this](const TFileDialogRequest& request) {
      dialogRequests.push_back(request);
      return dialogAnswer;
    };
    form = std::make_unique<TForm1>();
    form->DoCreate();
    form->ShowAtStart();
    // The focus and keyboard tests need an active window. When this check fails in init, Qt Test
    // skips the test slot instead of running it.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
  }

  void cleanup() {
    // The order matters: the form goes while its folder still exists, and the current directory
    // moves out of the folder before the folder object is destroyed.
    form.reset();
    std::filesystem::current_path(startFolder);
    folder.reset();
  }

  void layoutMatchesTheTable() {
    QCOMPARE(form->windowTitle(), QString("Form1"));
    QCOMPARE(form->frameGeometry().topLeft(), QPoint(223, 213));
    QCOMPARE(form->frameGeometry().size(), QSize(991, 754));
    struct Row {
      QWidget* control;
      QRect place;
      QString text;
    };
    const Row rows[] = {
        {form->Image1, {8, 8, 700, 700}, ""},
        {form->Label1, {712, 32, 55, 13}, "Pocet tahu:"},
        {form->Edit1, {712, 8, 225, 21}, "soubor.txt"},
        {form->Button1, {944, 8, 33, 25}, "..."},
        {form->Button2, {712, 64, 265, 33}, "Vykreslit"},
        {form->CSTahu, {776, 32, 201, 22}, "1000000"},
        {form->Button3, {712, 104, 265, 33}, "Ulozit vysledek"},
        {form->Button4, {712, 144, 265, 33}, "Clear"},
        {form->Memo1, {712, 192, 265, 521}, ""},
    };
    for (const auto& row : rows) {
      if (row.control == form->Label1) {  // grows with its font, from its place
        QCOMPARE(row.control->pos(), row.place.topLeft());
        QVERIFY(row.control->width() >= 55 && row.control->height() >= 13);
        // At its nominal width the label ends at pixel 712 + 55 - 1 = 766, left of CSTahu at 776.
        // A wider font may stretch it to 64 pixels before this fails.
        QVERIFY(row.control->geometry().right() < form->CSTahu->x());
      } else {
        QCOMPARE(row.control->geometry(), row.place);
      }
      // Stays empty for a control that is none of the three kinds below, which then matches a row
      // whose text is "".
      QString text;
      if (auto* label = qobject_cast<QLabel*>(row.control)) text = label->text();
      if (auto* edit = qobject_cast<QLineEdit*>(row.control)) text = edit->text();
      if (auto* button = qobject_cast<QPushButton*>(row.control)) text = button->text();
      QCOMPARE(text, row.text);
    }
    // Tab order, from the field with the focus and its text selected.
    QCOMPARE(QApplication::focusWidget(), form->Edit1);
    QCOMPARE(form->Edit1->selectedText(), QString("soubor.txt"));
    QWidget* expected[] = {form->Button1, form->Button2, form->CSTahu,
                           form->Button3, form->Button4, form->Memo1};
    QWidget* at = form->Edit1;
    for (QWidget* next : expected) {
      // The focus chain also holds widgets that Tab does not stop at, so after one step the walk
      // goes on past those that take no focus or are hidden.
      at = at->nextInFocusChain();
      while (at->focusPolicy() == Qt::NoFocus || !at->isVisible()) at = at->nextInFocusChain();
      QCOMPARE(at, next);
    }
    QCOMPARE(form->Memo1->Lines().Count(), std::size_t{0});
    // Resizing the window moves and stretches nothing.
    form->resize(1200, 900);
    QCOMPARE(form->Memo1->geometry(), QRect(712, 192, 265, 521));
    // The picture starts white.
    QCOMPARE(Inked(), 0);
  }

  // A full stop is added after a final letter or digit ("x", "7"), while a text ending in
  // punctuation or a space, or an empty one, stays as it is. The title is the file name without
  // folder, cut at its first dot, and an all-capitals name keeps only its first capital:
  // PROJECT1.EXE gives Project1.
  void errorBoxTextAndCaption() {
    QCOMPARE(ErrorBoxText("Cannot open file x"), std::string("Cannot open file x."));
    QCOMPARE(ErrorBoxText("Stream write error."), std::string("Stream write error."));
    QCOMPARE(ErrorBoxText("Wow!"), std::string("Wow!"));
    QCOMPARE(ErrorBoxText("(note)"), std::string("(note)"));
    QCOMPARE(ErrorBoxText("trailing "), std::string("trailing "));
    QCOMPARE(ErrorBoxText("7"), std::string("7."));
    QCOMPARE(ErrorBoxText(""), std::string(""));
    QCOMPARE(ApplicationTitle("/usr/bin/turtledraw"), std::string("turtledraw"));
    QCOMPARE(ApplicationTitle("C:/x/PROJECT1.EXE"), std::string("Project1"));
    QCOMPARE(ApplicationTitle("my.prog.bin"), std::string("my"));

    // The exception holds only the file name; the sentence around it and the closing full stop are
    // added on the way to the box.
    Application->HandleEvent([] { throw EFOpenError("nothere.txt"); });
    QCOMPARE(errorBoxes, std::vector<std::string>{"Cannot open file nothere.txt."});
    QCOMPARE(captions.front(), Application->Title());
  }

  void errorInFormCreateIsShownAndStartUpGoesOn() {
    struct FailingForm : TForm {
      FailingForm() {
        OnCreate = [] { throw EOutOfResources(); };
      }
    };
    FailingForm* failing = nullptr;
    // The pointer must be set even though OnCreate throws: the error ends in the message box and
    // does not leave CreateForm.
    Application->CreateForm(failing);
    QVERIFY(failing != nullptr);
    QCOMPARE(errorBoxes, std::vector<std::string>{"Out of system resources."});
  }

  void moveLimitFieldFiltersTypedCharacters() {
    TCSpinEdit* field = form->CSTahu;
    field->setFocus();
    field->setText("");
    QTest::keyClicks(field, "12a");
    QCOMPARE(field->text(), QString("12"));
    // A refused character beeps once and leaves the text alone: "a" makes 1, Return makes 2, and
    // the four characters of "[:@~" bring it to 6 below.
    QCOMPARE(beeps, 1);
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(beeps, 2);
    QTest::keyClicks(field, " $%");
    QTest::sendKeyEvent(QTest::Click, field, Qt::Key_Eacute, QStringLiteral("\u00e9"),
                        Qt::NoModifier);
    QCOMPARE(field->text(), QString("12 $%\u00e9"));
    QCOMPARE(beeps, 2);
    QTest::keyClicks(field, "[:@~");
    QCOMPARE(beeps, 6);
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(field->text(), QString("12 $%"));
  }

  void moveLimitFieldCharacterRules() {
    struct Rule {
      char32_t character;
      bool accepted;
    };
    // Many rows sit on either side of a boundary: "9" is accepted and ":" right after it refused,
    // 0x7F is refused and 0x80 accepted. The comma passes although the separator given is a point.
    const Rule rules[] = {
        {U'0', true},  {U'9', true},   {U'+', true},  {U'-', true},  {U'.', true},  {U' ', true},
        {U'$', true},  {U'/', true},   {U'\b', true}, {0x16, true},  {0x80, true},  {0xFF, true},
        {0x159, true}, {U'\r', false}, {U'a', false}, {U'Z', false}, {U':', false}, {U'@', false},
        {U'[', false}, {U'`', false},  {U'{', false}, {0x7F, false}, {U',', true},
    };
    for (const auto& rule : rules) {
      QCOMPARE(IsAcceptedCharacter(rule.character, U'.'), rule.accepted);
    }
    // The locale's decimal separator is taken even where it would otherwise be refused.
    QVERIFY(IsAcceptedCharacter(U':', U':'));
  }

  void moveLimitFieldRefusesPasteAndCut() {
    TCSpinEdit* field = form->CSTahu;
    field->setFocus();
    field->setText("42");
    // With everything selected, a paste that got through would leave 999 and a cut would leave
    // nothing, so an unchanged 42 rules out both.
    field->selectAll();
    QGuiApplication::clipboard()->setText("999");
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete, Qt::ShiftModifier);
    QTest::mouseClick(field, Qt::MiddleButton);
    QCOMPARE(field->text(), QString("42"));
    QCOMPARE(beeps, 0);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    // The clipboard held 999 until here, so finding 42 shows that copying still works, and that
    // the refused cuts were not what put it there.
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("42"));
  }

  void moveLimitFieldStepsAndReads() {
    TCSpinEdit* field = form->CSTahu;
    field->setFocus();
    struct Step {
      QString before;
      Qt::Key key;
      QString after;
    };
    // Stepping rewrites the text as a plain decimal number: "+5" loses its sign, an empty field
    // counts as 0, and "$10" is hexadecimal 16, so one down gives 15. At either end of the 32-bit
    // range the value stays put instead of wrapping.
    for (const auto& step :
         {Step{"+5", Qt::Key_Up, "6"}, Step{"0", Qt::Key_Down, "-1"}, Step{"", Qt::Key_Up, "1"},
          Step{"2147483647", Qt::Key_Up, "2147483647"},
          Step{"-2147483648", Qt::Key_Down, "-2147483648"}, Step{"$10", Qt::Key_Down, "15"}}) {
      field->setText(step.before);
      QTest::keyClick(field, step.key);
      QCOMPARE(field->text(), step.after);
    }
    // An arrow button steps once on release and moves the focus into the field.
    form->Edit1->setFocus();
    field->setText("7");
    QTest::mouseClick(field->UpButton(), Qt::LeftButton);
    QCOMPARE(field->text(), QString("8"));
    QCOMPARE(QApplication::focusWidget(), field);
    QTest::mouseClick(field->DownButton(), Qt::LeftButton);
    QCOMPARE(field->text(), QString("7"));

    // Leaving the field reads it: a text that does not convert becomes "0", others stay.
    for (const auto& [typed, left] : {std::pair<QString, QString>{"25 ", "0"},
                                      {"+5", "+5"},
                                      {"007", "007"},
                                      {" 12", " 12"},
                                      {"1.5", "0"}}) {
      field->setFocus();
      field->setText(typed);
      // Moving the focus away is what triggers the read. A leading space converts and is kept, but
      // a trailing one does not, so "25 " turns into "0".
      form->Edit1->setFocus();
      QCOMPARE(field->text(), left);
    }
  }

  void runDrawsAndLists() {
    Source("p(1)\nc(255, 0, 0)\nf(10)\n");
    form->Button2->click();
    QVERIFY(errorBoxes.empty());
    QCOMPARE(form->Memo1->Lines().Count(), std::size_t{3});
    QCOMPARE(std::string(form->Memo1->Lines()[2]), std::string("f 10"));
    // The listing file has one command to a line, spaces in place of brackets and commas, and CR
    // LF ends although the source uses bare LF.
    QCOMPARE(ReadBytes(*folder / "data.txt"), std::string("p 1\r\nc 255 0 0\r\nf 10\r\n"));
    // Colours keep red in the lowest byte, so c(255, 0, 0) reads back as 0x0000FF.
    QCOMPARE(form->Image1->Bitmap().Pixel(350, 341), 0x0000FFu);
    // The stroke goes up from (350, 350) to (350, 340) and leaves its end point unpainted: rows
    // 350 down to 341 make 10 pixels.
    QCOMPARE(Inked(), 10);
  }

  void moveLimitOfZeroDrawsNothing() {
    Source("p(1)f(10)");
    // The interpreter compares its move count with the limit before it reads a word, and 0 >= 0
    // already stops it.
    form->CSTahu->setText("0");
    form->Button2->click();
    QCOMPARE(Inked(), 0);
  }

  void sourceThatCannotBeOpenedShowsTheError() {
    form->Edit1->SetText("nothere.txt");
    form->Button2->click();
    QCOMPARE(errorBoxes, std::vector<std::string>{"Cannot open file nothere.txt."});
    QCOMPARE(Inked(), 0);
  }

  void listingOverItsCapacityEndsTheRun() {
    Source("p(1)f(10)");
    form->Memo1->Lines().Capacity = 8;
    form->Button2->click();
    QCOMPARE(errorBoxes, std::vector<std::string>{"Text exceeds memo capacity."});
    // Nothing is inked, so the listing has to fail before the turtle makes its first stroke.
    QCOMPARE(Inked(), 0);
  }

  void clearWipesAndResetsThePen() {
    Source("p(5)c(255,0,0)f(100)");
    form->Button2->click();
    QVERIFY(Inked() > 0);
    // Taken before the click because Clear resets the pen's style, width and colour but not its
    // position. The next run moves to the centre by itself.
    const TPoint position = form->Image1->Canvas().PenPos();
    form->Button4->click();
    QCOMPARE(Inked(), 0);
    const TPen& pen = form->Image1->Canvas().Pen;
    QCOMPARE(pen.Style, psSolid);
    QCOMPARE(pen.Width(), 0);
    QCOMPARE(pen.Color, clBlack);
    QVERIFY(form->Image1->Canvas().PenPos() == position);
  }

  void newMoveLimitDuringARunAppliesFromTheNextWord() {
    Source("p(1)f(10)f(10)f(10)f(10)");
    // Must be queued before the click, which returns only when the run is over. The interpreter
    // asks for the limit again before every word, so after the first f(10) the count has reached 1
    // and the pen stays at row 340.
    DuringRun([this] { form->CSTahu->setText("1"); });
    form->Button2->click();
    QVERIFY(form->Image1->Canvas().PenPos() == (TPoint{350, 340}));
  }

  void clearDuringARunLeavesTheRunDrawingBlackThinLines() {
    Source("p(5)c(255,0,0)f(10)f(10)");
    DuringRun([this] { form->Button4->click(); });
    form->Button2->click();
    const TBitmap& bitmap = form->Image1->Bitmap();
    // The first stroke covers rows 350 to 341 and the second 340 to 331, so row 345 tests the wipe
    // and row 335 the pen used afterwards. Column 351 would be inked too if the width of 5 were
    // still in force.
    QCOMPARE(bitmap.Pixel(350, 345), clWhite);  // the first stroke was wiped
    QCOMPARE(bitmap.Pixel(350, 335), clBlack);  // the second went on with the reset pen
    QCOMPARE(bitmap.Pixel(351, 335), clWhite);
  }

  void secondPressDuringARunIsRefused() {
    Source("p(1)f(10)f(10)");
    DuringRun([this] { form->Button2->click(); });
    form->Button2->click();
    QCOMPARE(beeps, 1);
    // Two moves of 10 from row 350 end at 330: the refused press neither stops the first run nor
    // starts it over.
    QVERIFY(form->Image1->Canvas().PenPos() == (TPoint{350, 330}));
    QVERIFY(!form->RunInProgress());
  }

  void closingDuringARunLetsTheRunFinish() {
    Source("p(1)f(10)f(10)f(10)");
    DuringRun([this] { form->close(); });
    form->Button2->click();
    // Closing in mid-run marks the application as terminated, yet the window stays visible and all
    // three moves are made, 350 - 30 = 320.
    QVERIFY(Application->Terminated());
    QVERIFY(form->isVisible());
    QVERIFY(form->Image1->Canvas().PenPos() == (TPoint{350, 320}));
  }

  void saveWritesTheBitmapAndReplacesWithoutAsking() {
    Source("p(3)c(0,0,255)ri(45)f(100)");
    form->Button2->click();
    std::filesystem::create_directory(*folder / "pictures");
    // The name ends in .png, but the bytes compared below are a BMP: the extension does not choose
    // the format.
    const std::string path = *folder / "pictures/picture.png";
    WriteBytes(path, "an earlier file");
    dialogAnswer = TFileDialogAnswer{path, 2};
    form->Button3->click();
    QVERIFY(errorBoxes.empty());
    const auto expected = EncodeBmp(form->Image1->Bitmap());
    QCOMPARE(ReadBytes(path), std::string(expected.begin(), expected.end()));
    // The dialog offered the picture filters and remembers the choice for next time.
    QCOMPARE(dialogRequests.size(), std::size_t{1});
    QCOMPARE(dialogRequests[0].Filters.size(), std::size_t{5});
    QCOMPARE(dialogRequests[0].Filters[0].Text, std::string("All (*.bmp;*.ico;*.emf;*.wmf)"));
    QCOMPARE(dialogRequests[0].Filters[4].Pattern, std::string("*.wmf"));
    // Filter numbers start at 1, so the first dialog opens on the "All" entry.
    QCOMPARE(dialogRequests[0].FilterIndex, 1);
    // The second dialog is cancelled; only the request it was opened with matters here.
    dialogAnswer.reset();
    form->Button3->click();
    QCOMPARE(dialogRequests[1].FileName, path);
    QCOMPARE(dialogRequests[1].FilterIndex, 2);
    // The folder chosen becomes the current directory, where the next run writes data.txt.
    QCOMPARE(std::filesystem::current_path(), std::filesystem::path(*folder / "pictures"));
  }

  void saveIntoAFolderThatCannotBeWritten() {
    // A plain file stands where the path needs a folder, so creating the picture fails whatever
    // rights the test runs with.
    WriteBytes(*folder / "file", "");
    const std::string path = *folder / "file/picture.bmp";
    dialogAnswer = TFileDialogAnswer{path, 1};
    form->Button3->click();
    QCOMPARE(errorBoxes, std::vector<std::string>{"Cannot create file " + path + "."});
  }

  void diskFullDuringSaveKeepsTheEarlierFile() {
    Source("p(1)f(100)");
    form->Button2->click();
    const std::string path = *folder / "picture.bmp";
    WriteBytes(path, "the earlier picture");
    const auto before = EncodeBmp(form->Image1->Bitmap());
    dialogAnswer = TFileDialogAnswer{path, 1};
    {
      // The picture has 490,000 pixels, so even at one byte each it would not fit in 100,000
      // bytes, and the write fails part-way.
      FullDiskScope disk(100000);
      form->Button3->click();
    }
    QCOMPARE(errorBoxes, std::vector<std::string>{"Stream write error."});
    QCOMPARE(ReadBytes(path), std::string("the earlier picture"));
    QVERIFY(EncodeBmp(form->Image1->Bitmap()) == before);
    // An exact list of the folder also shows that the failed save leaves no partial or temporary
    // file behind. It is sorted because directory_iterator promises no order.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder->Path()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    QCOMPARE(names, (std::vector<std::string>{"data.txt", "picture.bmp", "soubor.txt"}));
  }

  void browsePutsThePathIntoTheFieldAndEntersItsFolder() {
    form->Button1->click();  // cancelled
    QCOMPARE(form->Edit1->text(), QString("soubor.txt"));
    std::filesystem::create_directory(*folder / "programs");
    const std::string chosen = *folder / "programs/star.txt";
    WriteBytes(chosen, "p(1)f(5)");
    dialogAnswer = TFileDialogAnswer{chosen, 1};
    form->Button1->click();
    QCOMPARE(form->Edit1->Text(), chosen);
    QCOMPARE(std::filesystem::current_path(), std::filesystem::path(*folder / "programs"));
    QCOMPARE(dialogRequests.back().Mode, TFileDialogRequest::Open);
    QVERIFY(dialogRequests.back().Filters.empty());
    // The answer is still set, so this dialog is accepted again; what counts is that it opens on
    // the path now in Edit1.
    form->Button1->click();
    QCOMPARE(dialogRequests.back().FileName, chosen);
    QCOMPARE(Inked(), 0);  // browsing runs nothing
  }
};

int main(int argc, char** argv) {
  // Has to exist before any widget is created, and being declared first it outlives the test
  // object.
  TApplication application(argc, argv);
  WindowTest test;
  // qExec returns 0 when all tests pass, and its result becomes the exit status.
  return QTest::qExec(&test, argc, argv);
}

#include "WindowTest.moc"
