// The window's controls driven headlessly: the layout, the error box and the move-limit field.
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>

#include "ErrorBox.h"
#include "SpinEditRules.h"
#include "WindowFixture.h"

class ControlsTest : public QObject, WindowFixture {
  Q_OBJECT

 private slots:
  void init() { SetUp(); }
  void cleanup() { TearDown(); }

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
        QVERIFY(row.control->geometry().right() < form->CSTahu->x());
      } else {
        QCOMPARE(row.control->geometry(), row.place);
      }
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

  void enteringTheMoveLimitFieldByTabSelectsItsText() {
    form->Button2->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(form->Button2, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->CSTahu);
    QCOMPARE(form->CSTahu->selectedText(), QString("1000000"));
  }

  // Enter and the keypad's Enter press the focused button once per press, as a click does;
  // no button is the default one, and Enter in the move-limit field only beeps.
  void enterPressesTheFocusedButton() {
    int clicks = 0;
    for (TButton* button : {form->Button1, form->Button2, form->Button3, form->Button4}) {
      clicks = 0;
      button->OnClick = [&](TObject* sender) {
        QCOMPARE(sender, static_cast<TObject*>(button));
        ++clicks;
      };
      button->setFocus(Qt::TabFocusReason);
      QTest::keyClick(button, Qt::Key_Return);
      QCOMPARE(clicks, 1);
      QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
      QCOMPARE(clicks, 2);
      QTest::sendKeyEvent(QTest::Press, button, Qt::Key_Return, QString("\r"), Qt::NoModifier);
      QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
      QApplication::sendEvent(button, &repeat);
      QTest::sendKeyEvent(QTest::Release, button, Qt::Key_Return, QString("\r"), Qt::NoModifier);
      QCOMPARE(clicks, 3);
      QVERIFY(!button->isDefault());
    }
    // Enter elsewhere presses no button: the file name field does nothing, the move-limit
    // field beeps.
    form->Edit1->setFocus();
    QTest::keyClick(form->Edit1, Qt::Key_Return);
    QTest::keyClick(form->Edit1, Qt::Key_Enter, Qt::KeypadModifier);
    form->CSTahu->setFocus();
    QTest::keyClick(form->CSTahu, Qt::Key_Return);
    QTest::keyClick(form->CSTahu, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(clicks, 3);
    QCOMPARE(beeps, 2);
  }

  // The real handler behind Enter: tabbing from the file name to "Vykreslit" and pressing
  // Enter draws, once.
  void enterOnTheDrawButtonDraws() {
    WriteBytes(*folder / "soubor.txt", "p(1)f(10)");
    form->Edit1->setFocus();
    QTest::keyClick(form->Edit1, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->Button2);
    QTest::keyClick(form->Button2, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(Inked(), 10);
    QVERIFY(form->Image1->Canvas().PenPos() == (TPoint{350, 340}));
    // Enter in the move-limit field draws nothing.
    form->Button4->click();
    form->CSTahu->setFocus();
    QTest::keyClick(form->CSTahu, Qt::Key_Return);
    QCOMPARE(Inked(), 0);
    QCOMPARE(beeps, 1);
  }

  void moveLimitFieldRefusesPasteAndCut() {
    TCSpinEdit* field = form->CSTahu;
    field->setFocus();
    field->setText("42");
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
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("42"));

    // The context menu: cut and paste are there but disabled, and do nothing; copy works.
    QGuiApplication::clipboard()->setText("555");
    field->selectAll();
    const auto menu = field->CreateContextMenu();
    int refused = 0;
    for (QAction* action : menu->actions()) {
      const QString name = action->text().remove('&');
      if (name.startsWith("Paste") || name.startsWith("Cut")) {
        QVERIFY(!action->isEnabled());
        action->trigger();
        ++refused;
      }
      if (name.startsWith("Copy")) QVERIFY(action->isEnabled());
    }
    QCOMPARE(refused, 2);
    QCOMPARE(field->text(), QString("42"));
    for (QAction* action : menu->actions()) {
      if (action->text().remove('&').startsWith("Copy")) action->trigger();
    }
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("42"));
  }

  // Pressing an arrow button from another control enters the field with its text selected; the
  // step on release keeps the whole (stepped) text selected, so typing replaces it.
  void arrowButtonStepLeavesTheTextSelected() {
    TCSpinEdit* field = form->CSTahu;
    field->setText("7");
    form->Edit1->setFocus();
    QTest::mousePress(field->UpButton(), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), field);
    QCOMPARE(field->selectedText(), QString("7"));
    QTest::mouseRelease(field->UpButton(), Qt::LeftButton);
    QCOMPARE(field->text(), QString("8"));
    QCOMPARE(field->selectedText(), QString("8"));
    QTest::mouseClick(field->DownButton(), Qt::LeftButton);
    QCOMPARE(field->selectedText(), QString("7"));
    QTest::keyClicks(field, "5");
    QCOMPARE(field->text(), QString("5"));
  }

  // Only leaving the field for another control converts its text; its own menu or another
  // window taking the focus for a while does not.
  void fieldIsNotConvertedWhenAPopupOrAnotherWindowTakesTheFocus() {
    TCSpinEdit* field = form->CSTahu;
    field->setFocus();
    field->setText("1.5");
    for (const Qt::FocusReason reason : {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason}) {
      QFocusEvent out(QEvent::FocusOut, reason);
      QApplication::sendEvent(field, &out);
      QCOMPARE(field->text(), QString("1.5"));
    }
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QCOMPARE(field->text(), QString("1.5"));
    QApplication::setActiveWindow(form.get());
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    form->Edit1->setFocus(Qt::MouseFocusReason);
    QCOMPARE(field->text(), QString("0"));
  }

  // The real dialog: it opens with the entry chosen last, and the entry the user picks there
  // comes back as FilterIndex (Qt names it by its shown text when details are hidden).
  void saveDialogRemembersTheChosenFileType() {
    TSavePictureDialog* dialog = form->SavePictureDialog1;
    int shownAtOpen = 0;
    FileDialogRunner() = [&](const TFileDialogRequest& request) {
      QFileDialog system;
      ConfigureFileDialog(system, request);
      shownAtOpen = FileDialogAnswer(system, request).FilterIndex;
      system.selectNameFilter(system.nameFilters().value(2));  // "Icons (*.ico)"
      system.selectFile(QString::fromStdString(*folder / "picture.ico"));
      return std::optional(FileDialogAnswer(system, request));
    };
    QVERIFY(dialog->Execute());
    QCOMPARE(shownAtOpen, 1);
    QCOMPARE(dialog->FilterIndex, 3);
    QVERIFY(dialog->Execute());
    QCOMPARE(shownAtOpen, 3);
    QFileDialog system;
    ConfigureFileDialog(system, {TFileDialogRequest::Save, "", dialog->Filter, 3, form->Image1});
    QCOMPARE(system.selectedNameFilter(), QString("Icons (*.ico)"));
    QCOMPARE(system.pos(), form->Image1->mapToGlobal(QPoint(0, 0)));
  }

  void moveLimitFieldStepsAndReads() {
    TCSpinEdit* field = form->CSTahu;
    field->setFocus();
    struct Step {
      QString before;
      Qt::Key key;
      QString after;
    };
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
      form->Edit1->setFocus();
      QCOMPARE(field->text(), left);
    }
  }
};

int RunControlsTests(int argc, char** argv) {
  ControlsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "ControlsTest.moc"
