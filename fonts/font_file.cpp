// Reading and writing font files.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "fonts/font.h"
#include "platform/file_read.h"
#include "platform/pc.h"

namespace fonts {

namespace {

bool WriteFully(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(put);
  }
  return true;
}

}  // namespace

FontFileResult ReadFontFile(const std::string& path) {
  FontFileResult result;
  pc::FileFront front = pc::ReadFileFront(path, FontBytes(kMaxWidth, kMaxHeight));
  if (front.error_number != 0) {
    result.error_number = front.error_number;
    return result;
  }
  const auto& bytes = front.bytes;
  result.status = FontFileStatus::kNotAFont;
  if (bytes.size() < 2 || !IsFontSize(bytes[0], bytes[1])) return result;
  const std::size_t size = FontBytes(bytes[0], bytes[1]);
  if (bytes.size() < size) return result;
  front.bytes.resize(size);  // bytes after the font are not part of it
  result.font.bytes = std::move(front.bytes);
  result.status = FontFileStatus::kRead;
  return result;
}

void LoadFont(Font& font, const std::string& path) {
  FontFileResult result = ReadFontFile(path);
  switch (result.status) {
    case FontFileStatus::kCannotRead:
      pc::RunTimeError(pc::RunTimeErrorNumber(result.error_number, pc::kErrorReadShort),
                       "read font", path);
    case FontFileStatus::kNotAFont:
      pc::RunTimeError(pc::kErrorNotAFont, "read font (not a font file)", path);
    case FontFileStatus::kRead:
      break;
  }
  font = std::move(result.font);
  SelectFont(font);
}

int WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
  const auto slash = path.find_last_of('/');
  const std::string directory = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  // A name of its own rather than one built from the target's: a target
  // name of the longest length a directory takes has no room to grow.
  std::string temporary = directory + ".saving-XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return errno;
  // mkstemp makes the file private; a saved font gets the usual permissions.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
  int error = 0;
  if (!WriteFully(fd, bytes) || ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) ::unlink(temporary.c_str());
  return error;
}

void SaveFont(const std::string& path) {
  const auto& font = CurrentFont();
  const std::size_t size = FontBytes(CurrentWidth(), CurrentHeight());
  const std::span<const std::uint8_t> bytes(font.bytes.data(), std::min(size, font.bytes.size()));
  const int error = WriteFileAtomically(path, bytes);
  if (error != 0) {
    pc::RunTimeError(pc::RunTimeErrorNumber(error, pc::kErrorWriteFailed), "write font", path);
  }
}

}  // namespace fonts
