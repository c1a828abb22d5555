#include "VaroMint_Pro/settingspages/widgets/WidgetsSettingsSection.h"

#include "Corvalle/controls/SettingsCGFloatSlider.h"
#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsDivider.h"
#include "Corvalle/controls/SettingsEmptyState.h"
#include "Corvalle/controls/SettingsFont.h"
#include "Corvalle/controls/SettingsGlyphButton.h"
#include "Corvalle/controls/SettingsNote.h"
#include "Corvalle/controls/SettingsSection.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "Corvalle/shell/SettingsEnvironment.h"
#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/folders/FolderKeys.h"
#include "VaroMint_Pro/settingspages/ListChangeSpring.h"
#include "VaroMint_Pro/settingspages/ReorderableList.h"
#include "VaroMint_Pro/settingspages/SettingsRelatedLink.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/root/PinnedItemScrollTarget.h"
#include "VaroMint_Pro/settingspages/root/SettingsScrollTargetWatcher.h"
#include "VaroMint_Pro/settingspages/SettingsListAddButton.h"
#include "VaroMint_Pro/settingspages/widgets/TrashWidgetOptions.h"
#include "VaroMint_Pro/settingspages/widgets/WidgetContentScaleSlider.h"
#include "VaroMint_Pro/dockmodel/ApplicationLocator.h"
#include "Corvalle/controls/SettingsAdvancedSection.h"
#include "VaroMint_Pro/settingspages/widgets/WidgetStackInlineEditor.h"
#include "VaroMint_Pro/ui/Animation.h"
#include "VaroMint_Pro/ui/EdgeMoveTransition.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"
#include "VaroMint_Pro/ui/SettingBinding.h"
#include "VaroMint_Pro/ui/WidgetRetirement.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>

#include <algorithm>

namespace varomint {

namespace K = SettingsKeys;
using settingsrows::localized;

namespace {

// Opening and closing the editor, and deleting the edited stack from it.
constexpr SpringCurve kEditorSpring{0.2, 0.85};
const QString kTrashStackId = QStringLiteral("default-trash");
const QString kStackTargetPrefix = QStringLiteral("widgets.stack.");

QString title(const char* english) { return localized(english, "Settings control title"); }
QString described(const char* english) { return localized(english, "Settings control description"); }

// A rounded card of the primary colour at 6 %, bordered at 18 %.
class StackCard final : public QWidget {
public:
    StackCard(double radius, QWidget* parent = nullptr) : QWidget(parent), radius_(radius) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const corvalle::SettingsColors colors = corvalle::SettingsColors::of(*this);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()).adjusted(0.375, 0.375, -0.375, -0.375), radius_, radius_);
        painter.fillPath(path, colors.primaryAt(0.06));
        painter.setPen(QPen(colors.primaryAt(0.18), 0.75));
        painter.drawPath(path);
    }

private:
    double radius_;
};

