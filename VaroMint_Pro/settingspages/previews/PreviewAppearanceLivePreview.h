#pragma once

#include "VaroMint_Pro/settings/PreviewContext.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace varomint {

class Defaults;
class PreviewService;
class WindowPreviewPanelContent;
struct PreviewConfiguration;
struct WindowPreviewPanelInputs;

// "Preview": one made-up window drawn by the real preview panel content on the real panel
// background, with the context's current settings; it takes no pointer input. [main]
class PreviewAppearanceLivePreview : public QWidget {
public:
    // The row's width until it is first measured.
    static constexpr double kInitialAvailableWidth = 460;
    static constexpr double kCardSideRoom = 24;
    static constexpr double kMinimumCardWidth = 100;
    static constexpr double kRowPadding = 6;
    static constexpr double kSwitcherCardPadding = 10;

    PreviewAppearanceLivePreview(PreviewContext context, PreviewService& varoMintService, QWidget* parent = nullptr);
    ~PreviewAppearanceLivePreview() override;

    PreviewContext context() const { return context_; }
    // The card's widest extent: the row's width less 24, at least 100.
    double cardMaxWidth() const;
    static double cardMaxWidth(double availableWidth);
    // The row's last measured width.
    double availableWidth() const { return availableWidth_; }

    // The card now shown and the panel model it draws.
    QWidget* card() const { return card_; }
    const WindowPreviewPanelContent* panelContent() const { return model_.get(); }

    // What a card of `context` is built from, with the settings as they are now.
    static PreviewConfiguration cardConfiguration(PreviewContext context, const Defaults& defaults);
    static WindowPreviewPanelInputs cardInputs(PreviewContext context, PreviewService& service, double maxViewportWidth,
                                               const Defaults& defaults);
    // A made-up window's picture: a diagonal gradient of the two colours under a few faint bars.
    static QImage mockWindowPicture(const QColor& first, const QColor& second);

private:
    void setAvailableWidth(double width);
    void rebuild();

    PreviewContext context_;
    PreviewService& varoMintService_;
    double availableWidth_ = kInitialAvailableWidth;
    QPointer<QWidget> row_;
    QPointer<QWidget> card_;
    std::unique_ptr<WindowPreviewPanelContent> model_;
};

}  // namespace varomint
