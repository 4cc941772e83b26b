// A run's host in the window: the move limit from CSTahu, the picture of Image1, and pending
// events handled after forward moves as the pacer says, so the picture grows on screen and the
// controls respond while the run costs little more than drawing alone.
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

 private:
  TForm1& form_;
  EventPacer pacer_;
};
