#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace varomint {

// What the stored dock profiles held that could not be read at start, what stands in for it
// and where a copy of it is kept.
struct UnreadableStoredProfiles {
    // The stored value was no list at all: the built-in default profile stands in.
    bool wholeList = false;
    // The profiles of a readable list that could not be read, by the names they were stored
    // under (empty where none could be read); the readable ones stand in when there are any.
    QStringList profileNames;
    bool readableProfilesRemain = false;
    // The copy of what could not be read; none when it could not be written.
    std::optional<QString> keptAs;

    bool operator==(const UnreadableStoredProfiles&) const = default;
};

}  // namespace varomint
