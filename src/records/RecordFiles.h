#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zarvane {

// The whole file, or nothing with the reason in problem. A file larger than
// maxBytes is refused unread.
std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes, std::string& problem);

// Writes the bytes to a file beside the target and renames it over the target,
// so the target holds either its old or its new contents, never a part. A
// target that exists but may not be written is left alone. False, with the
// reason in problem, when the file could not be replaced.
bool ReplaceFile(const std::string& path, std::string_view bytes, std::string& problem);

}  // namespace zarvane
