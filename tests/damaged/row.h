// One row of the damaged-input table: a program run through the glyphplay
// binary in a fresh directory, the files put there first, the script, and
// what must hold afterwards.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace damaged {

using Bytes = std::vector<std::uint8_t>;

enum class Program { kGlyphcut, kGlyphora, kGlyphora09 };

// A small file system mounted in the row's directory before its files are
// written; when `fill` is set a file "filler" then takes all its room.
struct Disk {
  std::string path;
  std::string options;  // tmpfs mount options
  bool fill = false;
};

// Where the message must be seen.
enum class Message {
  kNone,
  kConsoleLine,  // the last line on standard output, right after the name prompt
  kReport,       // the run-time error report, the only line on standard error
  kBox,          // glyphora's message box, in the dump "message.dump"
  kBox09,        // glyphora09's labelled message, in the dump "message.dump"
};

struct Row {
  std::string name;  // the test's name: letters, digits and '_'
  Program program = Program::kGlyphora;

  std::vector<std::string> directories;
  // Named pipes that no one writes to: opening one to read it waits forever.
  std::vector<std::string> pipes;
  std::optional<Disk> disk;
  std::vector<std::pair<std::string, Bytes>> files;

  // The script; "@/" stands for the directory above the working directory,
  // where dumps and shots go so that they stay out of the listing.
  std::string script;

  int status = 0;
  Message message = Message::kNone;
  std::string text;  // UTF-8: the console line, the box's text, or the report's file
  // Words the reason on standard error must hold, where it matters which
  // fault was found (an import's).
  std::string reason;
  // Standard output must be exactly this (glyphora09's refused start-ups).
  std::optional<std::string> whole_stdout;
  // The screen never came up: the run ended before its first input poll, so
  // the dump "screen.dump" that the script asks for was never written.
  bool no_screen = false;
  // The dump "screen.dump" and the shot "screen.png" taken at one moment show
  // the colours of this palette.
  std::optional<Bytes> shown_palette;

  // Every entry of the working directory afterwards, recursively, sorted;
  // directories end with '/'.
  std::vector<std::string> listing;
  // The files the run wrote and the bytes they must hold; every other file
  // the row put there must hold its bytes as they were.
  std::vector<std::pair<std::string, Bytes>> written;
};

std::vector<Row> AllRows();

}  // namespace damaged
