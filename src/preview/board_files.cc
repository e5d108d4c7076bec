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
  return inner_.OpenForReading(InBoard(path));
}

std::unique_ptr<OutputFile> BoardFiles::CreateReplacing(
    const std::string& path) {
  return inner_.CreateReplacing(InBoard(path));
}

void BoardFiles::Remove(const std::string& path) {
  inner_.Remove(InBoard(path));
}

std::optional<std::string> BoardFiles::FindIgnoringCase(
    const std::string& path) {
  return inner_.FindIgnoringCase(InBoard(path));
}

void BoardFiles::MakeDirectory(const std::string& path) {
  inner_.MakeDirectory(InBoard(path));
}

std::string BoardFiles::ResolvePath(const std::string& path) {
  return inner_.ResolvePath(InBoard(path));
}

bool BoardFiles::IsLink(const std::string& path) {
  return inner_.IsLink(InBoard(path));
}

DirectoryAccess BoardFiles::CanWriteInDirectory(const std::string& directory) {
  return inner_.CanWriteInDirectory(InBoard(directory));
}

}  // namespace feastel
