// SPDX-License-Identifier: MIT
#include "backends/win32/settings_file.h"

#include <windows.h>
// After windows.h, on which they build.
#include <shlobj.h>

#include <algorithm>
#include <optional>

#include "backends/common/ini_document.h"
#include "backends/win32/text.h"

namespace win32backend {

namespace {

// Returned for a missing key: no value read from a line can hold a line break.
constexpr char kMissing[] = "\n";
constexpr wchar_t kMissingWide[] = L"\n";
// Long enough for every value the program writes; longer ones take a few more rounds.
constexpr DWORD kFirstBuffer = 2048;
constexpr DWORD kLargestBuffer = 1u << 24;

bool FileExists(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(ToWide(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsSeparator(char c) {
  return c == '\\' || c == '/';
}

std::string Join(const std::string& dir, const std::string& name) {
  if (dir.empty() || IsSeparator(dir.back())) return dir + name;
  return dir + "\\" + name;
}

std::wstring FolderOf(const std::wstring& path) {
  const std::size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? L"." : path.substr(0, slash);
}

// Whether this process may create files in the folder: its permissions are the system's to
// judge, so a file is made and at once removed again.
bool FolderWritable(const std::string& dir) {
  if (dir.empty()) return false;
  const std::wstring probe =
      ToWide(Join(dir, "horalix-" + std::to_string(GetCurrentProcessId()) + ".tmp"));
  HANDLE file = CreateFileW(
      probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
      FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

std::string AppDataFolder() {
  wchar_t path[MAX_PATH] = {};
  if (FAILED(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, path))) {
    return "";
  }
  return FromWide(path);
}

std::optional<std::string> ReadBytes(const std::wstring& path) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  std::string bytes;
  char chunk[4096];
  DWORD got = 0;
  while (ReadFile(file, chunk, sizeof chunk, &got, nullptr) && got > 0) bytes.append(chunk, got);
  CloseHandle(file);
  return bytes;
}

bool WriteBytes(const std::wstring& path, const std::string& bytes) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool ok =
      WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
      written == bytes.size();
  CloseHandle(file);
  return ok;
}

constexpr char kUtf16Mark[] = "\xFF\xFE";

// Every read asks this: only the mark is read, not the whole file.
bool IsUtf16File(const std::wstring& path) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  char mark[2] = {};
  DWORD got = 0;
  const bool read = ReadFile(file, mark, sizeof mark, &got, nullptr) && got == sizeof mark;
  CloseHandle(file);
  return read && mark[0] == kUtf16Mark[0] && mark[1] == kUtf16Mark[1];
}

// Rewrites the ANSI file as UTF-16 with its byte-order mark, the one form in which the
// profile functions keep every character.
bool ConvertToUtf16(const std::wstring& path) {
  const auto ansi = ReadBytes(path);
  if (!ansi) return false;
  std::wstring wide(ansi->size(), L'\0');
  if (!ansi->empty()) {
    const int length = MultiByteToWideChar(CP_ACP, 0, ansi->data(), static_cast<int>(ansi->size()),
                                           wide.data(), static_cast<int>(wide.size()));
    if (length <= 0) return false;
    wide.resize(static_cast<std::size_t>(length));
  }
  std::string bytes = kUtf16Mark;
  bytes.append(reinterpret_cast<const char*>(wide.data()), wide.size() * sizeof(wchar_t));
  return WriteBytes(path, bytes);
}

bool AllAnsi(std::initializer_list<const std::string*> texts) {
  return std::all_of(texts.begin(), texts.end(),
                     [](const std::string* text) { return ToAnsi(*text).has_value(); });
}

// The key's value in full; nothing when the key or the file is missing.
std::optional<std::string> ReadProfileString(const std::string& path, const std::string& section,
                                             const std::string& key) {
  const bool wide = IsUtf16File(ToWide(path)) || !AllAnsi({&path, &section, &key});
  for (DWORD size = kFirstBuffer;; size *= 2) {
    // A value that fills the buffer may have been cut: the call then returns size - 1.
    if (wide) {
      std::wstring buffer(size, L'\0');
      const DWORD length =
          GetPrivateProfileStringW(ToWide(section).c_str(), ToWide(key).c_str(), kMissingWide,
                                   buffer.data(), size, ToWide(path).c_str());
      if (length + 1 < size || size >= kLargestBuffer) {
        buffer.resize(length);
        if (buffer == kMissingWide) return std::nullopt;
        return FromWide(buffer);
      }
    } else {
      std::string buffer(size, '\0');
      const DWORD length =
          GetPrivateProfileStringA(ToAnsi(section)->c_str(), ToAnsi(key)->c_str(), kMissing,
                                   buffer.data(), size, ToAnsi(path)->c_str());
      if (length + 1 < size || size >= kLargestBuffer) {
        buffer.resize(length);
        if (buffer == kMissing) return std::nullopt;
        return FromAnsi(buffer);
      }
    }
  }
}

char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

}  // namespace

SettingsLocation LocateSettingsFile(const std::string& executableDir, bool executableDirWritable,
                                    const std::string& appDataDir) {
  const std::string beside = Join(executableDir, kSettingsFileName);
  const std::string roaming =
      appDataDir.empty() ? "" : Join(Join(appDataDir, "Horalix"), kSettingsFileName);
  std::string save;
  if (FileExists(beside) && executableDirWritable) {
    save = beside;
  } else if (!roaming.empty() && FileExists(roaming)) {
    save = roaming;
  } else {
    save = executableDirWritable || roaming.empty() ? beside : roaming;
  }
  // A file beside an executable in a folder the user may not write still gives the settings
  // until the first save puts them in the application data.
  const std::string read = FileExists(save) || !FileExists(beside) ? save : beside;
  return {read, save};
}

SettingsLocation LocateSettingsFile(const std::string& executableDir) {
  return LocateSettingsFile(executableDir, FolderWritable(executableDir), AppDataFolder());
}

std::string Win32SettingsFile::readString(const std::string& section, const std::string& key,
                                          const std::string& fallback) {
  const auto written = std::find_if(pending_.rbegin(), pending_.rend(), [&](const Write& w) {
    return SameName(w.section, section) && SameName(w.key, key);
  });
  if (written != pending_.rend()) {
    std::string value = written->value;
    std::replace_if(
        value.begin(), value.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return value;
  }
  return ReadProfileString(currentPath(), section, key).value_or(fallback);
}

int Win32SettingsFile::readInteger(const std::string& section, const std::string& key,
                                   int fallback) {
  const std::string text = readString(section, key, kMissing);
  return text == kMissing ? fallback : backends::ParseIniInteger(text).value_or(fallback);
}

void Win32SettingsFile::writeString(const std::string& section, const std::string& key,
                                    const std::string& value) {
  pending_.push_back({section, key, value});
}

bool Win32SettingsFile::replay(const std::string& path) const {
  const bool unicodeFile = IsUtf16File(ToWide(path));
  for (const Write& write : pending_) {
    const std::string value = backends::IniValueText(write.value);
    bool ok;
    if (unicodeFile || !AllAnsi({&path, &write.section, &write.key, &value})) {
      ok = WritePrivateProfileStringW(ToWide(write.section).c_str(), ToWide(write.key).c_str(),
                                      ToWide(value).c_str(), ToWide(path).c_str());
    } else {
      ok = WritePrivateProfileStringA(ToAnsi(write.section)->c_str(), ToAnsi(write.key)->c_str(),
                                      ToAnsi(value)->c_str(), ToAnsi(path)->c_str());
    }
    if (!ok) return false;
  }
  // Writes the cached file out before it is moved.
  WritePrivateProfileStringW(nullptr, nullptr, nullptr, ToWide(path).c_str());
  return true;
}

bool Win32SettingsFile::save() {
  const std::wstring target = ToWide(location_.savePath);
  // A move replaces a read-only file on some systems as readily as any other: the file's own
  // attribute decides instead, as it does for a write into it.
  if (const DWORD attributes = GetFileAttributesW(target.c_str());
      attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
    return false;
  }
  const std::wstring folder = FolderOf(target);
  CreateDirectoryW(folder.c_str(), nullptr);
  wchar_t temporary[MAX_PATH] = {};
  if (!GetTempFileNameW(folder.c_str(), L"hrx", 0, temporary)) return false;
  const auto fail = [&] {
    DeleteFileW(temporary);
    return false;
  };
  const std::string& base = currentPath();
  if (FileExists(base) && !CopyFileW(ToWide(base).c_str(), temporary, FALSE)) return fail();
  // The copy takes the attributes of the file it copies: a read-only file read from beside
  // the program would make the new file read-only too, and no write would reach it.
  SetFileAttributesW(temporary, FILE_ATTRIBUTE_NORMAL);
  const bool needsUnicode = std::any_of(pending_.begin(), pending_.end(), [](const Write& w) {
    return !AllAnsi({&w.section, &w.key, &w.value});
  });
  if (needsUnicode && !IsUtf16File(temporary) && !ConvertToUtf16(temporary)) return fail();
  if (!replay(FromWide(temporary))) return fail();
  if (!MoveFileExW(temporary, target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return fail();
  }
  pending_.clear();
  saved_ = true;
  return true;
}

}  // namespace win32backend
