// The test helpers that start programs and touch the file system the Win32
// way: CreateProcess with the output captured through a pipe. Under Wine a
// dated run writes its date to the file libfaketime reads (see wine_run).
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

#include "tests/support/test_support.h"

namespace feastel::testing {
namespace {

constexpr char kFakeTime[] = "FAKETIME=";

// The file whose content libfaketime takes as the date, as a Windows path;
// empty outside the Wine wrapper.
std::string FakeTimeFile() {
  const char* file = std::getenv("FAKETIME_TIMESTAMP_FILE");
  if (file == nullptr || *file == '\0') return "";
  return file[0] == '/' ? std::string("Z:") + file : std::string(file);
}

void SetFakeTime(const std::string& when) {
  std::ofstream out(FakeTimeFile(), std::ios::binary | std::ios::trunc);
  out << when;
  if (!out) throw std::runtime_error("cannot write the libfaketime file");
}

std::string Quoted(const std::string& argument) {
  std::string quoted = "\"";
  for (char c : argument) {
    if (c == '"') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

// This process's environment with `extra` (NAME=value) added or replaced,
// as the block CreateProcess takes.
std::string EnvironmentBlock(const std::vector<std::string>& extra) {
  std::vector<std::string> entries;
  char* block = ::GetEnvironmentStringsA();
  for (const char* entry = block; *entry != '\0';
       entry += std::strlen(entry) + 1) {
    entries.emplace_back(entry);
  }
  ::FreeEnvironmentStringsA(block);
  for (const std::string& added : extra) {
    std::string name = added.substr(0, added.find('=') + 1);
    std::erase_if(entries, [&](const std::string& entry) {
      return _strnicmp(entry.c_str(), name.c_str(), name.size()) == 0;
    });
    entries.push_back(added);
  }
  std::string text;
  for (const std::string& entry : entries) text += entry + '\0';
  return text + '\0';
}

// The fake time `when` ("2026-12-15 12:00:00", local time in the test zone)
// as the UTC time that the date file under Wine is read as: the test zone
// is five hours west of UTC all year.
std::string TestZoneTimeInUtc(const std::string& when) {
  std::tm parts{};
  if (std::sscanf(when.c_str(), "%d-%d-%d %d:%d:%d", &parts.tm_year,
                  &parts.tm_mon, &parts.tm_mday, &parts.tm_hour, &parts.tm_min,
                  &parts.tm_sec) != 6) {
    return when;
  }
  parts.tm_year -= 1900;
  parts.tm_mon -= 1;
  std::time_t utc = _mkgmtime(&parts) + 5 * 3600;
  std::tm shifted{};
  gmtime_s(&shifted, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &shifted);
  return text;
}

}  // namespace

bool OnWindows() { return true; }

TempDir::TempDir() {
  std::random_device seed;
  std::filesystem::path base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::filesystem::path candidate =
        base / ("feastel-test-" + std::to_string(seed()));
    if (std::filesystem::create_directory(candidate)) {
      path_ = candidate.string();
      return;
    }
  }
  throw std::runtime_error("cannot make a temporary directory");
}

bool FileExists(const std::string& path) {
  return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string CommandOutput(const std::string& command) {
  std::string text;
  FILE* pipe = ::_popen(command.c_str(), "rb");
  if (pipe == nullptr) return text;
  char buffer[4096];
  while (std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe)) {
    text.append(buffer, got);
  }
  ::_pclose(pipe);
  return text;
}

RunResult RunProgram(const std::string& binary, const std::string& directory,
                     const RunOptions& options) {
  if (options.file_size_limit >= 0) {
    throw std::runtime_error("Windows has no per-process file size limit");
  }
  // Wine says nothing of its own to the output a test compares; the test
  // program's wrapper asks it for one kind of message (see wine_run).
  std::vector<std::string> environment = {"WINEDEBUG=-all", kTestZone};
  std::string fake_time;
  for (const std::string& entry : options.environment) {
    if (entry.rfind(kFakeTime, 0) == 0) {
      fake_time = entry.substr(sizeof kFakeTime - 1);
    } else {
      environment.push_back(entry);
    }
  }
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE read_end = nullptr;
  HANDLE write_end = nullptr;
  if (!::CreatePipe(&read_end, &write_end, &inherit, 0)) {
    throw std::runtime_error("CreatePipe failed");
  }
  ::SetHandleInformation(read_end, HANDLE_FLAG_INHERIT, 0);
  auto to_file_or_pipe = [&](const std::string& path) {
    if (path.empty()) return write_end;
    return ::CreateFileA(path.c_str(), GENERIC_WRITE,
                         FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                         OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  };
  HANDLE out = to_file_or_pipe(options.stdout_path);
  HANDLE err = to_file_or_pipe(options.stderr_path);
  HANDLE in = ::CreateFileA("NUL", GENERIC_READ, FILE_SHARE_READ, &inherit,
                            OPEN_EXISTING, 0, nullptr);
  STARTUPINFOEXA startup{};
  startup.StartupInfo.cb = sizeof startup;
  startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
  startup.StartupInfo.hStdInput = in;
  startup.StartupInfo.hStdOutput = out;
  startup.StartupInfo.hStdError = err;
  // The child inherits these handles alone: not a file another thread of
  // the test holds open (a reader of the bulletins), nor the pipe of a
  // program started alongside, either of which would stay open as long as
  // this child runs.
  std::vector<HANDLE> inherited{in, write_end};
  if (out != write_end) inherited.push_back(out);
  if (err != write_end) inherited.push_back(err);
  SIZE_T list_size = 0;
  ::InitializeProcThreadAttributeList(nullptr, 1, 0, &list_size);
  std::vector<char> list_bytes(list_size);
  auto* list =
      reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(list_bytes.data());
  if (!::InitializeProcThreadAttributeList(list, 1, 0, &list_size) ||
      !::UpdateProcThreadAttribute(
          list, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, inherited.data(),
          inherited.size() * sizeof(HANDLE), nullptr, nullptr)) {
    throw std::runtime_error("cannot list the handles a child inherits");
  }
  startup.lpAttributeList = list;
  std::string command = Quoted(binary);
  for (const std::string& argument : options.arguments) {
    command += ' ';
    command += Quoted(argument);
  }
  std::string block = EnvironmentBlock(environment);
  // The date stays for runs started alongside; the next run sets its own.
  // libfaketime on Linux reads the fake time as local time; Wine's date is
  // UTC, so a child in the test zone gets it shifted.
  auto zone = std::find_if(
      environment.rbegin(), environment.rend(),
      [](const std::string& entry) { return entry.rfind("TZ=", 0) == 0; });
  if (!fake_time.empty() && zone != environment.rend() && *zone == kTestZone) {
    fake_time = TestZoneTimeInUtc(fake_time);
  }
  if (!FakeTimeFile().empty()) SetFakeTime(fake_time);
  PROCESS_INFORMATION process{};
  // Wine now and then refuses a start with an internal error that a second
  // attempt does not meet; a program is given three.
  BOOL started = FALSE;
  DWORD start_error = 0;
  for (int attempt = 0; attempt < 3 && !started; ++attempt) {
    started =
        ::CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE,
                         EXTENDED_STARTUPINFO_PRESENT, block.data(),
                         directory.c_str(), &startup.StartupInfo, &process);
    start_error = started ? 0 : ::GetLastError();
    if (start_error != ERROR_INTERNAL_ERROR) break;
  }
  ::DeleteProcThreadAttributeList(list);
  ::CloseHandle(write_end);
  for (HANDLE file : {out, err}) {
    if (file != write_end && file != INVALID_HANDLE_VALUE) ::CloseHandle(file);
  }
  if (in != INVALID_HANDLE_VALUE) ::CloseHandle(in);
  RunResult result;
  if (started) {
    // Read on a thread of its own, so that a program that hangs is killed
    // on time however much or little it prints.
    std::thread reader([&] {
      char buffer[4096];
      DWORD got = 0;
      while (::ReadFile(read_end, buffer, sizeof buffer, &got, nullptr) &&
             got > 0) {
        result.output.append(buffer, got);
      }
    });
    const DWORD limit = static_cast<DWORD>(kProgramTimeout.count()) * 1000;
    if (::WaitForSingleObject(process.hProcess, limit) == WAIT_OBJECT_0) {
      DWORD code = 0;
      ::GetExitCodeProcess(process.hProcess, &code);
      result.exit_status = static_cast<int>(code);
    } else {
      ::TerminateProcess(process.hProcess, 255);
      ::WaitForSingleObject(process.hProcess, INFINITE);
      ADD_FAILURE() << "the program ran longer than " << limit / 1000
                    << " s and was killed";
      result.exit_status = -2;
    }
    reader.join();
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
  } else {
    ADD_FAILURE() << "cannot start " << binary << " (error " << start_error
                  << ")";
  }
  ::CloseHandle(read_end);
  return result;
}

std::string NoFakeTimeReason() {
  return "libfaketime is not installed (FAKETIME_TIMESTAMP_FILE is unset; "
         "tests/support/wine_run sets it)";
}

std::vector<std::string> FakeTimeEnvironment(const std::string& when) {
  if (FakeTimeFile().empty()) return {};
  // A clock that stands still: Wine takes a varying part of a second to
  // start, which a running clock would count into the time of day.
  return {kFakeTime + when};
}

}  // namespace feastel::testing
