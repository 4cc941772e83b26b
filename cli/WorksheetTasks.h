// The tasks as a worksheet shows them: their texts in the reader's language and the sheet's own
// words. A lesson's sheet is the sheet of its tasks.
#pragma once

#include <vector>

#include "Language.h"
#include "Task.h"
#include "Worksheet.h"

// The language's text, or the other where that one is empty.
const std::string& InLanguage(const TaskTexts& texts, const Language& language);

// The task's target moves into the sheet's: a sheet of many tasks holds each picture once. The
// task's solution, where it holds one, is its programs' texts in order.
WorksheetTask WorksheetTaskOf(Task task, const Language& language);

// The pupils' sheet, or with solutions the teacher's copy.
Worksheet WorksheetOf(std::vector<Task> tasks, bool withSolutions, const Language& language);
