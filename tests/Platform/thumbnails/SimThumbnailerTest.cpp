#include "Platform/sim/SimThumbnailer.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using platform::Error;
using platform::Result;
using platform::sim::SimThumbnailer;

class SimThumbnailerTest : public ::testing::Test {
protected:
    std::optional<Result<QImage>> request(const QString& path, bool cancel = false) {
        std::optional<Result<QImage>> answer;
        auto subscription = thumbnailer.bestRepresentation(path, {260, 260}, 2.0, sim.exec().main(),
                                                           [&](Result<QImage> r) { answer = std::move(r); });
        EXPECT_FALSE(answer) << "answered inline";
        if (cancel) subscription.cancel();
        sim.exec().runUntilIdle();
        return answer;
    }

    platform::test::SimScope sim;
    SimThumbnailer& thumbnailer = sim.thumbnailer();
};

TEST_F(SimThumbnailerTest, ThePlatformsThumbnailerAnswersWithTheCannedImageOrFailure) {
    ASSERT_EQ(&sim.platform().thumbnailer(), static_cast<platform::Thumbnailer*>(&thumbnailer));
    QImage red(4, 3, QImage::Format_RGB32);
    red.fill(Qt::red);
    thumbnailer.setThumbnail("/a.pdf", red);
    thumbnailer.setFailure("/b.pdf", Error{"QLThumbnailErrorDomain", 3, "no"});

    const auto a = request("/a.pdf");
    ASSERT_TRUE(a && a->has_value());
    EXPECT_EQ(**a, red);
    const auto b = request("/b.pdf");
    ASSERT_TRUE(b && !b->has_value());
    EXPECT_EQ(b->error().code, 3);
    const auto c = request("/c.pdf");
    ASSERT_TRUE(c && !c->has_value());
    EXPECT_EQ(c->error(), (Error{"QLThumbnailErrorDomain", 0, "no thumbnail"}));
}

TEST_F(SimThumbnailerTest, ACancelledRequestDeliversNothingButIsRecorded) {
    thumbnailer.setThumbnail("/a.pdf", QImage(2, 2, QImage::Format_RGB32));
    EXPECT_FALSE(request("/a.pdf", true));
    const QList<SimThumbnailer::Request> expected{{"/a.pdf", {260, 260}, 2.0}};
    EXPECT_EQ(thumbnailer.requests(), expected);
}

}  // namespace
