// Running a row: its directory, the glyphplay binary as a subprocess, and
// what is left afterwards (output, files, dumps and shots).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "row.h"
#include "tests/support/scratch_directory.h"

namespace damaged {

// A fresh directory for one row: "work" is where the program runs, the
// script, its output and the dumps lie beside it. A mounted disk is
// unmounted and everything removed when the row ends.
class RowDirectory {
 public:
  RowDirectory();
  ~RowDirectory();
  RowDirectory(const RowDirectory&) = delete;
  RowDirectory& operator=(const RowDirectory&) = delete;

  // Mounts the disk; false (with the reason) when the system does not let us.
  bool Mount(const Disk& disk, std::string& reason);
  // The row's directories and files, and the filler of a full disk.
  void Put(const Row& row) const;

  std::string Base() const { return base_; }
  std::string Work() const { return base_ + "/work"; }

 private:
  std::string base_;
  std::optional<std::string> mounted_;
};

struct RunResult {
  int status = -1;
  std::string out, err;
};

// A user and group without privileges, for runs where permissions count.
struct RunAs {
  unsigned uid = 0;
  unsigned gid = 0;
};

// glyphplay PROGRAM SCRIPT in the working directory, as `run_as` when given.
RunResult RunRow(const Row& row, const RowDirectory& directory,
                 const std::optional<RunAs>& run_as = std::nullopt);

// The same run, killed with SIGKILL after kill_after_us of real time (or at
// its end, if sooner).
void RunKilled(const Row& row, const RowDirectory& directory, int kill_after_us);

std::vector<std::string> Listing(const std::string& directory);
using test_files::ReadBytes;

// The screen as 320 x 200 red, green, blue triples, from a shot.
std::optional<Bytes> ReadShot(const std::string& path);

// The codes of a text of the system, from UTF-8.
Bytes Codes(const std::string& utf8);

// Whether `dump` holds `codes` drawn opaque in the interface font with the
// text pen at (x, y).
bool ShowsText(const Bytes& dump, int x, int y, const Bytes& codes);

}  // namespace damaged
