#include "records/RecordFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <thread>
#include <vector>

namespace zarvane {

namespace fs = std::filesystem;

namespace {

std::string SystemError(int error) { return std::generic_category().message(error); }

// A descriptor closed on every way out.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now, reporting what close says: a late write error shows here.
  int Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
  int fd;
  do fd = ::open(path, flags, mode);
  while (fd < 0 && errno == EINTR);
  return fd;
}

std::string KindProblem(mode_t mode) {
  if (S_ISDIR(mode)) return "it is a folder, not a file";
  if (S_ISFIFO(mode)) return "it is a pipe, not a file";
  if (S_ISSOCK(mode)) return "it is a socket, not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a file";
  return "it is not a regular file";
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The mode a new file gets when the process creates it in the usual way.
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// A rename is on the disk only once its folder has been flushed too.
void FlushFolder(const fs::path& folder) {
  Descriptor dir(OpenRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.valid()) ::fsync(dir.get());
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes, std::string& problem) {
  // Non-blocking, so that opening a pipe with no writer returns at once.
  Descriptor in(OpenRetrying(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!in.valid()) {
    problem = errno == EISDIR ? "it is a folder, not a file" : "it cannot be opened (" + SystemError(errno) + ")";
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(in.get(), &info) != 0) {
    problem = "it cannot be read (" + SystemError(errno) + ")";
    return std::nullopt;
  }
  if (!S_ISREG(info.st_mode)) {
    problem = KindProblem(info.st_mode);
    return std::nullopt;
  }
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
    problem = "it is far too large";
    return std::nullopt;
  }
  std::string bytes;
  char buffer[8192];
  for (;;) {
    const ssize_t got = ::read(in.get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      problem = "it cannot be read (" + SystemError(errno) + ")";
      return std::nullopt;
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
    // The file may have grown since it was measured.
    if (bytes.size() > maxBytes) {
      problem = "it is far too large";
      return std::nullopt;
    }
  }
  return bytes;
}

std::optional<std::string> FileBehindLinks(const std::string& path, std::string& problem) {
  fs::path current(path);
  // As many links as the system itself follows before it gives up.
  for (int hops = 0; hops < 40; ++hops) {
    struct stat info {};
    if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current.string();
    std::vector<char> target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : PATH_MAX) + 1);
    const ssize_t length = ::readlink(current.c_str(), target.data(), target.size() - 1);
    if (length < 0) {
      problem = "its link cannot be read (" + SystemError(errno) + ")";
      return std::nullopt;
    }
    const fs::path next(std::string(target.data(), static_cast<std::size_t>(length)));
    current = next.is_absolute() ? next : current.parent_path() / next;
  }
  problem = "its links go round in a circle";
  return std::nullopt;
}

bool ReplaceFile(const std::string& path, std::string_view bytes, std::string& problem) {
  const auto behind = FileBehindLinks(path, problem);
  if (!behind) return false;
  const fs::path target(*behind);

  mode_t mode = NewFileMode();
  {
    // Renaming would replace a write-protected file all the same; it stays as
    // it is. The open does not wait on a pipe and does not follow a link
    // planted since the path was resolved.
    Descriptor probe(OpenRetrying(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    if (probe.valid()) {
      struct stat info {};
      if (::fstat(probe.get(), &info) != 0) {
        problem = "the file cannot be examined (" + SystemError(errno) + ")";
        return false;
      }
      if (!S_ISREG(info.st_mode)) {
        problem = KindProblem(info.st_mode);
        return false;
      }
      mode = info.st_mode & 07777;
    } else if (errno == EISDIR) {
      problem = "it is a folder, not a file";
      return false;
    } else if (errno == ENXIO) {
      problem = "it is a pipe or a socket, not a file";
      return false;
    } else if (errno != ENOENT) {
      problem = "the file may not be written (" + SystemError(errno) + ")";
      return false;
    }
  }

  fs::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  // A name of its own, made exclusively, so that nobody can have planted a
  // link or a file under it beforehand.
  std::string hiddenName = ".";
  hiddenName += target.filename().string();
  hiddenName += ".zarvane-XXXXXX";
  std::string temporaryName = (folder / hiddenName).string();
  Descriptor out(::mkostemp(temporaryName.data(), O_CLOEXEC));
  if (!out.valid()) {
    problem = "no file can be made in its folder (" + SystemError(errno) + ")";
    return false;
  }
  auto giveUp = [&](const std::string& what, int error) {
    problem = what + " (" + SystemError(error) + ")";
    ::unlink(temporaryName.c_str());
    return false;
  };
  if (!WriteAll(out.get(), bytes)) return giveUp("writing failed", errno);
  if (::fchmod(out.get(), mode) != 0) return giveUp("the file's permissions could not be kept", errno);
  if (::fsync(out.get()) != 0) return giveUp("the file could not be flushed to the disk", errno);
  if (out.Close() != 0) return giveUp("writing failed", errno);
  if (::rename(temporaryName.c_str(), target.c_str()) != 0) {
    return giveUp("the new file could not take the old one's place", errno);
  }
  FlushFolder(folder);
  return true;
}

std::optional<FolderLock> FolderLock::Take(const std::string& folder, std::chrono::milliseconds patience,
                                           std::string& problem) {
  const int fd = OpenRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    problem = "its folder cannot be locked (" + SystemError(errno) + ")";
    return std::nullopt;
  }
  FolderLock lock(fd);
  // Polled rather than blocking, so that a lock held for good by someone else
  // cannot hang the game.
  const auto giveUpAt = std::chrono::steady_clock::now() + patience;
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return lock;
    if (errno != EWOULDBLOCK && errno != EINTR) {
      problem = "its folder cannot be locked (" + SystemError(errno) + ")";
      return std::nullopt;
    }
    if (std::chrono::steady_clock::now() >= giveUpAt) {
      problem = "another program has held its folder locked for too long";
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);  // closing lets the lock go
}

}  // namespace zarvane
