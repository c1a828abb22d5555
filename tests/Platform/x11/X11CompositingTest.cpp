#include "X11Fixture.h"

#include "Platform/compositing/Compositing.h"

#include <QList>

namespace varomint::test {
namespace {

class X11CompositingTest : public X11Fixture {};

// Translucency follows the screen's compositing manager while the program runs: none at first,
// then xcompmgr started, ended as when it crashes, and started again; each change is heard on
// the queue it was asked for.
TEST_F(X11CompositingTest, TranslucencyFollowsTheCompositingManager) {
    platform::Compositing& compositing = *areas.compositing;
    EXPECT_FALSE(compositing.isTranslucencyAvailable()) << "openbox alone composes nothing";
    QList<bool> heard;
    const platform::Subscription changes =
        compositing.onTranslucencyChanged(executor->main(), [&](bool translucent) { heard.append(translucent); });

    ChildProcess* manager = x.start(QStringLiteral("xcompmgr"), {});
    ASSERT_NE(manager, nullptr) << "xcompmgr is installed";
    ASSERT_TRUE(waitFor([&] { return compositing.isTranslucencyAvailable(); }));
    ASSERT_TRUE(pumpUntil([&] { return heard == QList<bool>{true}; })) << heard.size();

    manager->kill();
    ASSERT_TRUE(waitFor([&] { return !compositing.isTranslucencyAvailable(); }));
    ASSERT_TRUE(pumpUntil([&] { return heard == (QList<bool>{true, false}); })) << heard.size();

    ASSERT_NE(x.start(QStringLiteral("xcompmgr"), {}), nullptr);
    ASSERT_TRUE(waitFor([&] { return compositing.isTranslucencyAvailable(); }));
    EXPECT_TRUE(pumpUntil([&] { return heard == (QList<bool>{true, false, true}); })) << heard.size();
}

// A manager that already runs when the program starts is seen at once.
TEST_F(X11CompositingTest, AManagerRunningBeforeTheStartIsSeen) {
    ChildProcess* manager = x.start(QStringLiteral("xcompmgr"), {});
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(waitFor([&] { return areas.compositing->isTranslucencyAvailable(); }));
    auto second = platform::x11::makeX11DesktopAreas(*executor, nullptr, x.display());
    ASSERT_TRUE(second) << qPrintable(second.error());
    EXPECT_TRUE(second->compositing->isTranslucencyAvailable());
}

}  // namespace
}  // namespace varomint::test
