// Where the country sets lie on Windows: the countries folder beside the
// program, as the zip unpacks it.
#include <windows.h>

#include <string>
#include <vector>

#include "platform/failure.h"
#include "platform/files.h"
#include "platform/win32_path_text.h"

namespace feastel {

std::vector<std::string> SystemFiles::CountrySetDirectories() {
  std::wstring program(32768, L'\0');
  DWORD length = ::GetModuleFileNameW(nullptr, program.data(),
                                      static_cast<DWORD>(program.size()));
  if (length == 0 || length >= program.size()) return {};
  program.resize(length);
  try {
    return {DirectoryOf(NativePath(OemPath(program))) + "/countries"};
  } catch (const RunFailure&) {
    return {};  // a folder name the OEM code page cannot spell
  }
}

}  // namespace feastel
