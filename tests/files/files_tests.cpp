#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "files/file_attributes.h"
#include "files/files.h"
#include "tests/support/scratch_directory.h"

namespace {

TEST(DirectoryPrefix, IsEverythingUpToTheLastSlash) {
  struct Case {
    const char* path;
    const char* prefix;
  };
  for (const Case& c :
       {Case{"", ""}, Case{"name", ""}, Case{"/name", "/"}, Case{"dir/name", "dir/"},
        Case{"dir/", "dir/"}, Case{"a//b", "a//"}, Case{"a/b/c", "a/b/"}}) {
    EXPECT_EQ(files::DirectoryPrefix(c.path), c.prefix) << '"' << c.path << '"';
  }
}

// Runs in a fresh temporary directory and goes back afterwards.
class DirectorySearch : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_.Enter("glyph-search");
    std::ofstream("file.fon") << "x";
    ::mkdir("sub", 0755);
  }
  test_files::ScratchDirectory scratch_;
};

TEST_F(DirectorySearch, ResultCodes) {
  struct Case {
    const char* path;
    std::uint8_t code;
  } cases[] = {
      {"file.fon", files::kFound},
      {"sub", files::kFound},
      {"missing.fon", files::kFileNotFound},
      {"sub/missing.fon", files::kFileNotFound},
      {"", files::kFileNotFound},
      {"nodir/x.fon", files::kPathNotFound},
      {"file.fon/x.fon", files::kPathNotFound},
      {"nodir/deeper/x", files::kPathNotFound},
  };
  for (const auto& c : cases) EXPECT_EQ(files::DosFindFirst(c.path), c.code) << c.path;
  EXPECT_EQ(files::DosFindFirst(std::string(5000, 'n')), ENAMETOOLONG);
}

// A look-up follows links: a dangling one is found by the search but leads
// nowhere.
TEST_F(DirectorySearch, LookUpFollowsLinks) {
  ASSERT_EQ(::symlink("missing.fon", "dangling.fon"), 0);
  ASSERT_EQ(::symlink("file.fon", "linked.fon"), 0);
  EXPECT_EQ(files::DosFindFirst("dangling.fon"), files::kFound);
  struct Case {
    const char* path;
    int error;
  } cases[] = {
      {"file.fon", 0},         {"sub", 0},
      {"linked.fon", 0},       {"dangling.fon", ENOENT},
      {"missing.fon", ENOENT}, {"file.fon/x", ENOTDIR},
  };
  for (const auto& c : cases) EXPECT_EQ(files::LookUp(c.path), c.error) << c.path;
}

// The cache check: only a directory of one's own, closed to others, holding
// only regular files. A pipe in it must not be opened (that would wait here).
TEST_F(DirectorySearch, OwnDirectoryOfFiles) {
  struct Case {
    const char* what;
    const char* setup;  // shell commands in a fresh directory "c"
    bool usable;
  } cases[] = {
      {"empty", "", true},
      {"regular files", "echo a >c/one && echo b >c/two", true},
      {"a named pipe", "echo a >c/one && mkfifo c/pipe", false},
      {"a symbolic link", "ln -s ../file.fon c/link", false},
      {"a directory", "mkdir c/sub", false},
      {"written by others", "chmod 0777 c", false},
      {"another's", "chown 65534 c", false},
      {"itself a link", "mv c real && ln -s real c", false},
      {"missing", "rmdir c", false},
  };
  for (const Case& c : cases) {
    if (std::string(c.setup).starts_with("chown") && ::geteuid() != 0) continue;  // root only
    std::system("rm -rf c real && mkdir -m 0700 c");
    ASSERT_EQ(std::system(c.setup), 0) << c.what;
    EXPECT_EQ(files::IsOwnDirectoryOfFiles("c"), c.usable) << c.what;
  }
}

// Two names of one file, whether it exists or not: what a command must not
// write twice.
TEST_F(DirectorySearch, SameFile) {
  ASSERT_EQ(::symlink("new.fon", "dangling.pal"), 0);
  ASSERT_EQ(::symlink("sub/../file.fon", "linked.fon"), 0);
  ASSERT_EQ(::link("file.fon", "hard.fon"), 0);
  ASSERT_EQ(::symlink("sub", "sublink"), 0);
  struct Case {
    const char* one;
    const char* other;
    bool same;
  } cases[] = {
      {"file.fon", "./file.fon", true},     {"file.fon", "hard.fon", true},
      {"linked.fon", "file.fon", true},     {"dangling.pal", "new.fon", true},
      {"sublink/x.fon", "sub/x.fon", true}, {"sublink/../file.fon", "file.fon", true},
      {"new.fon", "other.fon", false},      {"dangling.pal", "file.fon", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(files::SameFile(c.one, c.other), c.same) << c.one << " " << c.other;
    EXPECT_EQ(files::SameFile(c.other, c.one), c.same) << c.other << " " << c.one;
  }
}

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

ino_t InodeOf(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// A kept write taken back: the old file returns (by its own inode where it
// was renamed over, by its bytes where it was rewritten in place), a made
// file goes; a write that stands leaves no kept name behind.
TEST_F(DirectorySearch, KeptWritesTakenBack) {
  const std::vector<std::uint8_t> bytes = {'n', 'e', 'w'};
  ASSERT_EQ(::link("file.fon", "hard.fon"), 0);  // rewritten in place
  std::ofstream("single.fon") << "old";
  const ino_t single = InodeOf("single.fon");
  struct Case {
    const char* path;
    files::KeptFile::How how;
    const char* before;  // nullptr: none
  } cases[] = {
      {"single.fon", files::KeptFile::How::kLinked, "old"},
      {"hard.fon", files::KeptFile::How::kCopied, "x"},
      {"made.fon", files::KeptFile::How::kMade, nullptr},
  };
  for (const Case& c : cases) {
    files::KeptFile kept;
    ASSERT_EQ(files::WriteFileKeepingOld(c.path, bytes, kept), std::nullopt) << c.path;
    EXPECT_EQ(kept.how, c.how) << c.path;
    EXPECT_EQ(Contents(c.path), "new") << c.path;
    ASSERT_EQ(files::PutBackKept(kept), std::nullopt) << c.path;
    if (c.before != nullptr) {
      EXPECT_EQ(Contents(c.path), c.before) << c.path;
    } else {
      EXPECT_NE(files::LookUp(c.path), 0) << c.path;
    }
  }
  EXPECT_EQ(InodeOf("single.fon"), single);
  EXPECT_EQ(Contents("file.fon"), "x") << "the other link of hard.fon";
  files::KeptFile kept;
  ASSERT_EQ(files::WriteFileKeepingOld("single.fon", bytes, kept), std::nullopt);
  files::ForgetKept(kept);
  EXPECT_EQ(Contents("single.fon"), "new");
  EXPECT_EQ(std::system("ls -a | grep -q kept"), 256) << "a kept name left behind";
}

}  // namespace
