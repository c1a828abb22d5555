#include "VaroMint_Pro/dockmodel/RunningAppSort.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"
#include "VaroMint_Pro/dockmodel/AppRuntimeIdentity.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <limits>

namespace varomint {

namespace {

struct SortKey {
    platform::RunningApplicationRef app;
    QString name;
    std::optional<QDateTime> launchDate;
    qint64 pid = 0;
};

// Digits compare by value and letter case does not decide, as the file manager orders names.
QCollator nameCollator() {
    const QStringList languages = platform::Platform::current().localizer().preferredLanguages();
    QCollator collator(languages.isEmpty() ? QLocale::c() : QLocale(languages.front()));
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

}  // namespace

QList<platform::RunningApplicationRef> sortRunningApps(const QList<platform::RunningApplicationRef>& apps,
                                                       RunningAppSortOrder order) {
    const bool byName = order == RunningAppSortOrder::alphabetical;
    QList<SortKey> keys;
    keys.reserve(apps.size());
    for (const platform::RunningApplicationRef& app : apps) {
        if (!app) continue;
        SortKey key{app, byName ? AppRuntimeIdentity::runningAppDisplayName(app) : QString(), app->launchDate(),
                    app->processIdentifier()};
        if (!key.launchDate) key.launchDate = AppRuntimeIdentity::processStartDate(key.pid);
        keys.push_back(std::move(key));
    }
    const QCollator collator = byName ? nameCollator() : QCollator();
    std::stable_sort(keys.begin(), keys.end(), [&](const SortKey& a, const SortKey& b) {
        if (byName)
            if (const int c = collator.compare(a.name, b.name); c != 0) return c < 0;
        // An unknown start counts as the distant past.
        const qint64 aStart = a.launchDate ? a.launchDate->toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
        const qint64 bStart = b.launchDate ? b.launchDate->toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
        if (aStart != bStart) return aStart < bStart;
        return a.pid < b.pid;
    });
    QList<platform::RunningApplicationRef> sorted;
    sorted.reserve(keys.size());
    for (const SortKey& key : keys) sorted.push_back(key.app);
    return sorted;
}

}  // namespace varomint
