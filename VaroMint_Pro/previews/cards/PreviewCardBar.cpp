#include "VaroMint_Pro/previews/cards/PreviewCardBar.h"

#include "VaroMint_Pro/previews/cards/CardAnimation.h"
#include "VaroMint_Pro/previews/cards/CardTitleLabel.h"
#include "VaroMint_Pro/previews/cards/PreviewCardBarMetrics.h"
#include "VaroMint_Pro/previews/cards/PreviewCardHooks.h"
#include "VaroMint_Pro/previews/cards/PreviewTrafficLightControls.h"
#include "VaroMint_Pro/previews/cards/SwitcherAppHeader.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContent.h"
#include "VaroMint_Pro/ui/WidgetRetirement.h"


#include <cmath>

namespace varomint {

namespace {

constexpr SpringCurve kRevealSpring{0.2, 1};

qint64 identity(const std::optional<QImage>& image) { return image ? qint64(image->cacheKey()) : 0; }

}  // namespace

// What the elements were built from: a change of any of these builds them anew.
struct PreviewCardBar::Structure {
    QString previewId;
    qint64 windowId = 0;
    bool buttons = false;
    bool title = false;
    CardBarPlace buttonsPlace = CardBarPlace::leading;
    CardBarPlace titlePlace = CardBarPlace::leading;
    QList<PreviewAction> actions;
    std::optional<QString> titleText;
    qint64 profileIcon = 0;
    bool hasTitleLine = false;
    std::optional<ProcessStats> stats;
    PreviewConfiguration configuration;
    double width = 0;

