#include "TrackerFixture.h"

#include <gtest/gtest.h>

namespace tracking_test {
namespace {

TEST_F(TrackerTest, PreviewPurgeLoopExpiresStalePreviews) {
    startSettled();
    tracker->repository().storePreview(QImage(4, 4, QImage::Format_ARGB32), 901);
    ASSERT_TRUE(tracker->repository().freshPreview(901));
    advance(31s);
    EXPECT_TRUE(tracker->repository().storedPreview(901));  // the walk at 30 s keeps it
    advance(30s);
    EXPECT_FALSE(tracker->repository().storedPreview(901));
}

}  // namespace
}  // namespace tracking_test
