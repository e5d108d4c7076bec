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

std::unique_ptr<OutputFile> WrittenFiles::CreateReplacing(
    const std::string& path) {
  return std::make_unique<NotedOutputFile>(inner().CreateReplacing(path), path,
                                           written_);
}

}  // namespace feastel
