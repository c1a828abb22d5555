#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace varomint {

// A display's key in the per-display settings maps. Entries are written under the display's
// stable identifier, but one display has two forms of it: vendor-model-serial while it is the
// only one of its kind, vendor-model-UUID while a twin of the same vendor, model and serial is
// connected. Entries stored under either form belong to the display, so every reader looks a
// display up through perDisplayValue.
struct DisplayKey {
    DisplayKey() = default;
    // A key known only by its text (a stored or a scripted one): looked up under that text alone.
    DisplayKey(QString identifier) : stableIdentifier(identifier), lookUpForms{std::move(identifier)} {}
    DisplayKey(const char* identifier) : DisplayKey(QString::fromUtf8(identifier)) {}
    // `forms`: the forms entries may stand under, the most specific (the UUID form) first;
    // the stable identifier is among them.
    DisplayKey(QString identifier, QStringList forms)
        : stableIdentifier(std::move(identifier)), lookUpForms(std::move(forms)) {}

    QString stableIdentifier;
    QStringList lookUpForms;

    bool operator==(const DisplayKey&) const = default;
};

// The display's entry: the one under its most specific form that the map holds.
template <typename V>
std::optional<V> perDisplayValue(const QMap<QString, V>& map, const DisplayKey& key) {
    for (const QString& form : key.lookUpForms)
        if (const auto it = map.constFind(form); it != map.cend()) return it.value();
    return std::nullopt;
}

// Stores the display's entry under its stable identifier, and over every more specific form the
// map already holds for it, so that what was just written is what perDisplayValue finds.
template <typename V>
void setPerDisplayValue(QMap<QString, V>& map, const DisplayKey& key, const V& value) {
    map.insert(key.stableIdentifier, value);
    for (const QString& form : key.lookUpForms) {
        if (form == key.stableIdentifier) break;
        if (const auto it = map.find(form); it != map.end()) it.value() = value;
    }
}

// Removes the display's entry under every form, so that perDisplayValue finds none afterwards.
template <typename V>
void removePerDisplayValue(QMap<QString, V>& map, const DisplayKey& key) {
    map.remove(key.stableIdentifier);
    for (const QString& form : key.lookUpForms) map.remove(form);
}

}  // namespace varomint
