// Prefixes relative paths with the board directory; absolute paths and
// paths already native pass through unchanged.
#include "preview/board_files.h"

namespace feastel {

std::string BoardFiles::InBoard(const std::string& path) const {
  std::string native = NativePath(path);
  if (native.empty() || IsAbsolutePath(native)) return native;
  return board_dir_ + "/" + native;
}

std::unique_ptr<InputFile> BoardFiles::OpenForReading(const std::string& path) {
  return inner().OpenForReading(InBoard(path));
}

std::unique_ptr<OutputFile> BoardFiles::CreateReplacing(
    const std::string& path) {
  return inner().CreateReplacing(InBoard(path));
}

void BoardFiles::Remove(const std::string& path) {
  inner().Remove(InBoard(path));
}

std::optional<std::string> BoardFiles::FindIgnoringCase(
    const std::string& path) {
  return inner().FindIgnoringCase(InBoard(path));
}

void BoardFiles::MakeDirectory(const std::string& path) {
  inner().MakeDirectory(InBoard(path));
}

std::string BoardFiles::ResolvePath(const std::string& path) {
  return inner().ResolvePath(InBoard(path));
}

bool BoardFiles::IsLink(const std::string& path) {
  return inner().IsLink(InBoard(path));
}

DirectoryAccess BoardFiles::CanWriteInDirectory(const std::string& directory) {
  return inner().CanWriteInDirectory(InBoard(directory));
}

std::unique_ptr<OutputFile> BoardFiles::CreateOwnFile(const std::string& path) {
  return inner().CreateOwnFile(InBoard(path));
}

bool BoardFiles::SameFile(const std::string& a, const std::string& b) {
  return inner().SameFile(InBoard(a), InBoard(b));
}

std::string BoardFiles::ReplaceRefusal(const std::string& path) {
  return inner().ReplaceRefusal(InBoard(path));
}

}  // namespace feastel
