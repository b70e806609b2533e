#include "records/RecordFiles.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <mutex>
#include <random>
#include <system_error>
#include <thread>
#include <vector>

#include "texts/Catalogue.h"

namespace zarvane {

namespace fs = std::filesystem;

namespace posix {

// Outside the anonymous namespace: HistoryLock::Held, a member of a class every file sees, holds one.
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

}  // namespace posix

using posix::Descriptor;

namespace {

std::string SystemError(int error) { return std::generic_category().message(error); }

int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
  int fd;
  do fd = ::open(path, flags, mode);
  while (fd < 0 && errno == EINTR);
  return fd;
}

text::FileKind KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return text::FileKind::Folder;
  if (S_ISFIFO(mode)) return text::FileKind::Pipe;
  if (S_ISSOCK(mode)) return text::FileKind::Socket;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return text::FileKind::Device;
  return text::FileKind::Other;
}

std::string KindProblem(mode_t mode) { return text::ItIsNoFile(KindOf(mode)); }

// The user's or group's name, or its number when it has none.
std::string UserName(uid_t uid) {
  std::vector<char> buffer(4096);
  for (;;) {
    passwd entry{};
    passwd* found = nullptr;
    const int error = ::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found);
    if (error == ERANGE && buffer.size() < (1u << 20)) {
      buffer.resize(buffer.size() * 2);
      continue;
    }
    return found != nullptr ? std::string(found->pw_name) : std::to_string(uid);
  }
}

std::optional<std::string> GroupName(gid_t gid, std::vector<std::string>* members = nullptr) {
  std::vector<char> buffer(4096);
  for (;;) {
    group entry{};
    group* found = nullptr;
    const int error = ::getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &found);
    if (error == ERANGE && buffer.size() < (1u << 20)) {
      buffer.resize(buffer.size() * 2);
      continue;
    }
    if (found == nullptr) return std::nullopt;
    if (members != nullptr) {
      for (char** member = found->gr_mem; *member != nullptr; ++member) members->emplace_back(*member);
    }
    return std::string(found->gr_name);
  }
}

// A group of this user's alone: the private group useradd makes for a user,
// the user's own group, named after the user, with no other member.
bool PlayersOwnGroup(gid_t gid) {
  std::vector<char> buffer(4096);
  passwd entry{};
  passwd* user = nullptr;
  while (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &user) == ERANGE &&
         buffer.size() < (1u << 20)) {
    buffer.resize(buffer.size() * 2);
  }
  if (user == nullptr || user->pw_gid != gid) return false;
  std::vector<std::string> members;
  const auto name = GroupName(gid, &members);
  if (!name || *name != user->pw_name) return false;
  for (const std::string& member : members) {
    if (member != user->pw_name) return false;
  }
  return true;
}

// What is wrong with writing in the folder whose status is info, or nothing.
// stickyRoot: a sticky folder of root's, as /tmp, is fit whoever may write to it.
std::optional<std::string> FolderFault(const fs::path& folder, const struct stat& info, bool stickyRoot) {
  const std::string named = folder.string();
  if (info.st_uid != ::geteuid() && info.st_uid != 0) return text::FolderOwnedByUser(named, UserName(info.st_uid));
  if (stickyRoot && info.st_uid == 0 && (info.st_mode & S_ISVTX) != 0) return std::nullopt;
  if ((info.st_mode & S_IWOTH) != 0) return text::FolderWritableByOthers(named);
  if ((info.st_mode & S_IWGRP) != 0) {
    // With an access control list the group's bits are the most that any
    // user or group it names may do.
    if (::lgetxattr(folder.c_str(), "system.posix_acl_access", nullptr, 0) > 0) {
      return text::FolderWritableThroughItsAccessList(named);
    }
    if (!PlayersOwnGroup(info.st_gid)) {
      return text::FolderWritableByGroup(named, GroupName(info.st_gid).value_or(std::to_string(info.st_gid)));
    }
  }
  return std::nullopt;
}

