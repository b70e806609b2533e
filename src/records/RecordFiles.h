#pragma once

#include <chrono>
#include <memory>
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
// the bytes and the link stays; nothing is written through another user's
// link or in a folder that is not fit. An existing target keeps its permissions; one
// that may not be written, or is no regular file, is left alone, and nothing
// is opened before its kind is known. The process's umask is never changed.
// False, with the reason in problem, when the file could not be replaced.
bool ReplaceFile(const std::string& path, std::string_view bytes, std::string& problem);

// Where the game writes, only this user can change anything: a folder is fit
// when it and every folder above it belong to this user or to root and no
// other user can write to them, a group of this user's alone (the user's
// private group, named after the user, with no other member) counting as no
// other user. A folder above may also be sticky and root's, as /tmp: there
// nobody can move or replace an entry that is not theirs. A link on the way is
// followed only when it is this user's or root's.
enum class Sharing {
  kNone,        // the folder itself is written by this user alone
  kStickyRoot,  // the folder itself may be one such as /tmp (a file the player chose)
};

// The folder's path without links when it is fit; otherwise nothing, with the
// reason in problem, which names the folder and what is wrong with it ("the
// folder /tmp/x is owned by user ann", "... is writable by other users").
std::optional<std::string> FitFolder(const std::string& folder, Sharing sharing, std::string& problem);

// FitFolder for a folder of the player's own files, making it, and any folder
// missing on the way to it, for this user alone (mode 0700, whatever the
// umask). Nothing is made below a folder that is not fit.
std::optional<std::string> MakeFitFolder(const std::string& folder, std::string& problem);

// Where writing path really goes: the file at the end of its symbolic links,
// in a folder without links. Nothing, with the reason in problem, when the
// links go round in a circle or cannot be read, when one of them belongs to
// another user than this one or root (another user may have planted it), or
// when the folder of the file or of a link on the way is not fit (FitFolder,
// Sharing::kStickyRoot).
std::optional<std::string> FileBehindLinks(const std::string& path, std::string& problem);

// True when path is a symbolic link whose chain ends at no file: writing it
// would make a file under a name the player never saw.
bool IsLinkToNothing(const std::string& path);

// How long a copy of the game waits for another that holds a history's lock.
struct LockPatience {
  // For each copy that holds it in turn, however busy that copy is.
  std::chrono::milliseconds atMost;
  // Without a sign of work from it: a copy that is stopped, or one of old that gives none.
  std::chrono::milliseconds silence;
};

// How often a copy holding a history's lock gives its sign of work.
constexpr std::chrono::milliseconds kLockHeartbeat{250};

// The lock of one history file, held for as long as this lives: two copies of
// the game that read, merge and rewrite the file take turns. It is a lock on a
// file of its own beside the history's name ("." + name + ".lock"), in the
// player's folder, which only the player can write to (FitFolder,
// Sharing::kNone), never beside the file a link leads to: there another user
// could put something at its name. The file is the player's, mode 0600; it is
// looked at before it is opened, and opened only when it is a regular file of
// the player's, never through a link. The copy holding the lock writes its
// process number and a count into it every kLockHeartbeat: a copy that waits
// goes on waiting while the count moves.
class HistoryLock {
 public:
  // Waits for a copy that holds the lock as patience says; nothing, with the
  // reason in problem, when the lock cannot be had.
  static std::optional<HistoryLock> Take(const std::string& historyFile, LockPatience patience, std::string& problem);
  // The lock file of a history file.
  static std::string LockFileOf(const std::string& historyFile);
  HistoryLock(HistoryLock&& other) noexcept;
  HistoryLock& operator=(HistoryLock&&) = delete;
  HistoryLock(const HistoryLock&) = delete;
  HistoryLock& operator=(const HistoryLock&) = delete;
  ~HistoryLock();

 private:
  struct Held;  // the lock file and the thread that gives the sign of work
  explicit HistoryLock(std::unique_ptr<Held> held);
  std::unique_ptr<Held> held_;
};

}  // namespace zarvane
