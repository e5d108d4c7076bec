// A file system that passes every operation to another one, except those
// chosen to fail: by kind and path, with a chosen FailureCode, so that each
// failure path of the program can be driven on purpose.
#ifndef FEASTEL_TESTS_SUPPORT_FAULTY_FILES_H_
#define FEASTEL_TESTS_SUPPORT_FAULTY_FILES_H_

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/failure.h"
#include "platform/forwarding_files.h"

namespace feastel::testing {

// The operation that fails. kRead, kWrite and kCommit fail on a file
// opened through this wrapper; kCommit is the flush, sync and rename that
// put an output file in place, so the destination keeps its old bytes.
enum class FileOp {
  kOpen,    // OpenForReading
  kRead,    // InputFile::Read
  kCreate,  // CreateReplacing and CreateOwnFile
  kWrite,   // OutputFile::Write
  kCommit,  // OutputFile::Commit
  kRemove,  // Remove
  kFind,    // FindIgnoringCase
  kMakeDirectory,
  kResolve,  // ResolvePath
};

class FaultyFiles : public ForwardingFiles {
 public:
  explicit FaultyFiles(Files& inner) : ForwardingFiles(inner) {}

  // From now on, `op` on `path` (compared as the operating system would
  // take it, so backslashes and slashes alike) throws RunFailure `code`
  // with the text "<path>: injected failure".
  void FailOn(FileOp op, const std::string& path, FailureCode code);
  // How many injected failures have been thrown.
  int failures() const { return failures_; }
  // A problem that the next TakeProblems() hands on after the inner ones,
  // as the real file system reports an owner it could not keep.
  void AddProblem(const std::string& problem) { problems_.push_back(problem); }

  std::unique_ptr<InputFile> OpenForReading(const std::string& path) override;
  std::unique_ptr<OutputFile> CreateReplacing(const std::string& path) override;
  void Remove(const std::string& path) override;
  std::optional<std::string> FindIgnoringCase(const std::string& path) override;
  void MakeDirectory(const std::string& path) override;
  std::string ResolvePath(const std::string& path) override;
  std::unique_ptr<OutputFile> CreateOwnFile(const std::string& path) override;
  std::vector<std::string> TakeProblems() override;

  // Throws the chosen failure if one is set for `op` on `path`.
  void MaybeFail(FileOp op, const std::string& path);

 private:
  struct Fault {
    FileOp op;
    std::string native_path;
    FailureCode code;
  };

  std::vector<Fault> faults_;
  std::vector<std::string> problems_;
  int failures_ = 0;
};

}  // namespace feastel::testing

#endif  // FEASTEL_TESTS_SUPPORT_FAULTY_FILES_H_
