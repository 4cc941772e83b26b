// turtledraw: the window program.
#include "Application.h"
#include "Unit1.h"

int main(int argc, char** argv) {
  TApplication application(argc, argv);
  Application->HandleEvent([] {
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->Run();
  });
  return 0;
}
