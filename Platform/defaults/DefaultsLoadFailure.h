#pragma once

#include <QString>

namespace platform {

// A domain's file that exists but could not be read: the domain starts empty, and the file is
// kept, under `keptAs`, before anything is written in its place.
struct DefaultsLoadFailure {
    QString path;
    QString reason;
    QString keptAs;

    bool operator==(const DefaultsLoadFailure&) const = default;
};

}  // namespace platform
