// turtledraw: the window program.
#include "Application.h"
#include "Unit1.h"

int main(int argc, char** argv) {
  // The program reads no arguments, and Qt is given none either: its own options (-platform,
  // -style, -reverse) would otherwise change the window behind the user's back.
  char programName[] = "turtledraw";
  char* arguments[] = {argc > 0 && argv[0] ? argv[0] : programName, nullptr};
  int argumentCount = 1;
  TApplication application(argumentCount, arguments);
  Application->HandleEvent([] {
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->Run();
  });
  return 0;
}
