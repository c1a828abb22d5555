#include "VaroMint_Pro/filetray/footer/FooterZonePagedContentView.h"

#include "VaroMint_Pro/dock/icons/DockHoverStatusState.h"
#include "VaroMint_Pro/filetray/FooterZoneScrollController.h"
#include "VaroMint_Pro/filetray/footer/ShelfPageIndicatorView.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/filetray/FileTrayKeys.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/symbols/Symbols.h"

#include <QGraphicsOpacityEffect>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace varomint {

namespace keys = SettingsKeys;

namespace {

QRect widgetRect(const QRectF& r) { return r.toAlignedRect(); }

// The page grows from the side facing away from the screen edge.
QRectF scaledToward(const QRectF& r, double scale, DockPosition position) {
    const QSizeF size = r.size() * scale;
    switch (position) {
    case DockPosition::bottom:
        return {r.center().x() - size.width() / 2, r.top(), size.width(), size.height()};
    case DockPosition::top:
        return {r.center().x() - size.width() / 2, r.bottom() - size.height(), size.width(), size.height()};
    case DockPosition::left:
        return {r.right() - size.width(), r.center().y() - size.height() / 2, size.width(), size.height()};
    case DockPosition::right:
        break;
    }
    return {r.left(), r.center().y() - size.height() / 2, size.width(), size.height()};
}

}  // namespace

FooterZonePagedContentView::FooterZonePagedContentView(FooterZoneInputs inputs, FooterZonePages pages,
                                                       platform::Platform& platform, QWidget* parent)
    : FooterZonePagedContentView(std::move(inputs), std::move(pages), Defaults::standard(), platform, parent) {}

FooterZonePagedContentView::FooterZonePagedContentView(FooterZoneInputs inputs, FooterZonePages pages,
                                                       Defaults& store, platform::Platform& platform,
                                                       QWidget* parent)
    : QWidget(parent), inputs_(std::move(inputs)), pages_(std::move(pages)), store_(store), platform_(platform),
      runningAppsHover_(new DockHoverStatusState(this)),
      transition_(1, [this](double) { placeChildren(); }, platform) {
    if (inputs_.pageController) {
        connect(inputs_.pageController, &FooterZoneScrollController::pagesChanged, this, [this] { rebuild(); });
        connect(inputs_.pageController, &FooterZoneScrollController::activeIndexChanged, this,
                [this] { rebuild(inputs_.pageController->activeIndexAnimation()); });
    }
    observeSettings();
}

FooterZonePagedContentView::~FooterZonePagedContentView() = default;

namespace {

// What the open applications page is built from.
bool sameForRunningApps(const FooterZoneInputs& a, const FooterZoneInputs& b) {
    return a.settings == b.settings && a.dockConfig == b.dockConfig && a.iconMetrics == b.iconMetrics &&
           a.appearance == b.appearance && a.cardRadius == b.cardRadius &&
           a.keyboardNavController == b.keyboardNavController;
}

}  // namespace

void FooterZonePagedContentView::withPageAnimation(std::optional<SpringCurve> animation,
                                                   const std::function<void()>& change) {
    pendingAnimation_ = animation;
    change();
    pendingAnimation_.reset();
}

void FooterZonePagedContentView::setInputs(FooterZoneInputs inputs) {
    const bool runningAppsChanged = !sameForRunningApps(inputs_, inputs);
    inputs_ = std::move(inputs);
    if (page_ && shownPage_ == FooterZonePageKind::runningApps && runningAppsChanged && pages_.updateRunningApps)
        pages_.updateRunningApps(page_, inputs_, *runningAppsHover_, openAppsSymbol());
    rebuild();
}

bool FooterZonePagedContentView::isVertical() const { return varomint::isVertical(inputs_.appearance.dockPosition); }

