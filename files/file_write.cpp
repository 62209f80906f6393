// A save chooses between two routes. Renaming a synced copy over the file is
// the usual one: at every moment the name holds the old or the new bytes.
// Where a rename would break what the user relies on (other hard links, an
// owner or attributes the saving user cannot give a new file), the file is
// rewritten in place instead, but only once a synced temporary copy of the
// new bytes lies beside it, so that one of the two always holds them whole.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "files/file_attributes.h"
#include "files/files.h"
#include "files/temporary_file.h"

namespace files {

namespace {

int WriteAllAt(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put =
        ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return errno;
    done += static_cast<std::size_t>(put);
  }
  return 0;
}

int WriteAndSync(int fd, std::span<const std::uint8_t> bytes) {
  if (const int error = WriteAllAt(fd, bytes)) return error;
  return ::fsync(fd) == 0 ? 0 : errno;
}

// A new file gets the usual permissions, as one made with open and the umask.
void GiveUsualMode(int fd) {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
}

// A synced temporary file holding the bytes, beside the target.
int PrepareCopy(const std::string& directory, std::span<const std::uint8_t> bytes,
                TemporaryFile& copy) {
  if (const int error = OpenTemporary(directory, copy)) return error;
  const int error = WriteAndSync(copy.fd, bytes);
  if (error != 0) DiscardTemporary(copy);
  return error;
}

int Finish(const std::string& directory, int error) {
  if (error != 0) return error;
  error = SyncDirectory(directory);
  RemoveStaleTemporaries(directory);
  return error;
}

int CreateFile(const std::string& target, const std::string& directory,
               std::span<const std::uint8_t> bytes) {
  TemporaryFile copy;
  if (const int error = PrepareCopy(directory, bytes, copy)) return error;
  GiveUsualMode(copy.fd);
  const int error = LinkTemporaryAs(copy, target);
  DiscardTemporary(copy);
  return Finish(directory, error);
}

// The old file's bytes are only rewritten once the disk has room for the new
// ones, so a full disk leaves them as they were.
// `touched` tells whether the old bytes may have changed.
int RewriteTarget(const std::string& target, std::span<const std::uint8_t> bytes, bool& touched) {
  const int fd = ::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return errno;
  int error = bytes.empty() ? 0 : ::posix_fallocate(fd, 0, static_cast<off_t>(bytes.size()));
  if (error == EOPNOTSUPP || error == EINVAL) error = 0;  // no reservation here: write all the same
  touched = error == 0;
  if (error == 0) error = WriteAllAt(fd, bytes);
  if (error == 0 && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) error = errno;
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

int RewriteInPlace(const std::string& target, const std::string& directory, TemporaryFile& copy,
                   std::span<const std::uint8_t> bytes) {
  int error = NameTemporary(copy);
  if (error == 0) error = SyncDirectory(directory);
  bool touched = false;
  if (error == 0) error = RewriteTarget(target, bytes, touched);
  // A rewrite that failed half-way keeps the named copy: it holds the bytes whole.
  if (error == 0 || !touched) {
    DiscardTemporary(copy);
  } else {
    ::close(copy.fd);
    copy.fd = -1;
  }
  return Finish(directory, error);
}

// Renames the copy over the target; false when the directory refused the
// rename (and the target is as it was).
bool RenameOver(const std::string& target, TemporaryFile& copy, int& error) {
  error = NameTemporary(copy);
  if (error != 0) return true;
  if (::rename(copy.name.c_str(), target.c_str()) != 0) {
    error = errno;
    return error != EPERM && error != EACCES && error != EBUSY;
  }
  copy.name.clear();
  return true;
}

constexpr const char* kKeptPrefix = ".kept-";

// All the old bytes, for a caller that may have to put them back.
int CopyOldBytes(const std::string& target, KeptFile& kept) {
  faults::Result<FileFront> front = ReadFileFront(target, SIZE_MAX);
  if (!front.ok()) return front.fault->error_number;
  kept.old_bytes = std::move(front.value.bytes);
  kept.how = KeptFile::How::kCopied;
  return 0;
}

// Keeps the old file under a second name, or else its bytes.
int KeepOld(const std::string& target, const std::string& directory, KeptFile& kept) {
  if (LinkUnderFreshName(target, directory, kKeptPrefix, kept.old_name) == 0) {
    kept.how = KeptFile::How::kLinked;
    return 0;
  }
  return CopyOldBytes(target, kept);
}

void DropKept(KeptFile& kept) {
  if (kept.how == KeptFile::How::kLinked) ::unlink(kept.old_name.c_str());
  kept = KeptFile{};
}

int ReplaceFile(const std::string& target, const std::string& directory, const struct stat& old,
                std::span<const std::uint8_t> bytes, KeptFile* kept) {
  if (const int error = CheckWritable(target)) return error;
  // Neither route can keep its promise where no name can be renamed or removed.
  if (DirectoryKeepsItsNames(directory)) return EPERM;
  TemporaryFile copy;
  if (const int error = PrepareCopy(directory, bytes, copy)) return error;
  const bool keeps_all = old.st_nlink == 1 && CopyAttributes(old, target, copy.fd);
  if (keeps_all) {
    if (kept != nullptr) {
      if (const int error = KeepOld(target, directory, *kept)) {
        DiscardTemporary(copy);
        return error;
      }
    }
    int error = 0;
    const bool done = RenameOver(target, copy, error);
    if (done) {
      DiscardTemporary(copy);
      if (error != 0) {  // not renamed: the target is as it was
        if (kept != nullptr) DropKept(*kept);
        return error;
      }
      error = Finish(directory, error);
      // The new file stands but is not made lasting: a failure leaves the old one.
      if (error != 0 && kept != nullptr) PutBackKept(*kept);
      return error;
    }
    if (kept != nullptr) DropKept(*kept);
  }
  if (kept != nullptr) {
    if (const int error = CopyOldBytes(target, *kept)) {
      DiscardTemporary(copy);
      return error;
    }
  }
  return RewriteInPlace(target, directory, copy, bytes);
}

enum class Links : std::uint8_t { kFollowed, kRefused };

int WriteReplacing(const std::string& path, std::span<const std::uint8_t> bytes, KeptFile* kept,
                   Links links = Links::kFollowed) {
  std::string target = path;
  if (links == Links::kFollowed) {
    if (const int error = ResolveLinks(path, target)) return error;
  }
  if (kept != nullptr) *kept = KeptFile{.target = target};
  const std::string directory = DirectoryPrefix(target);
  struct stat old {};
  if (::lstat(target.c_str(), &old) != 0) {
    if (errno != ENOENT) return errno;
    const int error = CreateFile(target, directory, bytes);
    if (error == 0 && kept != nullptr) kept->how = KeptFile::How::kMade;
    // Made by someone else meanwhile: it is replaced as any existing file.
    if (error != EEXIST || ::lstat(target.c_str(), &old) != 0) return error;
  }
  if (S_ISLNK(old.st_mode)) return ELOOP;  // only where links are refused
  if (S_ISDIR(old.st_mode)) return EISDIR;
  if (!S_ISREG(old.st_mode)) return EACCES;  // a device or a pipe is no font file
  const int error = ReplaceFile(target, directory, old, bytes, kept);
  // A kept link still there after a failure is an old file that could not be
  // put back: it stays.
  if (error != 0 && kept != nullptr && kept->how != KeptFile::How::kLinked) *kept = KeptFile{};
  return error;
}

}  // namespace

faults::WriteFault WriteFileSafely(const std::string& path, std::span<const std::uint8_t> bytes) {
  return faults::WriteFaultOf(WriteReplacing(path, bytes, nullptr));
}

faults::WriteFault WriteFileNotThroughLink(const std::string& path,
                                           std::span<const std::uint8_t> bytes) {
  return faults::WriteFaultOf(WriteReplacing(path, bytes, nullptr, Links::kRefused));
}

faults::WriteFault WriteFileKeepingOld(const std::string& path, std::span<const std::uint8_t> bytes,
                                       KeptFile& kept) {
  return faults::WriteFaultOf(WriteReplacing(path, bytes, &kept));
}

faults::WriteFault PutBackKept(KeptFile& kept) {
  int error = 0;
  switch (kept.how) {
    case KeptFile::How::kNothing:
      break;
    case KeptFile::How::kMade:
      if (::unlink(kept.target.c_str()) != 0 && errno != ENOENT) error = errno;
      break;
    case KeptFile::How::kLinked:
      if (::rename(kept.old_name.c_str(), kept.target.c_str()) != 0) error = errno;
      if (error == 0) error = SyncDirectory(DirectoryPrefix(kept.target));
      break;
    case KeptFile::How::kCopied:
      error = WriteReplacing(kept.target, kept.old_bytes, nullptr);
      break;
  }
  // A link that could not be renamed back stays: it holds the old file.
  if (error == 0) kept = KeptFile{};
  return faults::WriteFaultOf(error);
}

void ForgetKept(KeptFile& kept) {
  DropKept(kept);
}

faults::WriteFault WriteNewFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  return faults::WriteFaultOf(CreateFile(path, DirectoryPrefix(path), bytes));
}

}  // namespace files
