#include "VaroMint_Pro/settingspages/dock/PinnedItemsEditor.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsDivider.h"
#include "Corvalle/controls/SettingsGlyphButton.h"
#include "Corvalle/controls/SettingsMotion.h"
#include "Corvalle/controls/SettingsReorderableList.h"
#include "Corvalle/controls/SettingsTitleBlock.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "VaroMint_Pro/dockmodel/DockItemIconMetrics.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dockmodel/views/ResolvedDockItemIcon.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/ui/ViewKitKeys.h"
#include "VaroMint_Pro/settingspages/LabelElision.h"
#include "VaroMint_Pro/settingspages/ListChangeSpring.h"
#include "VaroMint_Pro/settingspages/RowClick.h"
#include "VaroMint_Pro/settingspages/SettingsListAddMenu.h"
#include "VaroMint_Pro/settingspages/dock/DockAddItemMenu.h"
#include "VaroMint_Pro/settingspages/dock/DockSettingsPage.h"
#include "VaroMint_Pro/settingspages/dock/PinnedItemDisplayName.h"
#include "VaroMint_Pro/settingspages/dock/PinnedItemEdits.h"
#include "VaroMint_Pro/settingspages/dock/PinnedItemInspector.h"
#include "Corvalle/shell/SettingsSearchTarget.h"
#include "VaroMint_Pro/settingspages/dock/PinnedItemRow.h"
#include "VaroMint_Pro/settingspages/root/PinnedItemScrollTarget.h"
#include "VaroMint_Pro/settingspages/dock/PinnedListEdgeFade.h"
#include "VaroMint_Pro/settingspages/dock/SettingsAppGroupIconThumbnail.h"
#include "VaroMint_Pro/ui/ColorMixing.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"
#include "VaroMint_Pro/ui/SettingBinding.h"
#include "VaroMint_Pro/ui/SystemFont.h"
#include "VaroMint_Pro/ui/WidgetRetirement.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace varomint {

namespace keys = SettingsKeys;

namespace {

constexpr double kSecondaryOpacity = 0.76;
constexpr double kTertiaryOpacity = 0.56;
constexpr corvalle::SettingsSpring kSelectionSpring{0.12, 0.85};
constexpr SpringCurve kRowDeleteSpring{0.15, 0.85};
constexpr SpringCurve kHeaderTrashSpring{0.2, 0.85};

QString text(QStringView english, QStringView comment) { return localizedText(english, comment); }

QLabel* secondaryLabel(const QString& value, const QFont& font, double opacity, QWidget* parent) {
    return corvalle::settingsLabel(value, font, opacity, parent);
}

// The list's side: a faint ground of the primary colour, read at each paint so that it follows
// the colour scheme.
class ListPane final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), corvalle::SettingsColors::of(*this).primaryAt(0.02));
    }
};

// A quiet symbol over a line of text, centred in all the room given: the panes' empty states.
QWidget* centredNotice(const QString& symbolName, double symbolSize, const QString& line, int spacing) {
    auto* notice = new QWidget;
    auto* stack = new QVBoxLayout(notice);
    stack->setSpacing(spacing);
    stack->addStretch(1);
    QWidget* symbol = corvalle::settingsSymbol(symbolName, symbolSize, std::nullopt, notice);
    static_cast<corvalle::SettingsGlyphButton*>(symbol)->setPrimaryOpacity(kTertiaryOpacity);
    stack->addWidget(symbol, 0, Qt::AlignHCenter);
    stack->addWidget(secondaryLabel(line, systemFont(SystemTextStyle::callout), kSecondaryOpacity, notice), 0,
                     Qt::AlignHCenter);
    stack->addStretch(1);
    return notice;
}

// The ids of the items in both lists whose rows no longer show them.
QStringList changedIds(const QList<DockItem>& before, const QList<DockItem>& after) {
    QStringList changed;
    for (const DockItem& item : after) {
        const auto it = std::ranges::find_if(before, [&](const DockItem& old) { return old.id() == item.id(); });
        if (it != before.end() && !(*it == item)) changed.append(item.id());
    }
    return changed;
}

}  // namespace

// The listed items' ids as the library's list reads them; a drag's reorder becomes one move of
// the pinned list.
class PinnedItemsEditor::ListedIds final : public corvalle::ValueBinding<QStringList> {
public:
    explicit ListedIds(PinnedItemsEditor& editor) : editor_(editor) {}

