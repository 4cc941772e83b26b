// What every window test starts from: a fresh TForm1, shown, in a folder of its own, with the
// error box, the beep and the file dialogs replaced by recorders.
#pragma once

#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <optional>

#include "Unit1.h"
#include "support/TempFolder.h"

class WindowFixture {
 protected:
  std::unique_ptr<TForm1> form;
  std::unique_ptr<TempFolder> folder;
  std::filesystem::path startFolder;
  std::vector<std::string> errorBoxes;
  std::vector<std::string> captions;
  int beeps = 0;
  std::vector<TFileDialogRequest> dialogRequests;
  std::optional<TFileDialogAnswer> dialogAnswer;

  // Writes a source file in the test's folder and names it in Edit1.
  void Source(const std::string& program) {
    WriteBytes(*folder / "soubor.txt", program);
    form->Edit1->SetText("soubor.txt");
  }

  // Runs f after the first forward move has let events be handled.
  static void DuringRun(std::function<void()> f) { QTimer::singleShot(0, std::move(f)); }

  int Inked() {
    const TBitmap& bitmap = form->Image1->Bitmap();
    int count = 0;
    for (int y = 0; y < 700; ++y)
      for (int x = 0; x < 700; ++x) count += bitmap.Pixel(x, y) != clWhite;
    return count;
  }

  void SetUp() {
    startFolder = std::filesystem::current_path();
    folder = std::make_unique<TempFolder>();
    std::filesystem::current_path(folder->Path());
    errorBoxes.clear();
    captions.clear();
    beeps = 0;
    dialogRequests.clear();
    dialogAnswer.reset();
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
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
  }

  void TearDown() {
    form.reset();
    std::filesystem::current_path(startFolder);
    folder.reset();
  }
};
