#include "VaroMint_Pro/previews/layout/CompactPreviewList.h"

#include "VaroMint_Pro/panels/PanelContentWrapper.h"
#include "VaroMint_Pro/previews/cards/PreviewTrafficLightControls.h"
#include "VaroMint_Pro/previews/layout/CompactPreviewRow.h"
#include "VaroMint_Pro/previews/layout/CompactPreviewRowModel.h"
#include "VaroMint_Pro/previews/layout/PreviewScrollIdentity.h"
#include "VaroMint_Pro/previews/layout/PreviewSelectionScroller.h"
#include "VaroMint_Pro/previews/panel/PreviewPanelCardHooks.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContent.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/ui/SystemFont.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"

#include <QHash>
#include <QScrollArea>

#include <algorithm>

namespace varomint {

namespace {

IconContent rowIcon(const WindowPreview& preview, const CompactPreviewIconKind& kind) {
    switch (kind.kind) {
    case CompactPreviewIconKind::Kind::dockIcon: return IconContent::dockIcon(*preview.appIconPresentation);
    case CompactPreviewIconKind::Kind::browserProfile: return IconContent::image(*preview.browserProfileIcon);
    case CompactPreviewIconKind::Kind::none: return IconContent::none();
    }
    return IconContent::none();
}

// The traffic lights of a compact row: no pill, never dimmed.
QWidget* trafficLights(const QList<PreviewAction>& actions, bool useMonochrome, double buttonSize,
                       std::function<void(PreviewAction)> perform, QWidget* parent) {
    return new PreviewTrafficLightControls(actions, useMonochrome, false, buttonSize, false, std::move(perform), parent);
}

}  // namespace

CompactPreviewList::CompactPreviewList(WindowPreviewPanelContent& panel, QWidget* parent)
    : QWidget(parent), panel_(panel), controlsFactory_(trafficLights), hooks_(previewPanelCardHooks(panel)) {
    connect(&panel_, &WindowPreviewPanelContent::changed, this, &CompactPreviewList::rebuild);
    rebuild();
}

CompactPreviewList::~CompactPreviewList() = default;

void CompactPreviewList::setControlsFactory(CompactRowControlsFactory factory) {
    controlsFactory_ = std::move(factory);
    // Every row draws its buttons anew.
    for (const QPointer<CompactPreviewRow>& row : rows_)
        if (row) row->invalidate();
    rebuild();
}

void CompactPreviewList::setHooks(PreviewCardHooks hooks) {
    hooks_ = std::move(hooks);
    for (const QPointer<CompactPreviewRow>& row : rows_)
        if (row) row->setHooks(hooks_);
}

QList<CompactPreviewRow*> CompactPreviewList::rows() const {
    QList<CompactPreviewRow*> list;
    for (const QPointer<CompactPreviewRow>& row : rows_)
        if (row) list.append(row);
    return list;
}

CompactPreviewRow* CompactPreviewList::rowFor(qint64 windowId) const {
    for (const QPointer<CompactPreviewRow>& row : rows_)
        if (row && row->preview().windowId == windowId) return row;
    return nullptr;
}

void CompactPreviewList::rebuild() {
    const QList<WindowPreview> previews = panel_.visiblePreviews();
    if (const auto& report = panel_.callbacks().onRowLayoutChange) {
        PreviewPanelRowLayout rows;
        rows.reserve(previews.size());
        for (const WindowPreview& preview : previews) rows.append({PreviewPanelRowLayoutItem{preview.windowId, 0}});
        report(rows);
    }

    QHash<qint64, QPointer<CompactPreviewRow>> existing;
    for (const QPointer<CompactPreviewRow>& row : rows_)
        if (row) existing.insert(row->preview().windowId, row);

    const std::optional<int> selected = panel_.selectedIndex();
    // Rows of a list on screen come and go with their transition; the first rows and those of a
    // hidden list are simply there.
    const bool transitions = built_ && isVisible() && panel_.configuration().animationsEnabled;
    QList<QPointer<CompactPreviewRow>> rows;
    rows.reserve(previews.size());
    for (int offset = 0; offset < previews.size(); ++offset) {
        const WindowPreview& preview = previews[offset];
        CompactPreviewRow* row = existing.take(preview.windowId);
        const bool entering = !row;
        if (entering) {
            row = new CompactPreviewRow(panel_, preview, this);
            row->setHooks(hooks_);
            row->show();
        }
        buildContent(row, preview, previews, offset, selected);
        row->updateDragging();
        if (entering) row->enter(transitions);
        rows.append(row);
    }
    // A row on its way out keeps its place, after the shown row that stood before it, until it
    // has gone; then the others close up.
    QHash<CompactPreviewRow*, QList<QPointer<CompactPreviewRow>>> leavingAfter;
    QList<QPointer<CompactPreviewRow>> leavingFirst;
    CompactPreviewRow* anchor = nullptr;
    for (const QPointer<CompactPreviewRow>& row : std::as_const(placed_)) {
        if (!row) continue;
        if (row->isLeaving() || existing.value(row->preview().windowId) == row) {
            (anchor ? leavingAfter[anchor] : leavingFirst).append(row);
        } else {
            anchor = row;
        }
    }
    QList<QPointer<CompactPreviewRow>> placed = leavingFirst;
    for (const QPointer<CompactPreviewRow>& row : std::as_const(rows)) {
        placed.append(row);
        placed.append(leavingAfter.value(row));
    }
    rows_ = rows;
    placed_ = placed;
    built_ = true;
    for (const QPointer<CompactPreviewRow>& gone : std::as_const(existing)) {
        if (!gone) continue;
        gone->leave(transitions, [this, row = gone] {
            placed_.removeAll(row);
            layoutRows();
        });
    }

    layoutRows();

    const auto scroll = scrollTracker_.update(previews, selected);
    if (scroll != PreviewSelectionScrollTracker::Scroll::none)
        scrollToSelection(scroll == PreviewSelectionScrollTracker::Scroll::animated);
}

void CompactPreviewList::layoutRows() {
    int y = 0;
    for (const QPointer<CompactPreviewRow>& row : placed_) {
        if (!row) continue;
        const int height = row->sizeHint().height();
        row->setGeometry(0, y, width(), height);
        y += height;
    }
    if (y != height_) {
        height_ = y;
        updateGeometry();
    }
}

void CompactPreviewList::resizeEvent(QResizeEvent*) { layoutRows(); }

void CompactPreviewList::buildContent(CompactPreviewRow* row, const WindowPreview& preview,
                                      const QList<WindowPreview>& previews, int offset,
                                      const std::optional<int>& selected) {
    const bool isSelected = selected && *selected == offset;
    const auto [title, subtitle] = compactTitles(panel_, preview);
    const CompactPreviewRowSignature signature =
        compactRowSignature(panel_, preview, previews, title, subtitle, isSelected);
    if (!row->isStale() && row->signature() == signature) return;

    const PreviewConfiguration& configuration = panel_.configuration();
    const Defaults& defaults = Defaults::standard();
    const int textIndex = compactTextSizeIndex(panel_);
    DrawerActionRow::Options options;
    options.title = title;
    options.subtitle = subtitle;
    options.isDestructive = false;
    options.action = [panel = QPointer<WindowPreviewPanelContent>(&panel_), windowId = preview.windowId] {
        if (panel && panel->callbacks().onWindowSelected) panel->callbacks().onWindowSelected(windowId);
    };
    options.titleFont = systemFont(compactTitleStyle(textIndex));
    options.subtitleFont = systemFont(compactSubtitleStyle(textIndex));
    options.iconSize = compactIconSide(panel_);
    options.verticalPadding = compactVerticalPadding(panel_);
    options.panelTextStyle = PanelTextStyle{defaults.get(SettingsKeys::panelTextScale()),
                                            defaults.get(SettingsKeys::panelTextColor())};
    options.spacingMetrics = PanelSpacingMetrics{defaults.get(SettingsKeys::panelSpacing())};
    options.iconContent = rowIcon(preview, signature.iconKind);

    std::unique_ptr<QWidget> controls;
    if (controlsFactory_ && compactRowShowsControls(panel_, preview, previews)) {
        auto perform = [this, panel = QPointer<WindowPreviewPanelContent>(&panel_), preview](PreviewAction action) {
            if (panel && hooks_.performAction) hooks_.performAction(*panel, action, preview);
        };
        controls.reset(controlsFactory_(panel_.previewActions(preview), configuration.monochromeButtons,
                                        configuration.buttonSize, std::move(perform), nullptr));
    }
    row->setContent(preview, signature, new DrawerActionRow(std::move(options), std::move(controls)),
                    compactRowHeight(panel_, preview));
    ++contentBuilds_;
}

// The hosting panel's own scroll view: the nearest one around the list inside the host.
QScrollArea* CompactPreviewList::hostScrollArea(const QWidget& host) const {
    for (QWidget* w = parentWidget(); w && w != &host; w = w->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(w)) return area;
    return nullptr;
}

void CompactPreviewList::scrollToSelection(bool animated) {
    if (!scrollsWithPanel_) return;
    const auto& proxy = panel_.state().panelScrollProxy;
    PanelContentWrapper* host = proxy ? nullptr : PanelContentWrapper::enclosing(this);
    if (!proxy && !host) return;
    const std::optional<int> selected = panel_.selectedIndex();
    const QList<WindowPreview> previews = panel_.visiblePreviews();
    if (!selected || *selected < 0 || *selected >= previews.size()) return;
    const qint64 windowId = previews[*selected].windowId;
    // A host's proxy finds the row by this name; the shared panel's own scroll view is the
    // host otherwise.
    if (proxy) return proxy(preview_scroll_identity::forWindow(windowId));
    CompactPreviewRow* row = rowFor(windowId);
    if (!row) return;
    QScrollArea* area = hostScrollArea(*host);
    if (!area || !area->widget()) return host->scrollTo(row);
    if (!scroller_ || scrollerArea_ != area) {
        scroller_ = std::make_unique<PreviewSelectionScroller>(area);
        scrollerArea_ = area;
    }
    scroller_->centreOn(QRect(row->mapTo(area->widget(), QPoint(0, 0)), row->size()), animated);
}

QSize CompactPreviewList::sizeHint() const {
    int width = int(panel_.inputs().compactWidth);
    if (width <= 0)
        for (const QPointer<CompactPreviewRow>& row : rows_)
            if (row) width = std::max(width, row->sizeHint().width());
    return QSize(width, height_);
}

}  // namespace varomint
