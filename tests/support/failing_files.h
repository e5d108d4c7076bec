// A file system that passes everything to the real one but makes writes to
// one chosen path fail, as a full disk would, to prove the failure paths.
#ifndef FEASTEL_TESTS_SUPPORT_FAILING_FILES_H_
#define FEASTEL_TESTS_SUPPORT_FAILING_FILES_H_

#include <cerrno>
#include <memory>
#include <string>

#include "platform/failure.h"
#include "platform/files.h"

namespace feastel::testing {

class FailingFiles : public Files {
 public:
  FailingFiles(Files& target, std::string failing_path, int error = ENOSPC)
      : target_(target),
        failing_path_(std::move(failing_path)),
        error_(error) {}

  std::unique_ptr<InputFile> OpenForReading(const std::string& path) override {
    return target_.OpenForReading(path);
  }
  std::unique_ptr<OutputFile> CreateReplacing(
      const std::string& path) override {
    auto file = target_.CreateReplacing(path);
    if (path != failing_path_) return file;
    return std::make_unique<FailingOutput>(std::move(file), path, error_);
  }
  void Remove(const std::string& path) override { target_.Remove(path); }
  std::optional<std::string> FindIgnoringCase(
      const std::string& path) override {
    return target_.FindIgnoringCase(path);
  }
  DirectoryAccess CanWriteInDirectory(const std::string& directory) override {
    return target_.CanWriteInDirectory(directory);
  }

 private:
  // Takes every byte, then fails when they are flushed to disk, the way a
  // buffered write meets a full disk.
  class FailingOutput : public OutputFile {
   public:
    FailingOutput(std::unique_ptr<OutputFile> file, std::string path, int error)
        : file_(std::move(file)), path_(std::move(path)), error_(error) {}
    void Write(std::string_view bytes) override { file_->Write(bytes); }
    void Commit() override { ThrowErrno(error_, FileAction::kWrite, path_); }

   private:
    std::unique_ptr<OutputFile> file_;
    std::string path_;
    int error_;
  };

  Files& target_;
  std::string failing_path_;
  int error_;
};

}  // namespace feastel::testing

#endif  // FEASTEL_TESTS_SUPPORT_FAILING_FILES_H_
