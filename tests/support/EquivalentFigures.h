// Figures for the comparison of pictures, each with programs that draw the same picture in
// another way: the comparison's own tests and the diagnosis's share them.
#pragma once

#include <string>
#include <vector>

inline std::string Repeat(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

struct Figure {
  const char* Name;
  std::string Program;
  std::vector<std::string> SameInAnotherWay;  // another order, direction, or a move split
};

// Straight sides of at least 30 px: drawn in any order or direction, they are one picture.
inline const std::vector<Figure>& StraightFigures() {
  static const std::vector<Figure> figures = {
      {"line",
       "p(2) ri(90) f(100)",
       {"ri(90) f(100) ri(180) p(2) f(100)", "p(2) ri(90) f(30) f(70)"}},
      {"square",
       "p(2) f(100) ri(90) f(100) ri(90) f(100) ri(90) f(100)",
       {"p(2) ri(90) f(100) l(90) f(100) l(90) f(100) l(90) f(100)",
        "f(100) ri(90) p(2) f(100) ri(90) f(100) ri(90) f(100) ri(90) f(100)",
        "p(2) f(40) f(60) ri(90) f(100) ri(90) f(50) f(50) ri(90) f(100)"}},
      {"small square",
       "p(2) f(30) ri(90) f(30) ri(90) f(30) ri(90) f(30)",
       {"p(2) ri(90) f(30) l(90) f(30) l(90) f(30) l(90) f(30)",
        "p(2) f(10) f(20) ri(90) f(30) ri(90) f(15) f(15) ri(90) f(30)"}},
      {"staircase",
       "p(2) f(40) ri(90) f(40) l(90) f(40) ri(90) f(40) l(90) f(40) ri(90) f(40)",
       {"f(120) ri(90) f(120) p(2) l(180) f(40) l(90) f(40) ri(90) f(40) l(90) f(40) ri(90) "
        "f(40) l(90) f(40)",
        "p(2) f(40) ri(90) f(20) f(20) l(90) f(40) ri(90) f(40) l(90) f(40) ri(90) f(40)"}},
      {"house",
       "p(2) f(100) ri(90) f(100) ri(90) f(100) ri(90) f(100) ri(90) f(100) ri(30) f(100) "
       "ri(120) f(100)",
       {"p(2) f(100) ri(30) f(100) ri(120) f(100) ri(30) f(100) ri(90) f(100) ri(90) f(100) "
        "ri(90) f(100)",
        "p(2) f(100) ri(90) f(100) ri(90) f(100) ri(90) f(100) ri(90) f(100) ri(30) f(60) "
        "f(40) ri(120) f(100)"}},
      {"star",
       "p(2) f(150) ri(144) f(150) ri(144) f(150) ri(144) f(150) ri(144) f(150)",
       {"p(2) ri(36) f(150) l(144) f(150) l(144) f(150) l(144) f(150) l(144) f(150)",
        "p(2) f(150) ri(144) f(75) f(75) ri(144) f(150) ri(144) f(150) ri(144) f(150)"}},
  };
  return figures;
}

// Many short turned moves: a turn written another way is still the same picture.
inline const std::vector<Figure>& CurvedFigures() {
  static const std::vector<Figure> figures = {
      {"circle", "p(2) " + Repeat("f(20) ri(10) ", 36), {}},
      {"spiral",
       [] {
         std::string program = "p(2) ";
         for (int length = 4; length <= 120; length += 4) {
           program += "f(" + std::to_string(length) + ") ri(40) ";
         }
         return program;
       }(),
       {}},
      {"flower", "p(2) " + Repeat(Repeat("f(12) ri(12) ", 10) + "ri(120) ", 6), {}},
  };
  return figures;
}