    QStringList value() const override { return editor_.shownIds_; }
    void setValue(const QStringList& reordered) override {
        const QStringList shown = editor_.shownIds_;
        const std::optional<QString> dragged = editor_.list_ ? editor_.list_->draggingId() : std::nullopt;
        if (const std::optional<std::pair<qsizetype, qsizetype>> move = singleMove(shown, reordered, dragged))
            PinnedItemEdits(editor_.page_).movePinnedItems({move->first}, move->second);
        editor_.refreshList();
    }
    void follow(Follower follower) override { follower_ = std::move(follower); }
    void changed() const {
        if (follower_) follower_(value());
    }

    // The one item that `after` moved relative to `before`, as a source offset and a destination
    // offset into `before`; none when the lists are no single move apart. Two neighbours that
    // swapped are one move either way: the dragged item is the one that moved.
    static std::optional<std::pair<qsizetype, qsizetype>> singleMove(const QStringList& before, const QStringList& after,
                                                                     const std::optional<QString>& dragged) {
        if (before.size() != after.size()) return std::nullopt;
        if (dragged && before.contains(*dragged)) {
            const qsizetype from = before.indexOf(*dragged);
            const qsizetype to = after.indexOf(*dragged);
            QStringList check = before;
            check.move(from, to);
            if (check == after && from != to) return std::pair{from, to > from ? to + 1 : to};
        }
        qsizetype first = 0;
        while (first < before.size() && before[first] == after[first]) ++first;
        if (first == before.size()) return std::nullopt;
        // Moved up: the item now at `first` came from further down.
        const qsizetype from = before.indexOf(after[first], first + 1);
        if (from > first) {
            QStringList check = before;
            check.move(from, first);
            if (check == after) return std::pair{from, first};
        }
        // Moved down: the item that stood at `first` now stands further down.
        const qsizetype to = after.indexOf(before[first], first + 1);
        if (to > first) {
            QStringList check = before;
            check.move(first, to);
            if (check == after) return std::pair{first, to + 1};
        }
        return std::nullopt;
    }

private:
    PinnedItemsEditor& editor_;
    Follower follower_;
};

PinnedItemsEditor::PinnedItemsEditor(DockSettingsPage& page, QWidget* parent)
    : QWidget(parent), page_(page), profiles_(page.profiles()), ids_(std::make_shared<ListedIds>(*this)) {
    setFocusPolicy(Qt::ClickFocus);
    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    columns->addWidget(makeListPane());
    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::VLine);
    divider->setFixedWidth(1);
    divider->setObjectName(QStringLiteral("editorDivider"));
    divider->setStyleSheet(QStringLiteral("QFrame#editorDivider { border: none; background: palette(mid); }"));
    columns->addWidget(divider);

    rightPane_ = new QStackedWidget(this);
    placeholder_ = centredNotice(QStringLiteral("sidebar.right"), 32,
                                 text(u"Select an item to configure", u"Pinned items editor placeholder"), 10);
    rightPane_->addWidget(placeholder_);
    // The fade lies on a holder: the scroll view repaints its viewport by itself.
    inspectorHolder_ = new QWidget(rightPane_);
    auto* holder = new QVBoxLayout(inspectorHolder_);
    holder->setContentsMargins(0, 0, 0, 0);
    inspectorScroller_ = new QScrollArea(inspectorHolder_);
    inspectorScroller_->setFrameShape(QFrame::NoFrame);
    inspectorScroller_->setWidgetResizable(true);
    inspectorScroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    inspectorScroller_->viewport()->setAutoFillBackground(false);
    holder->addWidget(inspectorScroller_);
    inspectorHolder_->setGraphicsEffect(new PinnedListEdgeFade(inspectorHolder_));
    rightPane_->addWidget(inspectorHolder_);
    columns->addWidget(rightPane_, 1);

    connect(&profiles_, &DockProfileManager::profilesChanged, this, [this] {
        refreshList();
        refreshInspector();
    });
    connect(&page_, &DockSettingsPage::selectedProfileChanged, this, [this] {
        refreshList();
        refreshInspector();
    });
    connect(&page_, &DockSettingsPage::selectedItemChanged, this, [this] {
        refreshSelection();
        refreshInspector();
        askForPendingScroll();
    });
    // Whether edges apply decides the rows' zone marks and the inspector's Edge picker.
    const auto edgesChanged = [this](const auto&) {
        refreshList();
        // The Edge picker comes or goes: a new inspector.
        retireInspector();
        refreshInspector();
    };
    new SettingBinding<DockStyle>(this, keys::dockStyle(), edgesChanged);
    new SettingBinding<bool>(this, keys::forceIdealIconSize(), edgesChanged);
    new SettingBinding<std::optional<CodableColor>>(this, keys::customAccentColor(),
                                                    [this](const auto&) { refreshSelection(); });
    refreshList();
    refreshInspector();
    askForPendingScroll();
    // Answers that come later, from the picker or the open panel, move these rows too.
    page_.setPinnedListChange(*this, listChange());
}

