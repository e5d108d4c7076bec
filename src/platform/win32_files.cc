// The file system on Windows. Paths are bytes in the OEM code page (437 on a
// DOS-era board), converted to UTF-16; slash and backslash both separate.
// Bulletins are replaced atomically: written to a temporary file beside the
// destination, flushed, closed, then moved over it with MoveFileExW.
#include <windows.h>

#include <cerrno>
#include <string>

#include "platform/failure.h"
#include "platform/files.h"
#include "platform/win32_failure.h"
#include "platform/win32_path_text.h"

namespace feastel {
namespace {

constexpr std::size_t kWriteChunk = 1 << 17;
// A node showing the old bulletin may hold it open for a moment.
constexpr int kMoveAttempts = 20;
constexpr DWORD kMoveRetryMilliseconds = 100;
// What a replaced bulletin keeps of the old file's attributes.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
    FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
constexpr DWORD kShareAll =
    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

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
  Win32OutputFile(HANDLE handle, std::string shown_path, std::wstring temp,
                  std::wstring target, DWORD kept_attributes)
      : handle_(handle),
        shown_path_(std::move(shown_path)),
        temp_(std::move(temp)),
        target_(std::move(target)),
        kept_attributes_(kept_attributes) {}

  ~Win32OutputFile() override {
    if (handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
    if (!committed_ && !temp_.empty()) ::DeleteFileW(temp_.c_str());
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
    MoveOver(temp_, target_, shown_path_);
    committed_ = true;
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

std::unique_ptr<OutputFile> SystemFiles::CreateReplacing(
    const std::string& path) {
  if (path.empty()) throw RunFailure(kBadFileName, "empty output path");
  std::wstring target = WidePath(path);
  DWORD attributes = ::GetFileAttributesW(target.c_str());
  bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  if (exists && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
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
    return std::make_unique<Win32OutputFile>(device, path, L"", target, 0);
  }

  static unsigned counter = 0;
  std::wstring directory = WideDirectoryOf(target);
  if (!directory.empty() && directory.back() != L'\\' &&
      directory.back() != L':') {
    directory += L'\\';
  }
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::wstring temp = directory + L".feastel-" +
                        std::to_wstring(::GetCurrentProcessId()) + L"-" +
                        std::to_wstring(++counter) + L".tmp";
    HANDLE handle = ::CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr,
                                  CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
      DWORD error = ::GetLastError();
      if (error == ERROR_FILE_EXISTS) continue;
      ThrowWindowsError(error, FileAction::kWrite, path);
    }
    DWORD kept = exists ? (attributes & kKeptAttributes) : 0;
    return std::make_unique<Win32OutputFile>(handle, path, temp, target, kept);
  }
  ThrowWindowsError(ERROR_FILE_EXISTS, FileAction::kWrite, path);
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
