// Saving onto names that people rely on, through the glyphplay binary: modes,
// owners, attributes, links and directories that forbid renames. Each row
// states every file's kind, mode, owner and links afterwards, whether it is
// the same inode, its bytes, the message and the status. The permission rows
// run the program as an unprivileged user, since root may write anything.
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "bmp_writer.h"
#include "fixtures.h"
#include "row.h"
#include "row_run.h"
#include "scripts.h"

namespace damaged {

namespace {

constexpr const char* kStillRunning = "glyphplay: still running at end of script\n";
constexpr int kScreenWidth = 320;

enum class Content { kOld, kNew, kNone };
enum class Inode { kAny, kSame, kOther };

struct FileAfter {
  std::string path;
  std::string state;  // "file 0600 root:root 1" (kind, mode, owner, links) or "link -> NAME"
  Content content = Content::kNone;
  Inode inode = Inode::kAny;
};

struct SaveRow {
  std::string name;
  Program program = Program::kGlyphora;
  // Shell commands run as root in the working directory; "old" is the
  // content of every file the program must not change.
  std::string setup;
  std::string typed = "f";
  // SAVE replaces a file that is not the font's own: it asks first, and the
  // row answers "YEAH!!!" (or "NNNO...").
  std::optional<bool> answer;
  bool unprivileged = false;
  std::string message;  // the box's text; empty when the save works
  std::string reason;   // the line on standard error; empty when none
  int status = 0;
  std::vector<FileAfter> after;
  std::vector<std::string> listing;
  // Extended attributes (of a path) that must hold what they held before.
  std::vector<std::pair<std::string, std::string>> attributes;
};

void PrintTo(const SaveRow& row, std::ostream* out) {
  *out << row.name;
}

const Bytes kOldBytes = {'o', 'l', 'd'};

Bytes NewBytes(Program program) {
  return program == Program::kGlyphcut ? SheetFont() : InterfaceFont();
}

std::string OwnerName(uid_t uid, gid_t gid) {
  const passwd* user = ::getpwuid(uid);
  const group* group = ::getgrgid(gid);
  return std::string(user ? user->pw_name : std::to_string(uid)) + ":" +
         (group ? group->gr_name : std::to_string(gid));
}

std::optional<struct stat> StatOf(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return std::nullopt;
  return info;
}

std::string StateOf(const std::string& path) {
  const auto info = StatOf(path);
  if (!info) return "missing";
  if (S_ISLNK(info->st_mode)) {
    std::vector<char> text(4096);
    const ssize_t got = ::readlink(path.c_str(), text.data(), text.size());
    return "link -> " + std::string(text.data(), got > 0 ? static_cast<std::size_t>(got) : 0);
  }
  char mode[8];
  std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(info->st_mode & 07777));
  const char* kind = S_ISREG(info->st_mode) ? "file " : S_ISDIR(info->st_mode) ? "dir " : "other ";
  return kind + std::string(mode) + " " + OwnerName(info->st_uid, info->st_gid) + " " +
         std::to_string(info->st_nlink);
}

std::optional<std::string> Attribute(const std::string& path, const std::string& name) {
  std::vector<char> value(4096);
  const ssize_t got = ::lgetxattr(path.c_str(), name.c_str(), value.data(), value.size());
  if (got < 0) return std::nullopt;
  return std::string(value.data(), static_cast<std::size_t>(got));
}

bool Shell(const std::string& directory, const std::string& commands) {
  const std::string line = "cd '" + directory + "' && { " + commands + "; } >/dev/null 2>&1";
  return std::system(line.c_str()) == 0;
}

Row RowToRun(const SaveRow& save) {
  Row row;
  row.name = save.name;
  row.program = save.program;
  switch (save.program) {
    case Program::kGlyphcut:
      row.files = {{"sheet.bmp", converter_tests::BmpBytes(converter_tests::BmpOptions{})}};
      row.script = glyphcut::Answers("sheet");
      break;
    case Program::kGlyphora09:
      row.files = {{"glyphora.pal", BuiltPaletteFile()}, {"glyphora.dat", BuiltDataFile()}};
      row.script = glyphora09::Start() + glyphora09::Save(save.typed);
      if (save.answer) row.script += glyphora09::Answer(*save.answer);
      if (!save.message.empty()) row.script += glyphora09::DumpAndCloseMessage();
      break;
    case Program::kGlyphora:
      row.script = glyphora::Start() + glyphora::Save(save.typed);
      if (save.answer) row.script += glyphora::Answer(*save.answer);
      if (!save.message.empty()) row.script += glyphora::DumpAndCloseMessage();
      break;
  }
  return row;
}

std::optional<RunAs> Unprivileged() {
  const passwd* user = ::getpwnam("nobody");
  const group* group = ::getgrnam("nogroup");
  if (!user || !group) return std::nullopt;
  return RunAs{user->pw_uid, group->gr_gid};
}

// glyphora's message box, as the damaged-input rows see it.
bool ShowsBox(const Bytes& dump, const std::string& text) {
  const Bytes codes = Codes(text);
  const int w = 7 * static_cast<int>(codes.size()) + 14, x = (kScreenWidth - w) / 2;
  return dump.size() == 64'000 && dump[kScreenWidth * 50 + x] == 25 &&
         ShowsText(dump, x + 5, 55, codes);
}

std::string ExpectedErr(const SaveRow& row) {
  std::string err = row.reason.empty() ? "" : row.reason + "\n";
  if (row.program != Program::kGlyphcut) err += kStillRunning;
  return err;
}

class Saving : public ::testing::TestWithParam<SaveRow> {};

TEST_P(Saving, KeepsWhatTheRowStates) {
  const SaveRow& save = GetParam();
  ASSERT_FALSE(BuiltDataFile().empty()) << "the build's glyphora.dat is missing";
  if (::geteuid() != 0) GTEST_SKIP() << "the rows set owners and attributes: run as root";
  RowDirectory directory;
  const Row row = RowToRun(save);
  directory.Put(row);
  std::optional<RunAs> run_as;
  if (save.unprivileged) {
    run_as = Unprivileged();
    if (!run_as) GTEST_SKIP() << "no user nobody and group nogroup";
    ASSERT_EQ(::chown(directory.Base().c_str(), run_as->uid, run_as->gid), 0);
    ASSERT_EQ(::chown(directory.Work().c_str(), run_as->uid, run_as->gid), 0);
  }
  const bool set_up = Shell(directory.Work(), save.setup);
  std::map<std::string, ino_t> inodes;
  for (const auto& file : save.after) {
    if (const auto info = StatOf(directory.Work() + "/" + file.path))
      inodes[file.path] = info->st_ino;
  }
  std::map<std::string, std::optional<std::string>> attributes;
  for (const auto& [path, name] : save.attributes) {
    attributes[path + " " + name] = Attribute(directory.Work() + "/" + path, name);
  }
  if (!set_up) {
    Shell(directory.Work(), "chattr -R -a -i .");
    GTEST_SKIP() << "this system cannot set up the row: " << save.setup;
  }

  const RunResult run = RunRow(row, directory, run_as);
  Shell(directory.Work(), "chattr -R -a -i .");

  EXPECT_EQ(run.status, save.status) << run.err;
  if (save.status == 0 || save.program != Program::kGlyphcut) {
    EXPECT_EQ(run.err, ExpectedErr(save));
  } else {
    EXPECT_EQ(run.err,
              "Runtime error " + std::to_string(save.status) + " at write font: sheet.fon\n");
  }
  if (!save.message.empty()) {
    const auto dump = ReadBytes(directory.Base() + "/message.dump");
    ASSERT_TRUE(dump) << "no message.dump";
    EXPECT_TRUE(ShowsBox(*dump, save.message)) << "the box does not say" << save.message;
  }
  for (const auto& file : save.after) {
    const std::string path = directory.Work() + "/" + file.path;
    EXPECT_EQ(StateOf(path), file.state) << file.path;
    const auto bytes = ReadBytes(path);
    if (file.content == Content::kOld) {
      EXPECT_EQ(bytes, kOldBytes) << file.path;
    } else if (file.content == Content::kNew) {
      EXPECT_EQ(bytes, NewBytes(save.program)) << file.path;
    }
    const auto info = StatOf(path);
    if (file.inode != Inode::kAny && info && inodes.count(file.path)) {
      EXPECT_EQ(info->st_ino == inodes[file.path], file.inode == Inode::kSame) << file.path;
    }
  }
  for (const auto& [path, name] : save.attributes) {
    const auto before = attributes[path + " " + name];
    ASSERT_TRUE(before) << "the row set no " << name << " on " << path;
    EXPECT_EQ(Attribute(directory.Work() + "/" + path, name), before) << path << " " << name;
  }
  std::vector<std::string> listing = save.listing;
  for (const auto& file : row.files) listing.push_back(file.first);
  std::sort(listing.begin(), listing.end());
  EXPECT_EQ(Listing(directory.Work()), listing);
}

// A save loop killed at a random moment, again and again: the font file is
// always whole, and once a later save has run no temporary file is left.
TEST(SavingKilled, LeavesNothingAfterTheNextSave) {
  constexpr int kRounds = 30;
  constexpr int kSaves = 40;
  RowDirectory directory;
  Row loop;
  loop.program = Program::kGlyphora;
  loop.script = glyphora::Start() + glyphora::Save("f");
  for (int i = 1; i < kSaves; ++i) loop.script += glyphora::Save("f", kEraseAll);
  Row once = loop;
  once.script = glyphora::Start() + glyphora::Save("f");
  const std::string path = directory.Work() + "/f.fon";
  std::srand(static_cast<unsigned>(::getpid()));
  std::size_t left_behind = 0;
  for (int round = 0; round < kRounds; ++round) {
    const int kill_after_us = std::rand() % 60'000;
    RunKilled(loop, directory, kill_after_us);
    const auto bytes = ReadBytes(path);
    if (bytes) {
      EXPECT_EQ(*bytes, InterfaceFont()) << "round " << round;
    }
    left_behind = std::max(left_behind, Listing(directory.Work()).size());
  }
  const RunResult run = RunRow(once, directory);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Listing(directory.Work()), std::vector<std::string>{"f.fon"});
  EXPECT_EQ(ReadBytes(path), InterfaceFont());
  std::cout << "most names seen after a kill: " << left_behind << "\n";
}