// The content of one stack's row: its symbol, name and placement line. The row around it draws
// the handle, the chevron and the selection.
class StackRowContent final : public QWidget {
public:
    explicit StackRowContent(QWidget* parent = nullptr) : QWidget(parent) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void setStack(const WidgetStackConfig& stack, QString subtitle) {
        symbol_ = stack.iconSymbol();
        name_ = stack.displayName();
        subtitle_ = std::move(subtitle);
        setAccessibleName(name_);
        setAccessibleDescription(subtitle_);
        update();
    }
    const QString& name() const { return name_; }
    const QString& subtitle() const { return subtitle_; }
    QSize sizeHint() const override { return {200, 32}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const corvalle::SettingsColors colors = corvalle::SettingsColors::of(*this);
        const QImage image = platform::Platform::current().symbols().image(
            symbol_, {.pointSize = 14, .color = colors.primaryAt(0.68), .scale = devicePixelRatioF()});
        painter.drawImage(QRectF(0, (height() - 20) / 2.0, 20, 20), image);
        const QFont name = corvalle::settingsFont(corvalle::SettingsFont::body, font());
        const QFont sub = corvalle::settingsFont(corvalle::SettingsFont::caption, font());
        const double left = 28;
        const double textWidth = width() - left;
        // Names come from the store, perhaps from an import: drawn as plain text, elided.
        painter.setFont(name);
        painter.setPen(colors.primary);
        painter.drawText(QRectF(left, 0, textWidth, height() / 2.0 + 1), Qt::AlignLeft | Qt::AlignBottom,
                         QFontMetricsF(name).elidedText(name_, Qt::ElideRight, textWidth));
        painter.setFont(sub);
        painter.setPen(colors.primaryAt(0.68));
        painter.drawText(QRectF(left, height() / 2.0 + 1, textWidth, height() / 2.0 - 1), Qt::AlignLeft | Qt::AlignTop,
                         QFontMetricsF(sub).elidedText(subtitle_, Qt::ElideRight, textWidth));
    }

private:
    QString symbol_;
    QString name_;
    QString subtitle_;
};

}  // namespace

