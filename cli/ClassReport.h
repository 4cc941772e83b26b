// --report: one HTML page for a whole class, standing alone (its pictures are data: URIs), so a
// teacher can open it anywhere or mail it. Each pupil's program has its name, a small picture
// of what it draws and of the difference (the drawn part of each), the verdict with the
// diagnosis of a picture that does not match, and the count of the check's findings; those who
// need help come first (or the pupils by name), and the page opens with how many pictures match.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Bitmap.h"
#include "Diagnosis.h"
#include "Language.h"
#include "LessonTable.h"
#include "PictureComparison.h"
#include "RenderOptions.h"

class ClassReport {
 public:
  ClassReport(std::string target, Language language, ClassOrder order);

  // pupil: the pupil's name, by which the page may be ordered; name: the pupil and the file.
  void Compared(const std::string& pupil, const std::string& name, const TBitmap& picture,
                const PictureDifference& difference, std::uint64_t findings,
                const std::optional<Diagnosis>& diagnosis);
  void Failed(const std::string& pupil, const std::string& name, const std::string& message);
  // Against a lesson: the table of pupils and tasks, above the programs.
  void Lesson(const LessonTable& table) { lessonTable_ = LessonTableHtml(table, language_); }

  // The whole page, the entries in the order of ClassOrder.h.
  std::string Page() const;

 private:
  struct Entry {
    std::string Pupil;
    std::string Name;
    std::optional<std::string> Error;
    bool Matches = false;
    std::uint64_t Missing = 0;
    std::uint64_t Extra = 0;
    std::uint64_t Findings = 0;
    std::string PictureUri;  // small pictures as data: URIs
    std::string DifferenceUri;
    // In the page's language, for a picture that does not match.
    std::optional<std::string> Diagnosis;
    std::optional<std::uint64_t> DiagnosisLine;
    std::optional<std::string> DiagnosisNote;
  };

  // "12 of 28 match", for the top of the page.
  std::string MatchCount() const;
  std::string DiagnosisParagraphs(const Entry& entry) const;

  std::string target_;
  Language language_;
  ClassOrder order_;
  std::vector<Entry> entries_;
  std::string lessonTable_;
};
