#include "DockProgramFixture.h"

#include "VaroMint_Pro/dock/model/DockProfileManager.h"
#include "VaroMint_Pro/dock/view/root/DockRootView.h"
#include "VaroMint_Pro/dock/view/row/DockRowView.h"

#include <QWheelEvent>

namespace K = varomint::SettingsKeys;
using namespace std::chrono_literals;

namespace {

class DockOverflowProgramTest : public DockProgramTest {
protected:
    // A profile of `count` pinned folders, more than a 1440-point dock holds at 48 points.
    void pinFolders(int count) {
        QList<varomint::DockItem> pinned;
        for (int i = 0; i < count; ++i)
            pinned.append(varomint::DockItem(varomint::DockItem::Folder{QStringLiteral("/Users/tester/F%1").arg(i),
                                                                        QStringLiteral("F%1").arg(i)}));
        varomint::DockProfileManager& profiles = varomint::DockProfileManager::shared();
        profiles.setProfiles({profile("home", pinned)});
        profiles.setActiveProfile(QStringLiteral("home"));
    }
    varomint::DockRowView* row(varomint::DockContainerView& c) {
        auto* root = qobject_cast<varomint::DockRootView*>(c.dockView());
        return root ? root->row() : nullptr;
    }
    // One wheel notch down over the row, as the window system hands it to the window.
    void wheel(varomint::DockContainerView& c, varomint::DockRowView& r) {
        QWidget* window = c.window();
        const QPointF at(r.mapTo(window, r.rect().center()));
        QWheelEvent e(at, QPointF(window->mapToGlobal(at.toPoint())), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window->windowHandle(), &e);
        settle();
    }
};

// With the ideal icon size kept, an overfull dock keeps its tiles at that size and a wheel
// scrolls it; without, the tiles shrink until the row fits and there is nothing to scroll.
TEST_F(DockOverflowProgramTest, AnOverfullDockScrollsAtItsIdealSizeOrShrinksToFit) {
    struct Case {
        bool forceIdealIconSize;
        bool scrolls;
    };
    for (const Case run : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(run.forceIdealIconSize ? "ideal size kept" : "shrinking");
        set(K::forceIdealIconSize(), run.forceIdealIconSize);
        pinFolders(60);
        if (!delegate) launch();
        settle();
        varomint::DockContainerView* c = container(mainKey());
        ASSERT_NE(c, nullptr);
        varomint::DockRowView* r = row(*c);
        ASSERT_NE(r, nullptr);
        if (run.scrolls) EXPECT_EQ(c->effectiveIconSize(), 48);
        else EXPECT_LT(c->effectiveIconSize(), 48);
        const double before = r->scrollOffset();
        wheel(*c, *r);
        wheel(*c, *r);
        if (run.scrolls) EXPECT_GT(r->scrollOffset(), before);
        else EXPECT_EQ(r->scrollOffset(), before);
    }
}

}  // namespace
