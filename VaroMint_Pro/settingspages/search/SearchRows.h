#pragma once

#include "Corvalle/shell/SettingsSearchItem.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>

namespace varomint::search {

// One catalogue row as written: English texts that are looked up when the list is built. A row
// whose texts are already localized elsewhere (a shared feature name, a formatted text) gives
// them in the `localized` fields instead.
struct SearchRow {
    const char* id;
    const char* title;
    const char* description;
    QStringList keywords;
    int tab;
    const char* section;
    const char* icon;
    int priority = 0;
    // Translator comments of a row that carries its own.
    const char* titleComment = nullptr;
    const char* descriptionComment = nullptr;
    const char* sectionComment = nullptr;
    std::optional<QString> localizedTitle{};
    std::optional<QString> localizedDescription{};
    std::optional<QString> localizedSection{};
};

// The rows localized in the current language, in order. [any thread]
QList<corvalle::SettingsSearchItem> localizedItems(std::initializer_list<SearchRow> rows);
corvalle::SettingsSearchItem localizedItem(const SearchRow& row);

// Tab ids of the settings window.
namespace tabs {
inline constexpr int appsAndProfiles = 0;
inline constexpr int stacks = 1;
inline constexpr int controlCenter = 2;
inline constexpr int fileTray = 3;
inline constexpr int placement = 4;
inline constexpr int appearance = 5;
inline constexpr int windowPreviews = 6;
inline constexpr int interactions = 7;
inline constexpr int shortcuts = 8;
inline constexpr int about = 9;
inline constexpr int windowSwitcher = 10;
inline constexpr int sharedStyle = 11;
inline constexpr int marketplace = 12;
inline constexpr int installed = 13;
inline constexpr int glance = 15;
}  // namespace tabs

}  // namespace varomint::search
