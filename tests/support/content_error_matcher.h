#pragma once
// Matchers for the content errors a designer reads: the file, the field path and the problem.
//   EXPECT_THAT(load, ThrowsContentError("grid.json", "width"));
//   EXPECT_THAT(load, ThrowsContentError(file, field, HasSubstr("expected 1"))) << what;
// Each part takes a value or a matcher; `_` leaves it open.

#include <gmock/gmock.h>

#include "platform/resources.h"

namespace testing_support {

template <class File, class Field, class Problem = decltype(::testing::_)>
auto IsContentError(File file, Field field, Problem problem = ::testing::_) {
  return ::testing::AllOf(
      ::testing::Property("file", &platform::ContentError::file, file),
      ::testing::Property("field", &platform::ContentError::field, field),
      ::testing::Property("problem", &platform::ContentError::problem, problem));
}

// A callable that throws a ContentError matching IsContentError.
template <class File, class Field, class Problem = decltype(::testing::_)>
auto ThrowsContentError(File file, Field field, Problem problem = ::testing::_) {
  return ::testing::Throws<platform::ContentError>(IsContentError(file, field, problem));
}

}  // namespace testing_support
