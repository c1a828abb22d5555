#pragma once

#include <QHash>
#include <QString>

namespace platform::atspi {

// An object on the accessibility bus: the connection that serves it and its path there.
struct AtspiObject {
    QString busName;
    QString path;

    bool operator==(const AtspiObject&) const = default;
};

inline size_t qHash(const AtspiObject& object, size_t seed = 0) noexcept {
    return qHashMulti(seed, object.busName, object.path);
}

}  // namespace platform::atspi
