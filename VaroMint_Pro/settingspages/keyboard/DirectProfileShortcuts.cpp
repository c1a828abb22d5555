#include "VaroMint_Pro/settingspages/keyboard/DirectProfileShortcuts.h"

#include "Corvalle/controls/ChoiceBinding.h"
#include "Corvalle/controls/SettingsGlyphButton.h"
#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SettingsStyle.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/shortcuts/ShortcutStore.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/dockmodel/CustomIconManager.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/keyboard/KeyboardShortcutNames.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settingsvalues/DirectProfileShortcutTarget.h"
#include "VaroMint_Pro/dock/keys/DockKeys.h"
#include "VaroMint_Pro/keyboard/ShortcutKeys.h"
#include "VaroMint_Pro/settingspages/SettingsEnumPickerOptions.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/keyboard/ResettableKeyboardShortcutRecorder.h"
#include "VaroMint_Pro/ui/SettingValueBinding.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QSet>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace varomint {

namespace K = SettingsKeys;
using settingsrows::description;
using settingsrows::named;

namespace {

constexpr double kIconSide = 18;
constexpr double kIconCornerRadius = 4.0266;
constexpr double kSymbolOpacity = 0.68;
constexpr int kTargetPickerWidth = 190;

const DockProfile* findProfile(const QList<DockProfile>& profiles, const QString& id) {
    const auto found = std::find_if(profiles.cbegin(), profiles.cend(), [&id](const DockProfile& p) { return p.id == id; });
    return found == profiles.cend() ? nullptr : &*found;
}

// The profile's own picture, when it has one that loads.
std::optional<QImage> customIcon(const DockProfile& profile) {
    if (!profile.customIconPath) return std::nullopt;
    return CustomIconManager::loadImage(*profile.customIconPath);
}

// The picture stretched over the icon square with its corners rounded.
QPixmap roundedIcon(const QImage& image, double scale) {
    QPixmap out(QSize(int(kIconSide * scale), int(kIconSide * scale)));
    out.setDevicePixelRatio(scale);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF square(0, 0, kIconSide, kIconSide);
    QPainterPath clip;
    clip.addRoundedRect(square, kIconCornerRadius, kIconCornerRadius);
    painter.setClipPath(clip);
    painter.drawImage(square, image);
    return out;
}

QWidget* rowIcon(const DockProfile& profile, double scale) {
    if (const std::optional<QImage> image = customIcon(profile)) {
        auto* label = new QLabel;
        label->setPixmap(roundedIcon(*image, scale));
        label->setFixedSize(int(kIconSide), int(kIconSide));
        return label;
    }
    auto* symbol = new corvalle::SettingsGlyphButton(profile.icon, kIconSide, {});
    symbol->setPrimaryOpacity(kSymbolOpacity);
    symbol->setAttribute(Qt::WA_TransparentForMouseEvents);
    symbol->setFocusPolicy(Qt::NoFocus);
    symbol->setFixedWidth(int(kIconSide));
    return symbol;
}

QIcon menuIcon(const DockProfile& profile, platform::Platform& platform, const QColor& tint, double scale) {
    if (const std::optional<QImage> image = customIcon(profile)) return QIcon(roundedIcon(*image, scale));
    QImage symbol = platform.symbols().image(profile.icon, {kIconSide, tint, scale});
    symbol.setDevicePixelRatio(scale);
    return QIcon(QPixmap::fromImage(symbol));
}

}  // namespace

QList<DockProfile> directProfileShortcutRows(const QList<DockProfile>& enabledProfiles, const QList<QString>& ids) {
    QList<DockProfile> rows;
    QSet<QString> listed;
    for (const QString& id : ids) {
        // Rows are told apart by profile: an id stored twice shows once.
        if (listed.contains(id)) continue;
        listed.insert(id);
        if (const DockProfile* profile = findProfile(enabledProfiles, id)) rows.append(*profile);
    }
    return rows;
}

QList<DockProfile> addableDirectProfiles(const QList<DockProfile>& enabledProfiles, const QList<QString>& ids) {
    QList<DockProfile> addable;
    for (const DockProfile& profile : enabledProfiles)
        if (!ids.contains(profile.id)) addable.append(profile);
    return addable;
}

void addDirectProfileShortcut(const DockProfile& profile) {
    const Defaults& store = Defaults::standard();
    QList<QString> ids = store.get(K::directProfileShortcutProfileIds());
    if (ids.contains(profile.id)) return;
    ids.append(profile.id);
    store.set(K::directProfileShortcutProfileIds(), ids);
}

void removeDirectProfileShortcut(const QString& profileId, platform::Platform& platform) {
    const Defaults& store = Defaults::standard();
    QList<QString> ids = store.get(K::directProfileShortcutProfileIds());
    ids.removeAll(profileId);
    store.set(K::directProfileShortcutProfileIds(), ids);
    // The name has no default, so clearing removes its entry; the store's change hook tells the
    // key router to look again at whether it still needs its tap.
    platform.shortcuts().setShortcut(ShortcutNames::directDockProfile(profileId), std::nullopt);
}

