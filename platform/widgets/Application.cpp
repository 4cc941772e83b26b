#include "Application.h"

#include <QMessageBox>

#include "ErrorBox.h"
#include "Form.h"

TApplication* Application = nullptr;

namespace {

void ShowErrorBox(const std::string& caption, const std::string& text) {
  QMessageBox box(QMessageBox::Critical, QString::fromLocal8Bit(caption),
                  QString::fromLocal8Bit(text), QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

}  // namespace

TApplication::TApplication(int& argc, char** argv)
    : qt_(argc, argv), title_(ApplicationTitle(argc > 0 ? argv[0] : "")) {
  MessageBox = ShowErrorBox;
  BeepSound = QApplication::beep;
  Application = this;
}

TApplication::~TApplication() {
  forms_.clear();
  Application = nullptr;
}

void TApplication::AdoptForm(std::unique_ptr<TForm> form) {
  TForm* created = form.get();
  forms_.push_back(std::move(form));
  HandleEvent([created] { created->DoCreate(); });
}

void TApplication::Run() {
  if (forms_.empty() || terminated_) return;
  forms_.front()->ShowAtStart();
  if (!terminated_) qt_.exec();
}

void TApplication::ProcessMessages() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TApplication::Terminate() {
  terminated_ = true;
  QCoreApplication::exit(0);
}

void TApplication::HandleEvent(const std::function<void()>& handler) {
  try {
    handler();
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
