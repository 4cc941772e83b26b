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
  mainForm_.reset();
  Application = nullptr;
}

void TApplication::AdoptMainForm(std::unique_ptr<TForm> form) {
  TForm* created = form.get();
  if (!mainForm_) mainForm_ = std::move(form);
  HandleEvent([created] { created->DoCreate(); });
}

void TApplication::Run() {
  if (!mainForm_ || terminated_) return;
  mainForm_->ShowAtStart();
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
  }
}

void TApplication::ShowException(const Exception& error) {
  if (MessageBox) MessageBox(title_, ErrorBoxText(error.Message()));
}

void TApplication::Beep() {
  if (BeepSound) BeepSound();
}