std::optional<std::string> LinkFault(const fs::path& link, const struct stat& info) {
  if (info.st_uid == ::geteuid() || info.st_uid == 0) return std::nullopt;
  return text::LinkOfAnotherUser(link.string(), UserName(info.st_uid));
}

// As many links as the system itself follows before it gives up.
constexpr int kMostLinks = 40;

// Walks from / to the folder one name at a time, as the system does, checking
// each folder and link it meets before it goes through; with make, a folder
// that is missing is made for this user alone. The folder's path without
// links, or nothing with the reason in problem.
std::optional<std::string> WalkToFolder(const std::string& folder, Sharing sharing, bool make, std::string& problem) {
  std::error_code ec;
  const fs::path start = fs::absolute(folder.empty() ? fs::path(".") : fs::path(folder), ec);
  if (ec) {
    problem = text::CurrentFolderNotFound(ec.message());
    return std::nullopt;
  }
  const fs::path below = start.relative_path();
  std::deque<fs::path> names(below.begin(), below.end());
  fs::path current = "/";
  struct stat info {};
  if (::lstat("/", &info) != 0) {
    problem = text::RootFolderCannotBeExamined(SystemError(errno));
    return std::nullopt;
  }
  if (auto fault = FolderFault(current, info, true)) {
    problem = *fault;
    return std::nullopt;
  }
  int links = 0;
  while (!names.empty()) {
    const fs::path name = names.front();
    names.pop_front();
    if (name.empty() || name == ".") continue;
    // Nothing on the way so far is a link, so ".." is the folder above.
    if (name == "..") {
      current = current.parent_path();
      continue;
    }
    const fs::path next = current / name;
    if (::lstat(next.c_str(), &info) != 0) {
      if (errno != ENOENT) {
        problem = text::FolderCannotBeExamined(next.string(), SystemError(errno));
        return std::nullopt;
      }
      if (!make) {
        problem = text::FolderDoesNotExist(next.string());
        return std::nullopt;
      }
      // Made with the mode asked for whatever the umask; the folder it is in
      // lets nobody else move or replace it in between.
      if ((::mkdir(next.c_str(), 0700) != 0 && errno != EEXIST) || ::lstat(next.c_str(), &info) != 0) {
        problem = text::FolderCannotBeMade(next.string(), SystemError(errno));
        return std::nullopt;
      }
      if (S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 07777) != 0700) {
        if (::chmod(next.c_str(), 0700) != 0 || ::lstat(next.c_str(), &info) != 0) {
          problem = text::FolderCannotBeKeptPrivate(next.string(), SystemError(errno));
          return std::nullopt;
        }
      }
    }
    if (S_ISLNK(info.st_mode)) {
      if (auto fault = LinkFault(next, info)) {
        problem = *fault;
        return std::nullopt;
      }
      if (++links > kMostLinks) {
        problem = text::FolderLinksGoRound(folder);
        return std::nullopt;
      }
      std::vector<char> target(static_cast<std::size_t>(std::max<off_t>(info.st_size, PATH_MAX)) + 1);
      const ssize_t length = ::readlink(next.c_str(), target.data(), target.size() - 1);
      if (length < 0) {
        problem = text::LinkCannotBeRead(next.string(), SystemError(errno));
        return std::nullopt;
      }
      const fs::path to(std::string(target.data(), static_cast<std::size_t>(length)));
      if (to.is_absolute()) current = "/";
      const fs::path rest = to.relative_path();
      names.insert(names.begin(), rest.begin(), rest.end());
      continue;
    }
    if (!S_ISDIR(info.st_mode)) {
      problem = text::NotAFolder(next.string());
      return std::nullopt;
    }
    if (auto fault = FolderFault(next, info, true)) {
      problem = *fault;
      return std::nullopt;
    }
    current = next;
  }
  // The folder itself, where the files go.
  if (sharing == Sharing::kNone) {
    if (::lstat(current.c_str(), &info) != 0) {
      problem = text::FolderCannotBeExamined(current.string(), SystemError(errno));
      return std::nullopt;
    }
    if (auto fault = FolderFault(current, info, false)) {
      problem = *fault;
      return std::nullopt;
    }
  }
  return current.string();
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
    problem = text::ItCannotBeOpened(SystemError(errno));
    return std::nullopt;
  }
  if (!S_ISREG(before.st_mode)) {
    problem = KindProblem(before.st_mode);
    return std::nullopt;
  }
  if (static_cast<std::uintmax_t>(before.st_size) > maxBytes) {
    problem = text::ItIsFarTooLarge();
    return std::nullopt;
  }
  // Non-blocking, so that a pipe put in the file's place since does not hold
  // the game; and it must still be the file just looked at.
  Descriptor in(OpenRetrying(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!in.valid()) {
    problem = errno == EISDIR ? text::ItIsNoFile(text::FileKind::Folder) : text::ItCannotBeOpened(SystemError(errno));
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(in.get(), &info) != 0) {
    problem = text::ItCannotBeRead(SystemError(errno));
    return std::nullopt;
  }
  if (!S_ISREG(info.st_mode)) {
    problem = KindProblem(info.st_mode);
    return std::nullopt;
  }
  if (!SameFile(before, info)) {
    problem = text::ItWasReplacedWhileOpening();
    return std::nullopt;
  }
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
    problem = text::ItIsFarTooLarge();
    return std::nullopt;
  }
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(info.st_size) + 1);
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(in.get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      problem = text::ItCannotBeRead(SystemError(errno));
      return std::nullopt;
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
    // The file may have grown since it was measured.
    if (bytes.size() > maxBytes) {
      problem = text::ItIsFarTooLarge();
      return std::nullopt;
    }
  }
  return bytes;
}

