// A diagnosis as the page reads it: one JSON object with its sentences in each of the page's
// languages and its places both as lines and columns and as byte offsets in the source.
#pragma once

#include <string>

#include "Diagnosis.h"

// {"kind", "message": {"cs", "en"}, "note": {"cs", "en"} or null, "place" and "turn" (each
// {"line", "column", "end_column"} or null), "dx", "dy", "degrees", "percent", "cell", "hint"
// (or null) and "edits": [{"line", "column", "end_column", "begin", "end", "text"}]}.
std::string DiagnosisJson(const Diagnosis& diagnosis);
