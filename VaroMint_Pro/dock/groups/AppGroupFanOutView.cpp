#include "VaroMint_Pro/dock/groups/AppGroupFanOutView.h"
#include "Platform/core/Platform.h"

#include "Quellarix/Quellarix.h"
#include "VaroMint_Pro/dock/icons/DockHoverStatusLabel.h"
#include "VaroMint_Pro/dock/icons/DockHoverStatusState.h"
#include "VaroMint_Pro/dockmodel/AppRuntimeIdentity.h"
#include "VaroMint_Pro/dockmodel/DockItemIconMetrics.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/panels/PanelSection.h"
#include "VaroMint_Pro/ui/DominantColors.h"
#include "VaroMint_Pro/ui/HapticFeedback.h"
#include "VaroMint_Pro/ui/WidgetRetirement.h"
#include "VaroMint_Pro/folders/DockItemOpensAsFolder.h"
#include "VaroMint_Pro/folders/PreferredFileManagerRoutes.h"
#include "VaroMint_Pro/folders/grid/DockItemGridCellView.h"

#include <QCoreApplication>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace varomint {

namespace {

QString localized(const char* text, const char* comment) {
    return QCoreApplication::translate("AppGroupFanOutView", text, comment);
}

bool isApplication(const DockItem& item) { return item.as<DockItem::App>() != nullptr; }

}  // namespace