PinnedItemsEditor::~PinnedItemsEditor() = default;

QWidget* PinnedItemsEditor::inspectorPane() const { return inspectorPane_; }
PinnedItemInspector* PinnedItemsEditor::inspector() const { return inspector_; }
QLabel* PinnedItemsEditor::inspectorTitle() const { return inspectorTitle_; }
QLabel* PinnedItemsEditor::inspectorType() const { return inspectorType_; }

QWidget* PinnedItemsEditor::makeListPane() {
    auto* pane = new ListPane(this);
    pane->setFixedWidth(int(kListWidth));
    auto* stack = new QVBoxLayout(pane);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    QLabel* instruction = secondaryLabel(
        text(u"Drag items to reorder. Use separators and spacers to group them.",
             u"Pinned items editor instruction"),
        systemFontOfSize(11), kSecondaryOpacity, pane);
    instruction->setWordWrap(true);
    instruction->setContentsMargins(12, 10, 12, 10);
    stack->addWidget(instruction);
    stack->addWidget(new corvalle::SettingsDivider(pane));
    listHolder_ = new QWidget(pane);
    auto* holder = new QVBoxLayout(listHolder_);
    holder->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(listHolder_, 1);
    stack->addWidget(new corvalle::SettingsDivider(pane));
    addMenu_ = new SettingsListAddMenu(QStringLiteral("Add Item"), [this](QMenu& menu) { buildAddItemMenu(page_, &menu, listChange()); },
                                       pane);
    stack->addWidget(addMenu_);
    return pane;
}

DockZonePlacement PinnedItemsEditor::rowZone(const DockSettingsPage& page, const DockItem& item) {
    if (!page.edgeZonesAvailable()) return DockZonePlacement::center;
    return DockConfiguration::zonePlacement(page.selectedConfiguration().pinnedItems, item.id());
}

QStringList PinnedItemsEditor::listedIds() const { return shownIds_; }

ListChange PinnedItemsEditor::listChange() {
    return [editor = QPointer<PinnedItemsEditor>(this)](SpringCurve spring, const std::function<void()>& write) {
        if (editor) editor->writeSpring_ = spring;
        springListChange(editor ? editor->list_ : nullptr, spring, write);
        if (editor) editor->writeSpring_.reset();
    };
}

QScrollArea* PinnedItemsEditor::listScroller() const { return list_ ? list_->scrollArea() : nullptr; }

PinnedItemRow* PinnedItemsEditor::rowFor(const QString& itemId) const {
    return list_ ? qobject_cast<PinnedItemRow*>(list_->rowFor(itemId)) : nullptr;
}

QWidget* PinnedItemsEditor::makeRow(const QString& id) {
    const auto it = std::ranges::find_if(shownItems_, [&](const DockItem& item) { return item.id() == id; });
    if (it == shownItems_.end()) return nullptr;
    const DockItem item = *it;
    std::optional<WidgetStackConfig> definition;
    if (const auto* reference = item.as<DockItem::WidgetStackReference>()) definition = profiles_.widgetStackConfig(reference->id);
    auto* row = new PinnedItemRow(profiles_, item, definition, kRowHorizontalPadding, rowZone(page_, item),
                                  [this, id] { deleteRow(id); });
    // What a search or another page names to reveal this item; the editor is rebuilt for each profile.
    corvalle::settingsSearchTarget(*row, PinnedItemScrollTarget::make(page_.selectedProfileId(), id));
    new RowClick(*row, [this, id] {
        setFocus(Qt::MouseFocusReason);
        page_.setSelectedItemId(id);
    });
    std::shared_ptr<corvalle::SettingsMotion>& tint = tints_[id];
    if (!tint) tint = std::make_shared<corvalle::SettingsMotion>(page_.selectedItemId() == id ? 1 : 0);
    tint->setChanged([this, id] { applyTint(id); });
    applyTint(id, row);
    return row;
}

void PinnedItemsEditor::applyTint(const QString& id, PinnedItemRow* row) {
    if (!row) row = rowFor(id);
    const std::shared_ptr<corvalle::SettingsMotion> motion = tints_.value(id);
    if (!row || !motion) return;
    // The accent is read afresh: a new custom accent shows on the next change.
    // The spring overshoots below nothing on its way out; the alpha stays within 0 and 1.
    row->setListRowBackground(withAlpha(resolvedAccentColor(), kSelectionOpacity * motion->value()));
}

