/*
 * Loads a picture file and accepts it only if it decodes to exactly the sheet's width and height.
 * ReadBmpFile opens the file, reads it up to a size limit, decodes it and checks its dimensions,
 * and the first step that fails decides the answer. A failed open or read comes back as a fault
 * code with the operation's name, unsuitable content as a sentence in refusal, so callers must
 * check both before using the picture.
 */
#include "converter/bmp_sheet.h"

#include <unistd.h>

#include <cerrno>
#include <span>
#include <vector>

#include "pictures/picture_formats.h"
#include "pictures/picture_read.h"
#include "platform/file_read.h"
#include "platform/pc.h"

namespace glyphcut {

namespace {

constexpr std::string_view kNotASheet = "This isn't a 320x200 256-colour BMP file: ";
constexpr std::size_t kMaxSheetFileBytes = pictures::kMaxPictureFileBytes;
constexpr std::size_t kReadChunkBytes = std::size_t{64} << 10;

// A file opened read-only, closed when the read is over.
struct ReadOnlyFile {
  // A failed open leaves fd negative, and the destructor then closes nothing. Copying is deleted
  // because two owners would close the same descriptor twice.
  explicit ReadOnlyFile(const std::string& path) : fd(pc::OpenForReading(path)) {}
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
  ~ReadOnlyFile() {
    if (fd >= 0) ::close(fd);
  }
  int fd;
};

// The file's bytes, up to one more than the largest sheet file; nothing and
// the errno when a read fails.
struct WholeFile {
  std::vector<std::uint8_t> bytes;
  int error_number = 0;
};

WholeFile ReadWholeFile(const ReadOnlyFile& file) {
  std::vector<std::uint8_t> bytes;
  // Stops once the limit is passed, so a huge file is never read whole, yet the size left over
  // tells the caller that it was too large.
  while (bytes.size() <= kMaxSheetFileBytes) {
    const std::size_t done = bytes.size();
    bytes.resize(done + kReadChunkBytes);
    const ssize_t got = ::read(file.fd, bytes.data() + done, kReadChunkBytes);
    if (got < 0 && errno == EINTR) {
      // A signal interrupted the read: the chunk just added is cut off again before the retry, or
      // its zeros would count as file data.
      bytes.resize(done);
      continue;
    }
    if (got < 0) return {.bytes = {}, .error_number = errno};
    bytes.resize(done + static_cast<std::size_t>(got));
    if (got == 0) break;
  }
  return {.bytes = std::move(bytes)};
}

SheetRead Fault(int error_number, std::string_view operation) {
  SheetRead read;
  read.fault_code = pc::RunTimeErrorNumber(error_number, pc::kErrorReadFault);
  read.fault_operation = operation;
  return read;
}

SheetRead Refusal(std::string_view what) {
  SheetRead read;
  // Adds the full stop itself, so the reason comes without one: "it is 640x480 pixels" ends the
  // sentence begun by kNotASheet.
  read.refusal = std::string(kNotASheet) + std::string(what) + ".";
  return read;
}

}  // namespace

SheetRead ReadBmpFile(const std::string& path) {
  const ReadOnlyFile file(path);
  // errno is taken straight after the open, before another call can change it.
  if (file.fd < 0) return Fault(errno, "open bitmap");
  const WholeFile whole = ReadWholeFile(file);
  if (whole.error_number != 0) return Fault(whole.error_number, "read bitmap");
  const std::vector<std::uint8_t>& bytes = whole.bytes;
  if (bytes.size() > kMaxSheetFileBytes) {
    return Refusal("it is larger than " + std::to_string(kMaxSheetFileBytes) + " bytes");
  }
  pictures::PictureRead read = pictures::ReadPicture(bytes);
  if (!read.fault.empty()) return Refusal(read.fault);
  if (read.image.width != kSheetWidth || read.image.height != kSheetHeight) {
    return Refusal("it is " + std::to_string(read.image.width) + "x" +
                   std::to_string(read.image.height) + " pixels");
  }
  SheetRead sheet;
  sheet.picture = std::move(read.image);
  return sheet;
}

}  // namespace glyphcut
