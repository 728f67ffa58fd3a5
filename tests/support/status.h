// Assertions on statuses. A failed one prints the status and the thread's error information.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/com/bstr.h"
#include "platform/com/error_info.h"

#define EXPECT_STATUS(actual, expected) EXPECT_TRUE(::plover::test::HasStatus(actual, expected))
#define ASSERT_STATUS(actual, expected) ASSERT_TRUE(::plover::test::HasStatus(actual, expected))
#define EXPECT_OK(...) EXPECT_STATUS((__VA_ARGS__), ::plover::S_OK)
#define ASSERT_OK(...) ASSERT_STATUS((__VA_ARGS__), ::plover::S_OK)

namespace plover {

void PrintTo(const BSTR& text, std::ostream* out);

namespace test {

testing::AssertionResult HasStatus(HRESULT actual, HRESULT expected);

using plover::TakeErrorText;

}  // namespace test
}  // namespace plover
