#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

namespace testsupport {

// Expects the owner, group and permission bits of `path` (a link not followed) to be those given.
inline void expectAccess(const std::string& path, uid_t uid, gid_t gid, mode_t mode) {
  struct stat st;
  ASSERT_EQ(0, ::lstat(path.c_str(), &st)) << path;
  EXPECT_EQ(uid, st.st_uid) << path;
  EXPECT_EQ(gid, st.st_gid) << path;
  EXPECT_EQ(mode, st.st_mode & 07777) << path;
}

}  // namespace testsupport
