// An error of a class's results (a worksheet that cannot be filled in), as a message that each
// front end puts in its reader's language.
#pragma once

#include "Exception.h"
#include "Language.h"
#include "Message.h"

class EClassResultError : public Exception {
 public:
  explicit EClassResultError(::Message text)
      : Exception(Format(text, Language{})), text_(std::move(text)) {}
  const ::Message& Text() const { return text_; }

 private:
  ::Message text_;
};
