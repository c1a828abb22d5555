#pragma once

#include "Platform/core/Value.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace platform {

// A bundle: a directory and its info dictionary. A value; copies share the dictionary.
class Bundle {
public:
    Bundle() = default;
    Bundle(QString bundlePath, ValueMap infoDictionary)
        : path_(std::move(bundlePath)), info_(std::move(infoDictionary)) {}

    QString bundlePath() const { return path_; }
    QUrl bundleURL() const { return QUrl::fromLocalFile(path_); }
    const ValueMap& infoDictionary() const { return info_; }
    // Absent when the key is missing.
    Value objectForInfoDictionaryKey(const QString& key) const { return info_.value(key); }
    // Only a text value counts.
    std::optional<QString> bundleIdentifier() const;
    // The name shown to users: "CFBundleDisplayName", else "CFBundleName"; text values only.
    std::optional<QString> displayName() const;

    bool operator==(const Bundle&) const = default;

private:
    QString path_;
    ValueMap info_;
};

}  // namespace platform
