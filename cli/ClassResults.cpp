/*
 * Keeps the judged outcome of each pupil, then writes up to three files from them: a results
 * table, a filled-in grading worksheet and a ZIP of feedback pages. The constructor reads the
 * worksheet and tries it once, Add appends outcomes and starts encoding the difference pictures on
 * other threads, and Write turns what was kept into files. Write therefore belongs after the last
 * Add and, against a lesson, after the table has been handed over. The options and the language
 * are held by reference, so both must outlive the object.
 */
#include "ClassResults.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <system_error>

#include "ClassOrder.h"
#include "CompareReport.h"
#include "FeedbackLayout.h"
#include "FeedbackPage.h"
#include "GradingWorksheet.h"
#include "ResultsTable.h"
#include "SaveFile.h"
#if defined(TURTLEDRAW_EXPORT)
#include "LoadPictureModule.h"
#endif
#include "FeedbackZip.h"

namespace {

// A worksheet is a class's: a file far larger is no worksheet.
constexpr std::uintmax_t kLargestWorksheet = std::uintmax_t{16} << 20;

// SaveFile takes unsigned bytes, so the text is viewed as such in place, without a copy.
void Save(const std::string& path, std::string_view bytes) {
  SaveFile(path, std::span(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()));
}

// The size is checked after each piece, not asked for beforehand, so no more than the limit and
// one piece (16 MiB and 64 KiB) is held before the exception.
std::string ReadWorksheet(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw EFOpenError(path);
  std::string bytes;
  char piece[65536];
  // The last read usually comes up short and counts as failed, yet gcount still tells of bytes to
  // keep. A file of 70,000 bytes comes as 65,536, then 4,464 by the second condition, then 0,
  // which ends the loop.
  while (file.read(piece, sizeof piece) || file.gcount() > 0) {
    bytes.append(piece, static_cast<std::size_t>(file.gcount()));
    if (bytes.size() > kLargestWorksheet)
      throw Exception(path + ": the file is far larger than a grading worksheet");
  }
  // The loop ends in the same way at the end of the file and on a read error; bad() tells them
  // apart, so that half a worksheet is not taken for a whole one.
  if (file.bad()) throw EReadError();
  return bytes;
}

// A sentence about a line of the pupil's program.
std::string AtLine(std::uint64_t line, const std::string& text, const Language& language) {
  return Format(
      Msg("line {line}: {text}").With("line", static_cast<std::int64_t>(line)).With("text", text),
      language);
}

// localtime_r fills the caller's own tm, not one shared between threads. Its years count from 1900
// and its months from 0, so 124 and 2 become 2024 and 3.
WorksheetTime LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
}

}  // namespace

ClassResults::ClassResults(const RenderOptions& options, const Language& language)
    : options_(options), language_(language) {
  if (options_.MoodleWorksheet.empty()) return;
  // Read and tried before the class is judged, so that a worksheet that cannot be filled in
  // is told at once.
  worksheet_ = ReadWorksheet(options_.MoodleWorksheet);
  // Run without grades and with its result dropped: only what it throws matters here. The text
  // stays in worksheet_ for WriteGrades.
  FillWorksheet(worksheet_, Filling());
}

// Shared by the trial in the constructor and by WriteGrades, so both run with the same columns and
// points. Now is taken at each call, so the written worksheet has the time of writing.
WorksheetFilling ClassResults::Filling() const {
  WorksheetFilling filling;
  filling.Name = options_.MoodleWorksheet;
  if (options_.MoodleColumns) filling.Columns = *options_.MoodleColumns;
  filling.Naming = ColumnNaming::Option;
  filling.Points = options_.Points;
  filling.Now = LocalNow();
  return filling;
}

// MoodleWorksheet needs no test of its own: CheckClassResults lets it through only together with
// MoodleGrades.
bool ClassResults::Wanted() const {
  return !options_.Results.empty() || !options_.MoodleGrades.empty() || WantsPictures();
}

// The order of calls is the order of kept_, which the worksheet's grades and the feedback follow;
// only the results table is sorted. Without --feedback, or in a build without TURTLEDRAW_EXPORT,
// the picture is dropped and the future stays invalid.
void ClassResults::Add(PupilOutcome outcome, std::optional<TBitmap> differencePicture) {
  Kept kept{std::move(outcome), {}};
#if defined(TURTLEDRAW_EXPORT)
  if (WantsPictures() && differencePicture) {
    // Loaded here, once, rather than by the first of the encoding threads.
    const PictureEncoders& encoders = LoadPictureModule();
    // The picture moves into the lambda, so the encoding needs no local of Add once that returns.
    // The encoders are only referred to and must live until the last picture is done.
    auto encode = [&encoders, picture = std::move(*differencePicture)] {
      std::vector<unsigned char> png;
      // A failed encoding may leave some bytes behind; cleared, the vector is empty, which
      // WriteFeedback takes as no picture.
      if (!encoders.Png(picture, png)) png.clear();
      return png;
    };
    try {
      // Shared, because WriteFeedback is const and calls get() several times, while a plain future
      // gives its value only once.
      kept.Picture = std::async(std::launch::async, encode).share();  // a copy, kept if it fails
    } catch (const std::system_error&) {  // no thread to be had: encoded here
      // A deferred task runs inside the first get(), so this picture is encoded while the feedback
      // is written. encode is still whole, as the attempt above was given a copy.
      kept.Picture = std::async(std::launch::deferred, std::move(encode)).share();
    }
  }
#else
  (void)differencePicture;
#endif
  kept_.push_back(std::move(kept));
}

