#include "VaroMint_Pro/dock/appsense/AppSenseLinkedAppPicker.h"

#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Corvalle/controls/SettingsSheet.h"
#include "Corvalle/controls/ValueBinding.h"
#include "VaroMint_Pro/dock/appsense/AppSenseLinkedAppsSheet.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/settings/AppDisplayNameForBundleID.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/ui/WidgetRetirement.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace varomint {

namespace {

QString localized(const char* english, const char* comment) {
    return QCoreApplication::translate("AppSenseLinkedAppPicker", english, comment);
}

// The sheet's shown flag: the picker's own.
class ManagingBinding final : public corvalle::ValueBinding<bool> {
public:
    explicit ManagingBinding(AppSenseLinkedAppPicker& picker) : picker_(&picker) {}
    bool value() const override { return picker_ && picker_->isManagingLinkedApps(); }
    void setValue(const bool& on) override {
        if (picker_) picker_->setManagingLinkedApps(on);
    }
    void follow(Follower follower) override { follower_ = std::move(follower); }
    void changed(bool on) const {
        if (follower_) follower_(on);
    }

private:
    QPointer<AppSenseLinkedAppPicker> picker_;
    Follower follower_;
};

}  // namespace

QString AppSenseLinkedAppPicker::subtitle(const QStringList& ids) {
    if (ids.isEmpty())
        return localized("Auto-activate this dock profile when linked apps are focused", "AppSense linked app description");
    if (ids.size() == 1) return safeLocalizedFormat(localized("Linked to %@", nullptr), {appDisplayNameForBundleID(ids[0])});
    return safeLocalizedFormat(localized("Linked to %lld apps", nullptr), {qint64(ids.size())});
}

AppSenseLinkedAppPicker::AppSenseLinkedAppPicker(Fields fields, QWidget* parent)
    : QWidget(parent), fields_(std::move(fields)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    buttons_ = new QWidget;
    auto* row = new QHBoxLayout(buttons_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row_ = new corvalle::SettingsRow(localized("AppSense", "Settings control title"),
                                     subtitle(fields_.profile.linkedAppBundleIds()), buttons_);
    layout->addWidget(row_);
    rebuildButtons();
}

AppSenseLinkedAppPicker::~AppSenseLinkedAppPicker() {
    if (sheet_) sheet_->deleteLater();
}

AppSenseLinkedAppPicker* AppSenseLinkedAppPicker::forProfile(const QString& profileId, DockProfileManager& profiles,
                                                             std::function<void()> onAddLinkedApps, LinksChange change,
                                                             QWidget* parent) {
    const LinksChange run = change ? std::move(change) : [](const std::function<void()>& write) { write(); };
    const auto find = [&profiles, profileId]() -> std::optional<DockProfile> {
        const QList<DockProfile>& all = profiles.profiles();
        const auto it = std::find_if(all.cbegin(), all.cend(), [&](const DockProfile& p) { return p.id == profileId; });
        return it == all.cend() ? std::nullopt : std::optional<DockProfile>(*it);
    };
    auto* picker = new AppSenseLinkedAppPicker(
        {.profile = find().value_or(DockProfile(profileId, profileId, DockConfiguration{})),
         .onAddLinkedApps = std::move(onAddLinkedApps),
         .onRemoveLinkedApp =
             [&profiles, profileId, run](const QString& id) { run([&] { profiles.profileEdits().removeLinkedApp(id, profileId); }); },
         .onClearLinkedApps = [&profiles, profileId, run] { run([&] { profiles.profileEdits().setLinkedApps({}, profileId); }); }},
        parent);
    connect(&profiles, &DockProfileManager::profilesChanged, picker, [picker, find] {
        if (const std::optional<DockProfile> profile = find()) picker->setProfile(*profile);
    });
    return picker;
}

void AppSenseLinkedAppPicker::setProfile(const DockProfile& profile) {
    fields_.profile = profile;
    row_->setDescription(subtitle(profile.linkedAppBundleIds()));
    rebuildButtons();
    if (sheetContent_) sheetContent_->setLinkedAppBundleIds(profile.linkedAppBundleIds());
}

void AppSenseLinkedAppPicker::rebuildButtons() {
    retireLayoutItems(*buttons_->layout());
    buttonList_.clear();
    const QPointer<AppSenseLinkedAppPicker> self(this);
    const auto add = [self] {
        if (self && self->fields_.onAddLinkedApps) self->fields_.onAddLinkedApps();
    };
    if (fields_.profile.linkedAppBundleIds().isEmpty()) {
        buttonList_ << new corvalle::SettingsSecondaryButton(localized("Choose App...", "Settings control title"),
                                                             std::nullopt, false, false, add);
    } else {
        buttonList_ << new corvalle::SettingsSecondaryButton(localized("Add Apps...", "Settings control title"),
                                                             std::nullopt, false, false, add);
        buttonList_ << new corvalle::SettingsSecondaryButton(localized("Manage", "Settings control title"), std::nullopt,
                                                             false, false, [self] {
                                                                 if (self) self->setManagingLinkedApps(true);
                                                             });
    }
    for (corvalle::SettingsSecondaryButton* button : buttonList_) buttons_->layout()->addWidget(button);
}

corvalle::SettingsReorderableList* AppSenseLinkedAppPicker::linkedAppsList() const {
    return sheetContent_ ? &sheetContent_->list() : nullptr;
}

QStringList AppSenseLinkedAppPicker::buttonTitles() const {
    QStringList titles;
    for (const corvalle::SettingsSecondaryButton* button : buttonList_) titles << button->title();
    return titles;
}

void AppSenseLinkedAppPicker::setManagingLinkedApps(bool managing) {
    if (managing == isManaging_) return;
    isManaging_ = managing;
    if (!managing) {
        if (sheet_) {
            sheet_->hide();
            sheet_->deleteLater();
        }
        return;
    }
    const QPointer<AppSenseLinkedAppPicker> self(this);
    sheetContent_ = new AppSenseLinkedAppsSheet(
        {.linkedAppBundleIds = fields_.profile.linkedAppBundleIds(),
         .onRemove = [self](const QString& id) {
             if (self && self->fields_.onRemoveLinkedApp) self->fields_.onRemoveLinkedApp(id);
         },
         .onClearAll = [self] {
             if (self && self->fields_.onClearLinkedApps) self->fields_.onClearLinkedApps();
         },
         .onDone = [self] {
             if (self) self->setManagingLinkedApps(false);
         }});
    sheet_ = new corvalle::SettingsSheet(std::make_shared<ManagingBinding>(*this),
                                         localized("Linked Apps", "AppSense linked apps sheet title"), sheetContent_,
                                         this);
    sheet_->setMinimumSize(kSheetMinimumSize);
}

}  // namespace varomint
