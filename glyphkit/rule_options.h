// The options that choose the baseline, the background and the colour of an
// export, shared by the commands that take them, and the check of a baseline
// against the font it is for.
#pragma once

#include <CLI/CLI.hpp>

#include "font_exports/opentype_fonts.h"
#include "font_exports/pixel_rules.h"
#include "fonts/font.h"

namespace glyphkit {

// --background N|none.
void AddBackgroundOption(CLI::App& command, font_exports::PixelRulesAsked& asked);
// --baseline N and --background N|none.
void AddPixelRuleOptions(CLI::App& command, font_exports::PixelRulesAsked& asked);
// --ink LIST: colours and ranges, "15" or "1-7,15".
void AddInkOption(CLI::App& command, font_exports::PixelRulesAsked& asked);
// --colour auto|on|off.
void AddColourOption(CLI::App& command, font_exports::ColourLayers& colour);

// The rules for this font; a --baseline below its height is refused.
font_exports::PixelRules RulesFor(const fonts::Font& font,
                                  const font_exports::PixelRulesAsked& asked);

}  // namespace glyphkit
