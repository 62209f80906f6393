#include "row_run.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "fixtures.h"
#include "fonts/codepage.h"
#include "fonts/font.h"
#include "tests/support/png_rgb.h"

namespace damaged {

namespace fs = std::filesystem;

namespace {

constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 200;

const char* ProgramName(Program program) {
  switch (program) {
    case Program::kGlyphcut:
      return "glyphcut";
    case Program::kGlyphora:
      return "glyphora";
    case Program::kGlyphora09:
      return "glyphora09";
  }
  return "";
}

std::string GlyphplayPath() {
  const char* path = std::getenv("GLYPHPLAY");
  return path != nullptr ? path : GLYPHPLAY_PATH;
}

void WriteFile(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

// Writes into the file until the disk has no room left.
void FillDisk(const std::string& path) {
  std::ofstream filler(path, std::ios::binary);
  const std::vector<char> block(512, 'x');
  while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) filler.flush();
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string WithDirectory(std::string script, const std::string& base) {
  for (std::size_t at = script.find("@/"); at != std::string::npos;
       at = script.find("@/", at + base.size())) {
    script.replace(at, 1, base);
  }
  return script;
}

// Virtual time makes a run take moments; one that has not ended after this
// long waits for something that never comes.
constexpr int kHangSeconds = 60;

// The child's wait status; none when it hung and was killed.
std::optional<int> AwaitEnd(pid_t child) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kHangSeconds);
  int wait_status = 0;
  while (std::chrono::steady_clock::now() < deadline) {
    const pid_t ended = ::waitpid(child, &wait_status, WNOHANG);
    if (ended == child) return wait_status;
    if (ended < 0 && errno != EINTR) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, &wait_status, 0);
  return std::nullopt;
}

// The build may lie in a directory that another user cannot enter (a
// checkout in a private temporary directory): a run as that user gets its
// own copy of glyphplay in the row's directory, which the user owns.
std::string ReachableGlyphplay(const RowDirectory& directory) {
  const std::string copy = directory.Base() + "/glyphplay";
  fs::copy_file(GlyphplayPath(), copy, fs::copy_options::overwrite_existing);
  fs::permissions(copy, fs::perms(0755));
  return copy;
}

}  // namespace

RowDirectory::RowDirectory() {
  std::string pattern = (fs::temp_directory_path() / "damaged-row-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp");
  base_ = pattern;
  fs::create_directory(Work());
}

RowDirectory::~RowDirectory() {
  if (mounted_) ::umount2(mounted_->c_str(), MNT_DETACH);
  std::error_code ignored;
  fs::remove_all(base_, ignored);
}

bool RowDirectory::Mount(const Disk& disk, std::string& reason) {
  const std::string path = Work() + "/" + disk.path;
  fs::create_directory(path);
  if (::mount("tmpfs", path.c_str(), "tmpfs", 0, disk.options.c_str()) != 0) {
    reason = "cannot mount a tmpfs (" + disk.options + "): " + std::strerror(errno);
    return false;
  }
  mounted_ = path;
  return true;
}

void RowDirectory::Put(const Row& row) const {
  for (const auto& directory : row.directories) fs::create_directories(Work() + "/" + directory);
  for (const auto& [path, bytes] : row.files) WriteFile(Work() + "/" + path, bytes);
  for (const auto& pipe : row.pipes) {
    if (::mkfifo((Work() + "/" + pipe).c_str(), 0644) != 0) {
      throw std::runtime_error("cannot make the pipe " + pipe);
    }
  }
  if (row.disk && row.disk->fill) FillDisk(Work() + "/" + row.disk->path + "/filler");
}

