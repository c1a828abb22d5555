#include "DockProgramFixture.h"

#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dock/view/root/DockRootView.h"
#include "VaroMint_Pro/filetray/FooterZoneScrollController.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneExpansionView.h"
#include "VaroMint_Pro/filetray/footer/FooterZonePagedContentView.h"
#include "VaroMint_Pro/filetray/footer/ShelfPageIndicatorView.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"

#include <QImage>

#include <chrono>

using namespace std::chrono_literals;
namespace K = varomint::SettingsKeys;

namespace {

class FooterZoneProgramTest : public DockProgramTest {
protected:
    varomint::DockRootView* root() {
        varomint::DockContainerView* c = container(mainKey());
        return c ? c->findChild<varomint::DockRootView*>() : nullptr;
    }
    varomint::DockExpansionController& expansion() { return *container(mainKey())->services().expansionController; }
    varomint::FooterZonePagedContentView* paged() {
        return root() && root()->footerZone() ? root()->footerZone()->pagedContent() : nullptr;
    }
    void openTier() {
        expansion().expand();
        sim.exec().advance(1s);
        settle();
    }
};

TEST_F(FooterZoneProgramTest, OpeningTheSecondTierShowsTheFooterZoneBelowTheRow) {
    launch();
    ASSERT_TRUE(root());
    ASSERT_TRUE(root()->footerZone());
    const QSize closed = root()->size();
    EXPECT_FALSE(root()->footerZone()->isVisible());
    openTier();
    ASSERT_EQ(expansion().state(), varomint::DockExpansionState::superExpanded);
    ASSERT_TRUE(paged());
    EXPECT_TRUE(root()->footerZone()->isVisible());
    EXPECT_GT(root()->size().height(), closed.height());
    ASSERT_TRUE(paged()->pageView());
    EXPECT_EQ(paged()->shownPage(), varomint::FooterZonePageKind::fileTray);
    QImage shot = container(mainKey())->window()->grab().toImage();
    shot.save(QStringLiteral("/tmp/footer-open.png"));
}

}  // namespace
