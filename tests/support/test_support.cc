// Implementation of the shared test helpers that are the same on every
// system; starting a program is in posix_ and win32_test_support.cc.
#include "tests/support/test_support.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/failure.h"

namespace feastel::testing {

double ScriptedRandom::Draw() {
  // For example, a script of {0.5, 0.9} gives 0.5, 0.9, then 0.0 for every later draw.
  if (draws_.empty()) return 0.0;
  double draw = draws_.front();
  draws_.pop_front();
  return draw;
}

int FailureOf(const std::function<void()>& action) {
  // Only RunFailure is caught, and any other exception reaches the test; a RunFailure whose code
  // is 0 looks the same as no throw.
  try {
    action();
  } catch (const RunFailure& failure) {
    return failure.code();
  }
  return 0;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // The owner's rights are added back to the top directory in case a test took them, since
  // remove_all could not empty it otherwise; errors are ignored because a destructor must not
  // throw.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

ScopedChdir::ScopedChdir(const std::string& path)
    : previous_(std::filesystem::current_path().string()) {
  std::filesystem::current_path(path);
}

ScopedChdir::~ScopedChdir() { std::filesystem::current_path(previous_); }

std::size_t TrickleFile::Read(char* buffer, std::size_t size) {
  // Each read gives the least of the request, the bytes left and chunk_: 10 bytes with a chunk of
  // 4 give 4, 4, 2, then 0.
  std::size_t n = std::min({size, text_.size() - position_, chunk_});
  text_.copy(buffer, n, position_);
  position_ += n;
  return n;
}

void WriteFile(const std::string& path, const std::string& bytes) {
  // Binary mode writes the bytes untranslated on Windows; checking the stream after the write
  // covers both the open and the write.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void MakeDirectory(const std::string& path) {
  std::error_code ignored;
  std::filesystem::create_directory(path, ignored);
}

void RemoveFile(const std::string& path) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

std::vector<std::string> ListDirectory(const std::string& path) {
  std::vector<std::string> names;
  // directory_iterator never yields "." or ".." and throws on an unreadable path; sorting removes
  // the file system's order.
  for (const auto& entry : std::filesystem::directory_iterator(path)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

void CopyExampleBoard(const std::string& to) {
  std::filesystem::copy(FEASTEL_SOURCE_DIR "/examples/board", to,
                        std::filesystem::copy_options::recursive);
}

std::map<std::string, std::string> TreeSnapshot(const std::string& root) {
  std::map<std::string, std::string> entries;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(root)) {
    std::string key = entry.path().string();
    // The value is the modification time's tick count, followed by the bytes for a regular file; a
    // directory gives only its time.
    std::string value =
        std::to_string(entry.last_write_time().time_since_epoch().count());
    if (entry.is_regular_file()) value += ReadFile(key);
    entries[key] = value;
  }
  return entries;
}

std::string ConfigText(const std::vector<std::string>& lines) {
  std::string text;
  // There are always 31 lines: {"a"} gives "a\r\n" and thirty bare "\r\n", and lines past the 31st
  // are dropped.
  for (int i = 0; i < 31; ++i) {
    if (i < static_cast<int>(lines.size())) text += lines[i];
    text += "\r\n";
  }
  return text;
}

std::vector<std::string> EmulatorWords() {
  std::vector<std::string> words;
#ifdef FEASTEL_TEST_EMULATOR
  std::istringstream command(FEASTEL_TEST_EMULATOR);
  // The words are split on whitespace alone, so no single word can contain a space.
  for (std::string word; command >> word;) words.push_back(word);
#endif
  return words;
}

std::string ProgramCommandLine(const std::string& binary) {
  std::string line;
  // For example, emulator words {"emu", "-L", "/sysroot"} give "'emu' '-L' '/sysroot'
  // '/path/feastel'".
  for (const std::string& word : EmulatorWords()) line += "'" + word + "' ";
  return line + "'" + binary + "'";
}

RunResult RunFeastel(const std::string& directory,
                     const std::vector<std::string>& environment,
                     const std::vector<std::string>& arguments) {
  // Output and errors go to the pipe, and the run has no file size limit.
  return RunProgram(FEASTEL_BINARY, directory,
                    RunOptions{environment, arguments, "", -1});
}

RunResult RunFeastel(const std::string& directory, const RunOptions& options) {
  return RunProgram(FEASTEL_BINARY, directory, options);
}

}  // namespace feastel::testing
