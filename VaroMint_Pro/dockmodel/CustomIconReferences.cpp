#include "VaroMint_Pro/dockmodel/CustomIconReferences.h"

#include "VaroMint_Pro/dockmodel/DockProfile.h"

#include <QFileInfo>

#include <algorithm>

namespace varomint {

void CustomIconReferences::addProfiles(const QList<DockProfile>& profiles) {
    for (const DockProfile& profile : profiles) {
        // A file may serve as a profile's icon and an item's at once; either use keeps it.
        if (profile.customIconPath) paths_.insert(*profile.customIconPath);
        addItems(profile.configuration.pinnedItems);
    }
}

void CustomIconReferences::addItems(const QList<DockItem>& items) {
    for (const DockItem& item : items)
        for (const QString& path : item.customIconPaths()) paths_.insert(path);
}

void CustomIconReferences::addStored(const platform::Value& stored) {
    if (std::optional<QString> text = stored.toString()) {
        storedTexts_.push_back(std::move(*text));
    } else if (std::optional<QByteArray> data = stored.toData()) {
        storedTexts_.push_back(QString::fromUtf8(*data));
    } else if (stored.isList()) {
        for (const platform::Value& element : stored.list()) addStored(element);
    } else if (stored.isMap()) {
        for (auto it = stored.map().cbegin(); it != stored.map().cend(); ++it) {
            storedTexts_.push_back(it.key());
            addStored(it.value());
        }
    }
}

bool CustomIconReferences::contains(const QString& path) const {
    if (paths_.contains(path)) return true;
    const QString name = QFileInfo(path).fileName();
    if (name.isEmpty()) return false;
    // A path ending in the name, on its own or as a JSON string ("…/NAME"), with or without the
    // rest of its entry readable.
    const QString tail = u'/' + name;
    return std::any_of(storedTexts_.cbegin(), storedTexts_.cend(), [&tail](const QString& text) {
        for (qsizetype at = text.indexOf(tail); at >= 0; at = text.indexOf(tail, at + 1)) {
            const qsizetype end = at + tail.size();
            if (end == text.size() || text[end] == u'"') return true;
        }
        return false;
    });
}

}  // namespace varomint
