#include "VaroMint_Pro/switcher/WindowSwitcherSearchPanel.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/screens/Screens.h"
#include "Platform/shortcuts/ShortcutStore.h"
#include "Platform/windows/OwnWindows.h"
#include "Platform/windows/WindowAttributes.h"
#include "VaroMint_Pro/panels/PanelColorScheme.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/switcher/WindowSwitcherKeys.h"
#include "VaroMint_Pro/switcher/SwitcherPanelHost.h"
#include "VaroMint_Pro/switcher/WindowSwitcherSearchFieldChrome.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QLineEdit>
#include <QPointer>

namespace varomint {

namespace {

platform::OwnWindows& own() { return platform::Platform::current().ownWindows(); }

// A non-activating panel one level above the shared panel, clear, with a shadow, on every space.
platform::WindowAttributes searchPanelAttributes() {
    return {.level = platform::kNSStatusWindowLevel + 1,
            .collectionBehavior = platform::kPanelCollectionBehavior,
            .styleMask = platform::kNSWindowStyleMaskNonactivatingPanel,
            .nonActivating = true,
            .canBecomeKey = true,
            .ignoresMouseEvents = false,
            .opaque = false,
            .hasShadow = true,
            .animationBehavior = platform::kNSWindowAnimationBehaviorNone};
}

// The screen a window with this frame is on: the one it overlaps most, else the main screen.
std::optional<platform::Screen> screenFor(const QRectF& frame) {
    platform::Screens& screens = platform::Platform::current().screens();
    std::optional<platform::Screen> best;
    double bestArea = 0;
    for (const platform::Screen& screen : screens.screens()) {
        const QRectF overlap = screen.frame.intersected(frame);
        const double area = overlap.width() * overlap.height();
        if (area > bestArea) {
            bestArea = area;
            best = screen;
        }
    }
    return best ? best : screens.mainScreen();
}

}  // namespace

WindowSwitcherSearchPanel::WindowSwitcherSearchPanel(QueryChange onQueryChange)
    : searchField_(new QLineEdit), onQueryChange_(std::move(onQueryChange)),
      chrome_(new WindowSwitcherSearchFieldChrome(searchField_, this)) {
    setObjectName(QStringLiteral("WindowSwitcherSearchPanel"));
    own().apply(this, searchPanelAttributes());
    resize(int(kWidth), int(kHeight));

    searchField_->setFrame(false);
    searchField_->setAutoFillBackground(false);
    searchField_->setAttribute(Qt::WA_MacShowFocusRect, false);
    searchField_->setFont(systemFont(SystemTextStyle::body));
    // Only the user's edits are reported, not the text the controller sets.
    connect(searchField_, &QLineEdit::textEdited, this, [this] {
        if (onQueryChange_) onQueryChange_(searchField_->text());
    });
    updatePlaceholder();

    chrome_->setColorScheme(panelColorScheme());
    chrome_->setGeometry(rect());
    setOpaqueSurface({.cornerRadius = WindowSwitcherSearchFieldChrome::kCornerRadius,
                      .color = opaqueMaterialFill(DockBackgroundMaterial::regular, panelColorScheme())});
}

WindowSwitcherSearchPanel::~WindowSwitcherSearchPanel() = default;

void WindowSwitcherSearchPanel::resizeEvent(QResizeEvent* event) {
    FloatingWindow::resizeEvent(event);
    chrome_->setGeometry(rect());
}

bool WindowSwitcherSearchPanel::isVisible() const { return isOrderedIn(); }

bool WindowSwitcherSearchPanel::isKeyWindow() const { return own().isKey(this); }

QString WindowSwitcherSearchPanel::text() const { return searchField_->text(); }

void WindowSwitcherSearchPanel::setText(const QString& text) {
    if (searchField_->text() != text) searchField_->setText(text);
}

QString WindowSwitcherSearchPanel::placeholder() const { return searchField_->placeholderText(); }

void WindowSwitcherSearchPanel::updatePlaceholder() {
    const std::uint16_t key = Defaults::standard().get(SettingsKeys::windowSwitcherSearchTriggerKey());
    const QString keyText = platform::ShortcutStore::displayText({.keyCode = key, .modifiers = 0});
    searchField_->setPlaceholderText(safeLocalizedFormat(QStringLiteral("Press %@ to search windows"), {keyText}));
}

QRectF WindowSwitcherSearchPanel::placementFrame(const QRectF& f, std::optional<QRectF> visibleFrame) {
    const double midX = f.x() + f.width() / 2;
    const double minY = f.y(), maxY = f.y() + f.height();
    const double minX = f.x(), maxX = f.x() + f.width();
    if (!visibleFrame) return {midX - kWidth / 2, maxY + kGap, kWidth, kHeight};

    const QRectF& v = *visibleFrame;
    const double vMinX = v.x(), vMaxX = v.x() + v.width(), vMinY = v.y(), vMaxY = v.y() + v.height();
    QPointF origin;
    if (vMaxY - maxY >= kHeight + kGap)
        origin = {midX - kWidth / 2, maxY + kGap};
    else if (minY - vMinY >= kHeight + kGap)
        origin = {midX - kWidth / 2, minY - kHeight - kGap};
    else if (vMaxX - maxX >= kWidth + kGap)
        origin = {maxX + kGap, maxY - kHeight};
    else if (minX - vMinX >= kWidth + kGap)
        origin = {minX - kWidth - kGap, maxY - kHeight};
    else
        origin = {midX - kWidth / 2, maxY - kHeight - kGap};

    double x = origin.x(), y = origin.y();
    if (x < vMinX) x = vMinX + kEdgeInset;
    else if (x + kWidth > vMaxX) x = vMaxX - kWidth - kEdgeInset;
    if (y < vMinY) y = vMinY + kEdgeInset;
    else if (y + kHeight > vMaxY) y = vMaxY - kHeight - kEdgeInset;
    return {x, y, kWidth, kHeight};
}

void WindowSwitcherSearchPanel::positionNear(SwitcherPanelHost& sharedPanel) {
    const std::optional<QRectF> shared = sharedPanel.panelFrame();
    if (!shared || shared->width() <= 0 || shared->height() <= 0) {
        deferPlacement(sharedPanel);
        return;
    }
    pendingPlacement_.cancel();
    const std::optional<platform::Screen> screen = screenFor(*shared);
    setFrame(placementFrame(*shared, screen ? std::optional(screen->visibleFrame) : std::nullopt));
    orderFront();
}

// The shared panel is still being shown: the placement is tried again on the next main-thread
// turn and then whenever the shared panel moves or resizes, until it has a real frame or this
// panel is hidden (which raises showGeneration). Waiting on the frame rather than retrying every
// turn keeps the main thread free when the shared panel never shows.
void WindowSwitcherSearchPanel::deferPlacement(SwitcherPanelHost& sharedPanel) {
    if (pendingPlacement_) return;
    // The controller that owns this panel outlives it and holds the shared panel, so the panel
    // reference is good for as long as this panel is.
    QPointer<WindowSwitcherSearchPanel> self(this);
    SwitcherPanelHost* host = &sharedPanel;
    const int generation = showGeneration();
    const auto retry = [self, host, generation] {
        if (!self || self->showGeneration() != generation) return;
        const std::optional<QRectF> shared = host->panelFrame();
        if (!shared || shared->width() <= 0 || shared->height() <= 0) return;
        self->positionNear(*host);
    };
    pendingPlacement_ = sharedPanel.observeFrameChanges(retry);
    platform::Platform::current().executor().main().post(retry);
}

void WindowSwitcherSearchPanel::makeKeyAndOrderFront() { makeKey(); }

void WindowSwitcherSearchPanel::focusField() {
    editing_ = true;
    searchField_->setFocus(Qt::OtherFocusReason);
    // The caret after the whole text (UTF-16 units), so typing continues the query.
    searchField_->deselect();
    searchField_->setCursorPosition(int(searchField_->text().size()));
}

void WindowSwitcherSearchPanel::endEditing() {
    editing_ = false;
    searchField_->clearFocus();
}

void WindowSwitcherSearchPanel::orderOut() {
    pendingPlacement_.cancel();
    editing_ = false;
    searchField_->clearFocus();
    FloatingWindow::orderOut();
}

}  // namespace varomint
