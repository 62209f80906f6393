// glyphora09 started with a font, and its data files looked for in more than
// one place.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "faults/error_numbers.h"
#include "glyphora09_run.h"

namespace glyphora09_tests {
namespace {

using StartFiles = Glyphora09Test;

std::optional<int> RunWith(const glyphora09::StartFiles& files) {
  return editor_tests::RunScripted(Wait(300), [&] { glyphora09::RunProgram(files); });
}

TEST_F(StartFiles, TheFontIsEditedTheInterfaceFontStays) {
  fonts::Font font = fonts::MakeFont(3, 4);
  font.bytes[200] = 9;
  WriteBytes("three.fon", font.bytes);
  EXPECT_EQ(RunWith({"three.fon", {}}), std::nullopt);
  EXPECT_EQ(Edited().bytes, font.bytes);
  EXPECT_EQ(Undo().bytes, font.bytes);
  EXPECT_EQ(editor::Editor().interface_font.bytes, editor::InterfaceFont().bytes);
}

TEST_F(StartFiles, AFontThatCannotBeTakenIsRefusedWithLoadsMessage) {
  EXPECT_EQ(RunWith({"missing.fon", {}}), std::nullopt);
  EXPECT_EQ(Edited().bytes, editor::InterfaceFont().bytes);
  EXPECT_NE(headless::ErrorLines().find("missing.fon"), std::string::npos);
}

// The first place that holds a file is taken; a file in none of them is a
// report that names each place.
TEST_F(StartFiles, DataFilesComeFromTheFirstPlaceThatHoldsThem) {
  fs::create_directory("installed");
  fs::rename(glyphora09::kPaletteFileName, "installed/glyphora.pal");
  EXPECT_EQ(RunWith({std::nullopt, {"", "installed"}}), std::nullopt);
  EXPECT_EQ(pc::TheMachine().mode, pc::kModeGraphics);

  fs::remove("installed/glyphora.pal");
  EXPECT_EQ(RunWith({std::nullopt, {"", "installed"}}), faults::kErrorFileNotFound);
  EXPECT_EQ(headless::ErrorReports(),
            "Runtime error 2 at read palette: glyphora.pal (looked in ./glyphora.pal, "
            "installed/glyphora.pal)\n");
  EXPECT_EQ(pc::TheMachine().mode, pc::kModeText);

  // --data names the only place.
  EXPECT_EQ(RunWith({std::nullopt, {"installed"}}), faults::kErrorFileNotFound);
  EXPECT_EQ(headless::ErrorReports(),
            "Runtime error 2 at read palette: glyphora.pal (looked in installed/glyphora.pal)\n");
}

TEST(StartFilesOf, DataComesFromDataAloneElseHereThenTheInstalledDirectory) {
  command_line::StartRequest request;
  EXPECT_EQ(glyphora09::StartFilesOf(request, "/usr/share/glyphora").data_directories,
            (std::vector<std::string>{"", "/usr/share/glyphora"}));
  EXPECT_EQ(glyphora09::StartFilesOf(request, "").data_directories, std::vector<std::string>{""});
  request.data_directory = "mine";
  request.files = {"a.fon"};
  const auto files = glyphora09::StartFilesOf(request, "/usr/share/glyphora");
  EXPECT_EQ(files.data_directories, std::vector<std::string>{"mine"});
  EXPECT_EQ(files.font, "a.fon");
}

}  // namespace
}  // namespace glyphora09_tests
