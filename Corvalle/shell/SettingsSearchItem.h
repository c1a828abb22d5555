#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace corvalle {

// One searchable setting; its id is the search-target id its row is marked with.
struct SettingsSearchItem {
    // A page word, a dot and an item name ("general.launchOnLogin").
    QString id;
    // Already localized by the supplier.
    QString title;
    QString description;
    // Extra words or phrases, in any case.
    QStringList keywords;
    // The id of the tab whose page holds the setting.
    int tab = 0;
    std::optional<QString> section;
    std::optional<QString> icon;
    // Added to the score of a match; most items carry 0.
    int priority = 0;

    bool operator==(const SettingsSearchItem&) const = default;
};

// A scored hit; identified by its item's id.
struct SettingsSearchResult {
    SettingsSearchItem item;
    int score = 0;

    bool operator==(const SettingsSearchResult&) const = default;
};

}  // namespace corvalle
