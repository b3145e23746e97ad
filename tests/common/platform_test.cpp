// The platform layer: the running program's file, the title made from it,
// and writing straight to a descriptor.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <random>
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

// The bytes arrive unchanged, line ends included, whatever the system (a
// failing write is tried through linesweep on a full disk).
TEST(Platform, WriteAllHandsOverEveryByteUnchanged) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("write_all_" + std::to_string(std::random_device()()) + ".bin");
    std::FILE* file = std::fopen(path.string().c_str(), "wb+");
    ASSERT_NE(file, nullptr) << path;
    const std::string bytes = "f_Hz,amplitude\r\n1\t2\n" + std::string(100000, 'x');
    EXPECT_EQ(platform::WriteAll(fileno(file), bytes), 0);
    std::rewind(file);
    std::string back(bytes.size() + 1, '\0');
    back.resize(std::fread(back.data(), 1, back.size(), file));
    std::fclose(file);
    std::filesystem::remove(path);
    EXPECT_EQ(back, bytes);
}

}  // namespace
