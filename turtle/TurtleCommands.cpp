#include "TurtleCommands.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <type_traits>

#include "Exception.h"
#include "Extended.h"
#include "ExtendedTrig.h"
#include "Wrap.h"

namespace {

constexpr std::int32_t kCentre = 350;

// Degrees to radians: 0.01745329251994329577 rounded to the nearest extended value, one unit
// in the last place above pi/180; it decides which pixel some moves end on. Written in binary,
// as a long double with more digits would round the decimal otherwise.
constexpr Extended kDegreesToRadians = Extended(0x8efa351294e9c8afp-69L);

struct SineCosine {
  Extended Sine;
  Extended Cosine;
};

// The sine and cosine of a heading by the general formula, correctly rounded. They cost more
// than the rest of a move, and programs keep coming back to the same headings, so the results
// are remembered in a table indexed by the heading's low bits. An entry keeps only the 10 bytes
// that an extended value has, so that 65,536 of them take 1.5 MB: a random walk of a million
// moves, whose 66,000 headings span 70,000 degrees, computes 67,000 of them, where a table of
// 16,384 entries computed 285,000. The table starts as untouched zero pages, so a program pays
// in memory only for the headings it uses.
class HeadingTable {
 public:
  static constexpr std::size_t kEntries = 65536;

  // Throws EOutOfResources when the memory cannot be had.
  HeadingTable() : entries_(static_cast<Entry*>(std::calloc(kEntries, sizeof(Entry)))) {
    if (!entries_) throw EOutOfResources();
  }

  SineCosine Lookup(std::int32_t heading) {
    const auto index = static_cast<std::uint32_t>(heading) % kEntries;
    Entry& entry = entries_[index];
    const std::uint32_t key = KeyOf(heading, index);
    if (entry.Key == key) return {entry.Sine.Get(), entry.Cosine.Get()};
    // The angle is formed in extended precision and then rounded to double, so that
    // "ri 30, f 10" ends at x 354: the cosine of that double is just under 0.5.
    const double angle = static_cast<double>(Extended(heading) * kDegreesToRadians);
    const auto [sine, cosine] = SineCosineOf<Extended>(angle);
    entry.Key = key;
    entry.Sine.Set(sine);
    entry.Cosine.Set(cosine);
    return {sine, cosine};
  }

 private:
  // An entry holds its heading less its index and 1, so that the zero bytes it starts as stand
  // for a heading that belongs to the next entry: an empty entry matches no lookup.
  static std::uint32_t KeyOf(std::int32_t heading, std::uint32_t index) {
    return static_cast<std::uint32_t>(heading) - index - 1;
  }

  struct Entry {
    std::uint32_t Key;
    StoredExtended<Extended> Sine;
    StoredExtended<Extended> Cosine;
  };
  // Zero bytes from calloc are a valid Entry of this kind.
  static_assert(std::is_trivially_default_constructible_v<Entry> &&
                std::is_trivially_copyable_v<Entry>);
  struct Free {
    void operator()(Entry* entries) const { std::free(entries); }
  };
  std::unique_ptr<Entry[], Free> entries_;
};

SineCosine HeadingSineCosine(std::int32_t heading) {
  static thread_local HeadingTable table;
  return table.Lookup(heading);
}

// The new coordinate T(trig * distance + offset): truncated toward zero, low 32 bits kept.
// The distance multiplies as a whole number (exactly as converted first). The software type
// takes the whole step at once, with the same two roundings.
template <typename T>
std::int32_t MoveAlong(T trig, std::int32_t distance, std::int32_t offset) {
  if constexpr (std::is_same_v<T, SoftExtended>) {
    return Low32(SoftExtended::TruncatedMultiplyAdd(trig, distance, offset));
  } else {
    const T position = trig * distance + T(offset);
    return Low32(static_cast<std::int64_t>(position));
  }
}

// On x86-64 the general move is built twice, the second time for processors with SSE3, whose
// fisttp turns an extended value into a whole number toward zero in one instruction; without it
// the x87 unit switches its rounding mode there and back for each conversion, in the move and in
// the sine and cosine. The loader picks the build the processor can run; the arithmetic is the
// same x87 arithmetic in both. (clang, which builds the fuzzers, builds it once.)
#if defined(__x86_64__) && !defined(__clang__) && !defined(TURTLEDRAW_SOFT_EXTENDED)
#define TURTLE_MOVE_BUILDS gnu::target_clones("sse3", "default"), gnu::flatten
#else
#define TURTLE_MOVE_BUILDS
#endif

[[TURTLE_MOVE_BUILDS]] void MoveAtHeading(TurtleState& turtle, std::int32_t distance) {
  const auto [sine, cosine] = HeadingSineCosine(turtle.Heading);
  turtle.OffsetX = MoveAlong(cosine, distance, turtle.OffsetX);
  turtle.OffsetY = MoveAlong(sine, distance, turtle.OffsetY);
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
    default:
      MoveAtHeading(turtle, distance);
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
