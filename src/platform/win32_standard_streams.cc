// Standard streams on Windows: binary mode, a console when GetConsoleMode()
// accepts the handle, drawn on in code page 437 by virtual-terminal sequences
// where the console takes them, else by the console API.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

#include "platform/standard_streams.h"
#include "platform/terminal_console.h"
#include "platform/terminal_standard_console.h"

namespace feastel {
namespace {

constexpr UINT kOemUnitedStates = 437;

// Draws with SetConsoleTextAttribute and SetConsoleCursorPosition, for a
// console without virtual-terminal processing. The text palette of the
// console uses the PC order, so a colour pair is the attribute itself.
class Win32ApiConsole : public StandardConsole {
 public:
  Win32ApiConsole(HANDLE handle, OutputStream& out)
      : handle_(handle), out_(out) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (::GetConsoleScreenBufferInfo(handle_, &info)) {
      original_attributes_ = info.wAttributes;
    }
  }

  void RestoreColours() override {
    out_.Flush();
    ::SetConsoleTextAttribute(handle_, original_attributes_);
  }

  void Clear() override {
    out_.Flush();
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!::GetConsoleScreenBufferInfo(handle_, &info)) return;
    DWORD cells =
        static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
    DWORD done = 0;
    ::FillConsoleOutputCharacterA(handle_, ' ', cells, COORD{0, 0}, &done);
    ::FillConsoleOutputAttribute(handle_, info.wAttributes, cells, COORD{0, 0},
                                 &done);
    ::SetConsoleCursorPosition(handle_, COORD{0, 0});
  }

  void SetColour(int foreground, int background) override {
    out_.Flush();
    ::SetConsoleTextAttribute(
        handle_, static_cast<WORD>((foreground & 15) | (background & 15) << 4));
  }

  void SetCursor(int row, int column) override {
    out_.Flush();
    ::SetConsoleCursorPosition(handle_, COORD{static_cast<SHORT>(column - 1),
                                              static_cast<SHORT>(row - 1)});
  }

  void Print(std::string_view text) override { out_.Write(text); }

  void PrintLine(std::string_view text) override {
    out_.Write(text);
    out_.Write("\r\n");
  }

 private:
  HANDLE handle_;
  OutputStream& out_;
  WORD original_attributes_ = 7;
};

// The console for one run: code page 437 and, where accepted, virtual
// terminal processing while it lives; the operator's settings afterwards.
class Win32Console : public StandardConsole {
 public:
  explicit Win32Console(OutputStream& out)
      : out_(out),
        handle_(::GetStdHandle(STD_OUTPUT_HANDLE)),
        old_code_page_(::GetConsoleOutputCP()) {
    ::GetConsoleMode(handle_, &old_mode_);
    ::SetConsoleOutputCP(kOemUnitedStates);
    if (::SetConsoleMode(handle_, old_mode_ | ENABLE_PROCESSED_OUTPUT |
                                      ENABLE_VIRTUAL_TERMINAL_PROCESSING)) {
      drawer_ = std::make_unique<TerminalStandardConsole>(out_, false);
    } else {
      drawer_ = std::make_unique<Win32ApiConsole>(handle_, out_);
    }
  }

  ~Win32Console() override {
    out_.Flush();
    ::SetConsoleMode(handle_, old_mode_);
    if (old_code_page_ != 0) ::SetConsoleOutputCP(old_code_page_);
  }

  void Clear() override { drawer_->Clear(); }
  void SetColour(int foreground, int background) override {
    drawer_->SetColour(foreground, background);
  }
  void SetCursor(int row, int column) override {
    drawer_->SetCursor(row, column);
  }
  void Print(std::string_view text) override { drawer_->Print(text); }
  void PrintLine(std::string_view text) override { drawer_->PrintLine(text); }
  void RestoreColours() override { drawer_->RestoreColours(); }

 private:
  OutputStream& out_;
  HANDLE handle_;
  UINT old_code_page_;
  DWORD old_mode_ = 0;
  std::unique_ptr<StandardConsole> drawer_;
};

}  // namespace

void UseBinaryStandardStreams() {
  ::_setmode(::_fileno(stdout), _O_BINARY);
  ::_setmode(::_fileno(stderr), _O_BINARY);
}

std::unique_ptr<StandardConsole> OpenStandardConsole(OutputStream& out) {
  return std::make_unique<Win32Console>(out);
}

void WriteToStandardError(std::string_view message) {
  DWORD written = 0;
  ::WriteFile(::GetStdHandle(STD_ERROR_HANDLE), message.data(),
              static_cast<DWORD>(message.size()), &written, nullptr);
}

}  // namespace feastel
