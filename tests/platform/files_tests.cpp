#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <string>

#include "platform/files.h"
#include "tests/support/scratch_directory.h"

namespace {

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
      {"file.fon", pc::kFound},
      {"sub", pc::kFound},
      {"missing.fon", pc::kFileNotFound},
      {"sub/missing.fon", pc::kFileNotFound},
      {"", pc::kFileNotFound},
      {"nodir/x.fon", pc::kPathNotFound},
      {"file.fon/x.fon", pc::kPathNotFound},
      {"nodir/deeper/x", pc::kPathNotFound},
  };
  for (const auto& c : cases) EXPECT_EQ(pc::DosFindFirst(c.path), c.code) << c.path;
  EXPECT_EQ(pc::DosFindFirst(std::string(5000, 'n')), ENAMETOOLONG);
}

// A look-up follows links: a dangling one is found by the search but leads
// nowhere.
TEST_F(DirectorySearch, LookUpFollowsLinks) {
  ASSERT_EQ(::symlink("missing.fon", "dangling.fon"), 0);
  ASSERT_EQ(::symlink("file.fon", "linked.fon"), 0);
  EXPECT_EQ(pc::DosFindFirst("dangling.fon"), pc::kFound);
  struct Case {
    const char* path;
    int error;
  } cases[] = {
      {"file.fon", 0},         {"sub", 0},
      {"linked.fon", 0},       {"dangling.fon", ENOENT},
      {"missing.fon", ENOENT}, {"file.fon/x", ENOTDIR},
  };
  for (const auto& c : cases) EXPECT_EQ(pc::LookUp(c.path), c.error) << c.path;
}

}  // namespace
