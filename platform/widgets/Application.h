// The application object: owns the main window, runs the event loop, lets a long handler have
// pending events handled, and shows in the error box every error that escapes a handler.
#pragma once

#include <QApplication>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Exception.h"

class TForm;

class TApplication {
 public:
  TApplication(int& argc, char** argv);
  ~TApplication();

  void Initialize() {}
  // Creates the main window. A window built by its constructor is complete when its
  // FormCreate runs; an error there is shown and start-up goes on.
  template <typename Form>
  void CreateForm(Form*& reference) {
    auto form = std::make_unique<Form>();
    reference = form.get();
    AdoptForm(std::move(form));
  }
  // Shows the main window and runs the event loop until Terminate.
  void Run();
  void ProcessMessages();
  // Handles events, waiting for them as the event loop does, until the file descriptor has
  // bytes or its end to read (true) or the application is told to end (false).
  bool ProcessMessagesUntilReadable(int fd);
  // Ends the event loop as soon as control returns to it.
  void Terminate();
  bool Terminated() const { return terminated_; }

  std::string Title() const { return title_; }

  // Runs one event handler; an Exception that escapes it is shown in the error box, but for
  // EAbort, which ends the handler silently. Nothing ever propagates into Qt's event loop.
  void HandleEvent(const std::function<void()>& handler);
  void ShowException(const Exception& error);
  void Beep();

  // Seams for tests: the modal error box and the system beep.
  std::function<void(const std::string& caption, const std::string& text)> MessageBox;
  std::function<void()> BeepSound;

 private:
  // While Qt starts, its messages go to a handler of ours: a display that cannot be opened is
  // then reported in one line of our own and the program ends with status 1, where Qt would
  // abort with a core dump.
  struct StartUpMessages {
    explicit StartUpMessages(const char* programName);
  };

  void AdoptForm(std::unique_ptr<TForm> form);

  StartUpMessages startUpMessages_;
  QApplication qt_;
  std::string title_;
  bool terminated_ = false;
  std::vector<std::unique_ptr<TForm>> forms_;  // the first one created is the main window
};

extern TApplication* Application;