WidgetsSettingsSection::WidgetsSettingsSection(DockProfileManager& profiles, WidgetMarketplace& marketplace,
                                               WeatherClient* weather, QWidget* parent)
    : QWidget(parent), profiles_(profiles), marketplace_(marketplace), weather_(weather) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);

    auto* stacks = new corvalle::SettingsSection(settingsrows::sectionTitle("Widget Stacks"));
    stacks->addRow(new corvalle::SettingsNote(
        described("Widget stacks are reusable widget groups. Create and configure a stack here, then open it and use Add "
                  "to Dock to place it in a dock profile (or add it from Apps & Profiles > Pinned Items > Add Item > "
                  "Widget Stack)."),
        QStringLiteral("info.circle"), corvalle::SettingsNote::NoteStyle::info));
    stacks->addRow(settingsrows::toggle(this, title("Show Widgets"), described("Display widget stacks in the dock"),
                                        K::showWidgets(), QStringLiteral("widgets.showWidgets")));

    auto* card = new StackCard(10);
    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(0, 4, 0, 0);
    cardLayout->setSpacing(0);
    list_ = new ReorderableList(
        {.items = {.get = [this] { return listedStackIds(); }, .set = [this](const QStringList& ids) { reorder(ids); }},
         .selection = {.get = [this] { return selection_; },
                       .set = [this](const std::optional<QString>& id) { select(id); }},
         .onDelete = [this](const QList<qsizetype>& offsets) { deleteStacks(offsets); },
         .showChevron = true,
         .rowContent = [this](const QString& id) { return stackRow(id); },
         .rowDeleteButton = false,
         .visibleRows = 6},
        card);
    cardLayout->addWidget(list_);
    emptyState_ = new corvalle::SettingsEmptyState(QStringLiteral("square.grid.2x2"), title("No widget stacks"),
                                                   std::nullopt, card);
    cardLayout->addWidget(emptyState_);
    auto* addStack = new SettingsListAddButton(title("Add Stack"), card);
    connect(addStack, &QAbstractButton::clicked, this, [this] { createStack(); });
    auto* addRow = new QVBoxLayout;
    addRow->setContentsMargins(8, 8, 8, 8);
    addRow->addWidget(addStack);
    cardLayout->addLayout(addRow);
    settingsrows::markSearchable(*card, QStringLiteral("widgets.widgetStacks"));
    stacks->addRow(card);

    auto* editorHolder = new QWidget;
    editorSlot_ = new QVBoxLayout(editorHolder);
    editorSlot_->setContentsMargins(0, 0, 0, 0);
    stacks->addRow(editorHolder);
    layout->addWidget(stacks);

    // Trash
    auto* trash = new corvalle::SettingsSection(settingsrows::sectionTitle("Trash"));
    trashLink_ = new SettingsRelatedLink(QString(), QStringLiteral("trash"), 0, QStringLiteral("dock.showDockEndTrash"));
    const auto showLinkTitle = [link = trashLink_](bool shown) {
        link->setTitle(shown ? localized("Trash is shown at the end of the dock. Want to hide it?", "Settings related link")
                             : localized("Trash is hidden. Show it at the end of the dock", "Settings related link"));
    };
    showLinkTitle(settingsrows::stored(K::showDockEndTrash()));
    new SettingBinding<bool>(trashLink_, K::showDockEndTrash(), showLinkTitle);
    trash->addRow(trashLink_);
    trash->addRow(settingsrows::toggle(this, title("Confirm Before Emptying Trash"),
                                       described("Ask for confirmation before permanently deleting all items in the Trash"),
                                       K::confirmEmptyTrash(), QStringLiteral("widgets.confirmEmptyTrash")));
    trash->addRow(settingsrows::toggle(
        this, title("Open Trash for All Volumes"),
        described("Click the Trash to open the file manager's Trash, which also shows items trashed from external "
                  "drives and other volumes. Applies when the system's file manager is used."),
        K::openUnifiedTrash(), QStringLiteral("widgets.openUnifiedTrash")));
    trash->addRow(settingsrows::toggle(
        this, title("Click Opens Trash Menu"),
        described("Click the Trash to show its actions menu instead of opening the Trash folder in your file manager"),
        K::trashClickShowsMenu(), QStringLiteral("widgets.trashClickShowsMenu")));
    const Binding<WidgetInstance> trashWidget = trashWidgetInstance();
    auto* trashIcons = new TrashWidgetOptions(trashWidget);
    settingsrows::markSearchable(*trashIcons, QStringLiteral("widgets.trashIcon"));
    trash->addRow(new corvalle::SettingsAdvancedSection(
        title("Trash Options"), described("Choose custom empty and full icons and adjust the trash size."), true, false,
        settingsrows::kIndent,
        settingsrows::column(
            {trashIcons, new WidgetContentScaleSlider(trashWidget, QStringLiteral("widgets.trashContentScale"))})));
    layout->addWidget(trash);

    // Behavior
    auto* behavior = new corvalle::SettingsSection(settingsrows::sectionTitle("Behavior"));
    behavior->addRow(settingsrows::marked(
        settingsrows::slider(this, title("Auto-Return Delay"),
                             described("Star a widget in any stack to set it as the main widget. After scrolling to "
                                       "another widget, the stack will automatically return to the starred one after "
                                       "this delay."),
                             K::widgetAutoReturnDelay(), {.range = {2.0, 15.0}, .step = 0.5, .format = QStringLiteral("%.1fs")}),
        QStringLiteral("widgets.autoReturn")));
    layout->addWidget(behavior);
    layout->addStretch(1);

    connect(&profiles_, &DockProfileManager::widgetStackLibraryChanged, this, [this] {
        // The edited stack went elsewhere (the dock, another page): its editor goes with it.
        if (editingStackId_ && std::ranges::none_of(userStacks(), [this](const WidgetStackConfig& s) {
                return s.id == *editingStackId_;
            })) {
            editingStackId_.reset();
            selection_.reset();
        }
        refresh();
    });
    SettingsScrollTargetWatcher::onSettingsScrollTarget(
        *this, [this](const std::optional<QString>& target) { openStackForScrollTarget(target); });
    connect(&profiles_, &DockProfileManager::profilesChanged, this, [this] { refresh(); });
    refresh();
}

double WidgetsSettingsSection::editorCardReveal() const { return EdgeMoveTransition::amount(editorCard()); }

QList<WidgetStackConfig> WidgetsSettingsSection::userStacks() const {
    QList<WidgetStackConfig> stacks;
    for (const WidgetStackConfig& stack : profiles_.widgetStackLibrary())
        if (stack.id != kTrashStackId) stacks.append(stack);
    return stacks;
}

