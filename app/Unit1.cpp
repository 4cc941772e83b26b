#include "Unit1.h"

#include "BmpFile.h"
#include "CommandFile.h"
#include "TurtleRun.h"
#include "WindowHost.h"

TForm1* Form1 = nullptr;

namespace {

template <typename Control>
Control* Place(Control* control, int left, int top, int width, int height) {
  control->setGeometry(left, top, width, height);
  return control;
}

}  // namespace

TForm1::TForm1() : OpenDialog1(&openDialog_), SavePictureDialog1(&savePictureDialog_) {
  QFont font;
  font.setFamilies({"MS Sans Serif", "DejaVu Sans", "Liberation Sans", "Sans Serif"});
  font.setPointSize(8);
  setFont(font);
  SetCaption("Form1");
  SetOuterBounds(223, 213, 991, 754);

  // Built in this order, places relative to the client area.
  Image1 = Place(new TImage(this), 8, 8, 700, 700);
  Label1 = Place(new TLabel(this, "Pocet tahu:"), 712, 32, 55, 13);
  Label1->AutoSize();
  Edit1 = Place(new TEdit(this), 712, 8, 225, 21);
  Edit1->SetText("soubor.txt");
  Button1 = Place(new TButton(this, "..."), 944, 8, 33, 25);
  Button2 = Place(new TButton(this, "Vykreslit"), 712, 64, 265, 33);
  CSTahu = Place(new TCSpinEdit(this), 776, 32, 201, 22);
  CSTahu->SetValue(1000000);
  Button3 = Place(new TButton(this, "Ulozit vysledek"), 712, 104, 265, 33);
  Button4 = Place(new TButton(this, "Clear"), 712, 144, 265, 33);
  Memo1 = Place(new TMemo(this), 712, 192, 265, 521);

  QWidget* tabOrder[] = {Edit1, Button1, Button2, CSTahu, Button3, Button4, Memo1};
  for (std::size_t i = 0; i + 1 < std::size(tabOrder); ++i) {
    setTabOrder(tabOrder[i], tabOrder[i + 1]);
  }
  SetActiveControl(Edit1);
  // The file dialogs open over the picture, clear of the listing: the program stays readable
  // while a file is chosen, and on X servers a dialog covering part of the listing left the
  // rest of those rows blank until it closed.
  OpenDialog1->Over = Image1;
  SavePictureDialog1->Over = Image1;

  Button1->OnClick = [this](TObject* sender) { Button1Click(sender); };
  Button2->OnClick = [this](TObject* sender) { Button2Click(sender); };
  Button3->OnClick = [this](TObject* sender) { Button3Click(sender); };
  Button4->OnClick = [this](TObject* sender) { Button4Click(sender); };
  OnCreate = [this] { FormCreate(this); };
}

TForm1::~TForm1() = default;

void TForm1::FormCreate(TObject*) {
  TCanvas& canvas = Image1->Canvas();
  canvas.Pen.Style = psSolid;
  canvas.Pen.SetWidth(0);
  canvas.Rectangle(-1, -1, 701, 701);
}

void TForm1::Button1Click(TObject*) {
  if (OpenDialog1->Execute()) Edit1->SetText(OpenDialog1->FileName);
}

void TForm1::Button2Click(TObject*) {
  if (runInProgress_) {
    Application->Beep();
    return;
  }
  runInProgress_ = true;
  struct RunEnd {
    bool& flag;
    ~RunEnd() { flag = false; }
  } runEnd{runInProgress_};

  WindowHost host(*this);
  // A command file the listing cannot hold is not written past that point: an endless source
  // then ends the run instead of filling the disk. A pipe or a device as the source never
  // blocks the window: its reading gives way to events.
  const TurtleRunFiles files{Edit1->Text(),
                             kCommandFileName,
                             DefaultWriteFunction(),
                             {Memo1->Lines().Capacity, TMemoLines::kTooLargeMessage},
                             [&host](int fd) { host.WaitForSource(fd); }};
  RunTurtleProgram(files, host, [this](const std::string& commandFile) {
    Memo1->LoadLinesFromFile(commandFile);
  });
}

void TForm1::Button3Click(TObject*) {
  if (SavePictureDialog1->Execute())
    SaveBitmapToFile(Image1->Bitmap(), SavePictureDialog1->FileName);
}

void TForm1::Button4Click(TObject*) {
  TCanvas& canvas = Image1->Canvas();
  canvas.Pen.Style = psSolid;
  canvas.Pen.SetWidth(0);
  canvas.Pen.Color = clBlack;
  canvas.Rectangle(-1, -1, 701, 701);
}