AppGroupFanOutView::AppGroupFanOutView(Fields fields, Services services, QWidget* parent)
    : QWidget(parent), fields_(std::move(fields)), services_(std::move(services)), shown_(fields_.items) {
    hoverState_ = new DockHoverStatusState(this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    connect(hoverState_, &DockHoverStatusState::itemIDChanged, this, &AppGroupFanOutView::updateTitle);
    connect(&services_.facade, &quellarix::Quellarix::frontmostApplicationChanged, this, &AppGroupFanOutView::updateTitle);
    connect(&services_.facade, &quellarix::Quellarix::trackedApplicationsChanged, this, &AppGroupFanOutView::rebuild);
    connect(&services_.profiles, &DockProfileManager::customIconVersionChanged, this, &AppGroupFanOutView::updateTitle);
    rebuild();
}

AppGroupFanOutView::~AppGroupFanOutView() = default;

QList<platform::RunningApplicationRef> AppGroupFanOutView::byPID(QList<platform::RunningApplicationRef> apps) {
    std::stable_sort(apps.begin(), apps.end(), [](const auto& a, const auto& b) {
        return a->processIdentifier() < b->processIdentifier();
    });
    return apps;
}

platform::RunningApplicationRef AppGroupFanOutView::runningApp(const DockItem& member,
                                                               const QList<platform::RunningApplicationRef>& apps) {
    return AppRuntimeIdentity::matchingRunningApp(member, byPID(apps), {});
}

std::optional<DockItem> AppGroupFanOutView::focusedMember(const QList<DockItem>& members,
                                                          const QList<platform::RunningApplicationRef>& apps) {
    const QList<platform::RunningApplicationRef> sorted = byPID(apps);
    for (const DockItem& member : members) {
        if (!isApplication(member)) continue;
        const platform::RunningApplicationRef app = AppRuntimeIdentity::matchingRunningApp(member, sorted, {});
        if (app && app->isActive()) return member;
    }
    return std::nullopt;
}

void AppGroupFanOutView::setItems(const QList<DockItem>& items) {
    fields_.items = items;
    if (shown_ == items) return;
    shown_ = items;
    rebuild();
}

void AppGroupFanOutView::openMember(const DockItem& member) {
    openDockItem(platform::Platform::current(), member);
    if (fields_.onDismiss) fields_.onDismiss();
}

void AppGroupFanOutView::removeFromGroup(const DockItem& member) {
    const QString id = member.id();
    if (std::none_of(shown_.cbegin(), shown_.cend(), [&id](const DockItem& m) { return m.id() == id; })) return;
    hoverState_->clear(id, true);
    if (services_.panels) services_.panels->hide(false, true);
    services_.profiles.itemEdits().updateConfiguration(fields_.profileId, [member, group = fields_.groupItem.id()](
                                                                   DockConfiguration& configuration) {
        DockConfiguration::removeFromGroup(configuration.pinnedItems, member, group);
    });
}

QWidget* AppGroupFanOutView::memberCell(const DockItem& member, const QList<platform::RunningApplicationRef>& apps,
                                        QWidget* parent) {
    const double s = services_.cellSize;
    const QPointer<AppGroupFanOutView> self(this);
    if (isApplication(member)) {
        const platform::RunningApplicationRef app = runningApp(member, apps);
        const std::optional<QString> key = member.appKey();
        const QList<QColor> tint = key && !key->isEmpty()
                                       ? services_.profiles.appCardTintColors(*key, fields_.profileId)
                                       : QList<QColor>{};
        AppGroupMemberDockIconCell::Fields f{
            .item = member,
            .groupID = fields_.groupItem.id(),
            .state = DockAppState::fromPinnedItem(member, app, DockItemIconMetrics::current(), tint),
            .appearance = fields_.appearance.placed(AppGroupFanOutLayout::memberIconSize(true, s),
                                                  fields_.appearance.dockPosition),
            .cellWidth = s,
            .cellHeight = s,
            .iconInsetPadding = fields_.iconInsetPadding,
            .enhancedRunningIndicators = fields_.enhancedRunningIndicators,
            .showSingleWindowDot = fields_.showSingleWindowDot,
            .focusedAppHandleBar = fields_.focusedAppHandleBar,
            .cardBackgroundOpacity = fields_.cardBackgroundOpacity,
            .hoverState = hoverState_,
            .hoverIntentCoordinator = services_.hoverIntentCoordinator,
            .middleClickAction = fields_.middleClickAction,
            .showsTooltip = true,
            .allowsRemoveFromGroupAction = true,
            .onAction = [self, member] { if (self) self->openMember(member); },
            .onRemoveFromGroup = [self, member] {
                if (!self) return;
                self->removeFromGroup(member);
                hapticIfLightOrAbove();
            }};
        return new AppGroupMemberDockIconCell(
            std::move(f),
            {services_.facade, services_.main, services_.environment, services_.performer, services_.actions,
             services_.menuBar},
            parent);
    }
    // Folders, files and links: grid cells with their icon at most 40, opened on a click, removed
    // through their context menu; a file shows its own hover preview, since no handler here takes
    // hovering over.
    DockItemGridCellView::Fields f{member};
    f.isFolder = opensAsFolder(member);
    // The cell is as tall as an application member's; the icon gives way so the name shows.
    f.iconSize = std::min(AppGroupFanOutLayout::memberIconSize(false, s), DockItemGridCellView::iconSideFitting(s));
    f.cellWidth = s;
    f.cellHeight = s;
    f.iconMetrics = DockItemIconMetrics::current();
    f.contextMenuTitle = localized("Remove from Group", "Action to remove item from app group");
    f.onAction = [self, member] { if (self) self->openMember(member); };
    f.onContextMenuAction = [self, member] { if (self) self->removeFromGroup(member); };
    return new DockItemGridCellView(
        std::move(f), DockItemGridEnvironment{.panel = services_.panels,
                                                 .profiles = &services_.profiles,
                                                 .iconMemo = services_.iconMemo}, parent);
}

void AppGroupFanOutView::rebuild() {
    const double s = services_.cellSize;
    const double g = fields_.iconSpacing;
    layout_ = AppGroupFanOutLayout::of(shown_.size(), s, g);
    // A cell may be running the event that changed the applications: the old content goes on
    // a later turn.
    retireWidget(content_);
    cells_.clear();
    PanelSpacingMetrics spacing{services_.panelSpacing};
    auto* panel = new PanelLayout(layout_.panelWidth, layout_.panelMaxWidth, spacing);
    content_ = panel;
    auto column = std::make_unique<QWidget>();
    auto* stack = new QVBoxLayout(column.get());
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(int(std::lround(layout_.titleSpacing)));
    title_ = new DockHoverStatusLabel({}, column.get());
    stack->addWidget(title_, 0, Qt::AlignHCenter);

    const double inset = AppGroupFanOutLayout::kContentInset;
    const auto extent = [&](int count) { return count * s + std::max(0, count - 1) * g + 2 * inset; };
    auto* grid = new QWidget;
    grid->setFixedSize(QSizeF(layout_.gridWidth, extent(layout_.rows)).toSize());
    const QList<platform::RunningApplicationRef> apps = services_.facade.trackedApplications();
    for (qsizetype i = 0; i < shown_.size(); ++i) {
        QWidget* cell = memberCell(shown_[i], apps, grid);
        const int row = int(i / layout_.columns);
        const int col = int(i % layout_.columns);
        cell->setGeometry(QRectF(inset + col * (s + g), inset + row * (s + g), s, s).toRect());
        cells_ << cell;
    }
    if (layout_.scrolls()) {
        auto* scroll = new QScrollArea;
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setAttribute(Qt::WA_TranslucentBackground);
        scroll->viewport()->setAutoFillBackground(false);
        scroll->setWidget(grid);
        scroll->setFixedSize(QSizeF(layout_.gridWidth, extent(layout_.visibleRows)).toSize());
        stack->addWidget(scroll, 0, Qt::AlignHCenter);
    } else {
        stack->addWidget(grid, 0, Qt::AlignHCenter);
    }
    panel->addWidget(std::move(column));
    this->QWidget::layout()->addWidget(panel);
    updateTitle();
}

void AppGroupFanOutView::updateTitle() {
    if (!title_) return;
    const AppGroupHoverTitle title{fields_.groupItem.displayName(), shown_};
    const std::optional<DockItem> shown =
        title.shownMember(hoverState_->itemID(), focusedMember(shown_, services_.facade.trackedApplications()));
    title_->setContent(title.content(shown, shown ? valueColors(*shown) : QList<QColor>{}));
}

QList<QColor> AppGroupFanOutView::valueColors(const DockItem& member) {
    if (!services_.profiles.hasHighlightedAppGradient(fields_.groupItem.id(), fields_.profileId)) return {};
    const qint64 version = services_.profiles.customIconVersion();
    if (colorCache_.customIconVersion != version) colorCache_ = {version, {}};
    const auto cached = colorCache_.colors.constFind(member.id());
    if (cached != colorCache_.colors.cend()) return cached.value();
    const QList<QColor> colors = dominantColors(
        DockItemIconPresentation::forItem(member, DockItemIconMetrics::current()).content.toImage(), 4);
    colorCache_.colors.insert(member.id(), colors);
    return colors;
}

}  // namespace varomint
