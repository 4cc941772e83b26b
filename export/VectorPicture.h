// The picture as SVG or PDF: a white 700 x 700 page (a unit a pixel) with every stroke of the
// run lying over the pixels it drew, in its pen's colour and width, with round ends and joints.
#pragma once

#include <vector>

#include "StrokeRecording.h"
#include "VectorFormat.h"

// Throws EOutOfResources when cairo cannot make the file.
std::vector<unsigned char> EncodeVectorPicture(const StrokeRecording& strokes, VectorFormat format,
                                               int width, int height);
