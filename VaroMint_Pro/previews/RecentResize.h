#pragma once

#include <QDateTime>
#include <QSizeF>

namespace varomint {

// A size the dock-overlap rule gave a window (or found it at), with the time it did so.
struct RecentResize {
    QDateTime date;
    QSizeF targetSize;

    bool operator==(const RecentResize&) const = default;
};

}  // namespace varomint