FooterZonePagedMetrics FooterZonePagedContentView::metrics() const {
    return {.pageCount = inputs_.pageController ? int(inputs_.pageController->pages().size()) : 1,
            .iconSize = inputs_.appearance.iconSize,
            .spacing = inputs_.spacing,
            .showShelfPageIndicator = store_.get(keys::showShelfPageIndicator()),
            .compactProfileButton = store_.get(keys::compactProfileButton()),
            .profileButtonMode = store_.get(keys::profileButtonMode())};
}

QString FooterZonePagedContentView::fileTraySymbol() const {
    const auto exists = [this](const QString& name) { return platform_.symbols().exists(name); };
    return FooterZonePagedMetrics::resolvedSymbol(store_.get(keys::fileTrayShelfSymbol()),
                                                  ShelfPageIndicatorView::kDefaultFileTraySymbol, exists);
}

QString FooterZonePagedContentView::openAppsSymbol() const {
    const auto exists = [this](const QString& name) { return platform_.symbols().exists(name); };
    return FooterZonePagedMetrics::resolvedSymbol(store_.get(keys::openAppsShelfSymbol()),
                                                  ShelfPageIndicatorView::kDefaultOpenAppsSymbol, exists);
}

void FooterZonePagedContentView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    measure();
    placeChildren();
}

void FooterZonePagedContentView::measure() {
    const double offered = isVertical() ? height() : width();
    const std::optional<double> next = FooterZonePagedMetrics::acceptMeasurement(measuredLength_, offered);
    if (!next) return;
    measuredLength_ = *next;
    rebuild();
}

void FooterZonePagedContentView::rebuild(std::optional<SpringCurve> animation) {
    updateIndicator();
    updatePage(animation ? animation : pendingAnimation_);
    placeChildren();
}

void FooterZonePagedContentView::updateIndicator() {
    const FooterZonePagedMetrics m = metrics();
    const bool wanted = measuredLength_ > 0 && inputs_.pageController && m.showsIndicatorSlot();
    if (!wanted) {
        delete indicator_;
        indicator_ = nullptr;
        return;
    }
    const ShelfPageIndicatorView::Fields fields{.scrollRouter = inputs_.scrollRouter,
                                                .dockPosition = inputs_.appearance.dockPosition,
                                                .iconSize = inputs_.appearance.iconSize,
                                                .compact = m.compactProfileButton,
                                                .showsIndicator = m.showsPageDots(),
                                                .showsPanel = m.profileButtonMode != ProfileButtonMode::inline_,
                                                .expansionController = inputs_.expansionController,
                                                .magnificationCoordinator = inputs_.magnificationCoordinator,
                                                .keepMagnificationWithPanels = inputs_.keepMagnificationWithPanels,
                                                .fileTraySymbol = fileTraySymbol(),
                                                .openAppsSymbol = openAppsSymbol()};
    if (indicator_) {
        const ShelfPageIndicatorView::Fields& was = indicator_->indicatorFields();
        // The tile and its pager stay while only its pages or index move.
        if (was.compact == fields.compact && was.showsIndicator == fields.showsIndicator &&
            was.showsPanel == fields.showsPanel && was.fileTraySymbol == fields.fileTraySymbol &&
            was.openAppsSymbol == fields.openAppsSymbol && was.iconSize == fields.iconSize)
            return;
        delete indicator_;
    }
    indicator_ = new ShelfPageIndicatorView(*inputs_.pageController, fields, inputs_.indicatorPicker,
                                            inputs_.indicatorDisplay, this);
    indicator_->setFrameRegistry(inputs_.frameRegistry);
    indicator_->show();
}