    bool operator==(const Structure&) const = default;
};

PreviewCardBar::PreviewCardBar(WindowPreviewPanelContent& panel, const PreviewCardHooks& hooks, QWidget* parent)
    : QWidget(parent), panel_(panel), hooks_(hooks) {
    setAttribute(Qt::WA_TranslucentBackground);
}

PreviewCardBar::~PreviewCardBar() = default;

void PreviewCardBar::setContent(const WindowPreview& preview, bool isHighlighted, const std::optional<QString>& title,
                                const CardBarLayout& layout, double width) {
    const PreviewConfiguration& configuration = panel_.configuration();
    const bool header = showsSwitcherAppHeader(configuration);
    Structure next{
        .previewId = preview.id,
        .windowId = preview.windowId,
        .buttons = layout.buttonsTakePart(),
        .title = layout.titleTakesPart(),
        .buttonsPlace = layout.buttonsPlace,
        .titlePlace = layout.titlePlace,
        .actions = layout.buttonsTakePart() ? panel_.previewActions(preview) : QList<PreviewAction>{},
        .titleText = title,
        .profileIcon = identity(preview.browserProfileIcon),
        .hasTitleLine = header && switcherHeaderHasTitleLine(configuration, title),
        .stats = header ? panel_.inputs().prefetchedProcessStats : std::nullopt,
        .configuration = configuration,
        .width = width,
    };
    preview_ = preview;
    const bool rebuilt = !structure_ || *structure_ != next;
    if (rebuilt) {
        structure_ = std::make_unique<Structure>(std::move(next));
        width_ = width;
        height_ = previewCardBarHeight(configuration, title, layout);
        slots_ = cardBarSlots(configuration.buttonPosition, layout);
        rebuild(preview, title, layout, isHighlighted);
        resize(int(std::ceil(width_)), int(std::ceil(height_)));
        // New elements of a bar that kept its size get no resize to place them.
        arrange();
    }

    if (controls_) {
        controls_->setDimmed(configuration.buttonVisibility == PreviewElementVisibility::dimmedOnHover &&
                             !isHighlighted);
        controls_->setAttribute(Qt::WA_TransparentForMouseEvents, !layout.buttonsShown);
        fadeButtons(layout.buttonsShown ? 1 : 0, !rebuilt);
    }
    if (title_) {
        double target = layout.titleShown ? 1 : 0;
        if (header) {
            if (auto* appHeader = qobject_cast<SwitcherAppHeader*>(title_.data()))
                appHeader->setTitleLineVisible(switcherHeaderTitleVisible(configuration, title, isHighlighted));
        } else if (layout.titleShown && configuration.titleVisibility == PreviewElementVisibility::dimmedOnHover &&
                   !isHighlighted) {
            target = kDimmedTitleOpacity;
        }
        fadeTitle(target, !rebuilt);
    }
}

void PreviewCardBar::rebuild(const WindowPreview& preview, const std::optional<QString>& title,
                             const CardBarLayout& layout, bool isHighlighted) {
    // Rebuilt from hover changes, while Qt may still be delivering enter and leave to these.
    retireWidget(controls_);
    retireWidget(title_);
    controls_.clear();
    title_.clear();
    const PreviewConfiguration& configuration = panel_.configuration();
    double taken = 0;
    if (layout.buttonsTakePart() && !structure_->actions.isEmpty()) {
        controls_ = new PreviewTrafficLightControls(
            structure_->actions, configuration.monochromeButtons, configuration.buttonPillStyle,
            configuration.buttonSize,
            configuration.buttonVisibility == PreviewElementVisibility::dimmedOnHover && !isHighlighted,
            [this](PreviewAction action) {
                if (hooks_.performAction) hooks_.performAction(panel_, action, preview_);
            },
            this);
        controls_->show();
        taken = controls_->width() + (layout.buttonsPlace == layout.titlePlace ? kSpacing : 2 * kSpacing);
    }
    if (!layout.titleTakesPart()) return;
    const double room = std::max(0.0, width_ - taken);
    if (showsSwitcherAppHeader(configuration)) {
        const bool twoLines = switcherHeaderHasTitleLine(configuration, title);
        SwitcherAppHeader::Options options{
            .iconSize = switcherHeaderIconSize(configuration, twoLines),
            .hasTitleLine = twoLines,
            .titleLineVisible = switcherHeaderTitleVisible(configuration, title, isHighlighted),
            .maxWidth = room,
            .stats = structure_->stats,
        };
        title_ = new SwitcherAppHeader(configuration, preview, title, std::move(options), hooks_, this);
    } else if (title) {
        title_ = new CardTitleLabel(*title, preview.browserProfileIcon, configuration.titlePillStyle, room, this);
    }
    if (!title_) return;
    // Clicks on the title belong to the card.
    title_->setAttribute(Qt::WA_TransparentForMouseEvents);
    title_->show();
}

void PreviewCardBar::fadeButtons(double target, bool animate) {
    const bool changed = target != buttonsTarget_;
    buttonsTarget_ = target;
    if (!changed && animate) return;
    runCardSpring(buttonsFade_, kRevealSpring, false, animate, buttonsDrawn_, target, [this](double value) {
        buttonsDrawn_ = value;
        if (controls_) controls_->setRevealOpacity(value);
    });
}

void PreviewCardBar::fadeTitle(double target, bool animate) {
    const bool changed = target != titleTarget_;
    titleTarget_ = target;
    if (!changed && animate) return;
    runCardSpring(titleFade_, kRevealSpring, false, animate, titleDrawn_, target, [this](double value) {
        titleDrawn_ = value;
        // Drawn faded by the element itself: a graphics effect inside the card's own would be
        // drawn out of place.
        if (auto* label = qobject_cast<CardTitleLabel*>(title_.data())) label->setOpacity(value);
        if (auto* header = qobject_cast<SwitcherAppHeader*>(title_.data())) header->setOpacity(value);
    });
}

QSize PreviewCardBar::sizeHint() const { return {int(std::ceil(width_)), int(std::ceil(height_))}; }

void PreviewCardBar::resizeEvent(QResizeEvent*) { arrange(); }

void PreviewCardBar::arrange() {
    const auto widthOf = [this](CardBarElement element) -> double {
        QWidget* widget = element == CardBarElement::buttons ? static_cast<QWidget*>(controls_) : title_.data();
        return widget ? widget->width() : 0;
    };
    const auto place = [this](CardBarElement element, double x) {
        QWidget* widget = element == CardBarElement::buttons ? static_cast<QWidget*>(controls_) : title_.data();
        if (!widget) return;
        widget->move(int(std::round(x)), int(std::round((height() - widget->height()) / 2.0)));
    };
    const auto slotWidth = [&](const QList<CardBarElement>& slot) {
        double total = 0;
        for (qsizetype i = 0; i < slot.size(); ++i) total += widthOf(slot[i]) + (i > 0 ? kSpacing : 0);
        return total;
    };
    const auto lay = [&](const QList<CardBarElement>& slot, double x) {
        for (const CardBarElement element : slot) {
            place(element, x);
            x += widthOf(element) + kSpacing;
        }
    };
    const double leadingEnd = slotWidth(slots_.leading);
    const double trailingStart = width() - slotWidth(slots_.trailing);
    lay(slots_.leading, 0);
    lay(slots_.trailing, trailingStart);
    const double centerWidth = slotWidth(slots_.center);
    lay(slots_.center, leadingEnd + (trailingStart - leadingEnd - centerWidth) / 2);
}

}  // namespace varomint
