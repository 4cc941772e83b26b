// The same slip made at many places (a degree sign on every turn, a decimal comma in every
// move) is one finding at its first place, which tells how many more there are and where, and
// carries each place's hint, so that one fix mends them all.
#pragma once

#include <vector>

#include "CheckContext.h"

// Folds each finding into the first of the same kind and sentence: the same sentence id where
// both have hints (each place keeps its own), the same words where neither has one.
// Gives how many were folded.
int FoldRepeats(std::vector<HeldFinding>& held);

// "The same on line 4 too.": the sentence on a finding's later places, for the reports.
Message RepeatsMessage(const Finding& finding);