QString WidgetsSettingsSection::placementSummary(const WidgetStackConfig& stack) const {
    qsizetype count = 0;
    for (const DockProfile& profile : profiles_.profiles())
        for (const DockItem& item : profile.configuration.pinnedItems)
            if (const auto* reference = item.as<DockItem::WidgetStackReference>(); reference && reference->id == stack.id)
                ++count;
    const QString summary = stack.summary();
    if (count == 0) return summary;
    const QString placements = count == 1 ? localized("1 dock profile", "Widget stack placement count")
                                          : safeLocalizedFormat(localized("%lld dock profiles", "Widget stack placement count"),
                                                                {qint64(count)});
    return summary + QStringLiteral(" · ") + placements;
}

Binding<WidgetInstance> WidgetsSettingsSection::trashWidgetInstance() const {
    const auto isTrash = [](const WidgetInstance& each) { return each.typeId == QLatin1String("trash"); };
    DockProfileManager* profiles = &profiles_;
    return {
        [profiles, isTrash] {
            const WidgetStackConfig stack = profiles->defaultTrashWidgetStack();
            const auto found = std::ranges::find_if(stack.widgetInstances, isTrash);
            if (found != stack.widgetInstances.end()) return *found;
            const QString type = QStringLiteral("trash");
            return WidgetInstance{QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(), type, 1.0,
                                  BuiltInWidgetSettings::defaultSettings(type, systemApplicationLocator())};
        },
        [profiles, isTrash](const WidgetInstance& instance) {
            WidgetStackConfig stack = profiles->defaultTrashWidgetStack();
            const auto found = std::ranges::find_if(stack.widgetInstances, isTrash);
            if (found != stack.widgetInstances.end())
                *found = instance;
            else
                stack.widgetInstances = {instance};
            profiles->stackEdits().addWidgetStack(stack);
        },
    };
}

void WidgetsSettingsSection::select(const std::optional<QString>& stackId) {
    if (stackId == selection_) return;
    selection_ = stackId;
    if (stackId) editingStackId_ = stackId;
    refresh();
}

void WidgetsSettingsSection::createStack() {
    const WidgetStackConfig stack = profiles_.stackEdits().createWidgetStack();
    editingStackId_ = stack.id;
    selection_ = stack.id;
    refresh();
}

void WidgetsSettingsSection::closeEditor() {
    editingStackId_.reset();
    refresh();
}

void WidgetsSettingsSection::openStackForScrollTarget(const std::optional<QString>& target) {
    if (!target || !target->startsWith(kStackTargetPrefix)) return;
    const QString id = target->mid(kStackTargetPrefix.size());
    if (id.isEmpty()) return;
    const QList<WidgetStackConfig> stacks = userStacks();
    if (std::ranges::none_of(stacks, [&id](const WidgetStackConfig& s) { return s.id == id; })) return;
    editingStackId_ = id;
    selection_ = id;
    refresh();
}

void WidgetsSettingsSection::addStackToProfile(const QString& profileId, const QString& stackId) {
    const std::optional<WidgetStackConfig> stack = profiles_.widgetStackConfig(stackId);
    if (stack && !stack->widgetInstances.isEmpty()) profiles_.stackEdits().addWidgetStackToProfile(stackId, profileId);
    if (const corvalle::SettingsEnvironment* environment = corvalle::SettingsEnvironment::of(this))
        environment->navigate(0, PinnedItemScrollTarget::make(profileId, DockItem(DockItem::WidgetStackReference{stackId}).id()));
}

ReorderableList* WidgetsSettingsSection::stackList() const { return list_->isHidden() ? nullptr : list_; }

QStringList WidgetsSettingsSection::listedStackIds() const {
    QStringList ids;
    for (const WidgetStackConfig& stack : userStacks()) ids.append(stack.id);
    return ids;
}

