// Times a run through the window, as a press of "Vykreslit" makes it (listing included), and
// counts how often the picture was repainted meanwhile; also times loading a big listing.
// Usage: window_bench PROGRAM   (run with QT_QPA_PLATFORM=offscreen or under Xvfb)
#include <QElapsedTimer>
#include <QTest>
#include <cstdio>

#include "Unit1.h"

namespace {

class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  TApplication application(argc, argv);
  if (argc != 2) {
    std::fputs("usage: window_bench PROGRAM\n", stderr);
    return 2;
  }
  Application->MessageBox = [](const std::string&, const std::string& text) {
    std::fprintf(stderr, "error box: %s\n", text.c_str());
  };
  TForm1 form;
  form.DoCreate();
  form.ShowAtStart();
  if (!QTest::qWaitForWindowExposed(&form)) return 1;
  PaintCounter counter;
  form.Image1->installEventFilter(&counter);
  form.Edit1->SetText(argv[1]);

  QElapsedTimer clock;
  clock.start();
  form.Button2->click();
  const double runSeconds = clock.nsecsElapsed() / 1e9;
  const int runPaints = counter.paints;

  clock.restart();
  form.Memo1->LoadLinesFromFile("data.txt");
  const double listingSeconds = clock.nsecsElapsed() / 1e9;

  std::printf("window run: %.3f s, %d repaints of the picture (%.0f a second)\n", runSeconds,
              runPaints, runPaints / runSeconds);
  std::printf("listing of %zu lines loaded in %.3f s\n", form.Memo1->Lines().Count(),
              listingSeconds);
  return 0;
}
