// The fault-injecting file system: every call checks the chosen faults
// first, and opened files are wrapped so that their reads, writes and
// commit can fail too.
#include "tests/support/faulty_files.h"

#include <utility>

namespace feastel::testing {
namespace {

class FaultyInput : public InputFile {
 public:
  FaultyInput(FaultyFiles& files, std::unique_ptr<InputFile> inner,
              std::string path)
      : files_(files), inner_(std::move(inner)), path_(std::move(path)) {}
  std::size_t Read(char* buffer, std::size_t size) override {
    files_.MaybeFail(FileOp::kRead, path_);
    return inner_->Read(buffer, size);
  }

 private:
  FaultyFiles& files_;
  std::unique_ptr<InputFile> inner_;
  std::string path_;
};

class FaultyOutput : public OutputFile {
 public:
  FaultyOutput(FaultyFiles& files, std::unique_ptr<OutputFile> inner,
               std::string path)
      : files_(files), inner_(std::move(inner)), path_(std::move(path)) {}
  void Write(std::string_view bytes) override {
    files_.MaybeFail(FileOp::kWrite, path_);
    inner_->Write(bytes);
  }
  void Commit() override {
    files_.MaybeFail(FileOp::kCommit, path_);
    inner_->Commit();
  }

 private:
  FaultyFiles& files_;
  std::unique_ptr<OutputFile> inner_;
  std::string path_;
};

}  // namespace

void FaultyFiles::FailOn(FileOp op, const std::string& path, FailureCode code) {
  faults_.push_back({op, NativePath(path), code});
}

void FaultyFiles::MaybeFail(FileOp op, const std::string& path) {
  std::string native = NativePath(path);
  for (const Fault& fault : faults_) {
    if (fault.op == op && fault.native_path == native) {
      ++failures_;
      throw RunFailure(fault.code, path + ": injected failure");
    }
  }
}

std::unique_ptr<InputFile> FaultyFiles::OpenForReading(
    const std::string& path) {
  MaybeFail(FileOp::kOpen, path);
  return std::make_unique<FaultyInput>(*this, inner().OpenForReading(path),
                                       path);
}

std::unique_ptr<OutputFile> FaultyFiles::CreateReplacing(
    const std::string& path) {
  MaybeFail(FileOp::kCreate, path);
  return std::make_unique<FaultyOutput>(*this, inner().CreateReplacing(path),
                                        path);
}

std::unique_ptr<OutputFile> FaultyFiles::CreateOwnFile(
    const std::string& path) {
  MaybeFail(FileOp::kCreate, path);
  return std::make_unique<FaultyOutput>(*this, inner().CreateOwnFile(path),
                                        path);
}

std::vector<std::string> FaultyFiles::TakeProblems() {
  std::vector<std::string> problems = inner().TakeProblems();
  for (std::string& problem : problems_) problems.push_back(std::move(problem));
  problems_.clear();
  return problems;
}

void FaultyFiles::Remove(const std::string& path) {
  MaybeFail(FileOp::kRemove, path);
  inner().Remove(path);
}

std::optional<std::string> FaultyFiles::FindIgnoringCase(
    const std::string& path) {
  MaybeFail(FileOp::kFind, path);
  return inner().FindIgnoringCase(path);
}

void FaultyFiles::MakeDirectory(const std::string& path) {
  MaybeFail(FileOp::kMakeDirectory, path);
  inner().MakeDirectory(path);
}

std::string FaultyFiles::ResolvePath(const std::string& path) {
  MaybeFail(FileOp::kResolve, path);
  return inner().ResolvePath(path);
}

}  // namespace feastel::testing
