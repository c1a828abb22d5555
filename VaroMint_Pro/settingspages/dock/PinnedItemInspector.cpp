#include "VaroMint_Pro/settingspages/dock/PinnedItemInspector.h"

#include "Corvalle/controls/SettingsFont.h"
#include "Corvalle/controls/SettingsInfoRow.h"
#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Corvalle/controls/SettingsSwitch.h"
#include "Corvalle/controls/SettingsTintedLabel.h"
#include "Corvalle/shell/SettingsEnvironment.h"
#include "Platform/core/Platform.h"
#include "VaroMint_Pro/dock/window/HandoffAvailability.h"
#include "VaroMint_Pro/dockmodel/CustomIconManager.h"
#include "VaroMint_Pro/dockmodel/DockItemImage.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settingsvalues/FolderViewStyle.h"
#include "VaroMint_Pro/folders/FolderKeys.h"
#include "VaroMint_Pro/settings/keys/CustomIconScales.h"
#include "VaroMint_Pro/settingspages/SettingsEnumPickerOptions.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/dock/AppGroupEditor.h"
#include "VaroMint_Pro/settingspages/dock/DockSettingsPage.h"
#include "VaroMint_Pro/settingspages/dock/FolderItemCountBadgeToggle.h"
#include "VaroMint_Pro/settingspages/dock/WebLinkEditor.h"
#include "VaroMint_Pro/settingspages/general/ComputedValue.h"
#include "VaroMint_Pro/settingspages/widgets/CustomIconPickerRow.h"
#include "VaroMint_Pro/ui/SettingBinding.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <variant>

namespace varomint {

namespace keys = SettingsKeys;

namespace {

constexpr SpringCurve kEdgeChangeSpring{0.225, 0.85};

using settingsrows::description;
using settingsrows::named;

constexpr double kSettingsSpacing = 12;
constexpr double kNoteOpacity = 0.68;
constexpr double kStackReferenceSpacing = 10;
constexpr int kWidgetsTab = 1;

QString note(const char* english) { return settingsrows::localized(english, "Pinned item inspector note"); }

QWidget* noteLabel(const QString& text) {
    auto* label = new corvalle::SettingsTintedLabel(
        text, corvalle::settingsFont(corvalle::SettingsFont::caption, QFont()), kNoteOpacity);
    label->setWordWrap(true);
    return label;
}

// Rows stacked at `spacing`, cards across the width and buttons at their own size at the
// leading edge.
QWidget* stack(double spacing, const QList<QWidget*>& rows) {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(int(spacing));
    for (QWidget* row : rows)
        if (row) layout->addWidget(row, 0, qobject_cast<QAbstractButton*>(row) ? Qt::AlignLeft : Qt::Alignment());
    return box;
}

// Keeps a long value (a path from the file system) from widening the inspector: the label takes
// the width it is given and shows the value shortened in the middle, whole in its tooltip.
class MiddleElision final : public QObject {
public:
    explicit MiddleElision(QLabel& label) : QObject(&label), full_(label.text()) {
        label.setSizePolicy(QSizePolicy::Ignored, label.sizePolicy().verticalPolicy());
        label.setMinimumWidth(label.fontMetrics().horizontalAdvance(QStringLiteral("…")) * 4);
        label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label.setToolTip(full_);
        label.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            auto* label = static_cast<QLabel*>(watched);
            label->setText(label->fontMetrics().elidedText(full_, Qt::ElideMiddle, label->width()));
        }
        return false;
    }

private:
    const QString full_;
};

// An info row whose value is outside text that may be long.
QWidget* infoRow(const QString& label, const QString& value) {
    auto* row = new corvalle::SettingsInfoRow(label, value);
    // The value stands after the label.
    const QList<QLabel*> labels = row->findChildren<QLabel*>();
    for (auto it = labels.crbegin(); it != labels.crend(); ++it)
        if ((*it)->text() == value) {
            new MiddleElision(**it);
            // The value, not the gap before it, takes the row's spare width.
            if (auto* box = qobject_cast<QBoxLayout*>(row->layout())) {
                for (int i = 0; i < box->count(); ++i) box->setStretch(i, 0);
                box->setStretchFactor(*it, 1);
            }
            break;
        }
    return row;
}

// The key the selected profile stores the item's name gradient under: an app's key, a group's id.
std::optional<QString> highlightKey(const DockItem& item) {
    if (item.is<DockItem::App>()) return item.appKey();
    if (item.is<DockItem::AppGroup>()) return item.id();
    return std::nullopt;
}

// The item's own custom icon; for an app without one, what the icon store keeps for its bundle.
std::optional<QString> configuredCustomIconPath(const DockItem& item) {
    if (std::optional<QString> own = item.storedCustomIconPath()) return own;
    if (const std::optional<QString> bundle = item.appBundleIdentifier())
        return CustomIconManager::customIconPath(*bundle, std::nullopt);
    return std::nullopt;
}

}  // namespace

