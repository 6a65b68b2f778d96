// SPDX-License-Identifier: MIT
// The INI codec: reading as the classic profile-string functions read, and writing so that
// every text reads back as it was written.
#include "backends/common/ini_document.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using backends::IniDocument;

TEST(IniDocumentTest, ValuesAreTrimmedAndLoseOnePairOfEnclosingQuotes) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"  plain text \t", "plain text"},
      {"\"quoted\"", "quoted"},
      {"'single'", "single"},
      {" \" kept blanks \" ", " kept blanks "},
      {"\"mixed'", "\"mixed'"},
      {"\"\"", ""},
      {"\"", "\""},
      {"\"\"twice\"\"", "\"twice\""},
      {"", ""},
  };
  for (const auto& [raw, expected] : cases) {
    EXPECT_EQ(IniDocument("[s]\nk=" + raw + "\n").get("s", "k"), expected) << raw;
  }
}

TEST(IniDocumentTest, NamesMatchWithoutCaseAndTheFirstOfANameCounts) {
  const IniDocument doc("k=outside\n[Sec]\nKey=1\nkey=2\n[sec]\nkey=3\n");
  EXPECT_EQ(doc.get("SEC", "kEY"), "1");
  EXPECT_EQ(doc.get("sec", "k"), std::nullopt);
  EXPECT_EQ(doc.get("none", "key"), std::nullopt);
}

TEST(IniDocumentTest, IntegersReadInDecimalOrHexadecimal) {
  const std::vector<std::pair<std::string, std::optional<int>>> cases = {
      {"42", 42},
      {"-1", -1},
      {"+7", 7},
      {" 12 ", 12},
      {"$1f", 31},
      {"0x10", 16},
      {"0X7FFFFFFF", 2147483647},
      {"$FFFFFFFF", -1},
      {"-$10", -16},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", std::nullopt},
      {"$100000000", std::nullopt},
      {"0x", std::nullopt},
      {"$", std::nullopt},
      {"12ab", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [raw, expected] : cases) {
    EXPECT_EQ(IniDocument("[s]\nk=" + raw + "\n").getInteger("s", "k"), expected) << raw;
  }
}

// Plain texts are written as the classic writer wrote them, so old readers read them too;
// the others are quoted so that trimming and quote removal give them back.
TEST(IniDocumentTest, WrittenTextsReadBackExactly) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"The time is over!", "k=The time is over!"},
      {"c:\\sound.wav", "k=c:\\sound.wav"},
      {"", "k="},
      {"\"half", "k=\"half"},
      {" leading", "k=\" leading\""},
      {"trailing\t", "k=\"trailing\t\""},
      {"\"both\"", "k=\"\"both\"\""},
      {"'both'", "k=\"'both'\""},
      {std::string(5000, 'a'), "k=" + std::string(5000, 'a')},
  };
  for (const auto& [value, line] : cases) {
    IniDocument doc;
    doc.set("s", "k", value);
    EXPECT_EQ(doc.bytes(), "[s]\n" + line + "\n");
    EXPECT_EQ(IniDocument(doc.bytes()).get("s", "k"), value);
  }
}

TEST(IniDocumentTest, NewKeysGoAtTheEndOfTheirSectionAndNewSectionsAtTheEndOfTheFile) {
  IniDocument doc("; note\r\n[a]\r\nx=1\r\n\r\n[b]\r\ny=2\r\n");
  doc.set("A", "x", "changed");
  doc.set("a", "z", "3");
  doc.set("c", "w", "4");
  EXPECT_EQ(doc.bytes(), "; note\r\n[a]\r\nx=changed\r\nz=3\r\n\r\n[b]\r\ny=2\r\n[c]\r\nw=4\r\n");
}

TEST(IniDocumentTest, CarriageReturnsBeforeALineEndAreNoPartOfTheValue) {
  IniDocument doc("[s]\nk=12\r\r\nj=x\r\r");
  EXPECT_EQ(doc.getInteger("s", "k"), 12);
  EXPECT_EQ(doc.get("s", "j"), "x");
  // The carriage returns at the end are line ends of their own, the last one of a blank line.
  EXPECT_EQ(doc.bytes(), "[s]\nk=12\nj=x\n\n");
  EXPECT_EQ(IniDocument(doc.bytes()).bytes(), doc.bytes());
}

// A file from a system whose lines end in CR alone reads as well as one with LF or CR LF, and
// a save keeps its line ends.
TEST(IniDocumentTest, LinesEndAtCrLfAtLfOrAtALoneCr) {
  for (const std::string end : {"\r\n", "\n", "\r"}) {
    SCOPED_TRACE(testing::PrintToString(end));
    IniDocument doc("; note" + end + "[s]" + end + "a=1" + end + end + "[t]" + end + "b=two");
    EXPECT_EQ(doc.getInteger("s", "a"), 1);
    EXPECT_EQ(doc.get("t", "b"), "two");
    doc.set("s", "c", "3");
    EXPECT_EQ(doc.bytes(), "; note" + end + "[s]" + end + "a=1" + end + "c=3" + end + end + "[t]" +
                               end + "b=two" + end);
  }
}

TEST(IniDocumentTest, ByteOrderMarksAtTheStartAreNoPartOfTheFirstLine) {
  for (const char* marks : {"\xEF\xBB\xBF", "\xEF\xBB\xBF\xEF\xBB\xBF"}) {
    const IniDocument doc(std::string(marks) + "[s]\nk=1\n");
    EXPECT_EQ(doc.get("s", "k"), "1");
    EXPECT_EQ(doc.bytes(), "[s]\nk=1\n");
  }
}

// A line that is not UTF-8 was written in the Windows Cyrillic code page; it stays as it was
// in the file until the program writes its key, and the other lines stay UTF-8.
TEST(IniDocumentTest, ALineThatIsNotUtf8IsReadAsWindows1251AndKeepsItsBytes) {
  const std::string windows1251 = "k=\xC2\xF0\xE5\xEC\xFF \xA8\xB8 \xB9";
  IniDocument doc("[s]\n" + windows1251 + "\nu=Время вышло\n[other]\nx=\xFF\n");
  EXPECT_EQ(doc.get("s", "k"), "Время Ёё №");
  EXPECT_EQ(doc.get("s", "u"), "Время вышло");
  EXPECT_EQ(doc.get("other", "x"), "я");

  doc.set("s", "u", "Время вышло!");
  EXPECT_EQ(doc.bytes(), "[s]\n" + windows1251 + "\nu=Время вышло!\n[other]\nx=\xFF\n");
  doc.set("s", "k", "Ёё");
  EXPECT_EQ(doc.bytes(), "[s]\nk=Ёё\nu=Время вышло!\n[other]\nx=\xFF\n");
  EXPECT_EQ(IniDocument(doc.bytes()).get("s", "u"), "Время вышло!");
  EXPECT_EQ(IniDocument("[s]\nk=Время\n").get("s", "k"), "Время");
}

}  // namespace
