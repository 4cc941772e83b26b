#include "WorksheetRun.h"

#include <cstdio>

#include "Exception.h"

#if defined(TURTLEDRAW_EXPORT)
#include "LessonFile.h"
#include "LoadPictureModule.h"
#include "PictureOutput.h"
#include "TaskFile.h"
#include "TaskFiles.h"
#include "WorksheetTasks.h"

int WriteWorksheet(const RenderOptions& options, const Language& language) {
  const PictureEncoders& encoders = LoadPictureModule();
  std::vector<Task> tasks;
  try {
    for (const std::string& name : options.Sources) {
      for (Task& task : ReadTasksAt(name)) tasks.push_back(std::move(task));
    }
  } catch (const ETaskFileError& error) {
    std::fprintf(stderr, "turtle-render: %s\n", Format(error.Text(), language).c_str());
    return 1;
  } catch (const ELessonFileError& error) {
    std::fprintf(stderr, "turtle-render: %s\n", Format(error.Text(), language).c_str());
    return 1;
  }
  std::vector<unsigned char> file;
  if (!encoders.Worksheet(WorksheetOf(std::move(tasks), options.WithSolutions, language), file)) {
    throw EOutOfResources();
  }
  WriteOutput(file, options.Output);
  return 0;
}
#else
// A build without cairo (as the ARM64 one is here) makes no PDF.
int WriteWorksheet(const RenderOptions&, const Language&) {
  throw Exception("this turtle-render was built without PDF, so it cannot print a worksheet");
}
#endif
