// The nine parts of the picture, named as the page names them.
#include "DiagnosisMessages.h"

Message WhereInPicture(int cell) {
  switch (cell) {
    case 0:
      return Msg("at the top left");
    case 1:
      return Msg("at the top");
    case 2:
      return Msg("at the top right");
    case 3:
      return Msg("on the left");
    case 5:
      return Msg("on the right");
    case 6:
      return Msg("at the bottom left");
    case 7:
      return Msg("at the bottom");
    case 8:
      return Msg("at the bottom right");
    default:
      return Msg("in the middle");
  }
}
