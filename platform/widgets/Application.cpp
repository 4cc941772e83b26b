/*
 * Starts Qt, owns the forms and stands between Qt's event loop and the program's handlers. Code
 * run through HandleEvent has its exceptions, other than EAbort, turned into a message box instead
 * of unwinding through Qt. Terminate sets a flag besides asking Qt to exit, because Run and the
 * wait for a readable descriptor test that flag.
 */
#include "Application.h"

#include <QMessageBox>
#include <QSocketNotifier>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <poll.h>

#include "ErrorBox.h"
#include "Form.h"

TApplication* Application = nullptr;

namespace {

const char* startingProgram = "";

// Qt's only fatal error while it starts is a platform it cannot open: on a desktop, the
// display. Its warnings on the way there are its own business and are left out.
void WhileStarting(QtMsgType type, const QMessageLogContext&, const QString&) {
  if (type != QtFatalMsg) return;
  const char* name = std::strrchr(startingProgram, '/');
  name = name ? name + 1 : startingProgram;
  const char* display = std::getenv("DISPLAY");
  if (display && *display) {
    std::fprintf(stderr, "%s: no display could be opened at DISPLAY=%s\n", name, display);
  } else {
    std::fprintf(stderr, "%s: no display could be opened: DISPLAY is not set\n", name);
  }
  std::_Exit(1);
}

bool Readable(int fd) {
  pollfd source{fd, POLLIN, 0};
  return ::poll(&source, 1, 0) > 0;  // bytes, the end (POLLHUP) or an error the read will meet
}

void ShowErrorBox(const std::string& caption, const std::string& text) {
  QMessageBox box(QMessageBox::Critical, QString::fromLocal8Bit(caption),
                  QString::fromLocal8Bit(text), QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

}  // namespace

TApplication::StartUpMessages::StartUpMessages(const char* programName) {
  startingProgram = programName;
  qInstallMessageHandler(WhileStarting);
}

// startUpMessages_ is declared before qt_ and so is initialised first: its handler must be in
// place when QApplication's constructor runs.
TApplication::TApplication(int& argc, char** argv)
    : startUpMessages_(argc > 0 ? argv[0] : ""),
      qt_(argc, argv),
      title_(ApplicationTitle(argc > 0 ? argv[0] : "")) {
  qInstallMessageHandler(nullptr);  // Qt has started: its messages go where they always go
  MessageBox = ShowErrorBox;
  BeepSound = QApplication::beep;
  Application = this;
}

TApplication::~TApplication() {
  // The forms go while Application is still set, since controls call their handlers through it.
  forms_.clear();
  Application = nullptr;
}

void TApplication::AdoptForm(std::unique_ptr<TForm> form) {
  TForm* created = form.get();
  // The form is owned before its OnCreate runs, so an error there leaves it in place and the
  // caller's reference valid.
  forms_.push_back(std::move(form));
  HandleEvent([created] { created->DoCreate(); });
}

void TApplication::Run() {
  if (forms_.empty() || terminated_) return;
  forms_.front()->ShowAtStart();
  // An exit requested before exec starts would not stop it, hence the second test of the flag.
  if (!terminated_) qt_.exec();
}

void TApplication::ProcessMessages() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool TApplication::ProcessMessagesUntilReadable(int fd) {
  // Input already waiting is reported at once, without handling any events.
  bool readable = Readable(fd);
  if (readable) return true;
  QSocketNotifier input(static_cast<qintptr>(fd), QSocketNotifier::Read);
  QObject::connect(&input, &QSocketNotifier::activated, [&] {
    readable = true;
    // The notifier would fire again for as long as the bytes stay unread, so one signal is enough.
    input.setEnabled(false);
  });
  while (!readable && !terminated_) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  return readable;
}

void TApplication::Terminate() {
  terminated_ = true;
  QCoreApplication::exit(0);
}

void TApplication::HandleEvent(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const EAbort&) {
  } catch (const Exception& error) {
    ShowException(error);
  } catch (const std::bad_alloc&) {
    ShowException(EOutOfResources());
  } catch (const std::exception& error) {
    ShowException(Exception(error.what()));
  } catch (...) {
    ShowException(Exception("Unknown error"));
  }
}

void TApplication::ShowException(const Exception& error) {
  if (MessageBox) MessageBox(title_, ErrorBoxText(error.Message()));
}

void TApplication::Beep() {
  if (BeepSound) BeepSound();
}
