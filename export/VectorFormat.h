// The vector formats a picture can be written in.
#pragma once

enum class VectorFormat { Svg, Pdf };
