// The base of every component, so that an event handler can be told which one sent the event.
#pragma once

class TObject {
 public:
  virtual ~TObject() = default;
};