std::optional<std::string> FitFolder(const std::string& folder, Sharing sharing, std::string& problem) {
  return WalkToFolder(folder, sharing, false, problem);
}

std::optional<std::string> MakeFitFolder(const std::string& folder, std::string& problem) {
  return WalkToFolder(folder, Sharing::kNone, true, problem);
}

std::optional<std::string> FileBehindLinks(const std::string& path, std::string& problem) {
  fs::path current(path);
  for (int hops = 0; hops <= kMostLinks; ++hops) {
    const auto folder = FitFolder(current.parent_path().string(), Sharing::kStickyRoot, problem);
    if (!folder) return std::nullopt;
    current = fs::path(*folder) / current.filename();
    struct stat info {};
    if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current.string();
    if (auto fault = LinkFault(current, info)) {
      problem = *fault;
      return std::nullopt;
    }
    std::vector<char> target(static_cast<std::size_t>(std::max<off_t>(info.st_size, PATH_MAX)) + 1);
    const ssize_t length = ::readlink(current.c_str(), target.data(), target.size() - 1);
    if (length < 0) {
      problem = text::ItsLinkCannotBeRead(SystemError(errno));
      return std::nullopt;
    }
    const fs::path next(std::string(target.data(), static_cast<std::size_t>(length)));
    current = next.is_absolute() ? next : fs::path(*folder) / next;
  }
  problem = text::ItsLinksGoRound();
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
      problem = text::FileMayNotBeWritten(SystemError(errno));
      return false;
    }
    struct stat info {};
    if (::fstat(probe.get(), &info) != 0) {
      problem = text::FileCannotBeExamined(SystemError(errno));
      return false;
    }
    if (!S_ISREG(info.st_mode) || !SameFile(existing, info)) {
      problem = text::FileReplacedWhileSaving();
      return false;
    }
    keptMode = info.st_mode & 07777;
  } else if (errno != ENOENT) {
    problem = text::FileCannotBeExamined(SystemError(errno));
    return false;
  }

  fs::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  RemoveStaleTemporaries(folder, target);
  Temporary temporary;
  int error = 0;
  if (!MakeTemporary(folder, target, temporary, error)) {
    problem = text::NoFileCanBeMadeInItsFolder(SystemError(error));
    return false;
  }
  auto giveUp = [&](std::string (*what)(std::string_view), int why) {
    problem = what(SystemError(why));
    if (!temporary.name.empty()) ::unlink(temporary.name.c_str());
    return false;
  };
  if (!WriteAll(temporary.fd.get(), bytes)) return giveUp(&text::WritingFailed, errno);
  // A new file has the mode it was made with, as any file the process makes.
  if (keptMode && ::fchmod(temporary.fd.get(), *keptMode) != 0) {
    return giveUp(&text::PermissionsNotKept, errno);
  }
  if (::fsync(temporary.fd.get()) != 0) return giveUp(&text::NotFlushedToTheDisk, errno);
  if (!NameTemporary(folder, target, temporary, error)) return giveUp(&text::NewFileNotNamed, error);
  if (::rename(temporary.name.c_str(), target.c_str()) != 0) {
    return giveUp(&text::NewFileNotInPlace, errno);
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

struct HistoryLock::Held {
  Descriptor fd;
  std::mutex mutex;
  std::condition_variable stop;
  bool stopping = false;
  std::thread heartbeat;

  // The sign of work: this process's number and a count that moves.
  void Beat() {
    const std::string pid = std::to_string(::getpid());
    std::unique_lock<std::mutex> lock(mutex);
    for (unsigned long long count = 1; !stop.wait_for(lock, kLockHeartbeat, [this] { return stopping; }); ++count) {
      const std::string sign = pid + " " + std::to_string(count) + "\n";
      const ssize_t written = ::pwrite(fd.get(), sign.data(), sign.size(), 0);
      static_cast<void>(written);  // a sign that is not written is one a waiter does not see
    }
  }

  ~Held() {
    if (heartbeat.joinable()) {
      {
        const std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
      }
      stop.notify_all();
      heartbeat.join();
    }
  }  // closing the file lets the lock go
};

namespace {

// What the copy holding a lock last wrote in its file.
std::string SignIn(int fd) {
  char buffer[64];
  const ssize_t got = ::pread(fd, buffer, sizeof buffer, 0);
  return got > 0 ? std::string(buffer, static_cast<std::size_t>(got)) : std::string();
}

// The process number in a sign, or nothing.
std::string PidIn(const std::string& sign) {
  const std::string pid = sign.substr(0, sign.find(' '));
  if (pid.empty() || pid.size() > 10 || pid.find_first_not_of("0123456789") != std::string::npos) return {};
  return pid;
}

std::string HolderOf(const std::string& sign) {
  const std::string pid = PidIn(sign);
  return pid.empty() ? text::AnotherCopyOfTheGame() : text::AnotherCopyOfTheGameWithProcess(pid);
}

std::string Seconds(std::chrono::milliseconds time) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(time).count();
  return text::SecondsSpan(static_cast<long long>(seconds));
}

}  // namespace

