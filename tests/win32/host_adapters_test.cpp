// The host adapters against the real Win32 API.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/environment.h"
#include "platform/host_files.h"

namespace tavrix {
namespace {

TEST(Win32HostEnvironment, SeesVariablesSetWhileTheProgramRuns) {
  ASSERT_TRUE(SetEnvironmentVariableA("TAVRIX_TEST_VALUE", "set by the system call"));
  EXPECT_EQ(HostEnvironment().Get("TAVRIX_TEST_VALUE"), "set by the system call");
  EXPECT_EQ(HostEnvironment().Get("tavrix_test_value"), "set by the system call")
      << "Windows variable names ignore letter case";
  // The C runtime keeps its own copy, which does not see the change.
  EXPECT_EQ(std::getenv("TAVRIX_TEST_VALUE"), nullptr);

  const std::string longValue(30000, 'v');  // values may reach 32767 characters
  ASSERT_TRUE(SetEnvironmentVariableA("TAVRIX_TEST_VALUE", longValue.c_str()));
  EXPECT_TRUE(HostEnvironment().Get("TAVRIX_TEST_VALUE") == longValue);

  ASSERT_TRUE(SetEnvironmentVariableA("TAVRIX_TEST_VALUE", nullptr));
  EXPECT_EQ(HostEnvironment().Get("TAVRIX_TEST_VALUE"), "");
}

TEST(Win32HostFiles, ReplacesAnExistingFileAndAcceptsBothSeparators) {
  char tempFolder[MAX_PATH];
  ASSERT_GT(GetTempPathA(MAX_PATH, tempFolder), 0u);
  const std::string folder = std::string(tempFolder) + "tavrix-host-files";
  CreateOneFolder(folder);
  ASSERT_TRUE(PathExists(folder));
  const std::string source = folder + "\\new.txt";
  const std::string target = folder + "/old.txt";
  std::ofstream(source) << "new";
  std::ofstream(target) << "old";

  EXPECT_TRUE(ReplaceFileWith(source, target));
  EXPECT_FALSE(PathExists(source));
  std::string content;
  std::ifstream(target) >> content;
  EXPECT_EQ(content, "new");

  EXPECT_TRUE(RemoveFile(target));
  EXPECT_TRUE(RemoveDirectoryA(folder.c_str()));
  EXPECT_TRUE(IsPathSeparator('/'));
  EXPECT_TRUE(IsPathSeparator('\\'));
  EXPECT_EQ(ExecutablePath().substr(ExecutablePath().size() - 4), ".exe");
}

}  // namespace
}  // namespace tavrix
