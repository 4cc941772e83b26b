// The window tests share one application object, as the program does.
#include "Application.h"

int RunControlsTests(int argc, char** argv);
int RunRunsTests(int argc, char** argv);
int RunListingTests(int argc, char** argv);

int main(int argc, char** argv) {
  TApplication application(argc, argv);
  const int controls = RunControlsTests(argc, argv);
  const int runs = RunRunsTests(argc, argv);
  const int listing = RunListingTests(argc, argv);
  return controls != 0 || runs != 0 || listing != 0 ? 1 : 0;
}
