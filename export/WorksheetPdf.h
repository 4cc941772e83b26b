// The worksheet as an A4 PDF, its text in cairo's own fonts (DejaVu Sans), laid out by
// WorksheetLayout.
#pragma once

#include <vector>

#include "WorksheetLayout.h"

// Throws EOutOfResources when cairo cannot make the file.
std::vector<unsigned char> EncodeWorksheet(const Worksheet& sheet);

// The pages as EncodeWorksheet lays them out, measured in the fonts it draws with: where each
// target lies, for a picture of a page to be compared with it.
std::vector<WorksheetPage> WorksheetPagesOf(const Worksheet& sheet);
