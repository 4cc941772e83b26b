/*
 * Runs the open and save dialogs and carries the user's choice back into their fields. Execute
 * packs the fields into a request, Ask hands it to the replaceable runner and then changes the
 * current directory, and the fields are overwritten only when there is an answer, so a cancelled
 * dialog keeps its old state. The default runner sets up a QFileDialog, shows it modally and reads
 * the result. File names are converted with decodeName and encodeName, shown texts with the local
 * 8-bit encoding.
 */
#include "Dialogs.h"

#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// Qt reads a filter's patterns from its last parentheses, separated by blanks, and with the
// details hidden shows what comes before them: the text stays exactly as written.
QString QtFilter(const TFileFilter& filter) {
  // The text "Pictures" with the pattern "*.bmp;*.ico" gives "Pictures (*.bmp *.ico)".
  QString patterns = QString::fromStdString(filter.Pattern);
  patterns.replace(';', ' ');
  return QString::fromLocal8Bit(filter.Text) + " (" + patterns + ")";
}

}  // namespace

void ConfigureFileDialog(QFileDialog& dialog, const TFileDialogRequest& request) {
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setDefaultSuffix(QString());
  if (request.Mode == TFileDialogRequest::Open) {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
  }
  QStringList filters;
  for (const auto& filter : request.Filters) filters << QtFilter(filter);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    // The index counts from 1 and the list from 0: with five filters, 2 selects entry 1, while 9
    // lies outside the list and falls back to the first.
    dialog.selectNameFilter(filters.value(request.FilterIndex - 1, filters.front()));
  }
  if (!request.FileName.empty()) dialog.selectFile(QFile::decodeName(request.FileName.c_str()));
  if (request.Over) dialog.move(request.Over->mapToGlobal(QPoint(0, 0)));
}

TFileDialogAnswer FileDialogAnswer(const QFileDialog& dialog, const TFileDialogRequest& request) {
  TFileDialogAnswer answer;
  // With nothing selected, value(0) gives an empty name, where indexing would go out of range.
  answer.FileName = QFile::encodeName(dialog.selectedFiles().value(0)).toStdString();
  // Stays as requested when no filter matches below, as with a request that has none.
  answer.FilterIndex = request.FilterIndex;
  // With the details hidden, Qt names the chosen entry by its shown text alone.
  const QString chosen = dialog.selectedNameFilter();
  for (std::size_t i = 0; i < request.Filters.size(); ++i) {
    const TFileFilter& filter = request.Filters[i];
    if (chosen == QtFilter(filter) || chosen == QString::fromLocal8Bit(filter.Text)) {
      answer.FilterIndex = static_cast<int>(i) + 1;
    }
  }
  return answer;
}

namespace {

std::optional<TFileDialogAnswer> RunSystemDialog(const TFileDialogRequest& request) {
  QFileDialog dialog(QApplication::activeWindow());
  ConfigureFileDialog(dialog, request);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return FileDialogAnswer(dialog, request);
}

// The chosen file's folder becomes the current directory.
void EnterFolderOf(const std::string& fileName) {
  // A relative name is resolved against the current directory, so this has to happen before chdir
  // changes it.
  const std::string folder =
      QFile::encodeName(QFileInfo(QFile::decodeName(fileName.c_str())).absolutePath())
          .toStdString();
  // A folder removed since the dialog showed it leaves the directory as it was.
  if (::chdir(folder.c_str()) != 0) return;
}

std::optional<TFileDialogAnswer> Ask(const TFileDialogRequest& request) {
  auto answer = FileDialogRunner()(request);
  if (answer) EnterFolderOf(answer->FileName);
  return answer;
}

}  // namespace

TFileDialogRunner& FileDialogRunner() {
  static TFileDialogRunner runner = RunSystemDialog;
  return runner;
}

bool TOpenDialog::Execute() {
  // The empty filter list makes ConfigureFileDialog set no filters, so the index 1 has no effect.
  const auto answer = Ask({TFileDialogRequest::Open, FileName, {}, 1, Over});
  if (!answer) return false;
  FileName = answer->FileName;
  return true;
}

TSavePictureDialog::TSavePictureDialog()
    : Filter{{"All (*.bmp;*.ico;*.emf;*.wmf)", "*.bmp;*.ico;*.emf;*.wmf"},
             {"Bitmaps (*.bmp)", "*.bmp"},
             {"Icons (*.ico)", "*.ico"},
             {"Enhanced Metafiles (*.emf)", "*.emf"},
             {"Metafiles (*.wmf)", "*.wmf"}} {}

bool TSavePictureDialog::Execute() {
  const auto answer = Ask({TFileDialogRequest::Save, FileName, Filter, FilterIndex, Over});
  if (!answer) return false;
  FileName = answer->FileName;
  // Kept so that the next save starts with the filter chosen last.
  FilterIndex = answer->FilterIndex;
  return true;
}