// The file a save writes in the rows: f.fon (glyphcut: sheet.fon).
std::vector<SaveRow> SaveRows() {
  const std::string root = "root:root";
  const std::string nobody = "nobody:nogroup";
  const std::string denied = "glyphora: save f.fon: Permission denied";
  const std::string not_permitted = "glyphora: save f.fon: Operation not permitted";
  return {
      {.name = "mode_0600",
       .setup = "printf old > f.fon && chmod 600 f.fon",
       .answer = true,
       .after = {{"f.fon", "file 0600 " + root + " 1", Content::kNew, Inode::kOther}},
       .listing = {"f.fon"}},
      {.name = "mode_0640_of_another_group",
       .setup = "printf old > f.fon && chgrp nogroup f.fon && chmod 640 f.fon",
       .answer = true,
       .after = {{"f.fon", "file 0640 root:nogroup 1", Content::kNew}},
       .listing = {"f.fon"}},
      {.name = "setgid",
       .setup = "printf old > f.fon && chgrp nogroup f.fon && chmod 2664 f.fon",
       .answer = true,
       .after = {{"f.fon", "file 2664 root:nogroup 1", Content::kNew}},
       .listing = {"f.fon"}},
      {.name = "extended_attribute_and_acl",
       .setup = "printf old > f.fon && setfattr -n user.note -v kept f.fon && "
                "setfacl -m u:nobody:r f.fon",
       .answer = true,
       .after = {{"f.fon", "file 0644 " + root + " 1", Content::kNew}},
       .listing = {"f.fon"},
       .attributes = {{"f.fon", "user.note"}, {"f.fon", "system.posix_acl_access"}}},
      {.name = "relative_symbolic_link",
       .setup = "mkdir fonts && printf old > fonts/real.fon && chmod 640 fonts/real.fon && "
                "ln -s fonts/real.fon f.fon",
       .answer = true,
       .after = {{"f.fon", "link -> fonts/real.fon", Content::kNew, Inode::kSame},
                 {"fonts/real.fon", "file 0640 " + root + " 1", Content::kNew}},
       .listing = {"f.fon", "fonts/", "fonts/real.fon"}},
      {.name = "absolute_symbolic_link",
       .setup = "mkdir fonts && printf old > fonts/real.fon && ln -s \"$PWD/fonts/real.fon\" f.fon",
       .answer = true,
       .after = {{"fonts/real.fon", "file 0644 " + root + " 1", Content::kNew}},
       .listing = {"f.fon", "fonts/", "fonts/real.fon"}},
      {.name = "dangling_symbolic_link",
       .setup = "mkdir fonts && ln -s fonts/new.fon f.fon",
       .after = {{"f.fon", "link -> fonts/new.fon", Content::kNew, Inode::kSame},
                 {"fonts/new.fon", "file 0644 " + root + " 1", Content::kNew}},
       .listing = {"f.fon", "fonts/", "fonts/new.fon"}},
      {.name = "symbolic_link_loop",
       .setup = "ln -s g.fon f.fon && ln -s f.fon g.fon",
       .message = " DosError ",
       .reason = "glyphora: save f.fon: Too many levels of symbolic links",
       .after = {{"f.fon", "link -> g.fon"}, {"g.fon", "link -> f.fon"}},
       .listing = {"f.fon", "g.fon"}},
      {.name = "three_hard_links",
       .setup = "printf old > f.fon && ln f.fon a.fon && ln f.fon b.fon",
       .answer = true,
       .after = {{"f.fon", "file 0644 " + root + " 3", Content::kNew, Inode::kSame},
                 {"a.fon", "file 0644 " + root + " 3", Content::kNew, Inode::kSame},
                 {"b.fon", "file 0644 " + root + " 3", Content::kNew, Inode::kSame}},
       .listing = {"a.fon", "b.fon", "f.fon"}},
      {.name = "read_only_file_of_the_user",
       .setup = "printf old > f.fon && chown nobody:nogroup f.fon && chmod 444 f.fon",
       .answer = true,
       .unprivileged = true,
       .message = " DosError ",
       .reason = denied,
       .after = {{"f.fon", "file 0444 " + nobody + " 1", Content::kOld, Inode::kSame}},
       .listing = {"f.fon"}},
      {.name = "file_of_another_user",
       .setup = "printf old > f.fon && chmod 644 f.fon",
       .answer = true,
       .unprivileged = true,
       .message = " DosError ",
       .reason = denied,
       .after = {{"f.fon", "file 0644 " + root + " 1", Content::kOld, Inode::kSame}},
       .listing = {"f.fon"}},
      {.name = "writable_file_of_another_user",
       .setup = "printf old > f.fon && chmod 666 f.fon",
       .answer = true,
       .unprivileged = true,
       .after = {{"f.fon", "file 0666 " + root + " 1", Content::kNew, Inode::kSame}},
       .listing = {"f.fon"}},
      {.name = "new_file_of_an_unprivileged_user",
       .setup = "umask 022",
       .unprivileged = true,
       .after = {{"f.fon", "file 0644 " + nobody + " 1", Content::kNew}},
       .listing = {"f.fon"}},
      {.name = "append_only_file",
       .setup = "printf old > f.fon && chattr +a f.fon",
       .answer = true,
       .message = " DosError ",
       .reason = not_permitted,
       .after = {{"f.fon", "file 0644 " + root + " 1", Content::kOld, Inode::kSame}},
       .listing = {"f.fon"}},
      {.name = "append_only_directory_over_a_file",
       .setup = "printf old > f.fon && chattr +a .",
       .answer = true,
       .message = " DosError ",
       .reason = not_permitted,
       .after = {{"f.fon", "file 0644 " + root + " 1", Content::kOld, Inode::kSame}},
       .listing = {"f.fon"}},
      {.name = "append_only_directory_new_file",
       .setup = "chattr +a .",
       .after = {{"f.fon", "file 0644 " + root + " 1", Content::kNew}},
       .listing = {"f.fon"}},
      {.name = "immutable_directory",
       .setup = "printf old > f.fon && chattr +i .",
       .answer = true,
       .message = " DosError ",
       .reason = not_permitted,
       .after = {{"f.fon", "file 0644 " + root + " 1", Content::kOld, Inode::kSame}},
       .listing = {"f.fon"}},
      {.name = "stale_temporary_files",
       .setup = "printf old > f.fon && printf x > .saving-AbC123 && printf y > .saving-XXXXXX",
       .answer = true,
       .after = {{"f.fon", "file 0644 " + root + " 1", Content::kNew}},
       .listing = {"f.fon"}},
      {.name = "another_file_answered_nnno",
       .setup = "printf old > f.fon && chmod 600 f.fon",
       .answer = false,
       .after = {{"f.fon", "file 0600 " + root + " 1", Content::kOld, Inode::kSame}},
       .listing = {"f.fon"}},
      {.name = "glyphora09_another_file_answered_nnno",
       .program = Program::kGlyphora09,
       .setup = "printf old > f.fon",
       .answer = false,
       .after = {{"f.fon", "file 0644 " + root + " 1", Content::kOld, Inode::kSame}},
       .listing = {"f.fon"}},
      {.name = "glyphora09_symbolic_link",
       .program = Program::kGlyphora09,
       .setup = "printf old > real.fon && chmod 600 real.fon && ln -s real.fon f.fon",
       .answer = true,
       .after = {{"f.fon", "link -> real.fon"},
                 {"real.fon", "file 0600 " + root + " 1", Content::kNew}},
       .listing = {"f.fon", "real.fon"}},
      {.name = "glyphcut_mode_0600",
       .program = Program::kGlyphcut,
       .setup = "printf old > sheet.fon && chmod 600 sheet.fon",
       .after = {{"sheet.fon", "file 0600 " + root + " 1", Content::kNew}},
       .listing = {"sheet.fon"}},
      {.name = "glyphcut_symbolic_link_loop",
       .program = Program::kGlyphcut,
       .setup = "ln -s loop.fon sheet.fon && ln -s sheet.fon loop.fon",
       .status = 160,
       .after = {{"sheet.fon", "link -> loop.fon"}, {"loop.fon", "link -> sheet.fon"}},
       .listing = {"loop.fon", "sheet.fon"}},
      {.name = "glyphcut_read_only_file",
       .program = Program::kGlyphcut,
       .setup = "printf old > sheet.fon && chown nobody:nogroup sheet.fon && chmod 444 sheet.fon",
       .unprivileged = true,
       .status = 5,
       .after = {{"sheet.fon", "file 0444 " + nobody + " 1", Content::kOld, Inode::kSame}},
       .listing = {"sheet.fon"}},
  };
}

INSTANTIATE_TEST_SUITE_P(Rows, Saving, ::testing::ValuesIn(SaveRows()),
                         [](const ::testing::TestParamInfo<SaveRow>& row) {
                           return row.param.name;
                         });

}  // namespace
}  // namespace damaged