PinnedItemInspector::PinnedItemInspector(DockSettingsPage& page, DockItem item, QWidget* parent)
    : QWidget(parent), page_(page), item_(std::move(item)), index_(page_.selectedItemIndex()) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(int(kSettingsSpacing));
    if (page_.edgeZonesAvailable() && !item_.is<DockItem::ZoneBoundary>()) {
        zonePicker_ = makeZonePicker();
        layout->addWidget(zonePicker_);
    }
    settings_ = makeItemSettings();
    layout->addWidget(settings_);
    layout->addStretch(1);
}

bool PinnedItemInspector::showsSelectedItem() const {
    const std::optional<DockItem> selected = page_.selectedItem();
    return selected && page_.selectedItemIndex() == index_ && selected->value().index() == item_.value().index();
}

DockItem PinnedItemInspector::currentItem(const DockSettingsPage& page, const DockItem& item) {
    if (const std::optional<DockItem> selected = page.selectedItem();
        selected && selected->value().index() == item.value().index())
        return *selected;
    return item;
}

void PinnedItemInspector::followStore(DockSettingsPage& page, QObject* context, std::function<void()> refresh) {
    QObject::connect(&page.profiles(), &DockProfileManager::profilesChanged, context, refresh);
    QObject::connect(&page, &DockSettingsPage::selectedItemChanged, context, std::move(refresh));
}

void PinnedItemInspector::replaceSelectedItem(DockSettingsPage& page, const DockItem& item) {
    const std::optional<qsizetype> index = page.selectedItemIndex();
    if (!index) return;
    DockConfiguration configuration = page.selectedConfiguration();
    configuration.pinnedItems[*index] = item;
    page.setSelectedConfiguration(configuration);
}

void PinnedItemInspector::replaceSelectedItemRenaming(DockSettingsPage& page, const DockItem& item) {
    const std::optional<qsizetype> index = page.selectedItemIndex();
    if (!index) return;
    const bool renamed = page.selectedItemId() != item.id();
    {
        // Told once the list holds the item under its new id.
        const QSignalBlocker quiet(page);
        page.setSelectedItemId(item.id());
    }
    DockConfiguration configuration = page.selectedConfiguration();
    configuration.pinnedItems[*index] = item;
    page.setSelectedConfiguration(configuration);
    if (renamed) emit page.selectedItemChanged();
}

corvalle::SettingsPicker* PinnedItemInspector::makeZonePicker() {
    DockSettingsPage& page = page_;
    const DockItem item = item_;
    const QPointer<PinnedItemInspector> self(this);
    auto zone = computedValue<DockZonePlacement>(
        [&page, item] {
            return DockConfiguration::zonePlacement(page.selectedConfiguration().pinnedItems,
                                                    currentItem(page, item).id());
        },
        [&page, item, self](const DockZonePlacement& placement) {
            // The write may replace this inspector, and this closure with it: only locals after it.
            DockSettingsPage& target = page;
            const QString id = currentItem(target, item).id();
            const auto write = [&target, id, placement] {
                DockConfiguration configuration = target.selectedConfiguration();
                configuration.moveToZone(placement, id);
                target.setSelectedConfiguration(configuration);
                // The moved item stays selected.
                target.setSelectedItemId(id);
            };
            runListChange(self ? self->listChange_ : ListChange(), kEdgeChangeSpring, write);
        });
    std::vector<PickerOption<DockZonePlacement>> options;
    for (const DockZonePlacement placement : kAllDockZonePlacements)
        options.push_back(pickerOptionLabel(placement, [](DockZonePlacement p) { return displayName(p); }));
    auto* picker = settingsEnumPicker<DockZonePlacement>(named("Edge"), description("Pin to a dock edge, or keep centered."),
                                                         std::nullopt, options, zone);
    followStore(page, picker, [zone] { zone->refresh(); });
    return picker;
}

