#include "VaroMint_Pro/settingspages/previews/PreviewBrowserProfileSettings.h"

#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Corvalle/controls/SettingsSubsetting.h"
#include "Platform/bundle/Bundles.h"
#include "Platform/core/Platform.h"
#include "Platform/ui/Constants.h"
#include "Platform/ui/ModalUI.h"
#include "Platform/ui/OpenPanelOptions.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/settings/AppDisplayNameForBundleID.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/ui/ApplicationsFolder.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QSignalBlocker>

namespace varomint {

namespace {

namespace K = SettingsKeys;
using namespace settingsrows;

QString text(const char* english) { return localized(english, "Browser profile badge settings"); }

void store(const SettingsKey<QString>& key, const QString& value) { (void)Defaults::standard().set(key, value); }

}  // namespace

PreviewBrowserProfileSettings::PreviewBrowserProfileSettings(QWidget* parent)
    : corvalle::SettingsSection(localized("Browser Profile", "Settings section title"), parent),
      ownBadges_(std::make_unique<BrowserProfileBadges>(platform::Platform::current())),
      badges_(*ownBadges_) {
    build();
}

PreviewBrowserProfileSettings::PreviewBrowserProfileSettings(BrowserProfileBadges& badges, QWidget* parent)
    : corvalle::SettingsSection(localized("Browser Profile", "Settings section title"), parent), badges_(badges) {
    build();
}

PreviewBrowserProfileSettings::~PreviewBrowserProfileSettings() = default;

std::optional<QString> PreviewBrowserProfileSettings::resolvedBrowserName(const QString& chromiumBundleId) {
    if (chromiumBundleId.isEmpty()) return std::nullopt;
    if (!platform::Platform::current().workspace().urlForApplication(chromiumBundleId)) return std::nullopt;
    return appDisplayNameForBundleID(chromiumBundleId);
}

QString PreviewBrowserProfileSettings::browserLabel(const std::optional<QString>& browserName,
                                                    const QString& chromiumDataPath) {
    if (!browserName) return text("Select your Chromium-based browser");
    if (!chromiumDataPath.isEmpty()) return *browserName;
    return safeLocalizedFormat(text("%@ - profile data not found"), {*browserName});
}

QString PreviewBrowserProfileSettings::dataDirectoryLabel(const QString& chromiumDataPath,
                                                          const QList<DataDirectory>& discoveredDirs) {
    if (chromiumDataPath.isEmpty()) return text("Auto-detect failed — choose a directory manually");
    for (const DataDirectory& dir : discoveredDirs)
        if (dir.path == chromiumDataPath) return dir.name;
    return QFileInfo(chromiumDataPath).fileName();
}

void PreviewBrowserProfileSettings::build() {
    addRow(toggle(this, named("Show Profile Badge"),
                  description("Display the browser profile icon on window previews when multiple profiles are active"),
                  K::showBrowserProfileBadge(), QStringLiteral("previews.browserProfileBadge")));

    chooseButton_ = new corvalle::SettingsSecondaryButton(text("Choose App..."), std::nullopt, false, false,
                                                          [this] { chooseBrowser(); });
    clearButton_ = new corvalle::SettingsSecondaryButton(text("Clear"), std::nullopt, false, false,
                                                         [this] { clearBrowser(); });
    auto* buttons = new QWidget;
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(6);
    buttonRow->addWidget(chooseButton_);
    buttonRow->addWidget(clearButton_);
    browserRow_ = new corvalle::SettingsRow(text("Browser"), QString(), buttons);

    profileDataPicker_ = new QComboBox;
    connect(profileDataPicker_, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < pickerValues_.size()) store(K::chromiumDataPath(), pickerValues_[index]);
    });
    profileDataRow_ = new corvalle::SettingsRow(text("Profile Data"), QString(), profileDataPicker_);

    details_ = new corvalle::SettingsSubsetting(kIndent);
    details_->addWidget(browserRow_);
    details_->addWidget(profileDataRow_);
    addRow(details_);

    new SettingBinding<bool>(this, K::showBrowserProfileBadge(), [this](bool) { refresh(); });
    new SettingBinding<QString>(this, K::chromiumBundleId(), [this](const QString&) { refresh(); });
    new SettingBinding<QString>(this, K::chromiumDataPath(), [this](const QString&) { refresh(); });
    refresh();
}

