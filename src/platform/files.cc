// Path helpers and whole-file replacement on top of the Files interface,
// the same for every platform.
#include "platform/files.h"

#include <string>

#include "platform/ascii_text.h"
#include "platform/failure.h"

namespace feastel {

// Every backslash becomes a slash on every platform, so "SCREENS\NEWY.ANS" becomes
// "SCREENS/NEWY.ANS" even on POSIX.
std::string NativePath(std::string_view path) {
  std::string native(path);
  for (char& c : native) {
    if (c == '\\') c = '/';
  }
  return native;
}

// Normalising first lets a leading backslash count as the root. A drive such as "C:\BBS" (checked
// as "C:/BBS") counts only where kBackslashSeparates, so on POSIX it is relative.
bool IsAbsolutePath(std::string_view path) {
  std::string native = NativePath(path);
  if (!native.empty() && native.front() == '/') return true;
  if (!kBackslashSeparates) return false;
  return native.size() >= 2 && native[1] == ':' &&
         ((native[0] >= 'A' && native[0] <= 'Z') ||
          (native[0] >= 'a' && native[0] <= 'z'));
}

std::string DirectoryOf(const std::string& native_path) {
  std::size_t slash = native_path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  // Without this case "/x" would give an empty directory instead of the root.
  if (slash == 0) return "/";
  return native_path.substr(0, slash);
}

// Unlike BaseName, this splits at either separator without normalising first.
std::string_view LastComponent(std::string_view path) {
  std::size_t separator = path.find_last_of("/\\");
  return separator == std::string_view::npos ? path
                                             : path.substr(separator + 1);
}

std::string BaseName(const std::string& native_path) {
  std::size_t slash = native_path.find_last_of('/');
  return slash == std::string::npos ? native_path
                                    : native_path.substr(slash + 1);
}

// Compares the whole normalised paths as text, ignoring ASCII case, so "a\B.ANS" and "A/b.ans"
// match; nothing is looked up on disk.
bool Files::SameFile(const std::string& a, const std::string& b) {
  return EqualIgnoringAsciiCase(NativePath(a), NativePath(b));
}

void ReplaceFile(Files& files, const std::string& path,
                 std::string_view bytes) {
  // Commit is reached only after Write accepted every byte; if Write throws, the file is destroyed
  // uncommitted.
  std::unique_ptr<OutputFile> file = files.CreateReplacing(path);
  file->Write(bytes);
  file->Commit();
}

void ThrowBoardBusy(int wait_seconds) {
  throw RunFailure(kBoardBusy,
                   "another feastel run has held this board for " +
                       std::to_string(wait_seconds) +
                       " seconds; this run stops so that the two never write "
                       "the same bulletins");
}

}  // namespace feastel
