#include "TurtleCommands.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <type_traits>

#include "Extended.h"
#include "ExtendedTrig.h"
#include "Wrap.h"

namespace {

constexpr std::int32_t kCentre = 350;

// Degrees to radians: 0.01745329251994329577 rounded to the nearest extended value, one unit
// in the last place above pi/180; it decides which pixel some moves end on. Written in binary,
// as a long double with more digits would round the decimal otherwise.
const Extended kDegreesToRadians = Extended(0x8efa351294e9c8afp-69L);

struct SineCosine {
  Extended Sine;
  Extended Cosine;
};

// The sine and cosine of a heading by the general formula, correctly rounded. They cost more
// than the rest of a move, and programs keep coming back to the same headings, so the results
// are remembered in a table indexed by the heading's low bits. An entry keeps only the 10 bytes
// that an extended value has, so that 16,384 of them take 384 KB and mostly stay in the
// processor's cache: a random walk of a million moves finds about half its headings there.
class HeadingTable {
 public:
  static constexpr std::size_t kEntries = 16384;

  HeadingTable() {
    // An empty slot holds a heading that belongs to the next slot, so it matches no lookup.
    for (std::size_t i = 0; i < kEntries; ++i)
      entries_[i].Heading = static_cast<std::int32_t>(i + 1);
  }

  SineCosine Lookup(std::int32_t heading) {
    Entry& entry = entries_[static_cast<std::uint32_t>(heading) % kEntries];
    if (entry.Heading == heading) return {entry.Sine.Get(), entry.Cosine.Get()};
    // The angle is formed in extended precision and then rounded to double, so that
    // "ri 30, f 10" ends at x 354: the cosine of that double is just under 0.5.
    const double angle = static_cast<double>(Extended(heading) * kDegreesToRadians);
    const auto [sine, cosine] = SineCosineOf<Extended>(angle);
    entry.Heading = heading;
    entry.Sine.Set(sine);
    entry.Cosine.Set(cosine);
    return {sine, cosine};
  }

 private:
  struct Entry {
    std::int32_t Heading;
    StoredExtended<Extended> Sine;
    StoredExtended<Extended> Cosine;
  };
  std::array<Entry, kEntries> entries_;
};

SineCosine HeadingSineCosine(std::int32_t heading) {
  static thread_local HeadingTable table;
  return table.Lookup(heading);
}

// The whole number toward zero from v, for |v| < 2^62. The x87 unit truncates only after
// switching its rounding mode, which costs more than the move itself; instead, adding 1.5 * 2^63
// leaves the nearest whole number in the low bits of the significand, and one comparison turns
// nearest into toward zero. The software type truncates as it converts.
template <typename T>
std::int64_t TruncateTowardZero(T v) {
  if constexpr (!std::is_same_v<T, long double>) {
    return static_cast<std::int64_t>(v);
  } else {
    constexpr long double kRounder = 0x3p62L;
    const long double shifted = v + kRounder;
    std::uint64_t significand;
    std::memcpy(&significand, &shifted, sizeof significand);
    std::int64_t nearest = static_cast<std::int64_t>(significand - 0xC000000000000000u);
    const long double back = shifted - kRounder;  // the nearest whole number, exactly
    if (v >= 0 && back > v) --nearest;
    if (v < 0 && back < v) ++nearest;
    return nearest;
  }
}

// The new coordinate T(trig * distance + offset): truncated toward zero, low 32 bits kept.
std::int32_t MoveAlong(Extended trig, std::int32_t distance, std::int32_t offset) {
  const Extended position = trig * Extended(distance) + Extended(offset);
  return Low32(TruncateTowardZero(position));
}

std::int32_t ClampComponent(std::int32_t value) {
  return std::clamp(value, 0, 255);
}

}  // namespace

void AdvanceTurtle(TurtleState& turtle, std::int32_t distance) {
  switch (turtle.Heading) {
    case 0:
      turtle.OffsetX = WrapAdd(turtle.OffsetX, distance);
      return;
    case 90:
    case -270:
      turtle.OffsetY = WrapAdd(turtle.OffsetY, distance);
      return;
    case 180:
    case -180:
      turtle.OffsetX = WrapSub(turtle.OffsetX, distance);
      return;
    case 270:
    case -90:
      turtle.OffsetY = WrapSub(turtle.OffsetY, distance);
      return;
    default: {
      const auto [sine, cosine] = HeadingSineCosine(turtle.Heading);
      turtle.OffsetX = MoveAlong(cosine, distance, turtle.OffsetX);
      turtle.OffsetY = MoveAlong(sine, distance, turtle.OffsetY);
    }
  }
}

void TurnLeft(RunContext& run) {
  ReadCommandNumber(run, 0, run.LastNumber);
  run.Turtle.Heading = WrapSub(run.Turtle.Heading, run.LastNumber);
}

void TurnRight(RunContext& run) {
  ReadCommandNumber(run, 0, run.LastNumber);
  run.Turtle.Heading = WrapAdd(run.Turtle.Heading, run.LastNumber);
}

void Pen(RunContext& run) {
  ReadCommandNumber(run, 0, run.LastNumber);
  if (run.LastNumber > 0) {
    run.Canvas.Pen.Style = psSolid;
    run.Canvas.Pen.SetWidth(run.LastNumber);
  } else {
    run.Canvas.Pen.Style = psClear;
  }
}

void Forward(RunContext& run) {
  ReadCommandNumber(run, 0, run.LastNumber);
  AdvanceTurtle(run.Turtle, run.LastNumber);
  run.Canvas.LineTo(WrapAdd(run.Turtle.OffsetX, kCentre), WrapAdd(run.Turtle.OffsetY, kCentre));
  run.Turtle.MoveCount = WrapAdd(run.Turtle.MoveCount, 1);
  run.Host.AfterForwardMove();
}

void Colour(RunContext& run) {
  ColourComponents& colour = run.Colour;
  colour.Blue = 0;
  ReadCommandNumber(run, 0, colour.Red);
  ReadCommandNumber(run, 1, colour.Green);
  ReadCommandNumber(run, 2, colour.Blue);
  for (std::int32_t* component : {&colour.Red, &colour.Green, &colour.Blue}) {
    const std::int32_t limited = ClampComponent(*component);
    if (run.Observer && limited != *component) run.Observer->ComponentLimited(*component, limited);
    *component = limited;
  }
  run.Canvas.Pen.Color = static_cast<TColor>(colour.Red + 256 * colour.Green + 65536 * colour.Blue);
}