void PinnedItemsEditor::refreshList() {
    const QList<DockItem> items = PinnedItemEdits(page_).listedPinnedItems();
    QStringList ids;
    for (const DockItem& item : items) ids.append(item.id());
    const bool idsChanged = ids != shownIds_;
    if (list_ && list_->draggingId()) {
        // The dragged row must live on: the rows follow the order and show their new zones.
        shownItems_ = items;
        shownIds_ = ids;
        ids_->changed();
        for (const DockItem& item : items)
            if (PinnedItemRow* row = rowFor(item.id())) row->setZone(rowZone(page_, item));
        return;
    }
    QList<DockZonePlacement> zones;
    for (const DockItem& item : items) zones.append(rowZone(page_, item));
    if (list_ && items == shownItems_ && zones == shownZones_) return;
    if (list_) {
        // The rows stay, so a spring can carry them.
        const QStringList changed = changedIds(shownItems_, items);
        shownItems_ = items;
        shownZones_ = zones;
        for (auto it = tints_.begin(); it != tints_.end();) it = ids.contains(it.key()) ? std::next(it) : tints_.erase(it);
        if (!changed.isEmpty()) {
            // A changed item's row is built anew in its place: out, then in, the second step
            // on the write's spring too (the list spends a spring on one change).
            shownIds_ = ids;
            shownIds_.removeIf([&changed](const QString& id) { return changed.contains(id); });
            ids_->changed();
        }
        shownIds_ = ids;
        if (!changed.isEmpty() && writeSpring_) springListChange(list_, *writeSpring_, [this] { ids_->changed(); });
        else ids_->changed();
        for (qsizetype i = 0; i < items.size(); ++i)
            if (PinnedItemRow* row = rowFor(items[i].id())) row->setZone(zones[i]);
        if (idsChanged) askForPendingScroll();
        return;
    }
    // The first build.
    shownItems_ = items;
    shownIds_ = ids;
    shownZones_ = zones;
    emptyState_ = centredNotice(QStringLiteral("dock.rectangle"), 28,
                                text(u"No items", u"Pinned items editor empty state"), 8);
    list_ = new corvalle::SettingsReorderableList(ids_, true, true, emptyState_,
                                                  [this](const QString& id) { return makeRow(id); }, nullptr, listHolder_);
    list_->setGraphicsEffect(new PinnedListEdgeFade(list_));
    if (QScrollArea* scroller = list_->scrollArea()) scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listHolder_->layout()->addWidget(list_);
    if (idsChanged) askForPendingScroll();
}

void PinnedItemsEditor::refreshSelection() {
    const std::optional<QString> selected = page_.selectedItemId();
    for (auto it = tints_.cbegin(); it != tints_.cend(); ++it)
        it.value()->animateTo(selected == it.key() ? 1 : 0, kSelectionSpring);
    for (const QString& id : shownIds_) applyTint(id);
}

void PinnedItemsEditor::refreshInspector() {
    const std::optional<DockItem> item = page_.selectedItem();
    if (!item) {
        retireInspector();
        rightPane_->setCurrentWidget(placeholder_);
        return;
    }
    // An inspector that still shows the selection follows it in place, so a field being typed
    // in keeps the keyboard; only the header is drawn again.
    if (inspectorPane_ && inspector_ && inspector_->showsSelectedItem()) {
        refreshHeader(*item);
        return;
    }
    retireInspector();
    auto* pane = new QWidget;
    auto* stack = new QVBoxLayout(pane);
    stack->setContentsMargins(20, 20, 20, 20);
    stack->setSpacing(12);
    stack->addWidget(new corvalle::SettingsDivider(pane));
    inspector_ = new PinnedItemInspector(page_, *item, pane);
    inspector_->setListChange(listChange());
    stack->addWidget(inspector_);
    stack->addStretch(1);
    inspectorPane_ = pane;
    refreshHeader(*item);
    inspectorScroller_->setWidget(pane);
    // The scroll view fills its content's ground; the card's shows through instead.
    pane->setAutoFillBackground(false);
    rightPane_->setCurrentWidget(inspectorHolder_);
}

void PinnedItemsEditor::retireInspector() {
    // The header's trash button may be the caller: the old pane outlives this turn.
    if (inspectorPane_ && inspectorScroller_->widget() == inspectorPane_) inspectorScroller_->takeWidget();
    retireWidget(inspectorPane_);
    inspectorPane_ = nullptr;
    inspector_ = nullptr;
    inspectorHeader_ = nullptr;
    inspectorTitle_ = nullptr;
    inspectorTitleElision_ = nullptr;
    inspectorType_ = nullptr;
}

