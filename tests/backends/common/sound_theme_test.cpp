// SPDX-License-Identifier: MIT
// The sound theme's sounds, found in the data folders in the freedesktop order.
#include "backends/common/sound_theme.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Each test gets a fresh temporary folder tree and its own data-folder variables; the variables'
// former values are put back afterwards.
class SoundThemeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string dir = (std::filesystem::temp_directory_path() / "horalix-sounds.XXXXXX").string();
    // mkdtemp swaps the XXXXXX for a unique suffix in the string's own buffer and returns null
    // when it fails.
    ASSERT_TRUE(mkdtemp(dir.data()));
    root = dir;
    for (const char* name : {"XDG_DATA_HOME", "XDG_DATA_DIRS", "HOME"}) {
      const char* value = std::getenv(name);
      // An unset variable is kept as nullopt, so TearDown can unset it again rather than set it
      // empty.
      saved.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
    }
    setenv("HOME", (root / "home").c_str(), 1);
    // With XDG_DATA_HOME unset, the user's data folder comes from HOME as home/.local/share under
    // the root.
    unsetenv("XDG_DATA_HOME");
    // The search order is a relative entry, then local, then usr, all under the root.
    setenv("XDG_DATA_DIRS",
           ("relative:" + (root / "local").string() + ":" + (root / "usr").string()).c_str(), 1);
  }
  void TearDown() override {
    for (const auto& [name, value] : saved) {
      if (value) {
        setenv(name, value->c_str(), 1);
      } else {
        unsetenv(name);
      }
    }
    // This runs after the variables are restored, so nothing in the environment still points into
    // the removed tree.
    std::filesystem::remove_all(root);
  }
  // Puts a sound file of the freedesktop theme into a data folder.
  std::string Put(const std::filesystem::path& dataFolder, const std::string& file) {
    const std::filesystem::path folder = dataFolder / "sounds/freedesktop/stereo";
    std::filesystem::create_directories(folder);
    // The content only makes the file exist and be non-empty.
    std::ofstream(folder / file) << "OggS";
    return (folder / file).string();
  }

  std::filesystem::path root;
  std::vector<std::pair<const char*, std::optional<std::string>>> saved;
};

TEST_F(SoundThemeTest, TheFirstDataFolderWithTheSoundGivesIt) {
  EXPECT_EQ(backends::ThemeSoundFile("complete"), "") << "no theme installed";
  const std::string system = Put(root / "usr", "complete.oga");
  EXPECT_EQ(backends::ThemeSoundFile("complete"), system);
  // The .wav in local wins over the .oga in usr, so the extension does not decide the order.
  const std::string local = Put(root / "local", "complete.wav");
  EXPECT_EQ(backends::ThemeSoundFile("complete"), local) << "earlier folders come first";
  const std::string own = Put(root / "home/.local/share", "complete.ogg");
  EXPECT_EQ(backends::ThemeSoundFile("complete"), own) << "the user's own data folder first";
  EXPECT_EQ(backends::ThemeSoundFile("bell"), "");
  // A folder of that name is no sound.
  std::filesystem::create_directories(root /
                                      "home/.local/share/sounds/freedesktop/stereo/bell.oga");
  EXPECT_EQ(backends::ThemeSoundFile("bell"), "");
}

}  // namespace
