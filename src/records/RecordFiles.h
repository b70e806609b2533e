#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace zarvane {

// The game's own files (saved games and histories) go through these few calls.
// They talk to the system directly: standard C++ can neither create a file
// without following a planted link, nor flush it to the disk, nor lock it.

// The whole file, or nothing with the reason in problem. Only a regular file
// is read: a pipe, a device, a socket or a folder is refused at once, without
// waiting on it. A file larger than maxBytes is refused unread.
std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes, std::string& problem);

// Writes the bytes to a new file of its own beside the target, flushes it to
// the disk and renames it over the target, so the target holds either its old
// or its new contents, never a part, even after a power cut. The new file is
// made unnamed where the file system allows and gets its name only just
// before the rename; a temporary that a copy killed in between left behind is
// removed at the next write of the same target. A target that is a symbolic
// link is written through (see FileBehindLinks): the file it points at gets
// the bytes and the link stays. An existing target keeps its permissions; one
// that may not be written, or is no regular file, is left alone, and nothing
// is opened before its kind is known. The process's umask is never changed.
// False, with the reason in problem, when the file could not be replaced.
bool ReplaceFile(const std::string& path, std::string_view bytes, std::string& problem);

// Where writing path really goes: the file at the end of its symbolic links.
// Nothing when the links go round in a circle or cannot be read, or when one
// of them lies in a shared folder (sticky and writable by all, as /tmp) and
// belongs neither to this user nor to the folder's owner: another user may
// have planted it there, and the system itself refuses such links when its
// protected_symlinks guard is on.
std::optional<std::string> FileBehindLinks(const std::string& path, std::string& problem);

// True when path is a symbolic link whose chain ends at no file: writing it
// would make a file under a name the player never saw.
bool IsLinkToNothing(const std::string& path);

// The lock of one history file, held for as long as this lives: two copies of
// the game that read, merge and rewrite the file take turns. It is a lock on a
// file of its own beside the history ("." + name + ".lock"), owned by this user
// and opened by nobody else (mode 0600, never through a link), so no other
// user can take it or make the game wait.
class HistoryLock {
 public:
  // Waits up to patience for a copy that holds the lock; nothing, with the
  // reason in problem, when the lock cannot be had.
  static std::optional<HistoryLock> Take(const std::string& historyFile, std::chrono::milliseconds patience,
                                         std::string& problem);
  // The lock file of a history file.
  static std::string LockFileOf(const std::string& historyFile);
  HistoryLock(HistoryLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  HistoryLock& operator=(HistoryLock&&) = delete;
  HistoryLock(const HistoryLock&) = delete;
  HistoryLock& operator=(const HistoryLock&) = delete;
  ~HistoryLock();

 private:
  explicit HistoryLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace zarvane
