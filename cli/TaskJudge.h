// A program judged against one task, as --compare judges it: drawn alone with its run recorded,
// its picture compared with the task's, a picture that does not match diagnosed, and the check's
// findings counted where they are wanted.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Bitmap.h"
#include "ClassWork.h"
#include "CompareRun.h"
#include "Diagnosis.h"
#include "Finding.h"
#include "PictureComparison.h"
#include "SourceMap.h"
#include "Task.h"

// A program drawn, compared and diagnosed, before it is reported.
struct Judged {
  TBitmap Picture;
  PictureDifference Difference;
  std::optional<::Diagnosis> Found;  // the diagnosis of a picture that differs
  std::optional<std::string> Text;
  std::uint64_t Findings = 0;
  std::vector<Finding> ShownFindings;
};

// Where a judged program goes among a pupil's others.
ProgramJudgement JudgementOf(const Judged& judged);

// Line line of the text, from 1, without its line break.
SourceLineLookup LinesOf(const std::optional<std::string>& text);

// The text written whole to the file at path; throws Exception.
void WriteWhole(const std::string& path, std::string_view text);

class TaskJudge {
 public:
  TaskJudge(Task task, const CompareFiles& files);
  // Not moved: the comparison holds the task's target.
  TaskJudge(const TaskJudge&) = delete;
  TaskJudge& operator=(const TaskJudge&) = delete;

  const Task& JudgedTask() const { return task_; }
  const CompareFiles& Files() const { return files_; }

  // text: the source's bytes where the caller has them already, else they are read back.
  // diagnose: whether a picture that differs is diagnosed. Throws Exception where the source
  // cannot be read or drawn.
  ::Judged Judge(const std::string& source, bool countFindings,
                 std::optional<std::string> text = std::nullopt, bool diagnose = true);

 private:
  class FindingCounter;

  Diagnosis Diagnosed(const PictureDifference& difference, const RunRecording& recording,
                      const TBitmap& picture, const std::optional<std::string>& text);
  TBitmap DrawAlone(const std::string& source, const std::string& commandFile,
                    RunRecording* recording);
  FindingCounter CountFindings(const std::string& source);

  Task task_;
  ComparisonTarget target_;
  const CompareFiles& files_;
  SourceMap map_;
};
