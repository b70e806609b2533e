#include "records/RecordFiles.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace zarvane {

namespace fs = std::filesystem;

namespace {

std::string LastSystemError() { return std::generic_category().message(errno); }

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes, std::string& problem) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) {
    problem = "it is a folder, not a file";
    return std::nullopt;
  }
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    problem = "it cannot be opened (" + LastSystemError() + ")";
    return std::nullopt;
  }
  std::string bytes;
  char buffer[8192];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > maxBytes) {
      problem = "it is far too large";
      return std::nullopt;
    }
  }
  if (in.bad()) {
    problem = "it cannot be read";
    return std::nullopt;
  }
  return bytes;
}

bool ReplaceFile(const std::string& path, std::string_view bytes, std::string& problem) {
  const fs::path target(path);
  std::error_code ec;
  const fs::file_status status = fs::status(target, ec);
  const bool exists = fs::exists(status);
  if (exists && fs::is_directory(status)) {
    problem = "it is a folder, not a file";
    return false;
  }
  if (exists) {
    // Renaming would replace a write-protected file all the same; it stays as it is.
    errno = 0;
    std::ofstream probe(target, std::ios::binary | std::ios::app);
    if (!probe) {
      problem = "the file may not be written (" + LastSystemError() + ")";
      return false;
    }
  }

  fs::path temporary = target;
  temporary += ".zarvane-new";
  {
    errno = 0;
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) {
      problem = "no file can be made in its folder (" + LastSystemError() + ")";
      return false;
    }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      problem = "writing failed (" + LastSystemError() + ")";
      fs::remove(temporary, ec);
      return false;
    }
  }
  if (exists) fs::permissions(temporary, status.permissions(), ec);
  fs::rename(temporary, target, ec);
  if (ec) {
    problem = "the new file could not take the old one's place (" + ec.message() + ")";
    fs::remove(temporary, ec);
    return false;
  }
  return true;
}

}  // namespace zarvane
