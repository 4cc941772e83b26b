// What --compare says of each source: whether its picture matches the target, with the counts
// of missing and extra pixels and, for a picture that does not match, the diagnosis, as lines
// of text for people (the diagnosis in the form of the check's findings) or as one JSON
// document for the page and other programs (its layout, version kCompareJsonVersion, is in
// turtle-render(1), "COMPARE REPORT").
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "Diagnosis.h"
#include "Finding.h"
#include "Language.h"
#include "LessonTable.h"
#include "PictureComparison.h"

inline constexpr int kCompareJsonVersion = 1;

// A source as the report names it: a file by its path, a class's program by its pupil and file.
struct SourceName {
  SourceName(std::string path) : Shown(std::move(path)) {}
  SourceName(std::string pupil, std::string number, std::string file)
      : Shown(pupil + ", " + file),
        Pupil(std::move(pupil)),
        Number(std::move(number)),
        File(std::move(file)),
        InClass(true) {}
  std::string Shown;  // "Jan Novák, domecek.txt"
  std::string Pupil;
  std::string Number;  // Moodle's participant number, or empty
  std::string File;
  bool InClass = false;
  std::string Task;  // against a lesson: the id of the task the file counts for, or empty
};

class CompareReport {
 public:
  virtual ~CompareReport() = default;
  // lines gives the source's lines, for the one a diagnosis points at; empty where the source
  // cannot be read back.
  virtual void Compared(const SourceName& name, const PictureDifference& difference,
                        const std::optional<Diagnosis>& diagnosis,
                        const SourceLineLookup& lines) = 0;
  // The source could not be read or its run failed; message is what standard error says.
  virtual void Failed(const SourceName& name, const std::string& message) = 0;
  // A file of a class that is no program, or an entry of it that was refused: listed, not judged.
  virtual void Listed(const SourceName& name, const std::string& message) = 0;
  // Against a lesson, once the whole class is judged: the pupils and the tasks.
  virtual void Table(const LessonTable& table) = 0;
  virtual void Finish() {}
};

// The sentence for a source's verdict.
Message VerdictMessage(const std::string& name, const PictureDifference& difference);

std::unique_ptr<CompareReport> MakeTextCompareReport(std::FILE* out, const Language& language);
std::unique_ptr<CompareReport> MakeJsonCompareReport(std::FILE* out, const Language& language,
                                                     const std::string& target,
                                                     const ComparisonSettings& settings);
