#pragma once

#include <QHashFunctions>
#include <QImage>
#include <QString>
#include <QUrl>

namespace varomint {

// An application's icon and where its bundle lies, as the reader of the system Dock's
// preferences builds it. Identified by the location's absolute text.
struct AppIcon {
    QImage icon;
    QUrl location;

    QString id() const { return location.toString(QUrl::FullyEncoded); }

    // The same image object (shared image data, not equal pixels) and the same location: an
    // icon read twice from disk is another icon, as with the platform's object identity.
    friend bool operator==(const AppIcon& a, const AppIcon& b) {
        return a.icon.cacheKey() == b.icon.cacheKey() && a.location == b.location;
    }
};

inline size_t qHash(const AppIcon& value, size_t seed = 0) {
    return qHashMulti(seed, value.icon.cacheKey(), value.location);
}

}  // namespace varomint
