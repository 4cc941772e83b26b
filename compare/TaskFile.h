// The task file: a small versioned JSON document, laid out as turtle-render(1) describes under
// "TASK FILE". A change that an older reader cannot follow raises kTaskFileVersion.
#pragma once

#include <string>
#include <string_view>

#include "Exception.h"
#include "Message.h"
#include "Task.h"

inline constexpr int kTaskFileVersion = 1;

// A task file that cannot be read, or a task that cannot be made or written: the reason, in the
// reader's language once it is shown.
class ETaskFileError : public Exception {
 public:
  explicit ETaskFileError(::Message text);
  const ::Message& Text() const { return text_; }

 private:
  ::Message text_;
};

// Throws ETaskFileError where a text or the solution is not UTF-8.
std::string WriteTaskFile(const Task& task);

// name is the file's, for the error. Throws ETaskFileError.
Task ReadTaskFile(std::string_view text, const std::string& name);

// Whether text can be a task's or a lesson's id: 1 to 64 characters, each an ASCII letter, a
// digit, '-' or '_', so that it goes into a link, a key and a file name as it is.
bool IsTaskId(const std::string& text);

// Whether the bytes begin as a task file does (a JSON object), rather than as a picture.
bool LooksLikeTaskFile(std::string_view bytes);
