#include "CardFixture.h"

#include "VaroMint_Pro/previews/cards/WindowPreviewCard.h"

#include <functional>

namespace previewcards_test {
namespace {

using namespace varomint;
using namespace std::chrono_literals;

// A card keeps its drawing between paints: after any change of what it shows it must look
// exactly like a card that was made in the new state.
class CardRepaintTest : public CardTest {
protected:
    using Change = std::function<void(WindowPreviewPanelContent&)>;

    static QList<WindowPreview> twoWindows(const QString& title, std::optional<QImage> image) {
        return {makePreview(11, title, std::move(image)), makePreview(12, QStringLiteral("Drafts"), windowImage())};
    }

    // The card of the first preview, drawn on a ground with room for its shadows.
    QImage shot(WindowPreviewPanelContent& panel, WindowPreviewCard*& card, QWidget& host) {
        if (!card) {
            card = new WindowPreviewCard(panel, 0, &host);
            card->move(30, 30);
            host.setAutoFillBackground(true);
            QPalette palette = host.palette();
            palette.setColor(QPalette::Window, QColor(86, 104, 136));
            host.setPalette(palette);
            host.show();
        }
        advance(1s);
        host.resize(card->width() + 60, card->height() + 60);
        return host.grab().toImage();
    }
};

TEST_F(CardRepaintTest, ACardRedrawnAfterAChangeLooksLikeOneMadeInTheNewState) {
    const auto withTitle = [](const QString& title) -> Change {
        return [title](WindowPreviewPanelContent& panel) {
            WindowPreviewPanelInputs inputs = panel.inputs();
            QList<WindowPreview> previews = *inputs.sourcePreviews;
            previews[0].title = title;
            inputs.sourcePreviews = previews;
            panel.setInputs(inputs);
        };
    };
    const struct {
        const char* name;
        PreviewContext context;
        PreviewElementVisibility buttons;
        std::optional<QImage> image;
        Change change;
    } cases[] = {
        {"selected in the switcher", PreviewContext::altTabWindowSwitcher, PreviewElementVisibility::always,
         windowImage(),
         [](WindowPreviewPanelContent& panel) {
             WindowPreviewPanelInputs inputs = panel.inputs();
             inputs.selectedWindowId = 11;
             panel.setInputs(inputs);
         }},
        {"hovered, buttons undimmed", PreviewContext::dockPreview, PreviewElementVisibility::dimmedOnHover,
         windowImage(), [](WindowPreviewPanelContent& panel) { panel.setHoveredPreviewId(panel.visiblePreviews()[0].id); }},
        {"retitled", PreviewContext::dockPreview, PreviewElementVisibility::always, windowImage(),
         withTitle(QStringLiteral("Outbox"))},
        {"its capture arrives", PreviewContext::dockPreview, PreviewElementVisibility::always, std::nullopt,
         [](WindowPreviewPanelContent& panel) {
             WindowPreviewPanelInputs inputs = panel.inputs();
             QList<WindowPreview> previews = *inputs.sourcePreviews;
             previews[0].image = windowImage({1600, 1000}, QColor(220, 90, 60));
             inputs.sourcePreviews = previews;
             panel.setInputs(inputs);
         }},
    };
    for (const auto& c : cases) {
        PreviewConfiguration configuration = cardConfiguration(c.context);
        configuration.buttonVisibility = c.buttons;
        const QList<WindowPreview> previews = twoWindows(QStringLiteral("Inbox"), c.image);

        auto changed = makePanel(previews, configuration);
        QWidget changedHost;
        WindowPreviewCard* changedCard = nullptr;
        const QImage before = shot(*changed, changedCard, changedHost);
        c.change(*changed);
        const QImage after = shot(*changed, changedCard, changedHost);

        auto fresh = makePanel(previews, configuration);
        c.change(*fresh);
        QWidget freshHost;
        WindowPreviewCard* freshCard = nullptr;
        const QImage expected = shot(*fresh, freshCard, freshHost);

        EXPECT_NE(after, before) << c.name;
        EXPECT_EQ(after, expected) << c.name;
    }
}

}  // namespace
}  // namespace previewcards_test