QWidget* PinnedItemInspector::makeItemSettings() {
    DockSettingsPage& page = page_;
    const DockItem& item = item_;
    return std::visit(
        [&](const auto& value) -> QWidget* {
            using C = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<C, DockItem::App>) {
                QWidget* bundle = value.bundleIdentifier.isEmpty()
                                      ? nullptr
                                      : infoRow(named("Bundle ID"), value.bundleIdentifier);
                return stack(kSettingsSpacing, {bundle, customIconRow(page, item, nullptr),
                                                highlightAppNameRow(page, item, nullptr)});
            } else if constexpr (std::is_same_v<C, DockItem::Folder>) {
                const QString path = value.path;
                auto style = computedValue<std::optional<FolderViewStyle>>(
                    [path]() -> std::optional<FolderViewStyle> {
                        const QMap<QString, FolderViewStyle> overrides =
                            Defaults::standard().get(keys::folderViewStyleOverrides());
                        if (const auto it = overrides.constFind(path); it != overrides.constEnd()) return *it;
                        return std::nullopt;
                    },
                    [path](const std::optional<FolderViewStyle>& chosen) {
                        QMap<QString, FolderViewStyle> overrides =
                            Defaults::standard().get(keys::folderViewStyleOverrides());
                        // "Use Default" leaves no entry behind.
                        if (chosen)
                            overrides.insert(path, *chosen);
                        else if (!overrides.remove(path))
                            return;
                        Defaults::standard().set(keys::folderViewStyleOverrides(), overrides);
                    });
                const std::vector<PickerOption<std::optional<FolderViewStyle>>> options{
                    {std::nullopt, named("Use Default")},
                    {FolderViewStyle::list, displayName(FolderViewStyle::list)},
                    {FolderViewStyle::grid, displayName(FolderViewStyle::grid)},
                    {FolderViewStyle::accordion, displayName(FolderViewStyle::accordion)},
                };
                corvalle::SettingsPicker* folderView = settingsEnumPicker<std::optional<FolderViewStyle>>(
                    named("Folder View"), description("Override the global Folder View Style for this folder."),
                    std::nullopt, options, style);
                new SettingBinding<QMap<QString, FolderViewStyle>>(folderView, keys::folderViewStyleOverrides(),
                                                                   [style](const auto&) { style->refresh(); });
                return stack(kSettingsSpacing, {infoRow(named("Path"), path), folderView,
                                                customIconRow(page, item, nullptr),
                                                new FolderItemCountBadgeToggle(path)});
            } else if constexpr (std::is_same_v<C, DockItem::File>) {
                return stack(kSettingsSpacing, {infoRow(named("Path"), value.path),
                                                customIconRow(page, item, nullptr)});
            } else if constexpr (std::is_same_v<C, DockItem::Url>) {
                return stack(kSettingsSpacing, {new WebLinkEditor(page, item), customIconRow(page, item, nullptr)});
            } else if constexpr (std::is_same_v<C, DockItem::AppGroup>) {
                return new AppGroupEditor(page, item);
            } else if constexpr (std::is_same_v<C, DockItem::Separator>) {
                return noteLabel(note("Separators have no settings"));
            } else if constexpr (std::is_same_v<C, DockItem::Spacer>) {
                return noteLabel(note("Spacers have no settings"));
            } else if constexpr (std::is_same_v<C, DockItem::WidgetStackReference>) {
                const QString target = QStringLiteral("widgets.stack.") + value.id;
                auto* configure = new corvalle::SettingsSecondaryButton(
                    named("Configure in Widgets…"), std::nullopt, false, false, [] {});
                // Outside a settings window there is nowhere to go.
                QObject::connect(configure, &QAbstractButton::clicked, configure, [configure, target] {
                    if (const corvalle::SettingsEnvironment* environment = corvalle::SettingsEnvironment::of(configure))
                        environment->navigate(kWidgetsTab, target);
                });
                return stack(kStackReferenceSpacing,
                             {noteLabel(note("Widget stacks are configured on the Widgets page. Drag this stack in "
                                             "the dock to reposition it.")),
                              configure});
            } else if constexpr (std::is_same_v<C, DockItem::ZoneBoundary>) {
                return noteLabel(note("This is an edge divider. Items beyond it are pinned to the dock edge; "
                                      "everything between the dividers stays centered. Edges only separate visually "
                                      "in the taskbar dock style."));
            } else if constexpr (std::is_same_v<C, DockItem::RunningAppsAnchor>) {
                return noteLabel(note("Running apps, and any minimized windows from tray apps, appear at this "
                                      "position in the dock. Drag this row to reposition them; remove it to send "
                                      "them back to the end of the dock."));
            } else {
                static_assert(std::is_same_v<C, DockItem::HandoffAnchor>);
                if (!isHandoffAvailable(platform::Platform::current()))
                    return noteLabel(note("This desktop has no Handoff, so no tile appears here. The marker is kept "
                                          "for a desktop that has it; remove it if you do not need it."));
                return noteLabel(note("The Handoff tile appears at this position in the dock while another device "
                                      "advertises an activity. Drag this row to reposition it; remove it to send it "
                                      "back to the start of the dock."));
            }
        },
        item.value());
}

