#pragma once

#include <QString>

#include <optional>

namespace varomint {

// The device a Handoff activity comes from, read from the system Dock's status label
// ("iPhone-15", "com.apple.iPad-Pro"): its display name and the symbol of its kind.
struct HandoffDeviceInfo {
    static inline const QString kDefaultSymbol = QStringLiteral("rectangle.on.rectangle.angled");

    std::optional<QString> name;
    QString symbol = kDefaultSymbol;

    bool operator==(const HandoffDeviceInfo&) const = default;

    static HandoffDeviceInfo fromStatusLabel(const std::optional<QString>& label);
};

}  // namespace varomint
