// SPDX-License-Identifier: MIT
// The settings file through the profile-string functions, beside our own INI codec.
#include "backends/win32/settings_file.h"

#include <gtest/gtest.h>

#include <vector>

#include "backends/common/ini_document.h"
#include "scratch_folder.h"

namespace win32backend {
namespace {

// One step of a script, applied in list order to the profile-backed file and to the codec alike.
struct Write {
  std::string section, key, value;
};

// A script of writes on a file, and the bytes each writer leaves. Where they differ, the
// profile functions (as Wine has them) write CRLF line ends, drop blank lines, keep the
// spelling of a key already in the file and write every line as "key=value" without the
// blanks a hand-edited line had around its "=".
struct Script {
  // Becomes the suffix of the test's name through the lambda at the instantiation, so it may hold
  // only letters, digits and underscores.
  const char* name;
  std::string initial;  // empty: no file
  std::vector<Write> writes;
  // The codec keeps the line ends of the text it was given and uses LF only where it starts from
  // nothing: NewFile gives "\n" here, while NewSectionAtTheEnd continues in CRLF.
  std::string codecBytes;
  std::string profileBytes;
};

// Found by argument-dependent lookup, so a failing case prints its name instead of its bytes,
// which for LongValue would be over 5000 characters.
void PrintTo(const Script& script, std::ostream* out) {
  *out << script.name;
}

// A 5000-byte value, so the byte comparison and the read-back check that it comes through uncut.
const std::string kLong(5000, 'x');

// The quoting cases trace as follows: "  x " is written as "\"  x \"" and reads back with its
// blanks, "\"q\"" gets a second pair and loses only the outer one on reading, and "say \"hi\""
// stays bare because it neither starts nor ends in a quote. In NamesDifferingInCase the codec
// writes the new spelling "kEY" while the profile functions keep "Key"; both keep "[Sec]".
const std::vector<Script> kScripts = {
    {"NewFile",
     "",
     {{"A", "k", "v"}, {"B", "x", "1"}},
     "[A]\nk=v\n[B]\nx=1\n",
     "[A]\r\nk=v\r\n[B]\r\nx=1\r\n"},
    {"NewSectionAtTheEnd",
     "[A]\r\nk=v\r\n",
     {{"B", "x", "1"}},
     "[A]\r\nk=v\r\n[B]\r\nx=1\r\n",
     "[A]\r\nk=v\r\n[B]\r\nx=1\r\n"},
    {"NewKeyAtTheEndOfItsSection",
     "[A]\r\nk=v\r\n\r\n[B]\r\nx=1\r\n",
     {{"A", "n", "2"}},
     "[A]\r\nk=v\r\nn=2\r\n\r\n[B]\r\nx=1\r\n",
     "[A]\r\nk=v\r\nn=2\r\n[B]\r\nx=1\r\n"},
    {"OverwriteKeepsThePlace",
     "[A]\r\nk = old \r\nz=1\r\n",
     {{"A", "k", "new"}},
     "[A]\r\nk=new\r\nz=1\r\n",
     "[A]\r\nk=new\r\nz=1\r\n"},
    {"NamesDifferingInCase",
     "[Sec]\r\nKey=1\r\n",
     {{"SEC", "kEY", "2"}},
     "[Sec]\r\nkEY=2\r\n",
     "[Sec]\r\nKey=2\r\n"},
    {"EdgeBlanksQuotesAndLineBreaks",
     "",
     {{"A", "blanks", "  x "},
      {"A", "double", "\"q\""},
      {"A", "single", "'s'"},
      {"A", "inner", "say \"hi\""},
      {"A", "lines", "a\r\nb"}},
     "[A]\nblanks=\"  x \"\ndouble=\"\"q\"\"\nsingle=\"'s'\"\ninner=say \"hi\"\nlines=a  b\n",
     "[A]\r\nblanks=\"  x \"\r\ndouble=\"\"q\"\"\r\nsingle=\"'s'\"\r\ninner=say \"hi\"\r\n"
     "lines=a  b\r\n"},
    {"LongValue",
     "",
     {{"A", "long", kLong}},
     "[A]\nlong=" + kLong + "\n",
     "[A]\r\nlong=" + kLong + "\r\n"},
    {"CommentsAndUnknownLinesStay",
     "; top\r\n[A]\r\n; note\r\nodd line\r\nk=v\r\n\r\n[Z]\r\nq=1\r\n",
     {{"A", "k", "w"}, {"A", "n", "1"}},
     "; top\r\n[A]\r\n; note\r\nodd line\r\nk=w\r\nn=1\r\n\r\n[Z]\r\nq=1\r\n",
     "; top\r\n[A]\r\n; note\r\nodd line\r\nk=w\r\nn=1\r\n[Z]\r\nq=1\r\n"},
};

// Holds no state of its own; each Script in kScripts becomes one test.
class SettingsScriptTest : public testing::TestWithParam<Script> {};

// Both writers get the same writes. A second Win32SettingsFile then reads the saved bytes, so the
// values come from disk and not from the first object's memory.
TEST_P(SettingsScriptTest, ProfileFunctionsAndCodecLeaveTheseBytesAndReadEveryValueBack) {
  const Script& script = GetParam();
  ScratchFolder folder;
  const std::string file = folder.path(kSettingsFileName);
  // Only a non-empty script gets a file, so the empty cases start with no file rather than an
  // empty one.
  if (!script.initial.empty()) ScratchFolder::Write(file, script.initial);

  // The same path for reading and saving, so the save replaces the file it was read from.
  Win32SettingsFile settings(SettingsLocation{file, file});
  backends::IniDocument codec(script.initial);
  for (const Write& w : script.writes) {
    settings.writeString(w.section, w.key, w.value);
    codec.set(w.section, w.key, w.value);
  }
  // Stops here, so bytes are never compared for a file the save did not write.
  ASSERT_TRUE(settings.save());

  EXPECT_EQ(codec.bytes(), script.codecBytes);
  EXPECT_EQ(ScratchFolder::Read(file), script.profileBytes);
  Win32SettingsFile reread(SettingsLocation{file, file});
  for (const Write& w : script.writes) {
    std::string expected = w.value;
    // CR and LF each become a blank, so "a\r\nb" is expected back as "a  b", matching what both
    // writers stored.
    for (char& c : expected) c = c == '\r' || c == '\n' ? ' ' : c;
    // The "missing" default tells an absent key apart from an empty value.
    EXPECT_EQ(reread.readString(w.section, w.key, "missing"), expected) << w.key;
    EXPECT_EQ(codec.get(w.section, w.key), expected) << w.key;
  }
}

INSTANTIATE_TEST_SUITE_P(Win32, SettingsScriptTest, testing::ValuesIn(kScripts),
                         [](const auto& info) { return std::string(info.param.name); });

// Writes and reads go through memory first; the file's bytes change only when save succeeds.
TEST(Win32SettingsFileTest, WritesReachTheFileOnlyWithSaveAndReadsSeeThemAtOnce) {
  ScratchFolder folder;
  const std::string file = folder.path(kSettingsFileName);
  // An integer in hex and a text that is not a number, for the integer reads below.
  ScratchFolder::Write(file, "[$y567g]\r\nhh00ffx2=0x1\r\nhh00ffx3=abc\r\n");
  Win32SettingsFile settings(SettingsLocation{file, file});

  settings.writeString("$y567g", "hh00ffx8", "-1");
  // Names match without regard to case, and a value written but not yet saved is already visible.
  EXPECT_EQ(settings.readInteger("$Y567G", "HH00FFX8", 5), -1);
  // "0x1" reads as 1, so a hexadecimal prefix is accepted; "abc" on the next line gives the
  // default 5.
  EXPECT_EQ(settings.readInteger("$y567g", "hh00ffx2", 5), 1);
  EXPECT_EQ(settings.readInteger("$y567g", "hh00ffx3", 5), 5);
  EXPECT_EQ(settings.readInteger("$y567g", "missing", 5), 5);
  EXPECT_EQ(settings.readString("$y567g", "missing", "fallback"), "fallback");
  EXPECT_EQ(ScratchFolder::Read(file), "[$y567g]\r\nhh00ffx2=0x1\r\nhh00ffx3=abc\r\n");

  ASSERT_TRUE(settings.save());
  // The new key goes to the end of its section, with CRLF like the lines already there.
  EXPECT_EQ(ScratchFolder::Read(file),
            "[$y567g]\r\nhh00ffx2=0x1\r\nhh00ffx3=abc\r\nhh00ffx8=-1\r\n");
}

TEST(Win32SettingsFileTest, ATextNoAnsiCodePageHoldsSurvivesTheSaveInAUtf16File) {
  ScratchFolder folder;
  const std::string file = folder.path(kSettingsFileName);
  ScratchFolder::Write(file, "[$Strings]\r\nff1x00dd=c:\\sound.wav\r\n");
  // Cyrillic and Greek: no single ANSI code page has both.
  const std::string text = "\xD0\x92\xD1\x80\xD0\xB5\xD0\xBC\xD1\x8F \xCE\xB1\xCE\xB2";
  Win32SettingsFile settings(SettingsLocation{file, file});
  settings.writeString("$Strings", "ff0x00dd", text);
  ASSERT_TRUE(settings.save());

  // FF FE is the UTF-16 little-endian byte order mark: the save turned the file into UTF-16 to
  // hold the text.
  EXPECT_EQ(ScratchFolder::Read(file).substr(0, 2), "\xFF\xFE");
  Win32SettingsFile reread(SettingsLocation{file, file});
  EXPECT_EQ(reread.readString("$Strings", "ff0x00dd", ""), text);
  // A key that was in the ANSI file still reads back after the file becomes UTF-16.
  EXPECT_EQ(reread.readString("$Strings", "ff1x00dd", ""), "c:\\sound.wav");
}

TEST(Win32SettingsFileTest, AFailedSaveLeavesTheOldFileAndNoTemporaryFile) {
  ScratchFolder folder;
  const std::string file = folder.path(kSettingsFileName);
  ScratchFolder::Write(file, "[A]\r\nk=v\r\n");
  // Another program holds the file open and lets nobody replace it.
  HANDLE held = CreateFileW(ToWide(file).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  // The handle shares reading only, so the save cannot write or replace the file while it is open.
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  Win32SettingsFile settings(SettingsLocation{file, file});
  settings.writeString("A", "k", "changed");

  EXPECT_FALSE(settings.save());
  // Closed before the checks, so the scratch folder can remove the file at the end.
  CloseHandle(held);
  EXPECT_EQ(ScratchFolder::Read(file), "[A]\r\nk=v\r\n");
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(ToWide(folder.path())))) {
    ++entries;
  }
  // The settings file is the only entry, so the failed save left no temporary file beside it.
  EXPECT_EQ(entries, 1u);
  // A save path inside folders that do not exist fails.
  EXPECT_FALSE(
      Win32SettingsFile(SettingsLocation{file, folder.path("no\\such\\folder.ini")}).save());
}

// A file the user made read-only is kept as it is, and the save says it failed.
TEST(Win32SettingsFileTest, AReadOnlyFileIsKeptAndTheSaveFailsWithoutATemporaryFile) {
  ScratchFolder folder;
  const std::string file = folder.path(kSettingsFileName);
  ScratchFolder::Write(file, "[A]\r\nk=v\r\n");
  // The scratch folder's destructor clears attributes before removing, so the read-only file does
  // not block cleanup.
  ASSERT_TRUE(SetFileAttributesW(ToWide(file).c_str(), FILE_ATTRIBUTE_READONLY));
  Win32SettingsFile settings(SettingsLocation{file, file});
  settings.writeString("A", "k", "changed");

  EXPECT_FALSE(settings.save());
  EXPECT_EQ(ScratchFolder::Read(file), "[A]\r\nk=v\r\n");
  // The save did not clear the read-only attribute either.
  EXPECT_NE(GetFileAttributesW(ToWide(file).c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(ToWide(folder.path())))) {
    ++entries;
  }
  EXPECT_EQ(entries, 1u);
}

TEST(Win32SettingsFileTest, TheFirstSaveElsewhereKeepsTheKeysOfTheFileItWasReadFrom) {
  ScratchFolder folder;
  const std::string beside = folder.path(kSettingsFileName);
  // Creates the roaming folder first; a save into a missing folder fails, as the previous test
  // shows.
  CreateDirectoryW(ToWide(folder.path("Horalix")).c_str(), nullptr);
  const std::string roaming = folder.path("Horalix\\divivar.ini");
  ScratchFolder::Write(beside, "[A]\r\nkept=1\r\n");
  Win32SettingsFile settings(SettingsLocation{beside, roaming});
  settings.writeString("A", "new", "2");

  ASSERT_TRUE(settings.save());
  // The roaming file gets the keys read from the file beside the executable plus the new one.
  EXPECT_EQ(ScratchFolder::Read(roaming), "[A]\r\nkept=1\r\nnew=2\r\n");
  EXPECT_EQ(ScratchFolder::Read(beside), "[A]\r\nkept=1\r\n");
  EXPECT_EQ(settings.readString("A", "new", ""), "2");
  // After the save, the object names the file it saved to.
  EXPECT_EQ(settings.fileName(), roaming);
}

TEST(Win32SettingsFileTest, TheFileLivesBesideTheExecutableWhileThatFolderMayBeWritten) {
  ScratchFolder folder;
  const std::string exe = folder.path("exe");
  const std::string appData = folder.path("appdata");
  const std::string beside = exe + "\\divivar.ini";
  const std::string roaming = appData + "\\Horalix\\divivar.ini";
  std::filesystem::create_directories(std::filesystem::path(ToWide(appData + "\\Horalix")));
  std::filesystem::create_directories(std::filesystem::path(ToWide(exe)));
  struct Case {
    bool besideExists, roamingExists, writable;
    std::string read, save;
  };
  // Traced case by case: a writable folder reads and saves beside the executable unless only the
  // roaming file exists; when the folder may not be written, saving always goes to the roaming
  // file, and reading uses the beside file only when it exists alone.
  const Case cases[] = {
      {false, false, true, beside, beside},  {true, true, true, beside, beside},
      {false, true, true, roaming, roaming}, {false, false, false, roaming, roaming},
      {true, false, false, beside, roaming}, {true, true, false, roaming, roaming},
  };
  for (const Case& c : cases) {
    // Each case starts with neither file; an empty file is enough, since only existence counts.
    DeleteFileW(ToWide(beside).c_str());
    DeleteFileW(ToWide(roaming).c_str());
    if (c.besideExists) ScratchFolder::Write(beside, "");
    if (c.roamingExists) ScratchFolder::Write(roaming, "");
    const SettingsLocation where = LocateSettingsFile(exe + "\\", c.writable, appData);
    // The streamed flags print as digits such as 101, naming the failing case.
    EXPECT_EQ(where.readPath, c.read) << c.besideExists << c.roamingExists << c.writable;
    EXPECT_EQ(where.savePath, c.save) << c.besideExists << c.roamingExists << c.writable;
  }
  // The one-argument form, given the folder without a trailing backslash, still saves beside the
  // executable in this folder the test can write.
  EXPECT_EQ(LocateSettingsFile(exe).savePath, beside);
}

}  // namespace
}  // namespace win32backend
