// The file system on Windows. Paths are bytes in the OEM code page (437 on a
// DOS-era board), converted to UTF-16; slash and backslash both separate.
// Bulletins are replaced atomically: written to a temporary file beside the
// destination, flushed, closed, then moved over it with MoveFileExW.
#include <windows.h>

#include <cerrno>
#include <string>
#include <utility>

#include "platform/failure.h"
#include "platform/files.h"
#include "platform/stop_signals.h"
#include "platform/temporary_name.h"
#include "platform/win32_failure.h"
#include "platform/win32_path_text.h"
#include "platform/win32_stop_signals.h"

namespace feastel {
namespace {

constexpr std::size_t kWriteChunk = 1 << 17;
// A node showing the old bulletin may hold it open for a moment.
constexpr int kMoveAttempts = 200;
constexpr DWORD kMoveRetryMilliseconds = 10;
// What a replaced bulletin keeps of the old file's attributes.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
    FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
constexpr DWORD kShareAll =
    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// ASCII text as UTF-16, such as the parts of a temporary's name.
std::wstring Widened(std::string_view ascii) {
  return std::wstring(ascii.begin(), ascii.end());
}

// The directory of a UTF-16 path, ready to have "\name" appended.
std::wstring WideDirectoryOf(const std::wstring& path) {
  std::size_t slash = path.find_last_of(L'\\');
  if (slash == std::wstring::npos) {
    // "C:NAME" lies in drive C's current directory.
    return path.size() >= 2 && path[1] == L':' ? path.substr(0, 2) : L".";
  }
  return path.substr(0, slash);
}

bool IsDirectory(const std::wstring& path) {
  DWORD attributes = ::GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES &&
         (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

[[noreturn]] void ThrowIsADirectory(const std::string& path) {
  ThrowErrno(EISDIR, FileAction::kWrite, path);
}

// A directory opened for reading, as POSIX allows: every read fails.
class DirectoryInputFile : public InputFile {
 public:
  explicit DirectoryInputFile(std::string path) : path_(std::move(path)) {}
  std::size_t Read(char*, std::size_t) override {
    ThrowErrno(EISDIR, FileAction::kRead, path_);
  }

 private:
  std::string path_;
};

void WriteAll(HANDLE handle, std::string_view bytes, const std::string& path) {
  while (!bytes.empty()) {
    ThrowIfStopped();
    DWORD chunk = static_cast<DWORD>(bytes.size() < kWriteChunk ? bytes.size()
                                                                : kWriteChunk);
    DWORD written = 0;
    if (!::WriteFile(handle, bytes.data(), chunk, &written, nullptr)) {
      ThrowWindowsError(::GetLastError(), FileAction::kWrite, path);
    }
    bytes.remove_prefix(written);
  }
}

class Win32InputFile : public InputFile {
 public:
  Win32InputFile(HANDLE handle, std::string path)
      : handle_(handle), path_(std::move(path)) {}
  ~Win32InputFile() override { ::CloseHandle(handle_); }

  std::size_t Read(char* buffer, std::size_t size) override {
    ThrowIfStopped();
    DWORD wanted = static_cast<DWORD>(size < kWriteChunk ? size : kWriteChunk);
    DWORD got = 0;
    if (!::ReadFile(handle_, buffer, wanted, &got, nullptr)) {
      DWORD error = ::GetLastError();
      if (error == ERROR_HANDLE_EOF || error == ERROR_BROKEN_PIPE) return 0;
      ThrowWindowsError(error, FileAction::kRead, path_);
    }
    return got;
  }

 private:
  HANDLE handle_;
  std::string path_;
};

// Whether another program holds `path` open so that it cannot be replaced:
// opening it for deletion, sharing everything, is refused only then.
bool HeldOpenElsewhere(const std::wstring& path) {
  HANDLE handle =
      ::CreateFileW(path.c_str(), DELETE, kShareAll, nullptr, OPEN_EXISTING,
                    FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (handle != INVALID_HANDLE_VALUE) {
    ::CloseHandle(handle);
    return false;
  }
  return ::GetLastError() == ERROR_SHARING_VIOLATION;
}

// Moves `from` over `to`, waiting a little while a reader holds `to` open.
void MoveOver(const std::wstring& from, const std::wstring& to,
              const std::string& shown_path) {
  for (int attempt = 1;; ++attempt) {
    if (::MoveFileExW(from.c_str(), to.c_str(),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      return;
    }
    DWORD error = ::GetLastError();
    bool held = error == ERROR_SHARING_VIOLATION ||
                error == ERROR_LOCK_VIOLATION || error == ERROR_ACCESS_DENIED;
    if (held && attempt == kMoveAttempts && HeldOpenElsewhere(to)) {
      throw RunFailure(kPermissionDenied,
                       shown_path +
                           ": in use by another program, which holds it open "
                           "(a node showing it, an editor); close it and run "
                           "again");
    }
    if (!held || attempt == kMoveAttempts) {
      ThrowWindowsError(error, FileAction::kWrite, shown_path);
    }
    ::Sleep(kMoveRetryMilliseconds);
  }
}

// Writes to a temporary file and moves it over `target` on Commit. With no
// temporary (a device such as NUL), writes go straight to the target.
class Win32OutputFile : public OutputFile {
 public:
  // `stop_slot` holds the temporary for deletion on a stop (-1: none).
  Win32OutputFile(HANDLE handle, std::string shown_path, std::wstring temp,
                  std::wstring target, DWORD kept_attributes, int stop_slot)
      : handle_(handle),
        shown_path_(std::move(shown_path)),
        temp_(std::move(temp)),
        target_(std::move(target)),
        kept_attributes_(kept_attributes),
        stop_slot_(stop_slot) {}

  ~Win32OutputFile() override {
    if (handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
    if (!committed_ && !temp_.empty()) ::DeleteFileW(temp_.c_str());
    ReleaseWidePath(stop_slot_);
  }

  void Write(std::string_view bytes) override {
    if (buffer_.size() + bytes.size() < kWriteChunk) {
      buffer_.append(bytes);
      return;
    }
    FlushBuffer();
    WriteAll(handle_, bytes, shown_path_);
  }

  void Commit() override {
    FlushBuffer();
    if (!temp_.empty() && !::FlushFileBuffers(handle_)) Fail();
    HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    if (!::CloseHandle(handle)) Fail();
    if (temp_.empty()) {
      committed_ = true;
      return;
    }
    if (kept_attributes_ != 0 &&
        !::SetFileAttributesW(temp_.c_str(), kept_attributes_)) {
      Fail();
    }
    ThrowIfStopped();
    {
      // Moved and let go as one step: a stop deletes the temporary or
      // finds the bulletin complete.
      StopSignalsHeld hold;
      MoveOver(temp_, target_, shown_path_);
      committed_ = true;
      ReleaseWidePath(std::exchange(stop_slot_, -1));
    }
  }

 private:
  void FlushBuffer() {
    WriteAll(handle_, buffer_, shown_path_);
    buffer_.clear();
  }

  [[noreturn]] void Fail() {
    ThrowWindowsError(::GetLastError(), FileAction::kWrite, shown_path_);
  }

  HANDLE handle_;
  std::string shown_path_;
  std::wstring temp_;
  std::wstring target_;
  DWORD kept_attributes_;
  int stop_slot_;
  std::string buffer_;
  bool committed_ = false;
};

// The file a link or junction finally names, so that the link stays and its
// target is replaced; the path itself for anything else.
std::wstring FinalPath(const std::wstring& path, const std::string& shown) {
  HANDLE handle =
      ::CreateFileW(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    ThrowWindowsError(::GetLastError(), FileAction::kWrite, shown);
  }
  std::wstring final_path(MAX_PATH, L'\0');
  for (;;) {
    DWORD length = ::GetFinalPathNameByHandleW(
        handle, final_path.data(), static_cast<DWORD>(final_path.size()),
        FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length == 0) {
      DWORD error = ::GetLastError();
      ::CloseHandle(handle);
      ThrowWindowsError(error, FileAction::kWrite, shown);
    }
    if (length < final_path.size()) {
      final_path.resize(length);
      break;
    }
    final_path.resize(length + 1);
  }
  ::CloseHandle(handle);
  return final_path;
}

// Whether the temporary last written at `written` may still be written by
// process `pid`: the process runs and had started by then. Windows soon
// gives a gone process's id to a new one, so a running process that started
// later (this run itself included) is not the one that wrote it. A process
// that cannot be asked about (another user's) counts as the writer.
bool OwnerMayBeWriting(DWORD pid, const FILETIME& written) {
  HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
  if (process == nullptr) return ::GetLastError() != ERROR_INVALID_PARAMETER;
  DWORD code = 0;
  FILETIME started, exited, kernel, user;
  bool writing =
      ::GetExitCodeProcess(process, &code) && code == STILL_ACTIVE &&
      (!::GetProcessTimes(process, &started, &exited, &kernel, &user) ||
       ::CompareFileTime(&written, &started) >= 0);
  ::CloseHandle(process);
  return writing;
}

// Removes the temporaries that a killed run of this program left in
// `directory` (ending in a separator): plain files named as it names them,
// whose process is gone or started after the file was last written.
void RemoveStaleTemporaries(const std::wstring& directory) {
  WIN32_FIND_DATAW found;
  HANDLE search = ::FindFirstFileW(
      (directory + Widened(kTemporaryPrefix) + L"*" + Widened(kTemporarySuffix))
          .c_str(),
      &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    std::string name;
    for (const wchar_t* c = found.cFileName; *c != L'\0'; ++c) {
      name += *c < 0x80 ? static_cast<char>(*c) : '?';
    }
    long owner = TemporaryOwner(name);
    constexpr DWORD kNotPlain =
        FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
    if (owner <= 0 || (found.dwFileAttributes & kNotPlain) != 0) continue;
    if (OwnerMayBeWriting(static_cast<DWORD>(owner), found.ftLastWriteTime)) {
      continue;
    }
    ::DeleteFileW((directory + found.cFileName).c_str());
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
}

// An open handle on `path` for writing in place when it names a device (NUL,
// a printer port), else INVALID_HANDLE_VALUE.
HANDLE OpenDevice(const std::wstring& path) {
  HANDLE handle = ::CreateFileW(path.c_str(), GENERIC_WRITE, kShareAll, nullptr,
                                OPEN_EXISTING, 0, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return handle;
  if (::GetFileType(handle) == FILE_TYPE_DISK) {
    ::CloseHandle(handle);
    return INVALID_HANDLE_VALUE;
  }
  return handle;
}

}  // namespace

std::unique_ptr<InputFile> SystemFiles::OpenForReading(
    const std::string& path) {
  std::wstring wide = WidePath(path);
  HANDLE handle = ::CreateFileW(wide.c_str(), GENERIC_READ, kShareAll, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    DWORD error = ::GetLastError();
    if (error == ERROR_ACCESS_DENIED && IsDirectory(wide)) {
      return std::make_unique<DirectoryInputFile>(path);
    }
    ThrowWindowsError(error, FileAction::kRead, path);
  }
  return std::make_unique<Win32InputFile>(handle, path);
}

namespace {

// A bulletin reached through a link replaces the link's target; the
// program's own file (`follow_links` false) replaces the name itself.
std::unique_ptr<OutputFile> CreateReplacingAt(const std::string& path,
                                              bool follow_links) {
  if (path.empty()) throw RunFailure(kBadFileName, "empty output path");
  std::wstring target = WidePath(path);
  DWORD attributes = ::GetFileAttributesW(target.c_str());
  bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  if (follow_links && exists &&
      (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
    target = FinalPath(target, path);
    attributes = ::GetFileAttributesW(target.c_str());
    exists = attributes != INVALID_FILE_ATTRIBUTES;
  }
  if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    ThrowIsADirectory(path);
  }
  // A read-only bulletin is the operator's way to keep it as it is.
  if (exists && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    ThrowWindowsError(ERROR_ACCESS_DENIED, FileAction::kWrite, path);
  }
  HANDLE device = OpenDevice(target);
  if (device != INVALID_HANDLE_VALUE) {
    return std::make_unique<Win32OutputFile>(device, path, L"", target, 0, -1);
  }

  static unsigned counter = 0;
  std::wstring directory = WideDirectoryOf(target);
  if (!directory.empty() && directory.back() != L'\\' &&
      directory.back() != L':') {
    directory += L'\\';
  }
  RemoveStaleTemporaries(directory);
  for (int attempt = 0; attempt < 100; ++attempt) {
    // The name is digits and ASCII punctuation alone, the same in UTF-16.
    std::string name = TemporaryName(::GetCurrentProcessId(), ++counter);
    std::wstring temp = directory + Widened(name);
    ThrowIfStopped();
    StopSignalsHeld hold;
    int stop_slot = HoldWidePath(temp);
    HANDLE handle = ::CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr,
                                  CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
      DWORD error = ::GetLastError();
      ReleaseWidePath(stop_slot);
      if (error == ERROR_FILE_EXISTS) continue;
      ThrowWindowsError(error, FileAction::kWrite, path);
    }
    // Owner and group need no keeping: the new file takes the directory's
    // inherited security, as the old one did; its attributes are kept.
    DWORD kept = exists ? (attributes & kKeptAttributes) : 0;
    return std::make_unique<Win32OutputFile>(handle, path, temp, target, kept,
                                             stop_slot);
  }
  ThrowWindowsError(ERROR_FILE_EXISTS, FileAction::kWrite, path);
}

}  // namespace

std::unique_ptr<OutputFile> SystemFiles::CreateReplacing(
    const std::string& path) {
  return CreateReplacingAt(path, true);
}

namespace {

// What the existing `path` is when it is not a regular file, in the
// operator's words; nullptr for a regular file or nothing at all.
const char* NotRegularKind(const std::wstring& path, const std::string& shown) {
  HANDLE handle = ::CreateFileW(
      path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
      FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    DWORD error = ::GetLastError();
    if (error == ERROR_FILE_NOT_FOUND) return nullptr;
    ThrowWindowsError(error, FileAction::kWrite, shown);
  }
  const char* kind = nullptr;
  BY_HANDLE_FILE_INFORMATION info{};
  if (::GetFileType(handle) != FILE_TYPE_DISK) {
    kind = "a device";
  } else if (!::GetFileInformationByHandle(handle, &info)) {
    DWORD error = ::GetLastError();
    ::CloseHandle(handle);
    ThrowWindowsError(error, FileAction::kWrite, shown);
  } else if ((info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
    kind = "a symbolic link";
  } else if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    ::CloseHandle(handle);
    ThrowIsADirectory(shown);
  }
  ::CloseHandle(handle);
  return kind;
}

// Volume and file index of an existing file, through links.
bool FileIdentity(const std::string& path, BY_HANDLE_FILE_INFORMATION& info) {
  HANDLE handle =
      ::CreateFileW(WidePath(path).c_str(), 0, kShareAll, nullptr,
                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  bool known = ::GetFileInformationByHandle(handle, &info) != 0;
  ::CloseHandle(handle);
  return known;
}

std::wstring FullPath(const std::string& path) {
  std::wstring wide = WidePath(path);
  std::wstring full(MAX_PATH, L'\0');
  for (;;) {
    DWORD length = ::GetFullPathNameW(
        wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length == 0) return wide;
    if (length < full.size()) {
      full.resize(length);
      return full;
    }
    full.resize(length + 1);
  }
}

}  // namespace

std::unique_ptr<OutputFile> SystemFiles::CreateOwnFile(
    const std::string& path) {
  if (path.empty()) throw RunFailure(kBadFileName, "empty output path");
  if (const char* kind = NotRegularKind(WidePath(path), path)) {
    throw RunFailure(kNotRegularFile,
                     path + ": " + kind + ", not a regular file");
  }
  // Checked above, then replaced by name: MoveFileExW replaces a link put
  // there meanwhile itself, never the file it leads to.
  return CreateReplacingAt(path, false);
}

// A name Windows refuses (too long, say) names no file of the program's own;
// its fault shows when the bulletin is written, as on POSIX.
bool SystemFiles::SameFile(const std::string& a, const std::string& b) try {
  BY_HANDLE_FILE_INFORMATION info_a{}, info_b{};
  if (FileIdentity(a, info_a) && FileIdentity(b, info_b)) {
    return info_a.dwVolumeSerialNumber == info_b.dwVolumeSerialNumber &&
           info_a.nFileIndexHigh == info_b.nFileIndexHigh &&
           info_a.nFileIndexLow == info_b.nFileIndexLow;
  }
  std::wstring full_a = FullPath(a), full_b = FullPath(b);
  return ::CompareStringOrdinal(full_a.c_str(), -1, full_b.c_str(), -1, TRUE) ==
         CSTR_EQUAL;
} catch (const RunFailure&) {
  return Files::SameFile(a, b);
}

std::vector<std::string> SystemFiles::TakeProblems() {
  return std::exchange(problems_, {});
}

void SystemFiles::Remove(const std::string& path) {
  if (!::DeleteFileW(WidePath(path).c_str())) {
    ThrowWindowsError(::GetLastError(), FileAction::kWrite, path);
  }
}

std::optional<std::string> SystemFiles::FindIgnoringCase(
    const std::string& path) {
  // File names on Windows already match ignoring case.
  if (::GetFileAttributesW(WidePath(path).c_str()) == INVALID_FILE_ATTRIBUTES) {
    return std::nullopt;
  }
  return path;
}

}  // namespace feastel
