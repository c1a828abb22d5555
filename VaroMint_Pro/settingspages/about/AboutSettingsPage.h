#pragma once

#include "Corvalle/shell/SettingsScrollablePage.h"
#include "VaroMint_Pro/settingsvalues/AppIconSelection.h"

#include <QList>
#include <QString>

#include <functional>

class QLabel;

namespace platform {
class Bundle;
}

namespace varomint {

class AppActions;
class BackupSection;
class DiagnosticsSection;
class DockProfileManager;
class SettingsCatalogue;
class SupportSection;

// The "About" page: who the program is, updates, support, backup, diagnostics, the early
// testers and the credits of the packages it ships with. [main]
class AboutSettingsPage : public corvalle::SettingsScrollablePage {
    Q_OBJECT

public:
    struct Fields {
        // Also makes the updates section; without it the page has none.
        AppActions* appActions = nullptr;
        std::function<void()> markAllSettingsSeen;
    };

    static constexpr QLatin1StringView kProductAddress{"https://varomintpro.com/"};
    static constexpr QLatin1StringView kLegalAddress{"https://varomintpro.com/legal/"};

    // The backup section restores only the values that fit their keys in `catalogue`.
    AboutSettingsPage(Fields fields, DockProfileManager& profiles, const SettingsCatalogue& catalogue,
                      QWidget* parent = nullptr);

    // The bundle's short version and build number; "Unknown" for a value that is not text.
    static QString appVersion(const platform::Bundle& bundle);
    static QString buildNumber(const platform::Bundle& bundle);
    // "Version <version> (<build>)", in the current language.
    static QString versionLine(const platform::Bundle& bundle);

    static const QStringList& alphaTesterNames();

    // Null while the icon of the current choice has no image.
    QLabel* headerIcon() const { return icon_; }
    QLabel* versionLabel() const { return version_; }
    // Null without the application's actions.
    QWidget* updateSection() const { return updates_; }
    SupportSection* supportSection() const { return support_; }
    BackupSection* backupSection() const { return backup_; }
    DiagnosticsSection* diagnosticsSection() const { return diagnostics_; }
    QWidget* testersGrid() const { return testers_; }

private:
    QWidget* header();
    QWidget* testersSection();
    QWidget* creditsSection();
    void showIcon(AppIconSelection selection);

    QWidget* iconHolder_ = nullptr;
    QLabel* icon_ = nullptr;
    QLabel* version_ = nullptr;
    QWidget* updates_ = nullptr;
    SupportSection* support_ = nullptr;
    BackupSection* backup_ = nullptr;
    DiagnosticsSection* diagnostics_ = nullptr;
    QWidget* testers_ = nullptr;
};

}  // namespace varomint
