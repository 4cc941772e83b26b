// Runs through "Vykreslit" with events arriving mid-run, "Clear", saving and the dialogs.
#include <algorithm>

#include "BmpFile.h"
#include "WindowFixture.h"
#include "support/BmpBytes.h"
#include "support/FullDisk.h"

class RunsTest : public QObject, WindowFixture {
  Q_OBJECT

 private slots:
  void init() { SetUp(); }
  void cleanup() { TearDown(); }

  void runDrawsAndLists() {
    Source("p(1)\nc(255, 0, 0)\nf(10)\n");
    form->Button2->click();
    QVERIFY(errorBoxes.empty());
    QCOMPARE(form->Memo1->Lines().Count(), std::size_t{3});
    QCOMPARE(std::string(form->Memo1->Lines()[2]), std::string("f 10"));
    QCOMPARE(ReadBytes(*folder / "data.txt"), std::string("p 1\r\nc 255 0 0\r\nf 10\r\n"));
    QCOMPARE(form->Image1->Bitmap().Pixel(350, 341), 0x0000FFu);
    QCOMPARE(Inked(), 10);
  }

  void moveLimitOfZeroDrawsNothing() {
    Source("p(1)f(10)");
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
    QCOMPARE(Inked(), 0);
  }

  // An endless source stops once the command file passes what the listing holds; the full
  // disk behind it only keeps a broken build from filling the real one.
  void endlessSourceEndsAtTheListingsCapacity() {
    FullDiskScope disk(8 << 20);
    form->Edit1->SetText("/dev/zero");
    form->Memo1->Lines().Capacity = 1 << 20;
    form->Button2->click();
    QCOMPARE(errorBoxes, std::vector<std::string>{"Text exceeds memo capacity."});
    QCOMPARE(std::filesystem::file_size(*folder / "data.txt"), std::uintmax_t{1} << 20);
    QCOMPARE(form->Memo1->Lines().Count(), std::size_t{0});
    QCOMPARE(Inked(), 0);
  }

  void clearWipesAndResetsThePen() {
    Source("p(5)c(255,0,0)f(100)");
    form->Button2->click();
    QVERIFY(Inked() > 0);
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
    DuringRun([this] { form->CSTahu->setText("1"); });
    form->Button2->click();
    QVERIFY(form->Image1->Canvas().PenPos() == (TPoint{350, 340}));
  }

  void clearDuringARunLeavesTheRunDrawingBlackThinLines() {
    Source("p(5)c(255,0,0)f(10)f(10)");
    DuringRun([this] { form->Button4->click(); });
    form->Button2->click();
    const TBitmap& bitmap = form->Image1->Bitmap();
    QCOMPARE(bitmap.Pixel(350, 345), clWhite);  // the first stroke was wiped
    QCOMPARE(bitmap.Pixel(350, 335), clBlack);  // the second went on with the reset pen
    QCOMPARE(bitmap.Pixel(351, 335), clWhite);
  }

  void secondPressDuringARunIsRefused() {
    Source("p(1)f(10)f(10)");
    DuringRun([this] { form->Button2->click(); });
    form->Button2->click();
    QCOMPARE(beeps, 1);
    QVERIFY(form->Image1->Canvas().PenPos() == (TPoint{350, 330}));
    QVERIFY(!form->RunInProgress());
  }

  void closingDuringARunLetsTheRunFinish() {
    Source("p(1)f(10)f(10)f(10)");
    DuringRun([this] { form->close(); });
    form->Button2->click();
    QVERIFY(Application->Terminated());
    QVERIFY(form->isVisible());
    QVERIFY(form->Image1->Canvas().PenPos() == (TPoint{350, 320}));
  }

  void saveWritesTheBitmapAndReplacesWithoutAsking() {
    Source("p(3)c(0,0,255)ri(45)f(100)");
    form->Button2->click();
    std::filesystem::create_directory(*folder / "pictures");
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
    QCOMPARE(dialogRequests[0].FilterIndex, 1);
    QCOMPARE(dialogRequests[0].Over, form->Image1);  // opens over the picture, not the listing
    dialogAnswer.reset();
    form->Button3->click();
    QCOMPARE(dialogRequests[1].FileName, path);
    QCOMPARE(dialogRequests[1].FilterIndex, 2);
    // The folder chosen becomes the current directory, where the next run writes data.txt.
    QCOMPARE(std::filesystem::current_path(), std::filesystem::path(*folder / "pictures"));
  }

  void saveIntoAFolderThatCannotBeWritten() {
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
      FullDiskScope disk(100000);
      form->Button3->click();
    }
    QCOMPARE(errorBoxes, std::vector<std::string>{"Stream write error."});
    QCOMPARE(ReadBytes(path), std::string("the earlier picture"));
    QVERIFY(EncodeBmp(form->Image1->Bitmap()) == before);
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
    form->Button1->click();
    QCOMPARE(dialogRequests.back().FileName, chosen);
    QCOMPARE(Inked(), 0);  // browsing runs nothing
  }
};

int RunRunsTests(int argc, char** argv) {
  RunsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "RunsTest.moc"
