/*
 * Tells of the entries and files of a class that are not judged, each message going to the compare
 * report and, where there is one, to the class's page.
 */
#include "ClassTelling.h"

std::string ShownPupil(const std::string& name, const std::string& number) {
  return number.empty() ? name : name + " (" + number + ")";
}

void TellClassNotes(const ClassWork& work, const Language& language, CompareReport& report,
                    std::optional<ClassReport>& page) {
  for (const ClassNote& note : work.Notes) {
    const std::string message = Format(note.Text, language);
    // The path converts to a SourceName outside any class, so the JSON report gives this entry no
    // pupil.
    report.Listed(note.Path, message);
    if (page) page->Failed(note.Path, note.Path, message);
  }
}

void TellFilesThatAreNoPrograms(const Pupil& pupil, const Language& language, CompareReport& report,
                                std::optional<ClassReport>& page) {
  for (const PupilFile& file : pupil.Files) {
    if (file.IsProgram || !file.Readable) continue;
    // The report's name leaves the participant number out of its text; the page's name below
    // includes it.
    const SourceName name(pupil.Name, pupil.Number, file.File);
    const std::string message = Format(
        Msg("{name}: this file is no program, so it is not judged.").With("name", name.Shown),
        language);
    report.Listed(name, message);
    if (page)
      page->Failed(pupil.Name, ShownPupil(pupil.Name, pupil.Number) + ", " + file.File, message);
  }
}
