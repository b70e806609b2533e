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
#include <random>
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
  // Takes fd in place of the descriptor held.
  void Reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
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

// A rename is on the disk only once its folder has been flushed too.
void FlushFolder(const fs::path& folder) {
  Descriptor dir(OpenRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.valid()) ::fsync(dir.get());
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The temporaries of one target: "." + its name + ".zarvane-" + six characters.
std::string TemporaryPrefix(const fs::path& target) {
  std::string prefix(1, '.');
  prefix += target.filename().string();
  prefix += ".zarvane-";
  return prefix;
}

std::string RandomSuffix() {
  static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937_64 engine{std::random_device{}()};
  std::string suffix(6, 'X');
  for (char& c : suffix) c = kChars[engine() % (sizeof kChars - 1)];
  return suffix;
}

// A copy that is writing holds a lock on its temporary; one that was killed
// before its rename holds none, and its temporary is removed. Only this
// user's regular files are touched, and never through a link.
void RemoveStaleTemporaries(const fs::path& folder, const fs::path& target) {
  const std::string prefix = TemporaryPrefix(target);
  std::error_code ec;
  fs::directory_iterator entries(folder, ec);
  if (ec) return;
  for (const auto& entry : entries) {
    const std::string name = entry.path().filename().string();
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
    struct stat before {};
    if (::lstat(entry.path().c_str(), &before) != 0 || !S_ISREG(before.st_mode) || before.st_uid != ::geteuid()) {
      continue;
    }
    Descriptor stale(OpenRetrying(entry.path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat opened {};
    if (!stale.valid() || ::fstat(stale.get(), &opened) != 0 || !SameFile(before, opened)) continue;
    if (::flock(stale.get(), LOCK_EX | LOCK_NB) != 0) continue;  // still being written
    ::unlink(entry.path().c_str());
  }
}

// The new file, open for writing and locked so that no other copy takes it
// for stale. Unnamed (O_TMPFILE) where the file system allows: it then gets
// its name only just before the rename, and a kill before that leaves
// nothing. It is made with the mode the process gives new files.
struct Temporary {
  Descriptor fd;
  bool unnamed = false;
  std::string name;  // once it has one
};

bool MakeTemporary(const fs::path& folder, const fs::path& target, Temporary& temporary, int& error) {
  temporary.fd.Reset(OpenRetrying(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666));
  if (temporary.fd.valid()) {
    temporary.unnamed = true;
  } else {
    // The file system has no unnamed files: a name of its own, made
    // exclusively, so that nobody can have planted a link or a file under it.
    for (int attempt = 0; attempt < 100; ++attempt) {
      temporary.name = (folder / (TemporaryPrefix(target) + RandomSuffix())).string();
      temporary.fd.Reset(
          OpenRetrying(temporary.name.c_str(), O_CREAT | O_EXCL | O_RDWR | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666));
      if (temporary.fd.valid() || errno != EEXIST) break;
    }
    if (!temporary.fd.valid()) {
      error = errno;
      temporary.name.clear();
      return false;
    }
  }
  ::flock(temporary.fd.get(), LOCK_EX | LOCK_NB);
  return true;
}

// Gives the unnamed temporary its name beside the target.
bool NameTemporary(const fs::path& folder, const fs::path& target, Temporary& temporary, int& error) {
  if (!temporary.unnamed) return true;
  const std::string self = "/proc/self/fd/" + std::to_string(temporary.fd.get());
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string name = (folder / (TemporaryPrefix(target) + RandomSuffix())).string();
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      temporary.name = name;
      return true;
    }
    if (errno != EEXIST) break;
  }
  error = errno;
  return false;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes, std::string& problem) {
  // The kind first, without opening: opening some devices does something.
  struct stat before {};
  if (::stat(path.c_str(), &before) != 0) {
    problem = "it cannot be opened (" + SystemError(errno) + ")";
    return std::nullopt;
  }
  if (!S_ISREG(before.st_mode)) {
    problem = KindProblem(before.st_mode);
    return std::nullopt;
  }
  if (static_cast<std::uintmax_t>(before.st_size) > maxBytes) {
    problem = "it is far too large";
    return std::nullopt;
  }
  // Non-blocking, so that a pipe put in the file's place since does not hold
  // the game; and it must still be the file just looked at.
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
  if (!SameFile(before, info)) {
    problem = "it was replaced while it was being opened";
    return std::nullopt;
  }
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
    problem = "it is far too large";
    return std::nullopt;
  }
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(info.st_size) + 1);
  char buffer[65536];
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
    // The rule of the system's protected_symlinks, whether or not it is on.
    fs::path folder = current.parent_path();
    if (folder.empty()) folder = ".";
    struct stat shared {};
    if (::stat(folder.c_str(), &shared) != 0) {
      problem = "its folder cannot be examined (" + SystemError(errno) + ")";
      return std::nullopt;
    }
    if ((shared.st_mode & S_ISVTX) != 0 && (shared.st_mode & S_IWOTH) != 0 && info.st_uid != ::geteuid() &&
        info.st_uid != shared.st_uid) {
      problem = "it is a link that another user put in a shared folder (" + current.string() +
                "), and such a link is not followed";
      return std::nullopt;
    }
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

