// A run's host in the window: the move limit from CSTahu, the picture of Image1, and pending
// events handled after forward moves as the pacer says, so the picture grows on screen and the
// controls respond while the run costs little more than drawing alone; and the same while the
// source is read, when it is a pipe or a device whose bytes may be slow to come.
#pragma once

#include "EventPacer.h"
#include "TurtleHost.h"

class TForm1;

class WindowHost : public TurtleHost {
 public:
  explicit WindowHost(TForm1& form) : form_(form) {}

  std::int32_t MoveLimit() override;
  TCanvas& Canvas() override;
  void AfterForwardMove() override;
  // While a source that is not a regular file is read: events are handled as between forward
  // moves, and while no bytes are there, until they come. A close of the window meanwhile ends
  // the run (EAbort) and then the program.
  void WaitForSource(int fd);

 private:
  TForm1& form_;
  EventPacer pacer_;
};
