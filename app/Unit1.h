// The main window: the picture, the source file's name with its browse button, the draw, save
// and clear buttons, the move-limit field and the listing of the command file.
#pragma once

#include "Application.h"
#include "Controls.h"
#include "Dialogs.h"
#include "Form.h"
#include "Image.h"
#include "Memo.h"
#include "SpinEdit.h"

class TForm1 : public TForm {
 public:
  TImage* Image1;
  TEdit* Edit1;
  TButton* Button1;
  TOpenDialog* OpenDialog1;
  TButton* Button2;
  TCSpinEdit* CSTahu;
  TLabel* Label1;
  TButton* Button3;
  TSavePictureDialog* SavePictureDialog1;
  TButton* Button4;
  TMemo* Memo1;

  void Button1Click(TObject* Sender);
  void FormCreate(TObject* Sender);
  void Button2Click(TObject* Sender);
  void Button3Click(TObject* Sender);
  void Button4Click(TObject* Sender);

  TForm1();
  ~TForm1() override;

  bool RunInProgress() const { return runInProgress_; }

 private:
  TOpenDialog openDialog_;
  TSavePictureDialog savePictureDialog_;
  // A second press of "Vykreslit" during a run would rewrite the command file under it.
  bool runInProgress_ = false;
};

extern TForm1* Form1;