RunResult RunRow(const Row& row, const RowDirectory& directory,
                 const std::optional<RunAs>& run_as) {
  const std::string script = directory.Base() + "/script.txt";
  const std::string out = directory.Base() + "/stdout.txt";
  const std::string err = directory.Base() + "/stderr.txt";
  const std::string text = WithDirectory(row.script, directory.Base());
  WriteFile(script, Bytes(text.begin(), text.end()));
  const std::string glyphplay = run_as ? ReachableGlyphplay(directory) : GlyphplayPath();
  const pid_t child = ::fork();
  if (child == 0) {
    const int out_fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err_fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out_fd < 0 || err_fd < 0 || ::dup2(out_fd, 1) < 0 || ::dup2(err_fd, 2) < 0 ||
        ::chdir(directory.Work().c_str()) != 0) {
      ::_exit(126);
    }
    if (run_as && (::setgroups(0, nullptr) != 0 || ::setgid(run_as->gid) != 0 ||
                   ::setuid(run_as->uid) != 0)) {
      ::_exit(126);
    }
    ::execl(glyphplay.c_str(), "glyphplay", ProgramName(row.program), script.c_str(),
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  RunResult result;
  if (child < 0) return result;
  const std::optional<int> wait_status = AwaitEnd(child);
  result.out = ReadText(out);
  result.err = ReadText(err);
  if (!wait_status) {
    result.err += "(the run never ended: killed after " + std::to_string(kHangSeconds) + " s)\n";
    return result;
  }
  result.status =
      WIFEXITED(*wait_status) ? WEXITSTATUS(*wait_status) : 128 + WTERMSIG(*wait_status);
  return result;
}

void RunKilled(const Row& row, const RowDirectory& directory, int kill_after_us) {
  const std::string script = directory.Base() + "/script.txt";
  const std::string text = WithDirectory(row.script, directory.Base());
  WriteFile(script, Bytes(text.begin(), text.end()));
  const std::string glyphplay = GlyphplayPath();
  const pid_t child = ::fork();
  if (child == 0) {
    const int null_fd = ::open("/dev/null", O_WRONLY);
    if (null_fd < 0 || ::dup2(null_fd, 1) < 0 || ::dup2(null_fd, 2) < 0 ||
        ::chdir(directory.Work().c_str()) != 0) {
      ::_exit(126);
    }
    ::execl(glyphplay.c_str(), "glyphplay", ProgramName(row.program), script.c_str(),
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  if (child < 0) return;
  std::this_thread::sleep_for(std::chrono::microseconds(kill_after_us));
  ::kill(child, SIGKILL);
  int wait_status = 0;
  ::waitpid(child, &wait_status, 0);
}

std::vector<std::string> Listing(const std::string& directory) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(directory)) {
    // Lexically: a symbolic link is listed under its own name, even a loop.
    std::string name = entry.path().lexically_relative(directory).string();
    if (fs::is_directory(entry.symlink_status())) name += "/";
    names.push_back(name);
  }
  std::ranges::sort(names);
  return names;
}

std::optional<Bytes> ReadShot(const std::string& path) {
  auto shot = test_files::ReadPngRgb(path);
  if (!shot || shot->width != kScreenWidth || shot->height != kScreenHeight) return std::nullopt;
  return std::move(shot->pixels);
}

Bytes Codes(const std::string& utf8) {
  return fonts::CodesFromUtf8(utf8);
}

bool ShowsText(const Bytes& dump, int x, int y, const Bytes& codes) {
  const Bytes font = InterfaceFont();
  const int w = font[0], h = font[1];
  if (dump.size() != static_cast<std::size_t>(kScreenWidth) * kScreenHeight) return false;
  int pen = x;
  for (const std::uint8_t code : codes) {
    if (code < fonts::kFirstCode || code > fonts::kLastCode) return false;
    const std::size_t glyph = fonts::GlyphOffset(code, w, h);
    for (int r = 0; r < h; ++r) {
      for (int c = 0; c < w; ++c) {
        const int px = pen + c, py = y + r;
        if (px < 0 || px >= kScreenWidth || py < 0 || py >= kScreenHeight) return false;
        if (dump[static_cast<std::size_t>(kScreenWidth) * py + px] != font[glyph + r * w + c]) {
          return false;
        }
      }
    }
    pen += font[fonts::AdvanceWidthOffset(code)];
  }
  return true;
}

}  // namespace damaged