void FooterZonePagedContentView::updatePage(std::optional<SpringCurve> animation) {
    if (measuredLength_ <= 0) {
        delete page_;
        page_ = nullptr;
        shownPage_.reset();
        return;
    }
    const FooterZonePageKind kind =
        inputs_.pageController ? inputs_.pageController->activePage() : FooterZonePageKind::fileTray;
    const double reference = referenceLength();
    if (page_ && shownPage_ == kind) {
        if (kind == FooterZonePageKind::fileTray && pages_.updateFileTray)
            pages_.updateFileTray(page_, inputs_, reference);
        return;
    }
    // The page that leaves takes its state with it.
    delete page_;
    page_ = nullptr;
    pageFade_ = nullptr;
    shownPage_ = kind;
    if (kind == FooterZonePageKind::fileTray && pages_.fileTray) page_ = pages_.fileTray(inputs_, reference, this);
    if (kind == FooterZonePageKind::runningApps && pages_.runningApps)
        page_ = pages_.runningApps(inputs_, *runningAppsHover_, openAppsSymbol(), this);
    if (!page_) page_ = new QWidget(this);  // nothing to show, in its place
    page_->setObjectName(kind == FooterZonePageKind::fileTray ? QStringLiteral("footerFileTrayPage")
                                                              : QStringLiteral("footerRunningAppsPage"));
    page_->show();
    if (!animation) {
        transition_.set(1);
        return;
    }
    pageFade_ = new QGraphicsOpacityEffect(page_);
    pageFade_->setOpacity(0);
    page_->setGraphicsEffect(pageFade_);
    transition_.set(0);
    transition_.spring(1, *animation);
}

void FooterZonePagedContentView::placeChildren() {
    if (measuredLength_ <= 0) return;
    const QRectF bounds(rect());
    const FooterZonePagedMetrics m = metrics();
    const double length = measuredLength_;
    const double cross = isVertical() ? bounds.width() : bounds.height();
    QRectF pageRect = bounds;
    if (indicator_) {
        const double slot = m.indicatorSlotLength();
        const double after = slot + inputs_.spacing;
        if (!isVertical()) {
            // Lined up with the sections' content: the label band lies beyond it.
            const double tileCross = inputs_.appearance.iconSize + 8;
            const double band = FooterZonePagedMetrics::kLabelSpacer + FooterZonePagedMetrics::kLabelGap;
            const double stack = tileCross + band;
            const double top = bounds.top() + (cross - stack) / 2 +
                               (inputs_.appearance.dockPosition == DockPosition::top ? band : 0);
            indicator_->setGeometry(widgetRect(QRectF(bounds.left(), top, slot, tileCross)));
            pageRect = QRectF(bounds.left() + after, bounds.top(), std::max(0.0, length - after), cross);
        } else {
            // Given only the slot the page's reference length leaves it (its hint adds a hit
            // margin the page would have to give up), as the row places the control.
            indicator_->setGeometry(widgetRect(QRectF(bounds.left(), bounds.top(), cross, slot)));
            pageRect = QRectF(bounds.left(), bounds.top() + after, cross, std::max(0.0, length - after));
        }
    }
    if (!page_) return;
    const double t = std::clamp(transition_.value(), 0.0, 1.0);
    const double scale = kTransitionScale + (1 - kTransitionScale) * t;
    page_->setGeometry(widgetRect(scaledToward(pageRect, scale, inputs_.appearance.dockPosition)));
    if (pageFade_) {
        pageFade_->setOpacity(t);
        if (t >= 1) {
            // At rest the page draws without the effect's offscreen pass.
            page_->setGraphicsEffect(nullptr);
            pageFade_ = nullptr;
        }
    }
}

void FooterZonePagedContentView::observeSettings() {
    const auto onChange = [this, &queue = platform_.executor().main(),
                           alive = std::weak_ptr<bool>(alive_)](const auto&) {
        queue.post([this, alive] {
            if (alive.lock()) rebuild();
        });
    };
    observations_.push_back(store_.observe(keys::showShelfPageIndicator(), {}, onChange));
    observations_.push_back(store_.observe(keys::compactProfileButton(), {}, onChange));
    observations_.push_back(store_.observe(keys::profileButtonMode(), {}, onChange));
    observations_.push_back(store_.observe(keys::fileTrayShelfSymbol(), {}, onChange));
    observations_.push_back(store_.observe(keys::openAppsShelfSymbol(), {}, onChange));
}

}  // namespace varomint
