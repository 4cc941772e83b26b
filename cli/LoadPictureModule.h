// Loads the module that writes PNG, SVG and PDF, from its place beside the program.
#pragma once

#include "PictureModule.h"

// Loads it on the first call. Throws Exception, naming the module, when it cannot be loaded.
const PictureEncoders& LoadPictureModule();
