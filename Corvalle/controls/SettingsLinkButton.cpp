#include "Corvalle/controls/SettingsLinkButton.h"

#include "Platform/core/Platform.h"
#include "Platform/workspace/Workspace.h"

namespace corvalle {

SettingsLinkButton::SettingsLinkButton(const QString& title, std::optional<QString> symbolName, const QUrl& url,
                                       QWidget* parent)
    : SettingsCardButton(std::move(symbolName), title, false, parent), url_(url) {
    connect(this, &QAbstractButton::clicked, this, [this] { platform::Platform::current().workspace().openURL(url_); });
}

SettingsLinkButton::SettingsLinkButton(const QString& title, std::optional<QString> symbolName, const QString& address,
                                       QWidget* parent)
    : SettingsLinkButton(title, std::move(symbolName), addressFromText(address), parent) {}

QUrl SettingsLinkButton::addressFromText(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    if (address.isEmpty() || !url.isValid()) return QUrl(QStringLiteral("about:blank"));
    return url;
}

}  // namespace corvalle
