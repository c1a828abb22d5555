#include "CardFixture.h"

#include "VaroMint_Pro/previews/cards/PreviewCardBar.h"
#include "VaroMint_Pro/previews/cards/WindowPreviewCard.h"
#include "support/KeptPicture.h"

#include <QDir>

namespace previewcards_test {
namespace {

using namespace varomint;

// Renders cards as a user would meet them, on a desktop-like ground; with VAROMINT_TEST_PICTURES
// set to a folder, the pictures are written there to be looked at.
class CardRenderingTest : public CardTest {
protected:
    struct Variant {
        const char* name;
        PreviewConfiguration configuration;
        QList<WindowPreview> previews;
        std::optional<int> hovered;
        std::optional<qint64> selected;
    };

    QImage render(const Variant& v) {
        auto panel = makePanel(v.previews, v.configuration);
        WindowPreviewPanelInputs inputs = panel->inputs();
        inputs.selectedWindowId = v.selected;
        inputs.prefetchedProcessStats = ProcessStats{.cpuPercent = 3.2, .memoryBytes = 412 << 20};
        panel->setInputs(inputs);
        if (v.hovered) panel->setHoveredPreviewId(panel->visiblePreviews()[*v.hovered].id);
        QWidget host;
        host.setAutoFillBackground(true);
        QPalette palette = host.palette();
        palette.setColor(QPalette::Window, QColor(86, 104, 136));
        host.setPalette(palette);
        int x = 24;
        int height = 0;
        QList<WindowPreviewCard*> cards;
        for (int i = 0; i < panel->visiblePreviews().size(); ++i) {
            auto* card = new WindowPreviewCard(*panel, i, &host);
            card->move(x, 24);
            x += card->width() + 12;
            height = std::max(height, card->height());
            cards.append(card);
        }
        host.resize(x + 12, height + 48);
        host.show();
        sim.exec().advance(std::chrono::seconds(1));
        for (const WindowPreviewCard* card : cards) {
            // Nothing of a card spills out of it.
            for (const QWidget* child : card->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (child->isVisible()) {
                    EXPECT_TRUE(card->rect().contains(child->geometry())) << v.name;
                }
            }
            for (const PreviewCardBar* bar : {card->topBar(), card->bottomBar()}) {
                if (!bar) continue;
                for (const QWidget* element : bar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                    EXPECT_TRUE(bar->rect().contains(element->geometry())) << v.name;
            }
        }
        const QImage image = host.grab().toImage();
        if (const QString folder = varomint::test::pictureFolder(); !folder.isEmpty()) {
            image.save(folder + QLatin1Char('/') + QLatin1String(v.name) + ".png");
        }
        return image;
    }
};

TEST_F(CardRenderingTest, ContextsAndOptions) {
    const WindowPreview inbox = makePreview(11, QStringLiteral("Inbox — 3 unread messages"), windowImage());
    WindowPreview drafts = makePreview(12, QStringLiteral("Drafts"), windowImage({1600, 1000}, QColor(220, 90, 60)));
    drafts.isFocused = true;
    WindowPreview minimized =
        makePreview(13, QStringLiteral("A rather long window title that will not fit on the card"), windowImage());
    minimized.inactiveState = WindowPreviewInactiveState::minimized;
    WindowPreview waiting = makePreview(14, QStringLiteral("Loading"));
    WindowPreview hidden = makePreview(15, QStringLiteral("Hidden window"), windowImage({1000, 1400}));
    hidden.inactiveState = WindowPreviewInactiveState::hidden;
    WindowPreview windowless = makePreview(-412, QString());
    windowless.appIconPresentation = appIcon();
    QList<WindowPreview> withIcons{inbox, drafts, minimized};
    for (WindowPreview& p : withIcons) p.appIconPresentation = appIcon();

    PreviewConfiguration dock = cardConfiguration();
    PreviewConfiguration pills = dock;
    pills.buttonPillStyle = true;
    pills.titlePillStyle = true;
    pills.buttonPosition = PreviewElementPosition::bottomCenter;
    PreviewConfiguration embedded = dock;
    embedded.embedControls = true;
    embedded.titlePillStyle = true;
    embedded.buttonPillStyle = true;
    embedded.titlePosition = PreviewElementPosition::bottomLeading;
    PreviewConfiguration bare = dock;
    bare.showTitle = false;
    bare.buttonVisibility = PreviewElementVisibility::hidden;
    PreviewConfiguration switcher = cardConfiguration(PreviewContext::altTabWindowSwitcher);
    switcher.showsAppHeader = true;
    switcher.showsProcessStats = true;
    switcher.buttonPosition = PreviewElementPosition::topTrailing;
    PreviewConfiguration glance = cardConfiguration(PreviewContext::glance);
    glance.monochromeButtons = true;
    glance.dynamicImageSizing = true;

    const Variant variants[] = {
        {"dock", dock, {inbox, drafts, minimized}, 0, std::nullopt},
        {"dock-states", dock, {waiting, hidden, windowless}, std::nullopt, std::nullopt},
        {"pills", pills, {inbox, drafts}, 1, std::nullopt},
        {"embedded", embedded, {inbox, minimized}, 0, std::nullopt},
        {"bare", bare, {inbox, drafts}, std::nullopt, 11},
        {"switcher", switcher, withIcons, 2, 12},
        {"glance", glance, {inbox, hidden, drafts}, 0, std::nullopt},
    };
    for (const Variant& v : variants) {
        const QImage image = render(v);
        ASSERT_FALSE(image.isNull()) << v.name;
        // The first card's thumbnail shows its capture: the window's light page at its middle.
        EXPECT_NE(image.pixelColor(24 + 6 + 120, image.height() / 2), QColor(86, 104, 136)) << v.name;
    }
}

}  // namespace
}  // namespace previewcards_test
