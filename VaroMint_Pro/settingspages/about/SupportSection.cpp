#include "VaroMint_Pro/settingspages/about/SupportSection.h"

#include "Corvalle/controls/SettingsNote.h"
#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Platform/core/Platform.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/settings/SupportMail.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/about/AboutButton.h"
#include "VaroMint_Pro/settingspages/about/AppIconSettingsRow.h"

#include <QUrl>

namespace varomint {

namespace {

using settingsrows::description;
using settingsrows::localized;
using settingsrows::named;

void openURL(const QUrl& url) { (void)platform::Platform::current().workspace().openURL(url); }

}  // namespace

void openSettingsAddress(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    if (url.isValid() && !url.scheme().isEmpty()) openURL(url);
}

void SupportSection::openSupportEmail() {
    if (const std::optional<QUrl> url = supportMailURL()) openURL(*url);
}

void SupportSection::openTranslationProject() { openSettingsAddress(QString(kTranslationProjectAddress)); }

SupportSection::SupportSection(QWidget* parent) : corvalle::SettingsSection(settingsrows::sectionTitle("Support"), parent) {
    const QString address(supportEmailAddress());
    const QString note = localized("Email %@ for help setting up or using VaroMint Pro.", "Support settings note");
    addRow(new corvalle::SettingsNote(SafeLocalizedFormat::format(note, {address}), QStringLiteral("envelope"),
                                      corvalle::SettingsNote::NoteStyle::info));

    email_ = aboutButton("Email", &SupportSection::openSupportEmail);
    addRow(new corvalle::SettingsRow(named("Email Support"), address, email_));

    appIcon_ = new AppIconSettingsRow;
    addRow(appIcon_);

    translate_ = aboutButton("Translate", &SupportSection::openTranslationProject);
    const QString on = description("Contribute translations on");
    addRow(settingsrows::marked(new corvalle::SettingsRow(named("Help Translate VaroMint Pro"),
                                                          on + u' ' + QString(kTranslationServiceName), translate_),
                                QStringLiteral("about.translations")));
}

}  // namespace varomint
