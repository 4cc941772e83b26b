/*
 * Lends a run the form's controls; forward moves and source waits count down one shared pacer, so
 * either may bring on the event handling.
 */
#include "WindowHost.h"

#include "Unit1.h"

std::int32_t WindowHost::MoveLimit() {
  return form_.CSTahu->Value();
}

TCanvas& WindowHost::Canvas() {
  return form_.Image1->Canvas();
}

void WindowHost::AfterForwardMove() {
  if (!pacer_.AfterMove()) return;
  Application->ProcessMessages();
  pacer_.Handled();
}

void WindowHost::WaitForSource(int fd) {
  if (pacer_.AfterMove()) {
    Application->ProcessMessages();
    pacer_.Handled();
  }
  if (!Application->ProcessMessagesUntilReadable(fd)) throw EAbort();
}
