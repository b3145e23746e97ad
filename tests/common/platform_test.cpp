// The platform layer: the running program's file, and the title made from it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/error_text.h"
#include "common/platform.h"

namespace {

TEST(Platform, ProgramFilePathIsThisTestProgram) {
    const std::string path = platform::ProgramFilePath();
    const std::filesystem::path file(std::u8string(path.begin(), path.end()));
    EXPECT_TRUE(file.is_absolute()) << path;
    EXPECT_TRUE(std::filesystem::is_regular_file(file)) << path;
    // ".../common_tests" on Linux, "...\common_tests.exe" on Windows.
    EXPECT_EQ(common::ApplicationTitle(path), "Common_tests") << path;
}

}  // namespace
