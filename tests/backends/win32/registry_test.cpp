// SPDX-License-Identifier: MIT
// The Run value and the installation record, written and read back in the prefix's registry.
#include "backends/win32/registry.h"

#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, on which they build.
#include <sddl.h>

#include "backends/win32/autostart.h"
#include "backends/win32/shell.h"

namespace win32backend {
namespace {

std::optional<std::string> RunValue(HKEY root) {
  return ReadRegistryString(root, kRunKey, kRunValueName);
}

constexpr wchar_t kRunKeyPath[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// Refuses value writes and new sub-keys under the key to everyone, as a machine does to a
// user without administrator rights, until the object goes.
class RefusedKey {
 public:
  RefusedKey(HKEY root, const wchar_t* path) {
    RegCreateKeyExW(root, path, 0, nullptr, 0, READ_CONTROL | WRITE_DAC, nullptr, &key_, nullptr);
    DWORD size = 0;
    RegGetKeySecurity(key_, DACL_SECURITY_INFORMATION, nullptr, &size);
    original_.resize(size);
    RegGetKeySecurity(key_, DACL_SECURITY_INFORMATION, original_.data(), &size);
    PSECURITY_DESCRIPTOR refusing = nullptr;
    // Deny KEY_SET_VALUE | KEY_CREATE_SUB_KEY, allow everything else.
    ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:(D;;0x6;;;WD)(A;;KA;;;WD)",
                                                         SDDL_REVISION_1, &refusing, nullptr);
    RegSetKeySecurity(key_, DACL_SECURITY_INFORMATION, refusing);
    LocalFree(refusing);
  }
  ~RefusedKey() {
    RegSetKeySecurity(key_, DACL_SECURITY_INFORMATION, original_.data());
    RegCloseKey(key_);
  }
  RefusedKey(const RefusedKey&) = delete;
  RefusedKey& operator=(const RefusedKey&) = delete;

 private:
  HKEY key_ = nullptr;
  std::vector<BYTE> original_;
};

class Win32RegistryTest : public testing::Test {
 protected:
  void SetUp() override { removeRunValues(); }
  void TearDown() override {
    removeRunValues();
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, L"Software\\Orvane");
  }
  static void removeRunValues() {
    for (HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
      RegDeleteKeyValueW(root, kRunKeyPath, L"Horalix");
    }
  }
};

TEST_F(Win32RegistryTest, TheRunValueOfTheMachineHoldsThePathAndIsEmptiedNotDeleted) {
  Win32Autostart autostart;
  EXPECT_EQ(autostart.enable("C:\\Program Files\\Orvane\\Horalix\\horalix.exe"), std::nullopt);
  EXPECT_EQ(RunValue(HKEY_LOCAL_MACHINE), "C:\\Program Files\\Orvane\\Horalix\\horalix.exe");
  EXPECT_EQ(RunValue(HKEY_CURRENT_USER), std::nullopt);

  EXPECT_EQ(autostart.disable(), std::nullopt);
  EXPECT_EQ(RunValue(HKEY_LOCAL_MACHINE), "");
}

TEST_F(Win32RegistryTest, ARefusedMachineKeyPutsTheRunValueInTheUsersAndTheNextWriteClearsIt) {
  Win32Autostart autostart;
  {
    const RefusedKey refused(HKEY_LOCAL_MACHINE, kRunKeyPath);
    ASSERT_FALSE(WriteRegistryString(HKEY_LOCAL_MACHINE, kRunKey, "probe", "x"));
    EXPECT_EQ(autostart.enable("C:\\Horalix\\horalix.exe"), std::nullopt);
    EXPECT_EQ(RunValue(HKEY_CURRENT_USER), "C:\\Horalix\\horalix.exe");
    EXPECT_EQ(RunValue(HKEY_LOCAL_MACHINE), std::nullopt);
  }
  // Once the machine's key may be written, the user's value no longer starts a second copy.
  EXPECT_EQ(autostart.enable("C:\\Horalix\\horalix.exe"), std::nullopt);
  EXPECT_EQ(RunValue(HKEY_LOCAL_MACHINE), "C:\\Horalix\\horalix.exe");
  EXPECT_EQ(RunValue(HKEY_CURRENT_USER), "");
}

TEST_F(Win32RegistryTest, TheRunValueReportsTheFailureWhenNoPlaceMayBeWritten) {
  Win32Autostart autostart;
  const RefusedKey machine(HKEY_LOCAL_MACHINE, kRunKeyPath);
  const RefusedKey user(HKEY_CURRENT_USER, kRunKeyPath);
  EXPECT_EQ(autostart.enable("C:\\Horalix\\horalix.exe"), "Failed to set data for 'Horalix'");
  EXPECT_EQ(autostart.disable(), "Failed to set data for 'Horalix'");
}

TEST_F(Win32RegistryTest, TheInstallationRecordReadsBackAndAMissingValueReadsEmpty) {
  using Files = std::vector<std::string>;
  Win32Shell shell;
  platform::InstallRecord record{"stale", "stale", "stale", Files{"stale"}};
  EXPECT_EQ(shell.readInstallRecord(record), std::nullopt);
  EXPECT_EQ(record.path, "");
  EXPECT_EQ(record.version, "");
  EXPECT_EQ(record.files, std::nullopt);

  // A folder name that no single ANSI code page holds takes the wide call.
  const std::string path = "D:\\\xD0\x9F\xD1\x80\xD0\xBE\xCE\xB1\\Horalix\\";
  const Files files = {"horalix.exe", "divivar.ini", "\xCE\xB1 b.dat"};
  EXPECT_EQ(shell.writeInstallRecord({path, "Horalix", "2.11", files}), std::nullopt);
  platform::InstallRecord back;
  EXPECT_EQ(shell.readInstallRecord(back), std::nullopt);
  EXPECT_EQ(back.path, path);
  EXPECT_EQ(back.product, "Horalix");
  EXPECT_EQ(back.version, "2.11");
  EXPECT_EQ(back.files, files);
  // The list is a value of its own beside the string values an earlier version reads.
  EXPECT_EQ(ReadRegistryString(HKEY_LOCAL_MACHINE, kInstallRecordKey, "Path"), path);
  EXPECT_EQ(ReadRegistryString(HKEY_LOCAL_MACHINE, kInstallRecordKey, "Files"), std::nullopt);
  EXPECT_EQ(ReadRegistryStrings(HKEY_LOCAL_MACHINE, kInstallRecordKey, "Files"), files);

  EXPECT_EQ(shell.writeInstallRecord({path, "Horalix", "2.11", Files{}}), std::nullopt);
  EXPECT_EQ(shell.readInstallRecord(back), std::nullopt);
  EXPECT_EQ(back.files, Files{}) << "an empty list is a list";

  // An earlier version's record has no list, and a value of another type is none.
  RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, L"Software\\Orvane\\Horalix", L"Files");
  EXPECT_EQ(shell.readInstallRecord(back), std::nullopt);
  EXPECT_EQ(back.files, std::nullopt);
  ASSERT_TRUE(WriteRegistryString(HKEY_LOCAL_MACHINE, kInstallRecordKey, "Files", "horalix.exe"));
  EXPECT_EQ(shell.readInstallRecord(back), std::nullopt);
  EXPECT_EQ(back.files, std::nullopt);

  RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, L"Software\\Orvane\\Horalix", L"Version");
  EXPECT_EQ(shell.readInstallRecord(back), std::nullopt);
  EXPECT_EQ(back.version, "");
  EXPECT_EQ(back.path, path);
}

}  // namespace
}  // namespace win32backend