QWidget* PinnedItemInspector::customIconRow(DockSettingsPage& page, const DockItem& item, QWidget* parent) {
    auto* row = new CustomIconPickerRow(
        named("Custom Icon"), std::nullopt, configuredCustomIconPath(currentItem(page, item)),
        CustomIconPickerRow::ScaleSlider{.description = description("Adjust this custom image inside its dock icon slot"),
                                         .searchTargetId = QStringLiteral("dock.customIconScale")},
        [&page, item](const QString& path) { setItemCustomIcon(page, currentItem(page, item), path); },
        [&page, item] { setItemCustomIcon(page, currentItem(page, item), std::nullopt); }, parent);
    followStore(page, row, [&page, item, row] {
        if (const std::optional<QString> path = configuredCustomIconPath(currentItem(page, item));
            path != row->configuredIconPath())
            row->setConfiguredIconPath(path);
    });
    return row;
}

QWidget* PinnedItemInspector::highlightAppNameRow(DockSettingsPage& page, const DockItem& item, QWidget* parent) {
    if (!highlightKey(item)) return nullptr;
    DockProfileManager& profiles = page.profiles();
    auto highlighted = computedValue<bool>(
        [&page, &profiles, item] {
            const std::optional<QString> key = highlightKey(currentItem(page, item));
            return key && profiles.hasHighlightedAppGradient(*key, page.selectedProfileId());
        },
        [&page, &profiles, item](const bool& on) {
            const DockItem current = currentItem(page, item);
            const std::optional<QString> key = highlightKey(current);
            if (!key) return;
            if (on)
                profiles.profileEdits().setHighlightedAppGradient(*key, DockItemImage::of(current), page.selectedProfileId());
            else
                profiles.profileEdits().removeHighlightedAppGradient(*key, page.selectedProfileId());
        });
    const QString text = item.is<DockItem::App>()
                             ? description("Illuminate the app name in window previews with a gradient from the icon "
                                           "colors")
                             : description("Illuminate the focused or hovered app name in this group's panel with a "
                                           "gradient from that app's icon colors");
    auto* row = new corvalle::SettingsRow(named("Highlight App Name"), text, new corvalle::SettingsSwitch(highlighted),
                                          parent);
    followStore(page, row, [highlighted] { highlighted->refresh(); });
    return row;
}

void PinnedItemInspector::setItemCustomIcon(DockSettingsPage& page, const DockItem& item,
                                            const std::optional<QString>& path) {
    // A scale belongs to its file: the file left behind takes its scale with it.
    if (const std::optional<QString> old = configuredCustomIconPath(item); old && old != path)
        removeCustomIconScale(Defaults::standard(), *old);
    // The store finds an application's items by bundle identifier; one known only by its name
    // keeps its icon on the item itself, or the chosen icon would reach nothing.
    if (const std::optional<QString> bundle = item.appBundleIdentifier()) {
        DockProfileManager& profiles = page.profiles();
        profiles.profileEdits().setAppCustomIcon(*bundle, path);
        profiles.profileEdits().updateHighlightedAppGradient(*bundle, DockItemImage::of(item.withCustomIconPath(path)),
                                              page.selectedProfileId());
        return;
    }
    replaceSelectedItem(page, item.withCustomIconPath(path));
}

}  // namespace varomint
