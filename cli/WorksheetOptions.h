// Which of the command line's options go with --worksheet, and the PDF it writes.
#pragma once

#include <optional>

#include "RenderOptions.h"

// Throws EUsageError for options that cannot be used with --worksheet or --with-solutions;
// with --worksheet, sets the options' format to PDF. format: --format's, if given.
void CheckWorksheetOptions(RenderOptions& options, std::optional<PictureFormat> format);