std::string ClassResults::Verdict(const PupilOutcome& outcome) const {
  // TRANSLATORS: the verdict in a cell of the results table.
  if (outcome.Difference)
    return Format(outcome.Difference->Matches ? Msg("matches") : Msg("does not match yet"),
                  language_);
  // Without a difference, the empty file name is what tells a pupil who handed in nothing from one
  // whose program failed.
  return Format(outcome.File.empty() ? Msg("no program") : Msg("cannot be drawn"), language_);
}

std::string ClassResults::VerdictSentence(const PupilOutcome& outcome) const {
  if (outcome.Difference)
    return Format(VerdictMessage(outcome.File, *outcome.Difference), language_);
  // Failure is finished text already, so it is passed on without Format.
  if (!outcome.Failure.empty()) return outcome.Failure;
  return Format(Msg("No program is among the files handed in, so there is nothing to judge."),
                language_);
}

std::string ClassResults::DiagnosisSentence(const PupilOutcome& outcome) const {
  if (!outcome.Found) return "";
  const std::string text = Format(outcome.Found->Text, language_);
  if (!outcome.Found->Place) return text;
  return AtLine(outcome.Found->Place->Line, text, language_);
}

std::string ClassResults::DiagnosisNote(const PupilOutcome& outcome) const {
  if (!outcome.Found || !outcome.Found->Note) return "";
  return Format(*outcome.Found->Note, language_);
}

// Empty where nothing was found, since the note needs a diagnosis as well; WriteGrades relies on
// this to add no stray space.
std::string ClassResults::DiagnosisWords(const PupilOutcome& outcome) const {
  const std::string note = DiagnosisNote(outcome);
  return DiagnosisSentence(outcome) + (note.empty() ? "" : " " + note);
}

// Gives positions in kept_, which itself stays as it is: the keys are made in the order of kept_,
// so a key's index is its outcome's. A picture missing 120 pixels with 30 extra has 150 in its
// key; one not judged has 0 and is marked by its own flag.
std::vector<std::size_t> ClassResults::Order() const {
  std::vector<OrderKey> keys;
  for (const Kept& kept : kept_) {
    const PupilOutcome& outcome = kept.Outcome;
    const bool judged = outcome.Difference.has_value();
    keys.push_back({outcome.Pupil, outcome.Pupil + ", " + outcome.File, !judged,
                    judged && outcome.Difference->Matches,
                    judged ? outcome.Difference->Missing + outcome.Difference->Extra : 0,
                    outcome.Findings});
  }
  return OrderOf(keys, options_.Order, language_.Code);
}

// The worksheet last, as the one a teacher's file may refuse.
void ClassResults::Write() const {
  // Each writer saves its own file, so if a later one throws, the files written before it remain.
  if (!options_.Results.empty()) WriteResults();
  if (WantsPictures()) WriteFeedback();
  if (!options_.MoodleGrades.empty()) WriteGrades();
}

void ClassResults::WriteResults() const {
  if (lesson_) return WriteLessonResults();
  std::vector<PupilResult> rows;
  for (const std::size_t at : Order()) {
    const PupilOutcome& outcome = kept_[at].Outcome;
    PupilResult row{
        outcome.Pupil,          outcome.Number, outcome.File, Verdict(outcome), {}, {}, {},
        DiagnosisWords(outcome)};
    // Counts exist only for a picture that was compared; other rows keep the empty values they
    // began with.
    if (outcome.Difference) {
      row.Missing = outcome.Difference->Missing;
      row.Extra = outcome.Difference->Extra;
      row.Findings = outcome.Findings;
    }
    rows.push_back(std::move(row));
  }
  Save(options_.Results, ResultsCsv(rows, language_));
}

