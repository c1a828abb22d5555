#include "VaroMint_Pro/dockmodel/DockProfileManager.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"

#include <QUuid>

#include <algorithm>

namespace varomint {

namespace {

constexpr QLatin1StringView kTrashStackId{"default-trash"};

QString localized(const char* english, const char* comment) {
    return platform::Platform::current().localizer().localized(QString::fromLatin1(english), QString::fromLatin1(comment));
}

bool removeStackReferences(QList<DockItem>& items, const QSet<QString>& stackIds) {
    return items.removeIf([&stackIds](const DockItem& item) {
               const DockItem::WidgetStackReference* reference = item.as<DockItem::WidgetStackReference>();
               return reference && stackIds.contains(reference->id);
           }) > 0;
}

// After widgets were taken out, the indexes point into the remaining list.
void clampIndexes(WidgetStackConfig& stack) {
    const qint64 last = std::max<qint64>(0, stack.widgetInstances.size() - 1);
    stack.activeIndex = std::clamp<qint64>(stack.activeIndex, 0, last);
    if (stack.primaryIndex) stack.primaryIndex = std::clamp<qint64>(*stack.primaryIndex, 0, last);
}

}  // namespace

void DockProfileManager::saveWidgetStackLibrary(QList<WidgetStackConfig> library) {
    const bool changed = library != widgetStackLibrary_;
    widgetStackLibrary_ = std::move(library);
    // Stored before the change is told: the dock resolves its tiles from the stored library.
    defaults_.set(SettingsKeys::widgetStackLibrary(), widgetStackLibrary_);
    if (changed) emit widgetStackLibraryChanged();
}

std::optional<WidgetStackConfig> DockProfileManager::widgetStackConfig(const QString& stackId) const {
    for (const WidgetStackConfig& stack : widgetStackLibrary_)
        if (stack.id == stackId) return stack;
    return WidgetStackConfig::defaultStack(stackId);
}

WidgetStackConfig DockProfileManager::defaultTrashWidgetStack() const {
    return widgetStackConfig(QString(kTrashStackId)).value_or(WidgetStackConfig{QString(kTrashStackId)});
}

QString DockProfileManager::uniqueWidgetStackName(const QString& base, QSet<QString>& namesInUse) {
    QString name = base.trimmed();
    if (name.isEmpty()) name = localized("Widget Stack", "Default widget stack name");
    QString candidate = name;
    for (int number = 2; namesInUse.contains(candidate); ++number) candidate = name + u' ' + QString::number(number);
    namesInUse.insert(candidate);
    return candidate;
}

WidgetStackConfig DockProfileManager::createWidgetStack() {
    QSet<QString> names;
    for (const WidgetStackConfig& stack : widgetStackLibrary_) names.insert(stack.displayName());
    WidgetStackConfig stack;
    stack.id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    stack.name = uniqueWidgetStackName(localized("New Stack", "Default new widget stack name"), names);
    QList<WidgetStackConfig> library = widgetStackLibrary_;
    library.push_back(stack);
    saveWidgetStackLibrary(std::move(library));
    return stack;
}

void DockProfileManager::addWidgetStack(WidgetStackConfig stack) {
    QSet<QString> names;
    for (const WidgetStackConfig& other : widgetStackLibrary_)
        if (other.id != stack.id) names.insert(other.displayName());
    stack.name = uniqueWidgetStackName(stack.displayName(), names);
    QList<WidgetStackConfig> library = widgetStackLibrary_;
    const auto found =
        std::find_if(library.begin(), library.end(), [&stack](const WidgetStackConfig& s) { return s.id == stack.id; });
    if (found != library.end())
        *found = std::move(stack);
    else
        library.push_back(std::move(stack));
    saveWidgetStackLibrary(std::move(library));
}

void DockProfileManager::moveWidgetStacks(const QSet<qsizetype>& offsets, qsizetype destination) {
    QList<WidgetStackConfig> trash;
    QList<WidgetStackConfig> others;
    for (const WidgetStackConfig& stack : widgetStackLibrary_) (stack.id == kTrashStackId ? trash : others).push_back(stack);
    QList<WidgetStackConfig> moved;
    QList<WidgetStackConfig> rest;
    qsizetype insertAt = 0;
    for (qsizetype i = 0; i < others.size(); ++i) {
        if (i == destination) insertAt = rest.size();
        (offsets.contains(i) ? moved : rest).push_back(others[i]);
    }
    if (destination >= others.size()) insertAt = rest.size();
    for (qsizetype i = 0; i < moved.size(); ++i) rest.insert(insertAt + i, moved[i]);
    saveWidgetStackLibrary(trash + rest);
}

void DockProfileManager::deleteWidgetStack(const QString& stackId) {
    if (stackId == kTrashStackId) return;
    QList<WidgetStackConfig> library = widgetStackLibrary_;
    library.removeIf([&stackId](const WidgetStackConfig& stack) { return stack.id == stackId; });
    saveWidgetStackLibrary(std::move(library));
    for (DockProfile& profile : profiles_) removeStackReferences(profile.configuration.pinnedItems, {stackId});
    emit profilesChanged();
    saveProfiles();
    refreshCustomIconVersion();
}

bool DockProfileManager::profileContainsWidgetStack(const QString& profileId, const QString& stackId) const {
    const qsizetype index = indexOf(profileId);
    if (index < 0) return false;
    const QList<DockItem>& items = profiles_[index].configuration.pinnedItems;
    return std::any_of(items.cbegin(), items.cend(), [&stackId](const DockItem& item) {
        const DockItem::WidgetStackReference* reference = item.as<DockItem::WidgetStackReference>();
        return reference && reference->id == stackId;
    });
}

std::optional<WidgetStackConfig> DockProfileManager::addWidgetStackToProfile(const QString& stackId,
                                                                            const QString& profileId,
                                                                            std::optional<qsizetype> index) {
    const auto found = std::find_if(widgetStackLibrary_.cbegin(), widgetStackLibrary_.cend(),
                                    [&stackId](const WidgetStackConfig& stack) { return stack.id == stackId; });
    if (found == widgetStackLibrary_.cend()) return std::nullopt;
    const WidgetStackConfig stack = *found;
    if (!stack.widgetInstances.isEmpty()) addWidgetStackItem(profileId, stack, index);
    return stack;
}

void DockProfileManager::addWidgetStackItem(const QString& profileId, const WidgetStackConfig& stack,
                                            std::optional<qsizetype> index) {
    const bool present = profileContainsWidgetStack(profileId, stack.id);
    editConfiguration(profileId, [&](QList<DockItem>& items) {
        if (present) return;
        const DockItem reference = DockItem::WidgetStackReference{stack.id};
        if (index) {
            items.insert(std::clamp<qsizetype>(*index, 0, items.size()), reference);
            return;
        }
        DockConfiguration::Zones zones = DockConfiguration::splitIntoZones(items);
        zones.center.push_back(reference);
        items = DockConfiguration::joinZones(zones.leading, zones.center, zones.trailing);
    });
}

void DockProfileManager::removeWidgetsFromStacks(const QString& widgetTypeId) {
    QList<WidgetStackConfig> library = widgetStackLibrary_;
    QSet<QString> removedStacks;
    bool changed = false;
    for (qsizetype i = library.size() - 1; i >= 0; --i) {
        WidgetStackConfig& stack = library[i];
        if (stack.widgetInstances.removeIf([&widgetTypeId](const WidgetInstance& w) { return w.typeId == widgetTypeId; }) == 0)
            continue;
        changed = true;
        if (stack.widgetInstances.isEmpty()) {
            removedStacks.insert(stack.id);
            library.removeAt(i);
        } else {
            clampIndexes(stack);
        }
    }
    if (changed) saveWidgetStackLibrary(std::move(library));
    if (removedStacks.isEmpty()) return;
    for (DockProfile& profile : profiles_) removeStackReferences(profile.configuration.pinnedItems, removedStacks);
    emit profilesChanged();
    saveProfiles();
    refreshCustomIconVersion();
}

}  // namespace varomint
