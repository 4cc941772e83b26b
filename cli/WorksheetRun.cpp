/*
 * Gathers the tasks of all sources into one list, encodes it in memory as a single PDF and writes
 * that out, or just throws in a build without TURTLEDRAW_EXPORT.
 */
#include "WorksheetRun.h"

#include "Exception.h"

#if defined(TURTLEDRAW_EXPORT)
#include "LoadPictureModule.h"
#include "PictureOutput.h"
#include "TaskFile.h"
#include "TaskFiles.h"
#include "WorksheetTasks.h"

void WriteWorksheet(const RenderOptions& options, const Language& language) {
  const PictureEncoders& encoders = LoadPictureModule();
  std::vector<Task> tasks;
  for (const std::string& name : options.Sources) {
    for (Task& task : ReadTasksAt(name)) tasks.push_back(std::move(task));
  }
  std::vector<unsigned char> file;
  if (!encoders.Worksheet(WorksheetOf(std::move(tasks), options.WithSolutions, language), file)) {
    throw EOutOfResources();
  }
  // Reached only with the whole PDF in memory, so a failed encoding leaves the output untouched.
  WriteOutput(file, options.Output);
}
#else
// A build without cairo (as the ARM64 one is here) makes no PDF.
void WriteWorksheet(const RenderOptions&, const Language&) {
  throw Exception("this turtle-render was built without PDF, so it cannot print a worksheet");
}
#endif
