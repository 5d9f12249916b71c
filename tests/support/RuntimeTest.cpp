/*
 * Ends the runtime after each test and holds the logged errors against the expected and allowed
 * texts.
 */
#include "support/RuntimeTest.h"

namespace zelto {

void RuntimeTest::TearDown() {
    // The collected lines outlive the runtime, so they can still be read after it has ended.
    EndRuntime();
    const std::vector<std::string> errors = Logged(LogLevel::Error);
    for (const std::string& expected : expectedErrors) {
        EXPECT_THAT(errors, ::testing::Contains(::testing::HasSubstr(expected)));
    }
    for (const std::string& error : errors) {
        const auto covers = [&](const std::string& text) { return error.find(text) != error.npos; };
        if (std::ranges::none_of(expectedErrors, covers) && std::ranges::none_of(allowedErrors, covers)) {
            ADD_FAILURE() << "Unexpected error in the log: " << error;
        }
    }
}

}  // namespace zelto
