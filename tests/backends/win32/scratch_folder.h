// SPDX-License-Identifier: MIT
// A fresh folder under the Wine prefix's temporary folder, removed with all it holds.
#pragma once

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "backends/win32/text.h"

namespace win32backend {

class ScratchFolder {
 public:
  ScratchFolder() {
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    static int serial = 0;
    path_ =
        std::filesystem::path(temp) / (L"horalix-test-" + std::to_wstring(GetCurrentProcessId()) +
                                       L"-" + std::to_wstring(++serial));
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, error)) {
      SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    std::filesystem::remove_all(path_, error);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // The folder, or a name inside it, as a UTF-8 path with backslashes.
  std::string path(const std::string& name = "") const {
    const std::string folder = FromWide(path_.wstring());
    return name.empty() ? folder : folder + "\\" + name;
  }

  static std::string Read(const std::string& file) {
    std::ifstream in(std::filesystem::path(ToWide(file)), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  static void Write(const std::string& file, const std::string& bytes) {
    std::ofstream(std::filesystem::path(ToWide(file)), std::ios::binary) << bytes;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace win32backend