void WidgetsSettingsSection::reorder(const QStringList& ids) {
    // The store counts offsets in the listed stacks, as the list does.
    if (const std::optional<ReorderableList::RowMove> move = ReorderableList::rowMove(listedStackIds(), ids))
        profiles_.stackEdits().moveWidgetStacks({move->sourceOffset}, move->destination);
}

void WidgetsSettingsSection::deleteStacks(const QList<qsizetype>& offsets) {
    // Offsets name rows of the list as it was asked: each deletion changes the store's list.
    const QList<WidgetStackConfig> listed = userStacks();
    QList<qsizetype> ascending = offsets;
    std::ranges::sort(ascending);
    const auto [end, last] = std::ranges::unique(ascending);
    ascending.erase(end, last);
    for (const qsizetype offset : ascending) {
        if (offset < 0 || offset >= listed.size()) continue;
        const QString& id = listed.at(offset).id;
        if (editingStackId_ == id) editingStackId_.reset();
        if (selection_ == id) selection_.reset();
        profiles_.stackEdits().deleteWidgetStack(id);
    }
    refresh();
}

QWidget* WidgetsSettingsSection::stackRow(const QString& id) {
    auto* content = new StackRowContent;
    rowContents_.insert(id, content);
    for (const WidgetStackConfig& stack : userStacks())
        if (stack.id == id) content->setStack(stack, placementSummary(stack));
    return content;
}

void WidgetsSettingsSection::moveEditorCard(QWidget* card, bool in) {
    const std::optional<SpringCurve> spring = scaledSpring(kEditorSpring, currentAnimationSpeed());
    if (in) {
        EdgeMoveTransition::enter(card, spring);
        return;
    }
    leavingCard_ = card;
    EdgeMoveTransition::leave(card, spring);
}

void WidgetsSettingsSection::refresh() {
    rebuildList();
    rebuildEditor();
}

void WidgetsSettingsSection::rebuildList() {
    const QList<WidgetStackConfig> stacks = userStacks();
    list_->setVisible(!stacks.isEmpty());
    emptyState_->setVisible(stacks.isEmpty());
    list_->refresh();
    // Rows stay while their stacks do: their texts follow renames and placements.
    for (auto it = rowContents_.begin(); it != rowContents_.end();) {
        if (!it.value()) {
            it = rowContents_.erase(it);
            continue;
        }
        ++it;
    }
    for (const WidgetStackConfig& stack : stacks)
        if (QWidget* content = rowContents_.value(stack.id))
            static_cast<StackRowContent*>(content)->setStack(stack, placementSummary(stack));
}

namespace {

corvalle::SettingsGlyphButton* headerSymbol(const WidgetStackConfig& stack, QWidget* parent) {
    auto* symbol = new corvalle::SettingsGlyphButton(stack.iconSymbol(), 16, {}, parent);
    symbol->setPrimaryOpacity(0.68);
    symbol->setAttribute(Qt::WA_TransparentForMouseEvents);
    return symbol;
}

}  // namespace

QString WidgetsSettingsSection::editorSymbolName() const {
    return editor_ && editorSymbol_ ? editorSymbol_->symbolName() : QString();
}

