// The file dialogs. Each remembers the file chosen last and opens with it; confirming one makes
// the chosen file's folder the process's current directory, as later runs expect. The dialog
// itself is shown through a seam that tests replace.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct TFileFilter {
  std::string Text;     // as shown
  std::string Pattern;  // "*.bmp;*.ico"
};

class QWidget;

struct TFileDialogRequest {
  enum Kind { Open, Save } Mode;
  std::string FileName;  // the file to start with; empty for none
  std::vector<TFileFilter> Filters;
  int FilterIndex = 1;      // counted from 1
  QWidget* Over = nullptr;  // the control whose top-left corner the dialog opens at
};

struct TFileDialogAnswer {
  std::string FileName;  // full path
  int FilterIndex = 1;
};

using TFileDialogRunner =
    std::function<std::optional<TFileDialogAnswer>(const TFileDialogRequest&)>;

// The runner every dialog uses; by default the system's file dialog, modal.
TFileDialogRunner& FileDialogRunner();

// The system dialog's side of a request, apart from showing it: set up for the request, and
// what the user chose in it.
class QFileDialog;
void ConfigureFileDialog(QFileDialog& dialog, const TFileDialogRequest& request);
TFileDialogAnswer FileDialogAnswer(const QFileDialog& dialog, const TFileDialogRequest& request);

// Open: accepts only an existing file in an existing folder; no filter, no default extension.
class TOpenDialog {
 public:
  bool Execute();
  std::string FileName;
  QWidget* Over = nullptr;  // where it opens; nullptr: where the system places it
};

// Save: the picture filters, no default extension, and no question before replacing a file.
class TSavePictureDialog {
 public:
  TSavePictureDialog();
  bool Execute();
  std::string FileName;
  std::vector<TFileFilter> Filter;
  int FilterIndex = 1;
  QWidget* Over = nullptr;  // where it opens; nullptr: where the system places it
};
