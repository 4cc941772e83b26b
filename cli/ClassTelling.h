// What a class's run tells besides its verdicts, against a task or a lesson alike: the class
// source's notes, the files that are no program, and a pupil as the class's page names them.
#pragma once

#include <optional>
#include <string>

#include "ClassReport.h"
#include "ClassWork.h"
#include "CompareReport.h"
#include "Language.h"

// "Jan Novák (101)", with Moodle's participant number where the source gave one.
std::string ShownPupil(const std::string& name, const std::string& number);

// Each entry the source could not give (encrypted, damaged, past a limit), listed.
void TellClassNotes(const ClassWork& work, const Language& language, CompareReport& report,
                    std::optional<ClassReport>& page);

// Each of the pupil's files that is no program, listed as not judged; an entry that could not be
// read has its note already.
void TellFilesThatAreNoPrograms(const Pupil& pupil, const Language& language, CompareReport& report,
                                std::optional<ClassReport>& page);