void WidgetsSettingsSection::rebuildEditor() {
    const QList<WidgetStackConfig> stacks = userStacks();
    const auto found = editingStackId_ ? std::ranges::find(stacks, *editingStackId_, &WidgetStackConfig::id) : stacks.end();
    if (found == stacks.end()) {
        if (editorCard_) moveEditorCard(std::exchange(editorCard_, nullptr), false);
        editor_ = nullptr;
        addToDock_ = nullptr;
        return;
    }
    const WidgetStackConfig stack = *found;
    if (editor_ && editor_->config().id == stack.id) {
        editor_->showConfig(stack);
        editorTitle_->setText(stack.displayName());
        // The symbol follows the stack's first widget.
        if (editorSymbol_->symbolName() != stack.iconSymbol()) {
            corvalle::SettingsGlyphButton* symbol = headerSymbol(stack, editorCard_);
            delete editorCard_->layout()->replaceWidget(editorSymbol_, symbol);
            delete std::exchange(editorSymbol_, symbol);
        }
    } else {
        // Another stack's editor takes the place of the open one at once.
        const bool opening = !editorCard_;
        if (editorCard_) retireWidget(editorCard_);
        if (leavingCard_) retireWidget(leavingCard_);
        editorCard_ = new StackCard(12);
        settingsrows::markSearchable(*editorCard_, kStackTargetPrefix + stack.id, false);
        auto* column = new QVBoxLayout(editorCard_);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        auto* header = new QHBoxLayout;
        header->setContentsMargins(16, 14, 16, 12);
        header->setSpacing(12);
        editorSymbol_ = headerSymbol(stack, editorCard_);
        header->addWidget(editorSymbol_);
        editorTitle_ = new QLabel(stack.displayName(), editorCard_);
        editorTitle_->setTextFormat(Qt::PlainText);
        QFont headline = editorTitle_->font();
        headline.setWeight(QFont::DemiBold);
        editorTitle_->setFont(headline);
        header->addWidget(editorTitle_, 1);
        addToDock_ = new QToolButton(editorCard_);
        addToDock_->setText(title("Add to Dock"));
        addToDock_->setPopupMode(QToolButton::InstantPopup);
        header->addWidget(addToDock_);
        auto* close = new corvalle::SettingsGlyphButton(QStringLiteral("xmark"), 12, [this] { closeEditor(); }, editorCard_);
        close->setToolTip(localized("Close stack editor", "Settings control title"));
        header->addWidget(close);
        column->addLayout(header);
        column->addWidget(new corvalle::SettingsDivider(editorCard_));
        const QString id = stack.id;
        editor_ = new WidgetStackInlineEditor(
            stack, [this](const WidgetStackConfig& edited) { profiles_.stackEdits().addWidgetStack(edited); }, marketplace_,
            [this, id] {
                springListChange(&list_->list(), kEditorSpring, [this, id] {
                    editingStackId_.reset();
                    selection_.reset();
                    profiles_.stackEdits().deleteWidgetStack(id);
                });
            },
            std::nullopt, weather_, editorCard_);
        auto* inset = new QVBoxLayout;
        inset->setContentsMargins(16, 16, 16, 16);
        inset->addWidget(editor_);
        column->addLayout(inset);
        editorSlot_->addWidget(editorCard_);
        if (opening) moveEditorCard(editorCard_, true);
    }

    // The menu of enabled profiles that do not hold the stack yet.
    // A new menu each time: the old one may be running the action that caused this rebuild.
    if (QMenu* old = addToDock_->menu()) old->deleteLater();
    auto* menu = new QMenu(addToDock_);
    addToDock_->setMenu(menu);
    const bool hasWidgets = !stack.widgetInstances.isEmpty();
    addToDock_->setEnabled(hasWidgets);
    addToDock_->setToolTip(hasWidgets ? localized("Add this stack to a dock profile", "Settings control description")
                                      : localized("Add a widget to this stack before adding it to a dock profile",
                                                  "Settings control description"));
    if (!hasWidgets) {
        menu->addAction(localized("Add a widget to this stack first", "Settings control description"))->setEnabled(false);
        return;
    }
    bool any = false;
    for (const DockProfile& profile : profiles_.profiles()) {
        if (!profile.isEnabled || profiles_.profileContainsWidgetStack(profile.id, stack.id)) continue;
        any = true;
        menu->addAction(profile.name, this, [this, profileId = profile.id, stackId = stack.id] {
            addStackToProfile(profileId, stackId);
        });
    }
    if (!any)
        menu->addAction(localized("Already in every enabled dock profile", "Settings control description"))->setEnabled(false);
}

}  // namespace varomint