bool IsLinkToNothing(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return false;
  return ::stat(path.c_str(), &info) != 0 && errno == ENOENT;
}

bool ReplaceFile(const std::string& path, std::string_view bytes, std::string& problem) {
  const auto behind = FileBehindLinks(path, problem);
  if (!behind) return false;
  const fs::path target(*behind);

  // An existing target: its kind is learnt without opening it; then it is
  // opened for writing, which renaming does not need, only to learn that it
  // may be written (a write-protected file stays as it is), without waiting
  // on anything or following a link planted since.
  std::optional<mode_t> keptMode;
  struct stat existing {};
  if (::lstat(target.c_str(), &existing) == 0) {
    if (!S_ISREG(existing.st_mode)) {
      problem = KindProblem(existing.st_mode);
      return false;
    }
    Descriptor probe(OpenRetrying(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    if (!probe.valid()) {
      problem = "the file may not be written (" + SystemError(errno) + ")";
      return false;
    }
    struct stat info {};
    if (::fstat(probe.get(), &info) != 0) {
      problem = "the file cannot be examined (" + SystemError(errno) + ")";
      return false;
    }
    if (!S_ISREG(info.st_mode) || !SameFile(existing, info)) {
      problem = "the file was replaced while it was being saved";
      return false;
    }
    keptMode = info.st_mode & 07777;
  } else if (errno != ENOENT) {
    problem = "the file cannot be examined (" + SystemError(errno) + ")";
    return false;
  }

  fs::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  RemoveStaleTemporaries(folder, target);
  Temporary temporary;
  int error = 0;
  if (!MakeTemporary(folder, target, temporary, error)) {
    problem = "no file can be made in its folder (" + SystemError(error) + ")";
    return false;
  }
  auto giveUp = [&](const std::string& what, int why) {
    problem = what + " (" + SystemError(why) + ")";
    if (!temporary.name.empty()) ::unlink(temporary.name.c_str());
    return false;
  };
  if (!WriteAll(temporary.fd.get(), bytes)) return giveUp("writing failed", errno);
  // A new file has the mode it was made with, as any file the process makes.
  if (keptMode && ::fchmod(temporary.fd.get(), *keptMode) != 0) {
    return giveUp("the file's permissions could not be kept", errno);
  }
  if (::fsync(temporary.fd.get()) != 0) return giveUp("the file could not be flushed to the disk", errno);
  if (!NameTemporary(folder, target, temporary, error)) return giveUp("the new file could not be named", error);
  if (::rename(temporary.name.c_str(), target.c_str()) != 0) {
    return giveUp("the new file could not take the old one's place", errno);
  }
  temporary.name.clear();
  // Closing reports a late write error, but the file is in place by now and
  // was flushed: that cannot happen any more.
  temporary.fd.Close();
  FlushFolder(folder);
  return true;
}

std::string HistoryLock::LockFileOf(const std::string& historyFile) {
  const fs::path file(historyFile);
  std::string name(1, '.');
  name += file.filename().string();
  name += ".lock";
  return (file.parent_path() / name).string();
}

std::optional<HistoryLock> HistoryLock::Take(const std::string& historyFile, std::chrono::milliseconds patience,
                                             std::string& problem) {
  const std::string path = LockFileOf(historyFile);
  const int fd = OpenRetrying(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
  if (fd < 0) {
    problem = "its lock file " + path + " cannot be opened (" + SystemError(errno) + ")";
    return std::nullopt;
  }
  HistoryLock lock(fd);
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    problem = "its lock file " + path + " is not a regular file";
    return std::nullopt;
  }
  if (info.st_uid != ::geteuid()) {
    problem = "its lock file " + path + " belongs to another user";
    return std::nullopt;
  }
  // Whoever can open the file can take the lock: only its owner may.
  if ((info.st_mode & 077) != 0 && ::fchmod(fd, 0600) != 0) {
    problem = "its lock file " + path + " cannot be kept private (" + SystemError(errno) + ")";
    return std::nullopt;
  }
  // Polled rather than blocking, so that a copy of the game that hangs with
  // the lock cannot hang this one.
  const auto giveUpAt = std::chrono::steady_clock::now() + patience;
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return lock;
    if (errno != EWOULDBLOCK && errno != EINTR) {
      problem = "its lock file " + path + " cannot be locked (" + SystemError(errno) + ")";
      return std::nullopt;
    }
    if (std::chrono::steady_clock::now() >= giveUpAt) {
      problem = "another copy of the game has held it locked for too long";
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

HistoryLock::~HistoryLock() {
  if (fd_ >= 0) ::close(fd_);  // closing lets the lock go
}

}  // namespace zarvane
