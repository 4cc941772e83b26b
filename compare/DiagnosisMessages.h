// Words a diagnosis shares between its kinds: the ninth of the picture a difference lies in.
#pragma once

#include "Message.h"

// "at the top left", ... for a cell of CellOfMost (0 to 8).
Message WhereInPicture(int cell);
