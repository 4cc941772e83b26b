// Times the same program run headless (as the renderer runs it, without saving) and through the
// window, as presses of "Vykreslit" make it (listing included), counting how often the picture
// was repainted meanwhile; also times loading a big listing on its own, and copying all of it.
// Usage: window_bench PROGRAM   (run with QT_QPA_PLATFORM=offscreen or under Xvfb)
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

#include "CommandFile.h"
#include "RendererHost.h"
#include "TurtleRun.h"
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

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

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

  // Alternate the two, as this machine's speed drifts, and compare the medians.
  constexpr int kRounds = 5;
  std::vector<double> headless, window;
  int paints = 0;
  QElapsedTimer clock;
  for (int round = 0; round < kRounds; ++round) {
    clock.restart();
    {
      RendererHost host(1000000, nullptr);
      RunTurtleProgram({argv[1], kCommandFileName}, host, nullptr);
    }
    headless.push_back(clock.nsecsElapsed() / 1e9);
    form.Button4->click();  // each run starts on a white picture, as the headless one does
    counter.paints = 0;
    clock.restart();
    form.Button2->click();
    window.push_back(clock.nsecsElapsed() / 1e9);
    paints += counter.paints;
  }
  const double headlessMedian = Median(headless), windowMedian = Median(window);
  std::printf("headless run: median %.3f s of %d\n", headlessMedian, kRounds);
  std::printf("window run (listing included): median %.3f s, first %.3f s; %.2f times headless\n",
              windowMedian, window.front(), windowMedian / headlessMedian);
  std::printf("picture repainted %.0f times a second during window runs\n",
              paints / std::accumulate(window.begin(), window.end(), 0.0));

  clock.restart();
  form.Memo1->LoadLinesFromFile(kCommandFileName);
  std::printf("listing of %zu lines loaded again in %.3f s\n", form.Memo1->Lines().Count(),
              clock.nsecsElapsed() / 1e9);
  clock.restart();
  form.Memo1->SelectAll();
  form.Memo1->CopyToClipboard();
  std::printf("all of it selected and copied in %.3f s\n", clock.nsecsElapsed() / 1e9);
  return 0;
}
