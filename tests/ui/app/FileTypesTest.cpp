/*
 * Checks the FileTypes registry: empty after reset(), then filled by _InitFileTypes() with five
 * types in table order. Each type is checked for its name, extension and Mac codes, and for an
 * empty MIME type, empty UTI and empty ConformsTo, with Imported set.
 */
#include <gtest/gtest.h>

#include "ui/app/FileTypes.h"

namespace {

TEST(FileTypes, AccessorsAreEmptyUntilInitialized) {
  // The registry is shared across tests, so it is emptied first in case another test filled it.
  FileTypes::reset();
  EXPECT_EQ(FileTypes::ApplicationRodoMvr(), nullptr);
  EXPECT_EQ(FileTypes::ApplicationRodoProgram(), nullptr);
  EXPECT_TRUE(FileTypes::pAllFileTypes().empty());
}

TEST(FileTypes, FiveTypesInTableOrder) {
  FileTypes::reset();
  _InitFileTypes();
  _InitFileTypes();  // a second call adds nothing
  struct Row {
    const FileType* type;
    const char *name, *ext, *macType, *creator;
  };
  const Row rows[] = {
      {FileTypes::ApplicationRodoMvr(), "Veza Zidedav All Data mvr", "mvr", "????", "MV90"},
      {FileTypes::ApplicationRodoMvl(), "Veza Zidedav Library mvl", "mvl", "", "MV91"},
      {FileTypes::ApplicationRodoSyx(), "Raw Sysex", "syx", "", "MV92"},
      {FileTypes::ApplicationRodoBank(), "Veza Zidedav Bank", "mvbn", "", ""},
      {FileTypes::ApplicationRodoProgram(), "Veza Zidedav Program", "mvp", "", ""},
  };
  const auto& all = FileTypes::pAllFileTypes();
  ASSERT_EQ(all.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    // Names the row in any failure message, since one loop checks all five.
    SCOPED_TRACE(rows[i].name);
    ASSERT_NE(rows[i].type, nullptr);
    EXPECT_EQ(all[i], rows[i].type);
    EXPECT_EQ(rows[i].type->Name, rows[i].name);
    EXPECT_EQ(rows[i].type->Extensions, rows[i].ext);
    EXPECT_EQ(rows[i].type->MacType, rows[i].macType);
    EXPECT_EQ(rows[i].type->MacCreator, rows[i].creator);
    EXPECT_TRUE(rows[i].type->MimeType.empty());
    EXPECT_TRUE(rows[i].type->Imported);
    EXPECT_TRUE(rows[i].type->ConformsTo.empty());
    EXPECT_TRUE(rows[i].type->UTI.empty());
  }
  // dotExtension() prefixes a dot, and filter() gives the name followed by "(*.ext)".
  EXPECT_EQ(FileTypes::ApplicationRodoMvr()->dotExtension(), ".mvr");
  EXPECT_EQ(FileTypes::ApplicationRodoBank()->filter(), "Veza Zidedav Bank (*.mvbn)");
}

}  // namespace
