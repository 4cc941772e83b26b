// The sine and cosine of an angle for the software extended type, worked out in wide fixed-point
// integer arithmetic instead of some fifty software extended operations. The result is the
// correctly rounded one that the extended-precision formula gives, or none where this way cannot
// be sure of it; the caller then takes the formula.
#pragma once

#include "SoftExtended.h"

// The sine and cosine of angle, each correctly rounded, and true; or false, setting nothing,
// where the angle is below 2^-20 or from 2^26 in size, lies within about 2^-20 of a multiple of
// pi/2, or has a sine or cosine within 2^-80 of itself of a midpoint between two extended values.
bool SoftSineCosine(double angle, SoftExtended& sine, SoftExtended& cosine);
