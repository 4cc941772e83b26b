// The exception family through which every error of the program travels to the one place
// per event (a window handler or the renderer's main) where it is shown to the user.
#pragma once

#include <exception>
#include <string>

class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const std::string& Message() const { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

// Fills the one "%s" of a message pattern.
std::string FormatMessage(const std::string& pattern, const std::string& argument);

class EFCreateError : public Exception {
 public:
  explicit EFCreateError(const std::string& fileName)
      : Exception(FormatMessage("Cannot create file %s", fileName)) {}
};

class EFOpenError : public Exception {
 public:
  explicit EFOpenError(const std::string& fileName)
      : Exception(FormatMessage("Cannot open file %s", fileName)) {}
};

class EWriteError : public Exception {
 public:
  EWriteError() : Exception("Stream write error") {}
};

class EReadError : public Exception {
 public:
  EReadError() : Exception("Stream read error") {}
};

// Ends the work under way at the user's wish, silently: where the other errors are shown, this
// one is not.
class EAbort : public Exception {
 public:
  EAbort() : Exception("Operation aborted") {}
};

class EOutOfResources : public Exception {
 public:
  EOutOfResources() : Exception("Out of system resources") {}
};

// A file grew past the size its writer allows; the message says what that means to the user.
class ESizeLimitPassed : public Exception {
 public:
  using Exception::Exception;
};

// A control refused an operation, such as a listing asked to hold more than it can.
class EInvalidOperation : public Exception {
 public:
  using Exception::Exception;
};
