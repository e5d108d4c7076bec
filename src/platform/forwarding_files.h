// A file system that passes every request to another one: the base of the
// file systems that change a few requests (note, confine, redirect) and
// leave the rest to the file system beneath.
#ifndef FEASTEL_PLATFORM_FORWARDING_FILES_H_
#define FEASTEL_PLATFORM_FORWARDING_FILES_H_

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"

namespace feastel {

// Every override passes its arguments to the inner file system unchanged and returns its result,
// so a subclass overrides only the requests it alters. Forwarding even the methods that Files
// gives defaults means the inner file system's own versions are used instead of those defaults.
class ForwardingFiles : public Files {
 public:
  // Only a reference is kept: the inner file system must outlive this one.
  explicit ForwardingFiles(Files& inner) : inner_(inner) {}

  std::unique_ptr<InputFile> OpenForReading(const std::string& path) override {
    return inner_.OpenForReading(path);
  }
  std::unique_ptr<OutputFile> CreateReplacing(
      const std::string& path) override {
    return inner_.CreateReplacing(path);
  }
  void Remove(const std::string& path) override { inner_.Remove(path); }
  std::optional<std::string> FindIgnoringCase(
      const std::string& path) override {
    return inner_.FindIgnoringCase(path);
  }
  void MakeDirectory(const std::string& path) override {
    inner_.MakeDirectory(path);
  }
  std::string ResolvePath(const std::string& path) override {
    return inner_.ResolvePath(path);
  }
  bool IsLink(const std::string& path) override { return inner_.IsLink(path); }
  DirectoryAccess CanWriteInDirectory(const std::string& directory) override {
    return inner_.CanWriteInDirectory(directory);
  }
  // Goes to the inner CreateOwnFile, not through this object's CreateReplacing, so a subclass that
  // overrides only CreateReplacing does not see writes of the program's own files.
  std::unique_ptr<OutputFile> CreateOwnFile(const std::string& path) override {
    return inner_.CreateOwnFile(path);
  }
  bool SameFile(const std::string& a, const std::string& b) override {
    return inner_.SameFile(a, b);
  }
  // The inner file system's list is what is taken; this class keeps none of its own.
  std::vector<std::string> TakeProblems() override {
    return inner_.TakeProblems();
  }
  std::string ReplaceRefusal(const std::string& path) override {
    return inner_.ReplaceRefusal(path);
  }
  std::unique_ptr<BoardLock> LockBoard(int wait_seconds) override {
    return inner_.LockBoard(wait_seconds);
  }
  std::vector<std::string> CountrySetDirectories() override {
    return inner_.CountrySetDirectories();
  }

 protected:
  Files& inner() const { return inner_; }

 private:
  Files& inner_;
};

}  // namespace feastel

#endif  // FEASTEL_PLATFORM_FORWARDING_FILES_H_
