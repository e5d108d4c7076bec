// The files of a board in another directory, as the run would see them if
// started there: relative paths are taken from the board directory.
#ifndef FEASTEL_PREVIEW_BOARD_FILES_H_
#define FEASTEL_PREVIEW_BOARD_FILES_H_

#include <string>

#include "platform/forwarding_files.h"

namespace feastel {

// Passes every request to `inner`, with a relative path (FEASTEL.CFG, a
// relative ScreenDir or bulletin path, ".") placed under `board_dir`.
class BoardFiles : public ForwardingFiles {
 public:
  BoardFiles(Files& inner, std::string board_dir)
      : ForwardingFiles(inner), board_dir_(std::move(board_dir)) {}
  std::unique_ptr<InputFile> OpenForReading(const std::string& path) override;
  std::unique_ptr<OutputFile> CreateReplacing(const std::string& path) override;
  void Remove(const std::string& path) override;
  std::optional<std::string> FindIgnoringCase(const std::string& path) override;
  void MakeDirectory(const std::string& path) override;
  std::string ResolvePath(const std::string& path) override;
  bool IsLink(const std::string& path) override;
  DirectoryAccess CanWriteInDirectory(const std::string& directory) override;
  std::unique_ptr<OutputFile> CreateOwnFile(const std::string& path) override;
  bool SameFile(const std::string& a, const std::string& b) override;
  std::string ReplaceRefusal(const std::string& path) override;

 private:
  std::string InBoard(const std::string& path) const;

  std::string board_dir_;
};

}  // namespace feastel

#endif  // FEASTEL_PREVIEW_BOARD_FILES_H_
