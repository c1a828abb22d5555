#pragma once

#include <QString>

#include <optional>

namespace varomint {

// One page of a paged dock control: what the tile shows for it.
struct PagedDockControlItem {
    QString id;
    QString icon;  // a symbol name
    QString name;
    std::optional<QString> customIconPath;

    bool operator==(const PagedDockControlItem&) const = default;
};

}  // namespace varomint
