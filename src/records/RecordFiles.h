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
// or its new contents, never a part, even after a power cut. A target that is
// a symbolic link is written through: the file it points at gets the bytes
// and the link stays. An existing target keeps its permissions; one that may
// not be written, or is no regular file, is left alone. False, with the reason
// in problem, when the file could not be replaced; nothing is left behind.
bool ReplaceFile(const std::string& path, std::string_view bytes, std::string& problem);

// Where writing path really goes: the file at the end of its symbolic links.
// Nothing when the links go round in a circle or cannot be read.
std::optional<std::string> FileBehindLinks(const std::string& path, std::string& problem);

// An advisory lock on a folder, held for as long as this lives. Two copies of
// the game that read, merge and rewrite a file of that folder take turns.
class FolderLock {
 public:
  // Waits up to patience for a copy that holds the lock; nothing, with the
  // reason in problem, when the lock cannot be had.
  static std::optional<FolderLock> Take(const std::string& folder, std::chrono::milliseconds patience,
                                        std::string& problem);
  FolderLock(FolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FolderLock& operator=(FolderLock&&) = delete;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  explicit FolderLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace zarvane
