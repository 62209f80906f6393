// Taps, the press a touch screen or an automation tool makes: the pointer
// moves and the button goes down at the same instant. In both editors each
// tap acts where it lands, whichever of the main loop's polls (x, y, the
// buttons) it comes before, and whichever region the tap before it was in.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "glyphora09_run.h"

namespace glyphora09_tests {
namespace {

using screen_places::Place;

enum class Program { kGlyphora, kGlyphora09 };

// A region of the main loop, two targets in it, and what a tap on target i
// has done.
struct Region {
  const char* name;
  std::vector<Place> targets;
  std::function<bool(int target)> acted;
};

constexpr std::uint8_t kColours[] = {33, 42};
constexpr int kCharacters[] = {'B', 'q'};
constexpr int kWidths[] = {3, 12};
constexpr int kCells[][2] = {{1, 2}, {4, 6}};

std::uint8_t GlyphPixel(int column, int row) {
  const fonts::Font& font = editor::Editor().edited_font;
  const auto at =
      static_cast<std::size_t>(row) * fonts::FontWidth(font) + static_cast<std::size_t>(column);
  return fonts::Glyph(font, editor::Editor().current_character)[at];
}

std::vector<Region> Regions() {
  using namespace screen_places;
  return {
      {"swatch",
       {SwatchOf(kColours[0]), SwatchOf(kColours[1])},
       [](int i) { return editor::Editor().current_colour == kColours[i]; }},
      {"grid",
       {GridCell(kCells[0][0], kCells[0][1]), GridCell(kCells[1][0], kCells[1][1])},
       [](int i) {
         return GlyphPixel(kCells[i][0], kCells[i][1]) == editor::Editor().current_colour;
       }},
      {"table",
       {TableCellOf(kCharacters[0]), TableCellOf(kCharacters[1])},
       [](int i) { return editor::Editor().current_character == kCharacters[i]; }},
      {"width bar",
       // Block w of the bar is at x 198 + 5w .. 201 + 5w; rows 95..103.
       {{200 + 5 * kWidths[0], 99}, {200 + 5 * kWidths[1], 99}},
       [](int i) {
         const auto& editor = editor::Editor();
         return fonts::AdvanceWidth(editor.edited_font, editor.current_character) == kWidths[i];
       }},
  };
}

std::string Tap(Place at) {
  return "move " + std::to_string(at.x) + " " + std::to_string(at.y) + "\ndown left\nwait 30\nup\n";
}

// Up to the first sample after the start, then `phase` ms more, so that
// the first tap comes before the x, the y or the buttons poll.
std::string Start(Program program, int phase) {
  const std::string start =
      program == Program::kGlyphora ? editor_tests::kDismissBanner : Wait(300);
  return start + Wait(phase);
}

std::optional<int> RunProgram(Program program, const std::string& script) {
  if (program == Program::kGlyphora) return editor_tests::RunGlyphora(script);
  return editor_tests::RunScripted(script, [] { glyphora09::RunProgram(); });
}

using Taps = Glyphora09Test;

// A, B, A, B: each tap is checked right after it, in a run that ends there.
TEST_F(Taps, ActWhereTheyLandAtEveryPollPhase) {
  const std::vector<Region> regions = Regions();
  for (const Program program : {Program::kGlyphora, Program::kGlyphora09}) {
    for (const Region& a : regions) {
      for (const Region& b : regions) {
        if (&a == &b) continue;
        for (int phase = 0; phase < 3; ++phase) {
          const struct {
            const Region* region;
            int target;
          } taps[] = {{&a, 0}, {&b, 0}, {&a, 1}, {&b, 1}};
          std::string script = Start(program, phase);
          for (const auto& tap : taps) {
            // 250 ms apart, so the click sound of a pick is over.
            script += Tap(tap.region->targets[tap.target]) + Wait(220);
            EXPECT_EQ(RunProgram(program, script), std::nullopt);
            EXPECT_TRUE(tap.region->acted(tap.target))
                << (program == Program::kGlyphora ? "glyphora" : "glyphora09") << ": " << a.name
                << " / " << b.name << ", phase " << phase << ": the tap on " << tap.region->name
                << " " << tap.target << " did nothing there";
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace glyphora09_tests
