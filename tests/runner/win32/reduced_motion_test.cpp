#include "runner/win32/reduced_motion.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace quorvel::win32 {
namespace {

// Changes the setting for this session only (not written to the profile) and puts it back.
class ClientAreaAnimation : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &original_, 0), FALSE);
    }
    void TearDown() override { set(original_); }

    static void set(BOOL enabled) {
        ASSERT_NE(SystemParametersInfoW(SPI_SETCLIENTAREAANIMATION, 0,
                                        reinterpret_cast<void*>(static_cast<INT_PTR>(enabled)), 0),
                  FALSE);
    }

private:
    BOOL original_ = TRUE;
};

TEST_F(ClientAreaAnimation, FollowsTheSystemSetting) {
    set(FALSE);
    EXPECT_FALSE(clientAreaAnimationEnabled());
    set(TRUE);
    EXPECT_TRUE(clientAreaAnimationEnabled());
}

}  // namespace
}  // namespace quorvel::win32
