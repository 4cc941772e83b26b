// "Vykreslit" with a named pipe as the source: the window never waits in opening it, stays
// live while the pipe's writer is slow, and closes at once while the run waits for bytes.
// Its own program, since a close ends the application for good.
#include <fcntl.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "WindowFixture.h"
#include "support/NamedPipe.h"

class SourcePipeTest : public QObject, WindowFixture {
  Q_OBJECT

 private slots:
  void init() {
    SetUp();
    pipe = MakeNamedPipe(*folder / "pipe");
    form->Edit1->SetText("pipe");
  }
  void cleanup() { TearDown(); }

  // Nothing can tell a pipe without a writer from one whose writer has gone without writing:
  // both read as an empty program, at once. Were the opening to wait, the writer that comes
  // after two seconds would be waited for and its program drawn.
  void pipeWithoutAWriterIsAnEmptyProgramAtOnce() {
    std::mutex mutex;
    std::condition_variable pressed;
    bool done = false;
    std::thread lateWriter([&] {
      std::unique_lock lock(mutex);
      if (pressed.wait_for(lock, std::chrono::seconds(2), [&] { return done; })) return;
      const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd < 0) return;                                   // no reader: the run did not wait
      const ssize_t written = ::write(fd, "p(1)f(10)", 9);  // what the run would then draw
      static_cast<void>(written);
      ::close(fd);
    });
    WriteBytes(*folder / "data.txt", "f 1\r\n");
    form->Button2->click();
    {
      std::lock_guard lock(mutex);
      done = true;
    }
    pressed.notify_one();
    lateWriter.join();
    QVERIFY(errorBoxes.empty());
    QCOMPARE(ReadBytes(*folder / "data.txt"), std::string());
    QCOMPARE(form->Memo1->Lines().Count(), std::size_t{0});
    QCOMPARE(Inked(), 0);
  }

  // The writer sends the program in pieces, from timers that only the run's waiting lets run;
  // meanwhile "Clear" wipes the picture and a new move limit applies from the first word.
  void slowWriterStillDrawsAndTheWindowStaysLive() {
    form->Image1->Canvas().MoveTo(10, 10);
    form->Image1->Canvas().LineTo(20, 10);
    PipeWriter writer(pipe);
    const std::vector<std::string> pieces = {"p(1)", "f(10)f", "(10)", "f(10)"};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      QTimer::singleShot(20 * static_cast<int>(i), [&, i] { writer.Write(pieces[i]); });
    }
    QTimer::singleShot(30, [&] {
      form->Button4->click();
      form->CSTahu->setText("2");
    });
    QTimer::singleShot(100, [&] { writer.Close(); });
    form->Button2->click();
    QVERIFY(errorBoxes.empty());
    QCOMPARE(form->Memo1->Lines().Count(), std::size_t{4});
    QCOMPARE(ReadBytes(*folder / "data.txt"), std::string("p 1\r\nf 10\r\nf 10\r\nf 10\r\n"));
    QCOMPARE(form->Image1->Bitmap().Pixel(15, 10), clWhite);
    QVERIFY(form->Image1->Canvas().PenPos() == (TPoint{350, 330}));
    QCOMPARE(Inked(), 20);
  }

  // Last: the close ends the application for good. The writer has sent part of a program and
  // stays open; the close ends the run at once, with nothing listed or drawn. (Were it to
  // wait, the writer would close after five seconds and the program be drawn.)
  void closeWhileWaitingEndsTheRunAndTheProgram() {
    PipeWriter writer(pipe);
    writer.Write("p(1)f(10)");
    QTimer::singleShot(20, [&] { form->close(); });
    QTimer writerCloses;
    writerCloses.setSingleShot(true);
    connect(&writerCloses, &QTimer::timeout, [&] { writer.Close(); });
    writerCloses.start(5000);
    form->Button2->click();
    QVERIFY(Application->Terminated());
    QVERIFY(!form->RunInProgress());
    QVERIFY(errorBoxes.empty());
    QCOMPARE(form->Memo1->Lines().Count(), std::size_t{0});
    QCOMPARE(Inked(), 0);
  }

 private:
  std::string pipe;
};

int main(int argc, char** argv) {
  TApplication application(argc, argv);
  SourcePipeTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "SourcePipeTest.moc"
