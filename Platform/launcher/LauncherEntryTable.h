#pragma once

#include <QHash>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace platform {

// The launcher entries applications announce with the launcher API's Update(app_uri,
// properties): each update changes only the properties it carries. An entry's label is its
// count as text while the count is visible and above zero. Not thread-safe.
class LauncherEntryTable {
public:
    // The desktop id of "application://<id>.desktop"; none for any other address.
    static std::optional<QString> desktopIdOf(const QString& appUri);

    // The desktop id whose label changed; none when the update changed no label.
    std::optional<QString> apply(const QString& appUri, const QVariantMap& properties);
    std::optional<QString> label(const QString& desktopId) const;
    // Whether an update for the application has come.
    bool contains(const QString& desktopId) const { return entries_.contains(desktopId); }

private:
    struct Entry {
        qint64 count = 0;
        bool countVisible = false;
    };
    static std::optional<QString> labelOf(const Entry& entry);

    QHash<QString, Entry> entries_;
};

}  // namespace platform
