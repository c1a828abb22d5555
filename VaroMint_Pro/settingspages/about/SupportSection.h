#pragma once

#include "Corvalle/controls/SettingsSection.h"

namespace corvalle {
class SettingsSecondaryButton;
}

namespace varomint {

class AppIconSettingsRow;

// The "Support" section of the about page: the support address, a mail to it, the app icon
// choice and the translation project. [main]
class SupportSection : public corvalle::SettingsSection {
    Q_OBJECT

public:
    static constexpr QLatin1StringView kTranslationServiceName{"Weblate"};
    static constexpr QLatin1StringView kTranslationProjectAddress{"https://hosted.weblate.org/projects/varomint-pro/"};

    explicit SupportSection(QWidget* parent = nullptr);

    // Hands a new mail to support to the user's mail application.
    static void openSupportEmail();
    static void openTranslationProject();

    corvalle::SettingsSecondaryButton* emailButton() const { return email_; }
    corvalle::SettingsSecondaryButton* translateButton() const { return translate_; }
    AppIconSettingsRow* appIconRow() const { return appIcon_; }

private:
    corvalle::SettingsSecondaryButton* email_;
    corvalle::SettingsSecondaryButton* translate_;
    AppIconSettingsRow* appIcon_;
};

// Opens `address` with the workspace; an address that forms no URL does nothing. [main]
void openSettingsAddress(const QString& address);

}  // namespace varomint
