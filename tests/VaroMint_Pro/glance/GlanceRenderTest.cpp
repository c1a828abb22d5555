#include "GlanceFixture.h"

#include "VaroMint_Pro/panels/PanelContentWrapper.h"
#include "VaroMint_Pro/previews/cards/WindowPreviewCard.h"
#include "VaroMint_Pro/previews/dock/DockLiveWindowPreviewView.h"
#include "VaroMint_Pro/previews/dock/SystemDockPreviewHover.h"
#include "VaroMint_Pro/previews/glance/GlanceController.h"
#include "VaroMint_Pro/previews/glance/GlancePanelContent.h"
#include "VaroMint_Pro/previews/GlanceKeys.h"
#include "support/KeptPicture.h"

namespace glance_test {
namespace {

using varomint::test::keepPicture;

// One card per window and no two overlapping; the first lies wholly inside the panel (later
// ones may lie in a part that scrolls).
void expectCards(QWidget& content, int count) {
    const QList<varomint::WindowPreviewCard*> cards = content.findChildren<varomint::WindowPreviewCard*>();
    ASSERT_EQ(cards.size(), count);
    QList<QRect> frames;
    for (varomint::WindowPreviewCard* card : cards) {
        const QRect r(card->mapTo(&content, QPoint(0, 0)), card->size());
        if (frames.isEmpty()) {
            EXPECT_TRUE(content.rect().contains(r)) << r.x() << "," << r.y();
        }
        for (const QRect& other : frames) EXPECT_FALSE(other.intersects(r));
        frames.append(r);
    }
}

class RenderTest : public GlanceDesk {};

TEST_F(RenderTest, TheGlancePanelDrawsTheApplicationsCardsInsideItsViewport) {
    set(K::enableGlance(), true);
    varomint::GlanceController glance(*service, *router, sim.platform(), *panel);
    glance.start();
    glance.handleSelection({qint32(kSafari), std::nullopt, std::nullopt, QRectF(300, 250, 100, 100)});
    advance(300ms);
    sim.processQtEvents();
    auto* content = panel->hostingController()->findChild<varomint::GlancePanelContent*>();
    ASSERT_NE(content, nullptr);
    content->adjustSize();
    sim.processQtEvents();
    const platform::Screen screen = *glance.panelState().screen();
    EXPECT_GT(content->width(), 0);
    EXPECT_LE(content->width(), varomint::GlancePanelContent::maxViewportWidth(screen) + 20);
    expectCards(*content, 3);
    keepPicture(*content, QStringLiteral("glance-safari"));

    // The window the user moves to is marked.
    glance.selectHoveredWindow(glance.sessionWindowIDs().at(1));
    advance(500ms);  // the highlight fades in
    sim.processQtEvents();
    ASSERT_EQ(content->model()->selectedIndex(), 1);
    keepPicture(*content, QStringLiteral("glance-selected"));
    glance.stop();
}

TEST_F(RenderTest, TheDockPreviewDrawsTheHoveredApplicationsCards) {
    varomint::SystemDockPreviewHover hover(*service, sim.platform(), *panel);
    hover.layoutItems(hover.readItems());
    for (const auto& item : hover.items())
        if (item.id == QStringLiteral("com.apple.Safari")) hover.showPreview(item);
    advance(500ms);
    sim.processQtEvents();
    auto* content = panel->hostingController()->findChild<varomint::DockLiveWindowPreviewView*>();
    ASSERT_NE(content, nullptr);
    content->adjustSize();
    sim.processQtEvents();
    expectCards(*content, 3);
    keepPicture(*content, QStringLiteral("dock-safari"));
}

}  // namespace
}  // namespace glance_test
