// Wraps each new bulletin so that its path is noted once its commit has
// succeeded, never before.
#include "platform/written_files.h"

namespace feastel {
namespace {

class NotedOutputFile : public OutputFile {
 public:
  NotedOutputFile(std::unique_ptr<OutputFile> inner, std::string path,
                  std::vector<std::string>& written)
      : inner_(std::move(inner)), path_(std::move(path)), written_(written) {}
  void Write(std::string_view bytes) override { inner_->Write(bytes); }
  void Commit() override {
    inner_->Commit();
    written_.push_back(path_);
  }

 private:
  std::unique_ptr<OutputFile> inner_;
  std::string path_;
  std::vector<std::string>& written_;
};

}  // namespace

std::unique_ptr<InputFile> WrittenFiles::OpenForReading(
    const std::string& path) {
  return inner_.OpenForReading(path);
}

std::unique_ptr<OutputFile> WrittenFiles::CreateReplacing(
    const std::string& path) {
  return std::make_unique<NotedOutputFile>(inner_.CreateReplacing(path), path,
                                           written_);
}

void WrittenFiles::Remove(const std::string& path) { inner_.Remove(path); }

std::optional<std::string> WrittenFiles::FindIgnoringCase(
    const std::string& path) {
  return inner_.FindIgnoringCase(path);
}

void WrittenFiles::MakeDirectory(const std::string& path) {
  inner_.MakeDirectory(path);
}

std::string WrittenFiles::ResolvePath(const std::string& path) {
  return inner_.ResolvePath(path);
}

bool WrittenFiles::IsLink(const std::string& path) {
  return inner_.IsLink(path);
}

DirectoryAccess WrittenFiles::CanWriteInDirectory(
    const std::string& directory) {
  return inner_.CanWriteInDirectory(directory);
}

std::unique_ptr<OutputFile> WrittenFiles::CreateOwnFile(
    const std::string& path) {
  return inner_.CreateOwnFile(path);
}

bool WrittenFiles::SameFile(const std::string& a, const std::string& b) {
  return inner_.SameFile(a, b);
}

std::vector<std::string> WrittenFiles::TakeProblems() {
  return inner_.TakeProblems();
}

}  // namespace feastel
