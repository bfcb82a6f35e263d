#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace {

/// Fails a test that ends with a report on the engine's error channel. A test that expects one calls `Errors::Take`.
class FailOnEngineErrors : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& error : Errors::Take()) ADD_FAILURE() << "engine error: " << error;
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<FailOnEngineErrors>().release());
    return RUN_ALL_TESTS();
}