QString PinnedItemsEditor::inspectorTitleText() const {
    return inspectorTitleElision_ ? inspectorTitleElision_->text() : QString();
}

void PinnedItemsEditor::refreshHeader(const DockItem& item) {
    retireWidget(inspectorHeader_);
    auto* header = new QWidget(inspectorPane_);
    inspectorHeader_ = header;
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    const DockItemIconMetrics metrics = DockItemIconMetrics::current();
    if (const auto* group = item.as<DockItem::AppGroup>()) {
        row->addWidget(new SettingsAppGroupIconThumbnail(profiles_, item, group->items, metrics, kHeaderIconSize, header));
    } else {
        auto* icon = new ResolvedDockItemIcon(profiles_, item, kHeaderIconSize, DockItemIcon::CustomIconRenderMode::dockSlot,
                                              header);
        icon->setFixedSize(int(kHeaderIconSize), int(kHeaderIconSize));
        row->addWidget(icon);
    }
    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    inspectorTitle_ = corvalle::settingsLabel(pinnedItemDisplayName(item, profiles_), systemFontOfSize(14, QFont::DemiBold),
                                              std::nullopt, header);
    inspectorTitleElision_ = new LabelElision(*inspectorTitle_, inspectorTitle_->text());
    names->addWidget(inspectorTitle_);
    inspectorType_ = secondaryLabel(item.typeDisplayName(), systemFontOfSize(11), kSecondaryOpacity, header);
    names->addWidget(inspectorType_);
    row->addLayout(names, 1);
    const QString id = item.id();
    auto* trash = new corvalle::SettingsGlyphButton(QStringLiteral("trash"), 14, [this, id] { deleteInspectedItem(id); }, header);
    trash->setTint(QColor(255, 59, 48));
    trash->setToolTip(text(u"Remove from Dock", u"Pinned item inspector remove button"));
    row->addWidget(trash);
    static_cast<QVBoxLayout*>(inspectorPane_->layout())->insertWidget(0, header);
}

void PinnedItemsEditor::removeItem(const QString& itemId) { profiles_.itemEdits().removeFromDock(itemId, page_.selectedProfileId()); }

void PinnedItemsEditor::deleteItems(const QList<qsizetype>& offsets) {
    const QStringList listed = shownIds_;
    QStringList ids;
    for (const qsizetype offset : offsets)
        if (offset >= 0 && offset < listed.size()) ids.append(listed[offset]);
    if (page_.selectedItemId() && ids.contains(*page_.selectedItemId())) page_.setSelectedItemId(std::nullopt);
    for (const QString& id : ids) removeItem(id);
}

void PinnedItemsEditor::deleteRow(const QString& itemId) {
    springListChange(list_, kRowDeleteSpring, [this, itemId] {
        if (page_.selectedItemId() == itemId) page_.setSelectedItemId(std::nullopt);
        removeItem(itemId);
    });
}

void PinnedItemsEditor::deleteInspectedItem(const QString& itemId) {
    springListChange(list_, kHeaderTrashSpring, [this, itemId] {
        page_.setSelectedItemId(std::nullopt);
        removeItem(itemId);
    });
}

void PinnedItemsEditor::keyPressEvent(QKeyEvent* event) {
    const bool deleteKey = event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace;
    const std::optional<QString> selected = page_.selectedItemId();
    if (!deleteKey || !selected || !shownIds_.contains(*selected)) return QWidget::keyPressEvent(event);
    deleteItems({shownIds_.indexOf(*selected)});
}

void PinnedItemsEditor::askForPendingScroll() {
    if (!page_.pendingScrollItemId()) return;
    page_.scrollToPendingItem(shownIds_, [editor = QPointer<PinnedItemsEditor>(this)](const QString& id,
                                                                                      DockSettingsPage::ScrollAnchor anchor) {
        if (!editor) return;
        QScrollArea* scroller = editor->listScroller();
        PinnedItemRow* row = editor->rowFor(id);
        if (!scroller || !row) return;
        if (anchor == DockSettingsPage::ScrollAnchor::bottom) {
            scroller->verticalScrollBar()->setValue(scroller->verticalScrollBar()->maximum());
            return;
        }
        const int rest = editor->list_->restingTopOf(id);
        const int middle = rest + row->height() / 2 - scroller->viewport()->height() / 2;
        scroller->verticalScrollBar()->setValue(middle);
    });
}

}  // namespace varomint
