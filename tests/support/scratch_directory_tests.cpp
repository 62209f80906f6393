#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/scratch_directory.h"

namespace {

namespace fs = std::filesystem;

// A test that stops before Leave, as a failed ASSERT stops it, still goes back
// and leaves no directory behind, whatever it wrote or mounted there.
TEST(ScratchDirectory, ItsEndLeavesAndRemovesItWithoutLeave) {
  const fs::path before = fs::current_path();
  std::string path;
  [&path] {
    test_files::ScratchDirectory scratch;
    scratch.Enter("scratch-test");
    path = scratch.path();
    ASSERT_EQ(fs::current_path(), fs::path(path));
    test_files::WriteBytes("file", {1, 2, 3});
    fs::create_directories("a/b");
    if (scratch.MountSmallDisk("disk", "size=64k")) test_files::WriteBytes("disk/file", {4});
  }();
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(fs::current_path(), before);
  EXPECT_FALSE(fs::exists(path)) << path;
}

}  // namespace
