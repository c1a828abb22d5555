#pragma once

#include "Corvalle/controls/SettingsSection.h"
#include "VaroMint_Pro/previews/BrowserProfileBadges.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class QComboBox;

namespace corvalle {
class SettingsRow;
class SettingsSecondaryButton;
class SettingsSubsetting;
}  // namespace corvalle

namespace varomint {

// "Browser Profile": profile badges on window previews, the Chromium-based browser they are
// read from and its profile data folder. [main]
class PreviewBrowserProfileSettings : public corvalle::SettingsSection {
    Q_OBJECT

public:
    using DataDirectory = BrowserProfileBadges::DataDirectory;

    // Reads the browsers' folders through a reader of its own.
    explicit PreviewBrowserProfileSettings(QWidget* parent = nullptr);
    // Reads them through the preview service's reader, which remembers the folder it found.
    explicit PreviewBrowserProfileSettings(BrowserProfileBadges& badges, QWidget* parent = nullptr);
    ~PreviewBrowserProfileSettings() override;

    // The display name of the installed application `chromiumBundleId` names; none when it is
    // empty or names no installed application.
    static std::optional<QString> resolvedBrowserName(const QString& chromiumBundleId);
    static QString browserLabel(const std::optional<QString>& browserName, const QString& chromiumDataPath);
    static QString dataDirectoryLabel(const QString& chromiumDataPath, const QList<DataDirectory>& discoveredDirs);

    // "Choose App..." and "Change": an application picked in the open panel becomes the browser.
    void chooseBrowser();
    // "Clear": no browser and no data folder.
    void clearBrowser();

    corvalle::SettingsRow* browserRow() const { return browserRow_; }
    corvalle::SettingsRow* profileDataRow() const { return profileDataRow_; }
    corvalle::SettingsSecondaryButton* chooseButton() const { return chooseButton_; }
    corvalle::SettingsSecondaryButton* clearButton() const { return clearButton_; }
    QComboBox* profileDataPicker() const { return profileDataPicker_; }
    const QList<DataDirectory>& discoveredDirs() const { return discoveredDirs_; }

private:
    void build();
    void refresh();
    void loadDiscoveredDirs();
    void fillPicker();

    std::unique_ptr<BrowserProfileBadges> ownBadges_;
    BrowserProfileBadges& badges_;
    QList<DataDirectory> discoveredDirs_;
    corvalle::SettingsSubsetting* details_ = nullptr;
    corvalle::SettingsRow* browserRow_ = nullptr;
    corvalle::SettingsRow* profileDataRow_ = nullptr;
    corvalle::SettingsSecondaryButton* chooseButton_ = nullptr;
    corvalle::SettingsSecondaryButton* clearButton_ = nullptr;
    QComboBox* profileDataPicker_ = nullptr;
    // The picker's options stand for these values, in order.
    QList<QString> pickerValues_;
    // What the candidate list was last loaded for: the picker on screen and its browser.
    bool pickerWasShown_ = false;
    QString loadedForBundleId_;
};

}  // namespace varomint
