#pragma once

#include "Platform/core/Value.h"

#include <QList>
#include <QSet>
#include <QString>

namespace varomint {

class DockItem;
class DockProfile;

// The custom icon files that settings use: the paths of the profiles and items read, and any
// file whose name a stored entry mentions, read or not. A profile or item this version could
// not read is kept as stored, so the icon it may show is kept with it.
class CustomIconReferences {
public:
    void addProfiles(const QList<DockProfile>& profiles);
    void addItems(const QList<DockItem>& items);
    // Every text in `stored`, at any depth, holding a path that ends in a file's name keeps
    // every file of that name.
    void addStored(const platform::Value& stored);

    bool contains(const QString& path) const;

private:
    QSet<QString> paths_;
    QStringList storedTexts_;
};

}  // namespace varomint
