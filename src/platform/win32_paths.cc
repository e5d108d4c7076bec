// Directories and where paths lead on Windows: making a directory, resolving
// a path through GetFinalPathNameByHandleW, telling a reparse point (a
// symbolic link or a junction) apart as a link.
#include <windows.h>

#include "platform/failure.h"
#include "platform/files.h"
#include "platform/win32_failure.h"
#include "platform/win32_path_text.h"

namespace feastel {
namespace {

// "\\?\C:\BBS" as "C:\BBS" and "\\?\UNC\server\share" as "\\server\share".
std::wstring WithoutLongPathPrefix(const std::wstring& path) {
  if (path.rfind(L"\\\\?\\UNC\\", 0) == 0) return L"\\" + path.substr(7);
  if (path.rfind(L"\\\\?\\", 0) == 0) return path.substr(4);
  return path;
}

}  // namespace

void SystemFiles::MakeDirectory(const std::string& path) {
  if (!::CreateDirectoryW(WidePath(path).c_str(), nullptr)) {
    DWORD error = ::GetLastError();
    if (error != ERROR_ALREADY_EXISTS) {
      ThrowWindowsError(error, FileAction::kWrite, path);
    }
  }
}

std::string SystemFiles::ResolvePath(const std::string& path) {
  HANDLE handle = ::CreateFileW(
      WidePath(path).c_str(), 0,
      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    ThrowWindowsError(::GetLastError(), FileAction::kWrite, path);
  }
  std::wstring resolved(MAX_PATH, L'\0');
  DWORD length = 0;
  for (;;) {
    length = ::GetFinalPathNameByHandleW(
        handle, resolved.data(), static_cast<DWORD>(resolved.size()),
        FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length == 0 || length < resolved.size()) break;
    resolved.resize(length + 1);
  }
  DWORD error = ::GetLastError();
  ::CloseHandle(handle);
  if (length == 0) ThrowWindowsError(error, FileAction::kWrite, path);
  resolved.resize(length);
  return OemPath(WithoutLongPathPrefix(resolved));
}

bool SystemFiles::IsLink(const std::string& path) {
  DWORD attributes = ::GetFileAttributesW(WidePath(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES &&
         (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

// Windows decides write access by the directory's access control list,
// which only an attempt shows; this answers for existence and kind alone,
// and a refusal shows at the run as permission denied.
DirectoryAccess SystemFiles::CanWriteInDirectory(const std::string& directory) {
  DWORD attributes = ::GetFileAttributesW(WidePath(directory).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    DWORD error = ::GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
               ? DirectoryAccess::kMissing
               : DirectoryAccess::kNotWritable;
  }
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    return DirectoryAccess::kNotADirectory;
  }
  return DirectoryAccess::kWritable;
}

// MoveFileExW refuses to replace a file marked read-only; the run leaves
// such a bulletin as it is.
std::string SystemFiles::ReplaceRefusal(const std::string& path) {
  DWORD attributes = ::GetFileAttributesW(WidePath(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES ||
      (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ||
      (attributes & FILE_ATTRIBUTE_READONLY) == 0) {
    return "";
  }
  return "is marked read-only, which the run leaves as it is (error 70); "
         "clear the mark (attrib -R)";
}

}  // namespace feastel
