// What --compare compares with: a task file as it is, or a picture taken as a task with no
// texts, the settings of the command line and its move limit.
#pragma once

#include <optional>
#include <string>

#include "Exception.h"
#include "LessonFile.h"
#include "Message.h"
#include "RenderOptions.h"
#include "Task.h"

// A target that cannot be read or is not 700 x 700: the renderer says why in the user's
// language and exits with status 2, as for a usage error, since no source can be judged.
class ETargetError : public Exception {
 public:
  explicit ETargetError(::Message text);
  const ::Message& Text() const { return text_; }

 private:
  ::Message text_;
};

// Throws ETargetError.
Task ReadCompareTarget(const RenderOptions& options);

// The lesson where the target is a lesson file, else nullopt; throws ETargetError where it is a
// lesson file that cannot be read.
std::optional<Lesson> ReadCompareLesson(const RenderOptions& options);