// The pupils in the table's order.
void ClassResults::WriteLessonResults() const {
  std::vector<LessonResult> rows;
  for (const LessonRow& row : lesson_->Rows) {
    LessonResult result{row.Pupil, row.Number, {}, row.Solved()};
    for (const LessonCell& cell : row.Cells) result.Cells.push_back(CellWord(cell, language_));
    rows.push_back(std::move(result));
  }
  Save(options_.Results, LessonResultsCsv(lesson_->Titles, rows, language_));
}

// A grade for every task solved; the comments name each task with its result.
std::vector<WorksheetGrade> ClassResults::LessonGrades() const {
  std::vector<WorksheetGrade> grades;
  for (const LessonRow& row : lesson_->Rows) {
    std::string comments = Format(Msg("Tasks solved: {count} of {total}.")
                                      .With("count", static_cast<std::int64_t>(row.Solved()))
                                      .With("total", static_cast<std::int64_t>(row.Cells.size())),
                                  language_);
    // Titles and cells are matched by position, so a row may not have more cells than the lesson
    // has titles.
    for (std::size_t at = 0; at < row.Cells.size(); ++at) {
      // TRANSLATORS: a task's title and its result in a word, in a pupil's feedback comments.
      comments += " " + Format(Msg("{task}: {result}.")
                                   .With("task", lesson_->Titles[at])
                                   .With("result", CellWord(row.Cells[at], language_)),
                               language_);
    }
    // All or nothing: with 3 of 4 tasks solved the flag is false, and the comments alone show the
    // 3.
    grades.push_back({row.Pupil, row.Number, row.Solved() == row.Cells.size(), comments});
  }
  return grades;
}

void ClassResults::WriteGrades() const {
  WorksheetFilling filling = Filling();
  if (lesson_) filling.Grades = LessonGrades();
  for (const Kept& kept : kept_) {
    const PupilOutcome& outcome = kept.Outcome;
    std::string comments = VerdictSentence(outcome);
    if (const std::string diagnosis = DiagnosisWords(outcome); !diagnosis.empty())
      comments += " " + diagnosis;
    filling.Grades.push_back({outcome.Pupil, outcome.Number,
                              outcome.Difference && outcome.Difference->Matches, comments});
  }
  // Fills the text read by the constructor, so a change to the file during the run has no effect
  // on it.
  const FilledWorksheet filled = FillWorksheet(worksheet_, filling);
  Save(options_.MoodleGrades, filled.Csv);
  // The report's buffered lines go out first, so the notes follow them where both streams share a
  // terminal.
  std::fflush(stdout);
  for (const Message& note : filled.Notes)
    std::fprintf(stderr, "turtle-render: %s\n", Format(note, language_).c_str());
}

// pupils, folders and kept_ run in parallel: the index of an outcome also finds its folder.
void ClassResults::WriteFeedback() const {
  std::vector<FeedbackPupil> pupils;
  for (const Kept& kept : kept_)
    pupils.push_back({kept.Outcome.Pupil, kept.Outcome.Number, kept.Outcome.Folder});
  const std::vector<std::string> folders = FeedbackFolders(pupils);
  const FeedbackFileNames names = FeedbackFilesIn(language_.Code);
  std::vector<FeedbackFile> files;
  for (std::size_t at = 0; at < kept_.size(); ++at) {
    const PupilOutcome& outcome = kept_[at].Outcome;
    FeedbackPageText text;
    text.Language = language_.Code;
    text.Title = outcome.File.empty() ? outcome.Pupil : outcome.Pupil + ", " + outcome.File;
    text.Verdict = VerdictSentence(outcome);
    text.Diagnosis = DiagnosisSentence(outcome);
    text.Note = DiagnosisNote(outcome);
    const std::shared_future<std::vector<unsigned char>>& png = kept_[at].Picture;
    // valid() has to come first, as get() may not be called on a future with no task. get() then
    // waits for the encoding thread, or runs a deferred encoding, and rethrows what the encoding
    // threw.
    if (png.valid() && !png.get().empty()) {
      // The page names the picture without a folder because both lie in the same one; only the
      // ZIP's entry needs the folder in front.
      text.Picture = names.Picture;
      text.PictureText = Format(Msg("The difference: missing in blue, extra in orange"), language_);
      files.push_back(
          {folders[at] + "/" + names.Picture, std::string(png.get().begin(), png.get().end())});
    }
    // TRANSLATORS: the heading above the check's findings on a pupil's feedback page.
    text.FindingsTitle = Format(Msg("What the check found"), language_);
    for (const Finding& finding : outcome.Shown) {
      text.Findings.push_back(
          AtLine(finding.Place.Line, Format(finding.Text, language_), language_));
    }
    files.push_back({folders[at] + "/" + names.Page, FeedbackPage(text)});
  }
  const std::vector<unsigned char> zip = FeedbackZip(files);
  // Saved once all pages are made, so an exception on the way leaves no partial ZIP behind.
  SaveFile(options_.Feedback, zip);
}
