// --results, --moodle-worksheet with --moodle-grades, and --feedback: a class's results out,
// from the judgements that --compare makes, each written once the whole class is judged.
#pragma once

#include <cstdint>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "Bitmap.h"
#include "Diagnosis.h"
#include "Finding.h"
#include "GradingWorksheet.h"
#include "Language.h"
#include "LessonTable.h"
#include "PictureComparison.h"
#include "RenderOptions.h"

// A pupil's best program as judged, or why there is none; a source of its own is a pupil
// named by its path.
struct PupilOutcome {
  PupilOutcome(std::string pupil, std::string number, std::string folder, std::string file)
      : Pupil(std::move(pupil)),
        Number(std::move(number)),
        Folder(std::move(folder)),
        File(std::move(file)) {}

  std::string Pupil;
  std::string Number;  // Moodle's participant number, or empty
  std::string Folder;  // the pupil's folder in the class's source, or empty
  std::string File;    // empty where the pupil handed in no program
  std::optional<PictureDifference> Difference;  // none: not drawn
  std::optional<Diagnosis> Found;
  std::uint64_t Findings = 0;
  std::vector<Finding> Shown;  // the first of the check's findings, for the feedback's page
  std::string Failure;         // why the program could not be drawn, as standard error says
};

class ClassResults {
 public:
  // Reads the worksheet, if any, and throws where it cannot be read or filled in.
  ClassResults(const RenderOptions& options, const Language& language);

  bool Wanted() const;
  // The picture with its difference is kept (as PNG) only for --feedback.
  bool WantsPictures() const { return !options_.Feedback.empty(); }
  // The check's findings to keep for each program's feedback page.
  static constexpr std::size_t kShownFindings = 20;

  void Add(PupilOutcome outcome, std::optional<TBitmap> differencePicture);
  // Against a lesson, the table of pupils and tasks stands for the pupils' outcomes: the results
  // have a column per task, and a pupil's grade is the points where every task is solved.
  void Lesson(LessonTable table) { lesson_ = std::move(table); }

  // Throws Exception where a file cannot be written; the worksheet's messages go to standard
  // error.
  void Write() const;

 private:
  struct Kept {
    PupilOutcome Outcome;
    // The picture with its difference as PNG, encoded while the next pupils are judged; not
    // valid where there is none.
    std::shared_future<std::vector<unsigned char>> Picture;
  };

  std::string Verdict(const PupilOutcome& outcome) const;
  std::string VerdictSentence(const PupilOutcome& outcome) const;
  std::string DiagnosisSentence(const PupilOutcome& outcome) const;  // with its line
  std::string DiagnosisNote(const PupilOutcome& outcome) const;
  std::string DiagnosisWords(const PupilOutcome& outcome) const;  // the sentence and the note
  std::vector<std::size_t> Order() const;
  WorksheetFilling Filling() const;  // all but the grades
  void WriteResults() const;
  void WriteLessonResults() const;
  void WriteGrades() const;
  std::vector<WorksheetGrade> LessonGrades() const;
  void WriteFeedback() const;

  const RenderOptions& options_;
  const Language& language_;
  std::vector<Kept> kept_;
  std::optional<LessonTable> lesson_;
  std::string worksheet_;
};
