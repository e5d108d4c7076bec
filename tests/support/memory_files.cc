// The in-memory file system: paths made absolute and normal, then looked up
// in one map of files and one set of directories.
#include "tests/support/memory_files.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "platform/ascii_text.h"
#include "platform/failure.h"

namespace feastel::testing {
namespace {

constexpr char kWorkingDirectory[] = "/board";

class MemoryInput : public InputFile {
 public:
  explicit MemoryInput(std::string bytes) : bytes_(std::move(bytes)) {}
  std::size_t Read(char* buffer, std::size_t size) override {
    std::size_t count = bytes_.copy(buffer, size, position_);
    position_ += count;
    return count;
  }

 private:
  std::string bytes_;
  std::size_t position_ = 0;
};

class MemoryOutput : public OutputFile {
 public:
  MemoryOutput(MemoryFiles& files, std::string at)
      : files_(files), at_(std::move(at)) {}
  void Write(std::string_view bytes) override { bytes_.append(bytes); }
  void Commit() override { files_.Replace(at_, std::move(bytes_)); }

 private:
  MemoryFiles& files_;
  std::string at_;
  std::string bytes_;
};

}  // namespace

MemoryFiles::MemoryFiles() { AddDirectory(kWorkingDirectory); }

std::string MemoryFiles::Absolute(const std::string& path) const {
  std::string native = NativePath(path);
  if (native.empty() || native.front() != '/') {
    native = std::string(kWorkingDirectory) + "/" + native;
  }
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= native.size()) {
    std::size_t slash = native.find('/', start);
    if (slash == std::string::npos) slash = native.size();
    std::string part = native.substr(start, slash - start);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = slash + 1;
  }
  std::string absolute;
  for (const std::string& part : parts) absolute += "/" + part;
  return absolute.empty() ? "/" : absolute;
}

bool MemoryFiles::IsDirectory(const std::string& absolute) const {
  return absolute == "/" || directories_.contains(absolute);
}

void MemoryFiles::AddDirectory(const std::string& path) {
  std::string absolute = Absolute(path);
  while (absolute != "/") {
    directories_.insert(absolute);
    absolute = DirectoryOf(absolute);
  }
}

void MemoryFiles::AddFile(const std::string& path, const std::string& bytes) {
  std::string absolute = Absolute(path);
  AddDirectory(DirectoryOf(absolute));
  files_[absolute] = bytes;
}

bool MemoryFiles::Exists(const std::string& path) const {
  std::string absolute = Absolute(path);
  return files_.contains(absolute) || IsDirectory(absolute);
}

std::string MemoryFiles::Contents(const std::string& path) const {
  auto found = files_.find(Absolute(path));
  if (found == files_.end()) {
    ADD_FAILURE() << "no file " << path;
    return "";
  }
  return found->second;
}

std::vector<std::string> MemoryFiles::List(const std::string& directory) const {
  std::string absolute = Absolute(directory);
  std::set<std::string> names;
  for (const auto& [file, bytes] : files_) {
    if (DirectoryOf(file) == absolute) names.insert(BaseName(file));
  }
  for (const std::string& sub : directories_) {
    if (DirectoryOf(sub) == absolute) names.insert(BaseName(sub));
  }
  return {names.begin(), names.end()};
}

void MemoryFiles::Replace(const std::string& at, std::string bytes) {
  files_[at] = std::move(bytes);
  created_.push_back(at);
}

std::unique_ptr<InputFile> MemoryFiles::OpenForReading(
    const std::string& path) {
  std::string absolute = Absolute(path);
  if (IsDirectory(absolute)) ThrowErrno(EISDIR, FileAction::kRead, path);
  auto found = files_.find(absolute);
  if (found == files_.end()) ThrowErrno(ENOENT, FileAction::kRead, path);
  return std::make_unique<MemoryInput>(found->second);
}

std::unique_ptr<OutputFile> MemoryFiles::CreateReplacing(
    const std::string& path) {
  if (path.empty()) throw RunFailure(kBadFileName, "empty output path");
  std::string absolute = Absolute(path);
  if (IsDirectory(absolute)) ThrowErrno(EISDIR, FileAction::kWrite, path);
  if (!IsDirectory(DirectoryOf(absolute))) {
    ThrowErrno(ENOENT, FileAction::kWrite, path);
  }
  return std::make_unique<MemoryOutput>(*this, absolute);
}

void MemoryFiles::Remove(const std::string& path) {
  std::string absolute = Absolute(path);
  if (IsDirectory(absolute)) ThrowErrno(EISDIR, FileAction::kWrite, path);
  if (files_.erase(absolute) == 0) {
    ThrowErrno(ENOENT, FileAction::kWrite, path);
  }
  removed_.push_back(absolute);
}

std::optional<std::string> MemoryFiles::FindIgnoringCase(
    const std::string& path) {
  if (Exists(path)) return path;
  std::string native = NativePath(path);
  std::string directory = Absolute(DirectoryOf(native));
  std::string wanted = BaseName(native);
  std::size_t separator = path.find_last_of("/\\");
  std::string written =
      separator == std::string::npos ? "" : path.substr(0, separator + 1);
  std::vector<std::string> found;
  for (const std::string& name : List(directory)) {
    if (EqualIgnoringAsciiCase(name, wanted)) found.push_back(written + name);
  }
  if (found.empty()) return std::nullopt;
  if (found.size() > 1) {
    std::string what = path;
    what.append(": ").append(found[0]).append(" and ").append(found[1]);
    what.append(" both match, ignoring case; rename one");
    throw RunFailure(kPathAccessError, what);
  }
  return found.front();
}

std::unique_ptr<OutputFile> MemoryFiles::CreateOwnFile(
    const std::string& path) {
  return CreateReplacing(path);
}

bool MemoryFiles::SameFile(const std::string& a, const std::string& b) {
  std::string absolute_a = Absolute(a);
  std::string absolute_b = Absolute(b);
  if (absolute_a == absolute_b && Exists(absolute_a)) return true;
  return DirectoryOf(absolute_a) == DirectoryOf(absolute_b) &&
         IsDirectory(DirectoryOf(absolute_a)) &&
         EqualIgnoringAsciiCase(BaseName(absolute_a), BaseName(absolute_b));
}

void MemoryFiles::MakeDirectory(const std::string& path) {
  std::string absolute = Absolute(path);
  if (Exists(absolute)) return;
  if (!IsDirectory(DirectoryOf(absolute))) {
    ThrowErrno(ENOENT, FileAction::kWrite, path);
  }
  directories_.insert(absolute);
}

DirectoryAccess MemoryFiles::CanWriteInDirectory(const std::string& directory) {
  std::string absolute = Absolute(directory);
  if (IsDirectory(absolute)) return DirectoryAccess::kWritable;
  if (files_.contains(absolute)) return DirectoryAccess::kNotADirectory;
  return DirectoryAccess::kMissing;
}

std::string MemoryFiles::ResolvePath(const std::string& path) {
  std::string absolute = Absolute(path);
  if (!Exists(absolute)) ThrowErrno(ENOENT, FileAction::kWrite, path);
  return absolute;
}

}  // namespace feastel::testing
