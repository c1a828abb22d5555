#include "VaroMint_Pro/dock/icons/AppStateIconView.h"

#include "VaroMint_Pro/dock/icons/UngroupedWindowTitleChip.h"
#include "VaroMint_Pro/dock/icons/AppStateReaders.h"
#include "VaroMint_Pro/dock/icons/AppTileGestures.h"
#include "VaroMint_Pro/dock/icons/DragToAppDimModifier.h"
#include "VaroMint_Pro/dock/icons/OptimisticLaunchGate.h"
#include "VaroMint_Pro/dock/icons/TilePanelIds.h"
#include "VaroMint_Pro/ui/AppearanceAdaptiveIconGeometry.h"

#include <QCoreApplication>
#include <QPainter>
#include <QShowEvent>

namespace varomint {

QString AppStateIconView::iconId(const AppStateIconFields& f) {
    const QString slot = f.pinnedIndex ? QString::number(*f.pinnedIndex) : f.state.id;
    return f.idScope + f.state.id + QLatin1Char('-') + slot;
}

QString AppStateIconView::actionsPanelId(const AppStateIconFields& f) { return TilePanelIds::actionsPanelId(iconId(f)); }

QString AppStateIconView::matchedGeometryId(const AppStateIconFields& f) {
    return (f.pinnedIndex ? QStringLiteral("pinned-") : QStringLiteral("running-")) + f.state.id;
}

DockIconState AppStateIconView::tileState(const AppStateIconFields& f, const Cells& c, bool gateLaunching) {
    if (f.dockSelectionState && f.dockSelectionState->selectedIds().contains(f.state.id)) return DockIconState::selected;
    if (c.isLaunching || gateLaunching) return DockIconState::launching;
    const bool running = bool(f.state.runningApp);
    // Finder always runs; it counts as running only while it has windows.
    const bool windowlessFinder =
        f.state.bundleIdentifier == kFinderBundleIdentifier && running && !c.windowSnapshot.hasWindows;
    if (c.isFocused && !windowlessFinder &&
        (!f.state.windowID || (c.windowSnapshot.frontWindowID && *c.windowSnapshot.frontWindowID == *f.state.windowID)))
        return DockIconState::focused;
    if (!running || windowlessFinder) return DockIconState::idle;
    return DockIconState::running;
}

QString AppStateIconView::displayName(const AppStateIconFields& f, const Cells& c) {
    if (c.noWindowsTooltip)
        //: Tooltip shown when app has no open windows
        return QCoreApplication::translate("AppStateIconView", "No Windows");
    return c.windowSnapshot.boundWindowTitle.value_or(f.state.name);
}

bool AppStateIconView::showsTitleChip(const AppStateIconFields& f) {
    return f.showWindowTitleLabels && f.state.windowID && f.appearance.iconSize >= 40;
}

QString AppStateIconView::titleChipText(const AppStateIconFields& f, const Cells& c) {
    const std::optional<QString>& title = c.windowSnapshot.boundWindowTitle;
    return title && !title->isEmpty() ? *title : f.state.name;
}

bool AppStateIconView::hasLongPress(const AppStateIconFields& f) {
    return f.enableWindowPreviews && f.state.runningApp && !f.state.bundleIdentifier.isEmpty();
}

bool AppStateIconView::hasMiddleClick(const AppStateIconFields& f) {
    return AppTileGestures::takesMiddleClick(f.middleClickAction, bool(f.state.runningApp));
}

DockIconInputs AppStateIconView::dockIconInputs(const AppStateIconFields& f, const Cells& c, bool gateLaunching) {
    const auto& presentation = f.state.iconPresentation;
    DockIconInputs in;
    in.id = iconId(f);
    in.name = displayName(f, c);
    in.state = tileState(f, c, gateLaunching);
    in.pinnedIndex = f.pinnedIndex;
    in.keyboardIndex = f.keyboardIndex;
    in.navController = f.navController;
    in.insetIcon = presentation.customIconPath.has_value();
    in.clipIcon = presentation.customIconPath.has_value();
    in.flexAxis = false;
    in.appearance = f.appearance;
    in.magnificationCoordinator = f.magnificationCoordinator;
    in.iconInsetPadding = f.iconInsetPadding;
    in.iconScale = presentation.customIconScale;
    in.hoverToActivate = f.hoverToActivate;
    in.hoverCommitDelay = 0;
    in.hoverActivateDelay = f.hoverActivateDelay;
    in.instantHoverWhenPanelOpen = f.instantHoverWhenPanelOpen;
    in.longPressDelay = f.longPressDelay;
    in.enhancedRunningIndicators = f.enhancedRunningIndicators;
    in.showSingleWindowDot = f.showSingleWindowDot;
    in.focusedAppHandleBar = f.focusedAppHandleBar;
    in.dimMinimizedIcons = f.dimMinimizedIcons;
    in.minimizedIconDimOpacity = f.minimizedIconDimOpacity;
    in.isSubdued = false;
    in.isDraggable = false;
    in.showNotificationBadge = c.windowSnapshot.hasNotificationBadge;
    if (c.windowSnapshot.notificationCount) in.notificationCount = int(*c.windowSnapshot.notificationCount);
    // A tile of one window counts that window, whatever the application has.
    in.windowCount = f.state.windowID ? 1 : c.windowSnapshot.count;
    in.allMinimized = c.windowSnapshot.allMinimized;
    in.hasRunningApp = bool(f.state.runningApp);
    in.showsTooltip = true;
    in.tooltipAnimationStyle = TooltipAnimationStyle::dockEdge;
    in.enableHoverHaptic = f.enableHoverHaptic;
    in.enableBounceAnimation = f.enableBounceAnimation;
    in.cardBackgroundOpacity = f.cardBackgroundOpacity;
    in.cardTintColors = f.state.cardTintColors;
    in.collapseLabelWhenMagnified = false;
    return in;
}

AppStateIconView::AppStateIconView(AppStateIconFields fields, AppStateIconUnits units, quellarix::Quellarix& facade,
                                   platform::Queue& main, DockIconEnvironment environment, QWidget* parent)
    : QWidget(parent),
      fields_(std::move(fields)),
      units_(std::move(units)),
      facade_(facade),
      gate_(new OptimisticLaunchGate(main, this)),
      icon_(new DockIcon(
          dockIconInputs(fields_, cells_, false),
          [this](QPainter& p, const QRectF& rect, double) { paintIcon(p, rect); }, {}, std::move(environment), this)),
      dim_(new DragToAppDimModifier(icon_, fields_.state.id, fields_.dockSelectionState)) {
    // Its icon reads nothing of the device it is drawn on.
    icon_->setPaintsOnAnyDevice(true);
    connect(gate_, &OptimisticLaunchGate::isLaunchingChanged, this, &AppStateIconView::refresh);
    connect(dim_, &DragToAppDimModifier::targetedChanged, icon_, &DockIcon::setDropTarget);
    rebuildReaders();
    refresh();
}

// A tile deleted while shown gets no hide event of its own.
AppStateIconView::~AppStateIconView() { updateGlowTint(false); }

void AppStateIconView::setFields(AppStateIconFields fields) {
    // The dock hands every tile its fields again on each resolve of its lists: the same ones change nothing.
    if (fields == fields_) return;
    const bool readersChange = fields.state.pid != fields_.state.pid || fields.state.key != fields_.state.key ||
                               fields.state.bundleIdentifier != fields_.state.bundleIdentifier ||
                               fields.state.windowID != fields_.state.windowID ||
                               fields.enableNotificationBadges != fields_.enableNotificationBadges;
    const bool wasRunning = bool(fields_.state.runningApp);
    const bool tintsChange = fields.state.cardTintColors != fields_.state.cardTintColors;
    fields_ = std::move(fields);
    if (tintsChange && isVisible()) updateGlowTint(true);
    if (readersChange) rebuildReaders();
    if (!wasRunning && fields_.state.runningApp) gate_->cancelWhenStarted(true);
    dim_->setIconId(fields_.state.id);
    dim_->setSelection(fields_.dockSelectionState);
    refresh();
    if (units_.fieldsChanged) units_.fieldsChanged(*this);
}

DockIconState AppStateIconView::tileState() const { return tileState(fields_, cells_, gate_->isLaunching()); }

void AppStateIconView::setNoWindowsTooltip(bool on) {
    if (cells_.noWindowsTooltip == on) return;
    cells_.noWindowsTooltip = on;
    refresh();
}

void AppStateIconView::rebuildReaders() {
    delete readers_;
    readers_ = nullptr;
    readers_ = new AppStateReaders(
        facade_, fields_.state, fields_.enableNotificationBadges,
        {.windowSnapshot =
             [this](const WindowStateSnapshot& s) {
                 cells_.windowSnapshot = s;
                 refresh();
             },
         .isFocused =
             [this](bool focused) {
                 cells_.isFocused = focused;
                 refresh();
             },
         .isLaunching =
             [this](bool launching) {
                 cells_.isLaunching = launching;
                 // The system's report takes over from the gate.
                 gate_->cancelWhenStarted(launching);
                 refresh();
             }},
        this);
}

void AppStateIconView::refresh() {
    DockIconInputs in = dockIconInputs(fields_, cells_, gate_->isLaunching());
    in.onTap = [this] {
        if (units_.tap) units_.tap(*this);
    };
    if (hasLongPress(fields_))
        in.onLongPress = [this] {
            if (units_.requestPreviews) units_.requestPreviews(*this);
        };
    if (hasMiddleClick(fields_))
        in.onMiddleClick = [this] {
            if (units_.middleClick) units_.middleClick(*this);
        };
    if (units_.rightClick)
        in.onRightClick = [this] {
            if (units_.rightClick) units_.rightClick(*this);
        };
    icon_->setInputs(std::move(in));
    updateTitleChip();
    updateGeometry();
}

void AppStateIconView::updateTitleChip() {
    if (!showsTitleChip(fields_)) {
        delete chip_;  // takes no pointer events, so no delivery can hold it
        chip_ = nullptr;
        return;
    }
    const QString title = titleChipText(fields_, cells_);
    if (!chip_ || chip_->title() != title || chip_->iconSize() != fields_.appearance.iconSize ||
        chip_->textSize() != fields_.appearance.adornmentTextSize) {
        delete chip_;
        chip_ = new UngroupedWindowTitleChip(title, fields_.appearance.iconSize, fields_.appearance.adornmentTextSize,
                                             this);
        chip_->show();
    }
    placeTitleChip();
}

void AppStateIconView::placeTitleChip() {
    if (!chip_) return;
    const QRectF frame = UngroupedWindowTitleChip::frameIn(rect(), chip_->size(), fields_.appearance.dockPosition);
    chip_->move(int(std::lround(frame.x())), int(std::lround(frame.y())));
    chip_->raise();
}

void AppStateIconView::paintIcon(QPainter& painter, const QRectF& rect) const {
    using Kind = DockItemIconPresentation::Content::Kind;
    const auto& presentation = fields_.state.iconPresentation;
    const auto& content = presentation.content;
    if (content.kind == Kind::separator || content.kind == Kind::spacer) return;
    QImage image = content.kind == Kind::symbol ? content.toImage() : content.image;
    if (image.isNull()) image = fields_.state.icon;
    if (image.isNull() || image.height() == 0) return;
    const auto mode = presentation.customIconPath ? IconContentMode::fill : IconContentMode::fit;
    const QRectF target = appearanceAdaptiveIcon::contentRect(mode, double(image.width()) / image.height(), rect.size())
                              .translated(rect.topLeft());
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.drawImage(target, image);
    painter.restore();
}

QSize AppStateIconView::sizeHint() const { return icon_->sizeHint(); }

void AppStateIconView::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    if (units_.hoverChanged) units_.hoverChanged(*this, true);
}

void AppStateIconView::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    if (units_.hoverChanged) units_.hoverChanged(*this, false);
}

void AppStateIconView::updateGlowTint(bool shown) {
    MagnificationCoordinator* m = fields_.magnificationCoordinator;
    if (!m) return;
    const QList<QColor>& tints = fields_.state.cardTintColors;
    if (shown && !tints.isEmpty()) m->iconGlowTints.insert(iconId(), tints.first());
    else m->iconGlowTints.remove(iconId());
}

void AppStateIconView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) updateGlowTint(true);
}

void AppStateIconView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous()) updateGlowTint(false);
    if (units_.disappeared) units_.disappeared(*this);
}

void AppStateIconView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    icon_->setGeometry(rect());
    placeTitleChip();
}

}  // namespace varomint
