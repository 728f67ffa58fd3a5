/*
 * Runs work in a forked process and reports failed checks through its exit code, which the
 * destructor expects to be 0.
 */
#include "tests/support/child.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace plover::test {

Child::Child(const std::function<void()>& work) {
  // Otherwise the child would inherit buffered output and print it a second time.
  std::fflush(nullptr);
  id_ = fork();
  if (id_ != 0) return;
  EXPECT_NO_THROW(work());
  std::fflush(nullptr);
  _exit(testing::Test::HasFailure() ? 1 : 0);
}

Child::~Child() {
  int status = 0;
  EXPECT_EQ(waitpid(id_, &status, 0), id_);
  EXPECT_EQ(status, 0);
}

}  // namespace plover::test
