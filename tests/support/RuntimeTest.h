#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/TestRuntime.h"

namespace zelto {

/// The base of all tests that need frames. An error in the log that the test did not expect fails it.
class RuntimeTest : public ::testing::Test, public TestRuntime {
protected:
    void TearDown() override;

    /// The test fails unless an error that contains `text` is logged; any number of them may be.
    void ExpectError(std::string text) { expectedErrors.push_back(std::move(text)); }
    /// Errors that contain `text` may be logged, or not.
    void AllowError(std::string text) { allowedErrors.push_back(std::move(text)); }

private:
    std::vector<std::string> expectedErrors;
    std::vector<std::string> allowedErrors;
};

}  // namespace zelto