DirectProfileShortcutsBlock::DirectProfileShortcutsBlock(platform::Platform& platform, DockProfileManager& profiles,
                                                         QWidget* parent)
    : QWidget(parent), platform_(platform), profiles_(profiles), layout_(new QVBoxLayout(this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(8);
    platform::Queue& main = platform_.executor().main();
    observations_.push_back(Defaults::standard().observe(
        K::directProfileShortcutProfileIds(), {},
        [this, &main, alive = std::weak_ptr<bool>(alive_)](const KeyChange<QList<QString>>& change) {
            if (change.oldValue == change.newValue) return;
            main.post([this, alive] {
                if (alive.lock()) scheduleRebuild();
            });
        }));
    connect(&profiles_, &DockProfileManager::profilesChanged, this, [this] { scheduleRebuild(); });
    rebuild();
}

DirectProfileShortcutsBlock::~DirectProfileShortcutsBlock() = default;

void DirectProfileShortcutsBlock::scheduleRebuild() {
    if (rebuildQueued_) return;
    rebuildQueued_ = true;
    platform_.executor().main().post([this, alive = std::weak_ptr<bool>(alive_)] {
        if (!alive.lock()) return;
        rebuildQueued_ = false;
        rebuild();
    });
}

void DirectProfileShortcutsBlock::rebuild() {
    for (const QPointer<QWidget>& widget : shown_) delete widget.data();
    shown_.clear();
    rows_.clear();

    const QList<DockProfile> enabled = profiles_.enabledProfiles();
    settingsrows::showWhile(*this, !enabled.isEmpty());
    if (enabled.isEmpty()) return;
    const QList<QString> ids = Defaults::standard().get(K::directProfileShortcutProfileIds());

    auto* controls = new QWidget;
    auto* stack = new QHBoxLayout(controls);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(10);
    targetPicker_ = new QComboBox;
    targetPicker_->setFixedWidth(kTargetPickerWidth);
    std::vector<DirectProfileShortcutTarget> cases;
    for (const PickerOption<DirectProfileShortcutTarget>& option :
         pickerOptions<DirectProfileShortcutTarget>([](DirectProfileShortcutTarget t) { return displayName(t); })) {
        targetPicker_->addItem(option.title);
        cases.push_back(option.value);
    }
    const std::shared_ptr<corvalle::ValueBinding<int>> target =
        corvalle::choiceBinding(settingValue(targetPicker_, K::directProfileShortcutTarget()), std::move(cases));
    targetPicker_->setCurrentIndex(target->value());
    connect(targetPicker_, &QComboBox::activated, targetPicker_, [target](int position) { target->setValue(position); });
    target->follow([picker = targetPicker_](const int& position) {
        if (!picker) return;
        const QSignalBlocker quiet(picker.data());
        picker->setCurrentIndex(position);
    });
    stack->addWidget(targetPicker_, 0, Qt::AlignVCenter);

    addButton_ = new QToolButton;
    addButton_->setText(named("Add"));
    QImage plus = platform_.symbols().image(QStringLiteral("plus"), {11, palette().color(QPalette::ButtonText),
                                                                     devicePixelRatioF()});
    plus.setDevicePixelRatio(devicePixelRatioF());
    addButton_->setIcon(QIcon(QPixmap::fromImage(plus)));
    addButton_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    addButton_->setPopupMode(QToolButton::InstantPopup);
    addButton_->setAutoRaise(true);
    addButton_->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0px; }"));
    addButton_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* menu = new QMenu(addButton_);
    const QList<DockProfile> addable = addableDirectProfiles(enabled, ids);
    for (const DockProfile& profile : addable) {
        QAction* item = menu->addAction(menuIcon(profile, platform_, palette().color(QPalette::Text), devicePixelRatioF()),
                                        profile.name);
        connect(item, &QAction::triggered, this, [profile] { addDirectProfileShortcut(profile); });
    }
    addButton_->setMenu(menu);
    addButton_->setEnabled(!addable.isEmpty());
    stack->addWidget(addButton_, 0, Qt::AlignVCenter);

    header_ = settingsrows::marked(new corvalle::SettingsRow(named("Direct Profile Shortcuts"),
                                                             description("Add shortcuts that switch straight to a "
                                                                         "chosen dock profile"),
                                                             controls),
                                   QStringLiteral("interactions.directProfileShortcuts"));
    layout_->addWidget(header_);
    shown_.append(header_.data());

    for (const DockProfile& profile : directProfileShortcutRows(enabled, ids)) {
        QWidget* placed = settingsrows::indented(profileRow(profile));
        layout_->addWidget(placed);
        shown_.append(placed);
    }
}

QWidget* DirectProfileShortcutsBlock::profileRow(const DockProfile& profile) {
    auto* controls = new QWidget;
    auto* stack = new QHBoxLayout(controls);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(8);
    stack->addWidget(rowIcon(profile, devicePixelRatioF()), 0, Qt::AlignVCenter);
    auto* recorder =
        new ResettableKeyboardShortcutRecorder(ResettableKeyboardShortcutKind::directProfile(profile.id), platform_);
    stack->addWidget(recorder, 0, Qt::AlignVCenter);
    const QString id = profile.id;
    auto* remove = new corvalle::SettingsGlyphButton(QStringLiteral("minus.circle"), 13,
                                                     [this, id] { removeDirectProfileShortcut(id, platform_); });
    remove->setAccessibleName(named("Remove Direct Profile Shortcut"));
    remove->setToolTip(description("Remove shortcut row"));
    stack->addWidget(remove, 0, Qt::AlignVCenter);

    auto* row = new corvalle::SettingsRow(profile.name, description("Switch directly to this dock profile"), controls);
    rows_.append({profile.id, row, recorder, remove});
    return row;
}

}  // namespace varomint
