// For tests that work on files: a fresh working directory of their own, with
// small disks mounted in it where a test needs a full or read-only one, and
// whole-file reads and writes.
#pragma once

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace test_files {

inline void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.flush()) << path;
}

inline std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The names in a directory, sorted.
inline std::vector<std::string> Entries(const std::string& directory) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    names.push_back(entry.path().filename().string());
  }
  std::ranges::sort(names);
  return names;
}

// Enter makes a new directory under the system's temporary directory and
// makes it the working directory; Leave unmounts what was mounted in it, goes
// back and removes it. Entering again and the end of the object leave too, so
// that a test that stops at a failed ASSERT leaves nothing behind.
class ScratchDirectory {
 public:
  ScratchDirectory() = default;
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  ~ScratchDirectory() { Leave(); }

  void Enter(const std::string& prefix) {
    Leave();
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    path_ = pattern;
    old_directory_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
  }

  // Throws nothing, as the end of the object calls it.
  void Leave() {
    if (path_.empty()) return;  // not entered, or Enter did not get as far as the directory
    for (const auto& mount : mounts_) ::umount2(mount.c_str(), MNT_DETACH);
    mounts_.clear();
    std::error_code error;
    std::filesystem::current_path(old_directory_, error);
    EXPECT_FALSE(error) << "cannot go back to " << old_directory_ << ": " << error.message();
    std::filesystem::remove_all(path_, error);
    EXPECT_FALSE(error) << "cannot remove " << path_ << ": " << error.message();
    path_.clear();
  }

  // A small file system of its own at `name` in the directory; false where
  // the test may not mount.
  bool MountSmallDisk(const std::string& name, const char* options) {
    std::filesystem::create_directory(name);
    const std::string path = path_ + "/" + name;
    if (::mount("tmpfs", path.c_str(), "tmpfs", 0, options) != 0) return false;
    mounts_.push_back(path);
    return true;
  }

  static bool MakeReadOnly(const std::string& name) {
    return ::mount(nullptr, name.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }

  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::filesystem::path old_directory_;
  std::vector<std::string> mounts_;
};

}  // namespace test_files