HistoryLock::HistoryLock(std::unique_ptr<Held> held) : held_(std::move(held)) {}
HistoryLock::HistoryLock(HistoryLock&& other) noexcept = default;
HistoryLock::~HistoryLock() = default;

std::optional<HistoryLock> HistoryLock::Take(const std::string& historyFile, LockPatience patience,
                                             std::string& problem) {
  const fs::path history(historyFile);
  const auto folder = FitFolder(history.parent_path().string(), Sharing::kNone, problem);
  if (!folder) return std::nullopt;
  const std::string path = LockFileOf((fs::path(*folder) / history.filename()).string());

  // Looked at first and opened only when it is a regular file of the
  // player's, never made anew over something; nothing else can change it
  // meanwhile in a folder only the player can write to.
  auto held = std::make_unique<Held>();
  for (int attempt = 0; attempt < 10 && !held->fd.valid(); ++attempt) {
    struct stat before {};
    if (::lstat(path.c_str(), &before) != 0) {
      if (errno != ENOENT) {
        problem = text::LockFileCannotBeExamined(path, SystemError(errno));
        return std::nullopt;
      }
      held->fd.Reset(OpenRetrying(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600));
      if (!held->fd.valid() && errno == EEXIST) continue;  // another copy made it just now
      // A umask may have taken the player's own right to write it.
      if (!held->fd.valid() || ::fchmod(held->fd.get(), 0600) != 0) {
        problem = text::LockFileCannotBeMade(path, SystemError(errno));
        return std::nullopt;
      }
      break;
    }
    if (!S_ISREG(before.st_mode)) {
      problem = text::LockFileIsNoFile(path, KindOf(before.st_mode));
      return std::nullopt;
    }
    if (before.st_uid != ::geteuid()) {
      problem = text::LockFileOwnedByUser(path, UserName(before.st_uid));
      return std::nullopt;
    }
    held->fd.Reset(OpenRetrying(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!held->fd.valid()) {
      if (errno == ENOENT) continue;  // removed just now
      problem = text::LockFileCannotBeOpened(path, SystemError(errno));
      return std::nullopt;
    }
    struct stat info {};
    if (::fstat(held->fd.get(), &info) != 0 || !SameFile(before, info)) {
      problem = text::LockFileReplacedWhileOpening(path);
      return std::nullopt;
    }
    // Whoever can open the file can take the lock: only its owner may.
    if ((info.st_mode & 077) != 0 && ::fchmod(held->fd.get(), 0600) != 0) {
      problem = text::LockFileCannotBeKeptPrivate(path, SystemError(errno));
      return std::nullopt;
    }
  }
  if (!held->fd.valid()) {
    problem = text::LockFileKeepsChanging(path);
    return std::nullopt;
  }

  // Polled rather than blocking: the wait lasts while the copy holding the
  // lock shows that it is at work, up to patience.atMost for each copy that
  // holds it in turn, so that a large history on a loaded machine costs no
  // copy its day, however many quit together, and a copy that hangs with the
  // lock cannot hang this one.
  auto heldSince = std::chrono::steady_clock::now();  // by the copy holding it now
  auto lastSign = heldSince;
  std::string sign = SignIn(held->fd.get());
  for (;;) {
    if (::flock(held->fd.get(), LOCK_EX | LOCK_NB) == 0) break;
    if (errno != EWOULDBLOCK && errno != EINTR) {
      problem = text::LockFileCannotBeLocked(path, SystemError(errno));
      return std::nullopt;
    }
    const auto now = std::chrono::steady_clock::now();
    if (std::string seen = SignIn(held->fd.get()); seen != sign) {
      if (PidIn(seen) != PidIn(sign)) heldSince = now;
      sign = std::move(seen);
      lastSign = now;
    }
    if (now - lastSign >= patience.silence) {
      problem = text::HeldLockedWithoutSign(HolderOf(sign), Seconds(patience.silence));
      return std::nullopt;
    }
    if (now - heldSince >= patience.atMost) {
      problem = text::HeldLockedFor(HolderOf(sign), Seconds(patience.atMost));
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }

  // The sign from the start, then one every beat while this lives.
  const std::string first = std::to_string(::getpid()) + " 0\n";
  if (::ftruncate(held->fd.get(), 0) == 0) {
    const ssize_t written = ::pwrite(held->fd.get(), first.data(), first.size(), 0);
    static_cast<void>(written);
  }
  try {
    held->heartbeat = std::thread(&Held::Beat, held.get());
  } catch (const std::system_error&) {
    // No thread to spare: the lock holds all the same, and a copy that waits
    // gives up sooner.
  }
  return HistoryLock(std::move(held));
}

}  // namespace zarvane