void PreviewBrowserProfileSettings::refresh() {
    const bool badgeOn = stored(K::showBrowserProfileBadge());
    const QString bundleId = stored(K::chromiumBundleId());
    const QString dataPath = stored(K::chromiumDataPath());
    const std::optional<QString> browser = resolvedBrowserName(bundleId);

    showWhile(*details_, badgeOn);
    browserRow_->setDescription(browserLabel(browser, dataPath));
    chooseButton_->setTitle(browser ? text("Change") : text("Choose App..."));
    clearButton_->setVisible(browser.has_value());

    const bool pickerShown = badgeOn && !bundleId.isEmpty();
    showWhile(*profileDataRow_, !bundleId.isEmpty());
    // The candidates are read when the picker comes on screen and when its browser changes.
    if (pickerShown && (!pickerWasShown_ || bundleId != loadedForBundleId_)) loadDiscoveredDirs();
    pickerWasShown_ = pickerShown;
    profileDataRow_->setDescription(dataDirectoryLabel(dataPath, discoveredDirs_));
    fillPicker();
}

void PreviewBrowserProfileSettings::loadDiscoveredDirs() {
    discoveredDirs_ = badges_.loadChromiumProfiles();
    loadedForBundleId_ = stored(K::chromiumBundleId());
}

void PreviewBrowserProfileSettings::fillPicker() {
    const QString dataPath = stored(K::chromiumDataPath());
    QList<QString> values;
    QStringList titles;
    const bool known = std::ranges::any_of(discoveredDirs_, [&](const DataDirectory& d) { return d.path == dataPath; });
    if (!known) {
        values.append(QString());
        titles.append(text("Not found"));
    }
    for (const DataDirectory& dir : discoveredDirs_) {
        values.append(dir.path);
        titles.append(dir.name);
    }
    const QSignalBlocker quiet(profileDataPicker_);
    pickerValues_ = values;
    profileDataPicker_->clear();
    profileDataPicker_->addItems(titles);
    profileDataPicker_->setCurrentIndex(int(values.indexOf(dataPath)));
}

void PreviewBrowserProfileSettings::chooseBrowser() {
    platform::OpenPanelOptions options;
    options.allowedContentTypes = {QString(platform::kUTTypeApplicationBundle)};
    options.allowsMultipleSelection = false;
    options.canChooseFiles = true;
    options.canChooseDirectories = false;
    options.directory = applicationsStartDirectory(platform::Platform::current()).value_or(QString());
    QPointer<PreviewBrowserProfileSettings> self(this);
    platform::Platform::current().modalUI().beginOpenPanel(options, [self](const platform::OpenPanelResult& result) {
        if (!self || result.response != platform::kModalResponseOK || result.paths.isEmpty()) return;
        const auto bundle = platform::Platform::current().bundles().bundleAt(result.paths.first());
        if (!bundle) return;
        const std::optional<QString> bundleId = bundle->bundleIdentifier();
        if (!bundleId || bundleId->isEmpty()) return;
        store(K::chromiumBundleId(), *bundleId);
        store(K::chromiumDataPath(), self->badges_.detectChromiumDataPath(*bundleId).value_or(QString()));
        self->loadDiscoveredDirs();
        self->refresh();
    });
}

void PreviewBrowserProfileSettings::clearBrowser() {
    store(K::chromiumBundleId(), QString());
    store(K::chromiumDataPath(), QString());
}

}  // namespace varomint
