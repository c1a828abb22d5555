#pragma once

#include "Corvalle/controls/SettingsCardButton.h"
#include <QUrl>

namespace corvalle {

// A button that opens a web address with the user's default handler.
class SettingsLinkButton : public SettingsCardButton {
    Q_OBJECT

public:
    SettingsLinkButton(const QString& title, std::optional<QString> symbolName, const QUrl& url, QWidget* parent = nullptr);
    // A text that is no valid address (the empty text too) opens "about:blank".
    SettingsLinkButton(const QString& title, std::optional<QString> symbolName, const QString& address,
                       QWidget* parent = nullptr);

    static QUrl addressFromText(const QString& address);
    QUrl url() const { return url_; }

private:
    QUrl url_;
};

}  // namespace corvalle
