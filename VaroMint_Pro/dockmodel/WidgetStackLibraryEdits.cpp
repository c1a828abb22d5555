#include "VaroMint_Pro/dockmodel/WidgetStackLibraryEdits.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"

#include <QUuid>

#include <algorithm>

namespace varomint {

namespace {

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

WidgetStackLibraryEdits::WidgetStackLibraryEdits(DockProfileManager& store) : store_(store) {}

QString WidgetStackLibraryEdits::uniqueWidgetStackName(const QString& base, QSet<QString>& namesInUse) {
    QString name = base.trimmed();
    if (name.isEmpty()) name = localized("Widget Stack", "Default widget stack name");
    QString candidate = name;
    for (int number = 2; namesInUse.contains(candidate); ++number) candidate = name + u' ' + QString::number(number);
    namesInUse.insert(candidate);
    return candidate;
}

WidgetStackConfig WidgetStackLibraryEdits::createWidgetStack() {
    QSet<QString> names;
    for (const WidgetStackConfig& stack : store_.widgetStackLibrary()) names.insert(stack.displayName());
    WidgetStackConfig stack;
    stack.id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    stack.name = uniqueWidgetStackName(localized("New Stack", "Default new widget stack name"), names);
    QList<WidgetStackConfig> library = store_.widgetStackLibrary();
    library.push_back(stack);
    store_.saveWidgetStackLibrary(std::move(library));
    return stack;
}

void WidgetStackLibraryEdits::addWidgetStack(WidgetStackConfig stack) {
    QSet<QString> names;
    for (const WidgetStackConfig& other : store_.widgetStackLibrary())
        if (other.id != stack.id) names.insert(other.displayName());
    stack.name = uniqueWidgetStackName(stack.displayName(), names);
    QList<WidgetStackConfig> library = store_.widgetStackLibrary();
    const auto found =
        std::find_if(library.begin(), library.end(), [&stack](const WidgetStackConfig& s) { return s.id == stack.id; });
    if (found != library.end())
        *found = std::move(stack);
    else
        library.push_back(std::move(stack));
    store_.saveWidgetStackLibrary(std::move(library));
}

void WidgetStackLibraryEdits::moveWidgetStacks(const QSet<qsizetype>& offsets, qsizetype destination) {
    QList<WidgetStackConfig> trash;
    QList<WidgetStackConfig> others;
    for (const WidgetStackConfig& stack : store_.widgetStackLibrary())
        (stack.id == DockProfileManager::trashStackId ? trash : others).push_back(stack);
    QList<WidgetStackConfig> moved;
    QList<WidgetStackConfig> rest;
    qsizetype insertAt = 0;
    for (qsizetype i = 0; i < others.size(); ++i) {
        if (i == destination) insertAt = rest.size();
        (offsets.contains(i) ? moved : rest).push_back(others[i]);
    }
    if (destination >= others.size()) insertAt = rest.size();
    for (qsizetype i = 0; i < moved.size(); ++i) rest.insert(insertAt + i, moved[i]);
    store_.saveWidgetStackLibrary(trash + rest);
}

void WidgetStackLibraryEdits::deleteWidgetStack(const QString& stackId) {
    if (stackId == DockProfileManager::trashStackId) return;
    QList<WidgetStackConfig> library = store_.widgetStackLibrary();
    library.removeIf([&stackId](const WidgetStackConfig& stack) { return stack.id == stackId; });
    store_.saveWidgetStackLibrary(std::move(library));
    store_.editProfiles([&stackId](QList<DockProfile>& profiles) {
        for (DockProfile& profile : profiles) removeStackReferences(profile.configuration.pinnedItems, {stackId});
    });
}

std::optional<WidgetStackConfig> WidgetStackLibraryEdits::addWidgetStackToProfile(const QString& stackId,
                                                                                 const QString& profileId,
                                                                                 std::optional<qsizetype> index) {
    const auto found = std::find_if(store_.widgetStackLibrary().cbegin(), store_.widgetStackLibrary().cend(),
                                    [&stackId](const WidgetStackConfig& stack) { return stack.id == stackId; });
    if (found == store_.widgetStackLibrary().cend()) return std::nullopt;
    const WidgetStackConfig stack = *found;
    if (!stack.widgetInstances.isEmpty()) addWidgetStackItem(profileId, stack, index);
    return stack;
}

void WidgetStackLibraryEdits::addWidgetStackItem(const QString& profileId, const WidgetStackConfig& stack,
                                                 std::optional<qsizetype> index) {
    const bool present = store_.profileContainsWidgetStack(profileId, stack.id);
    store_.editConfiguration(profileId, [&](DockConfiguration& configuration) {
        QList<DockItem>& items = configuration.pinnedItems;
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

void WidgetStackLibraryEdits::removeWidgetsFromStacks(const QString& widgetTypeId) {
    QList<WidgetStackConfig> library = store_.widgetStackLibrary();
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
    if (changed) store_.saveWidgetStackLibrary(std::move(library));
    if (removedStacks.isEmpty()) return;
    store_.editProfiles([&removedStacks](QList<DockProfile>& profiles) {
        for (DockProfile& profile : profiles) removeStackReferences(profile.configuration.pinnedItems, removedStacks);
    });
}

}  // namespace varomint
