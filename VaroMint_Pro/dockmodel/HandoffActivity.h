#pragma once

#include <QImage>
#include <QString>

#include <optional>

namespace varomint {

// The activity another device offers, as the dock's Handoff tile shows it. The icon is not
// compared.
struct HandoffActivity {
    static inline const QString kDefaultDeviceSymbol = QStringLiteral("rectangle.on.rectangle.angled");

    QString id;
    QString appName;
    std::optional<QString> sourceDeviceName;
    QString deviceSymbol = kDefaultDeviceSymbol;
    std::optional<QImage> icon;

    bool operator==(const HandoffActivity& other) const {
        return id == other.id && appName == other.appName && sourceDeviceName == other.sourceDeviceName &&
               deviceSymbol == other.deviceSymbol;
    }
};

}  // namespace varomint
