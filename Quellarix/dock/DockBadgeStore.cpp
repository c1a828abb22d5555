#include "Quellarix/dock/DockBadgeStore.h"

#include "Platform/ax/AX.h"
#include "Platform/ax/Constants.h"
#include "Platform/bundle/Bundles.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/launcher/LauncherBadges.h"
#include "Platform/workspace/RunningApplication.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/accessibility/AXUIElement.h"
#include "Quellarix/dock/DockAccessibility.h"

#include <QDir>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace quellarix {

namespace {

using platform::AXElement;

// The marks a Dock shows for a badge without a count.
bool isDotMark(const QString& text) {
    static const QString marks[] = {QStringLiteral("."), QString(QChar(0x2022)), QString(QChar(0x25CF)),
                                    QString(QChar(0x00B7)), QString(QChar(0x2219))};
    for (const QString& mark : marks) {
        if (text == mark) return true;
    }
    return false;
}

// An optional sign and one or more ASCII digits that fit in 64 bits.
std::optional<qint64> plainInteger(QStringView text) {
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text[0] == u'-';
    if (negative || (!text.isEmpty() && text[0] == u'+')) i = 1;
    if (i == text.size()) return std::nullopt;
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') return std::nullopt;
        const int digit = c - u'0';
        // Negative numbers are built downwards, so the most negative one fits too.
        if (__builtin_mul_overflow(value, 10, &value) ||
            (negative ? __builtin_sub_overflow(value, digit, &value) : __builtin_add_overflow(value, digit, &value)))
            return std::nullopt;
    }
    return value;
}

QString trimmedPunctuationAndSpace(const QString& text) {
    const auto skip = [](QChar c) { return c.isSpace() || c.isPunct(); };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && skip(text[begin])) ++begin;
    while (end > begin && skip(text[end - 1])) --end;
    return text.mid(begin, end - begin);
}

}  // namespace

DockBadgeStore::DockBadgeStore(platform::Platform& platform) : platform_(platform) {}

// --- Lookups ---

std::optional<QString> DockBadgeStore::badgeForPID(qint32 pid) const {
    std::lock_guard lock(lock_);
    const auto it = badges_.constFind(pid);
    if (it == badges_.constEnd()) return std::nullopt;
    return *it;
}

std::optional<QString> DockBadgeStore::badgeForBundleIdentifier(const QString& bundleIdentifier) const {
    const QString trimmed = bundleIdentifier.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    std::lock_guard lock(lock_);
    const auto it = identityBadges_.constFind(DockAppKey{DockAppKey::Kind::bundleIdentifier, trimmed});
    if (it == identityBadges_.constEnd()) return std::nullopt;
    return *it;
}

std::optional<QString> DockBadgeStore::badgeForBundleURL(const QUrl& url) const {
    const std::optional<QString> path = bundlePathValue(url);
    if (!path) return std::nullopt;
    std::lock_guard lock(lock_);
    const auto it = identityBadges_.constFind(DockAppKey{DockAppKey::Kind::bundlePath, *path});
    if (it == identityBadges_.constEnd()) return std::nullopt;
    return *it;
}

// --- Removal ---

void DockBadgeStore::removeBadgeForPID(qint32 pid) {
    std::lock_guard lock(lock_);
    if (badges_.remove(pid)) ++labelChanges_;
}

QSet<qint32> DockBadgeStore::removeAllBadges() {
    std::lock_guard lock(lock_);
    QSet<qint32> pids;
    for (auto it = badges_.constBegin(); it != badges_.constEnd(); ++it) pids.insert(it.key());
    if (!badges_.isEmpty() || !identityBadges_.isEmpty()) ++labelChanges_;
    badges_.clear();
    identityBadges_.clear();
    return pids;
}

void DockBadgeStore::invalidateElementCache() {
    std::lock_guard lock(lock_);
    cachedDockElements_.clear();
    ++cacheVersion_;
    lastRebuildTime_ = 0;
    ++cacheGeneration_;
}

// --- Direct writes ---

bool DockBadgeStore::setPIDBadge(qint32 pid, const std::optional<QString>& label) {
    std::lock_guard lock(lock_);
    return setPIDBadgeLocked(pid, label);
}

bool DockBadgeStore::setIdentityBadge(const QList<DockAppKey>& keys, const std::optional<QString>& label) {
    std::lock_guard lock(lock_);
    return setIdentityBadgeLocked(keys, label);
}

bool DockBadgeStore::setPIDBadgeLocked(qint32 pid, const std::optional<QString>& label) {
    const auto it = badges_.find(pid);
    if (!label) {
        if (it == badges_.end()) return false;
        badges_.erase(it);
    } else if (it == badges_.end()) {
        badges_.insert(pid, *label);
    } else if (*it != *label) {
        *it = *label;
    } else {
        return false;
    }
    ++labelChanges_;
    return true;
}

bool DockBadgeStore::setIdentityBadgeLocked(const QList<DockAppKey>& keys, const std::optional<QString>& label) {
    bool changed = false;
    for (const DockAppKey& key : keys) {
        const auto it = identityBadges_.find(key);
        if (it == identityBadges_.end()) {
            if (!label) continue;
            identityBadges_.insert(key, *label);
        } else if (!label) {
            identityBadges_.erase(it);
        } else if (*it != *label) {
            *it = *label;
        } else {
            continue;
        }
        changed = true;
    }
    if (changed) ++labelChanges_;
    return changed;
}

void DockBadgeStore::writeProcessLabelLocked(qint32 pid, ProcessIdentity& identity, const std::optional<QString>& label,
                                             bool& pidChanged, bool& identityChanged) {
    // The maps hold what this process wrote last unless some label changed since: then the same
    // label again changes nothing, and the process's entries need not be looked up.
    if (identity.written && identity.writtenAt == labelChanges_ && *identity.written == label) {
        pidChanged = identityChanged = false;
        return;
    }
    pidChanged = setPIDBadgeLocked(pid, label);
    identityChanged = setIdentityBadgeLocked(identity.keys, label);
    identity.written = label;
    identity.writtenAt = labelChanges_;
}

bool DockBadgeStore::removeIdentityBadges(const QList<DockAppKey>& keys) {
    return setIdentityBadge(keys, std::nullopt);
}

// --- Refreshes ---

bool DockBadgeStore::refreshBadgeForPID(qint32 pid) {
    const platform::RunningApplicationRef app = platform_.workspace().runningApplication(pid);
    if (!app) return false;
    const QList<DockAppKey> keys = identityKeys(*app);
    if (keys.isEmpty()) return false;
    if (readsLauncher()) return setPIDBadge(pid, launcherLabel(keys));
    std::optional<AXElement> element = uniqueCachedElementLocked(keys);
    if (!element) {
        rebuildElementCache();
        element = uniqueCachedElementLocked(keys);
        if (!element) return setPIDBadge(pid, std::nullopt);
    }
    return setPIDBadge(pid, readLabel(*element));
}

bool DockBadgeStore::refreshIdentity(const DockAppKey& key) {
    if (readsLauncher()) return setIdentityBadge({key}, runningLauncherLabel(key));
    std::optional<QList<AXElement>> elements = cachedElementsLocked({key});
    if (!elements) {
        rebuildElementCache();
        elements = cachedElementsLocked({key});
        if (!elements) return setIdentityBadge({key}, std::nullopt);
    }
    return setIdentityBadge({key}, agreedLabel(*elements).stored());
}

bool DockBadgeStore::refreshBadgeForBundleIdentifier(const QString& bundleIdentifier) {
    const QString trimmed = bundleIdentifier.trimmed();
    if (trimmed.isEmpty()) return false;
    return refreshIdentity(DockAppKey{DockAppKey::Kind::bundleIdentifier, trimmed});
}

bool DockBadgeStore::refreshBadgeForBundleURL(const QUrl& url) {
    const std::optional<QString> path = bundlePathValue(url);
    if (!path) return false;
    return refreshIdentity(DockAppKey{DockAppKey::Kind::bundlePath, *path});
}

DockBadgeRefreshChanges DockBadgeStore::refreshBadges(const QList<qint32>& pids, const QList<QString>& bundleIdentifiers,
                                                      const QList<QUrl>& urls) {
    DockBadgeRefreshChanges changes;
    std::lock_guard identitiesLock(identitiesLock_);
    const quint64 refresh = ++refreshes_;

    struct Process {
        qint32 pid;
        ProcessIdentity* identity;  // into identities_, whose nodes stay put
        bool resolved = false;
    };
    std::vector<Process> processes;
    processes.reserve(std::size_t(pids.size()));
    for (const qint32 pid : pids) {
        platform::RunningApplicationRef app = platform_.workspace().runningApplication(pid);
        if (!app) continue;
        ProcessIdentity& known = identities_[pid];
        // A launch keeps its identity: the same object as at the last poll is not read again.
        if (known.refresh == 0 || known.application != app) {
            std::optional<QString> identifier = app->bundleIdentifier();
            std::optional<QUrl> url = app->bundleURL();
            std::optional<QString> name = app->localizedName();
            if (known.refresh == 0 || known.bundleIdentifier != identifier || known.bundleURL != url ||
                known.localizedName != name) {
                QList<DockAppKey> keys = keysOf(identifier, url, name);
                known = ProcessIdentity{std::move(identifier), std::move(url), std::move(name), std::move(keys)};
            }
            known.application = std::move(app);
        }
        if (known.refresh == refresh) continue;  // asked for twice
        known.refresh = refresh;
        if (!known.keys.isEmpty()) processes.push_back(Process{pid, &known});
    }
    // Processes no longer asked for are forgotten once they are the greater part.
    if (identities_.size() > 2 * processes.size() + 16)
        std::erase_if(identities_, [refresh](const auto& entry) { return entry.second.refresh != refresh; });

    QHash<QString, DockAppKey> identifierKeys;
    for (const QString& identifier : bundleIdentifiers) {
        const QString trimmed = identifier.trimmed();
        if (!trimmed.isEmpty()) identifierKeys.insert(identifier, DockAppKey{DockAppKey::Kind::bundleIdentifier, trimmed});
    }
    QHash<QString, DockAppKey> pathKeys;
    for (const QUrl& url : urls) {
        if (const std::optional<QString> path = bundlePathValue(url))
            pathKeys.insert(*path, DockAppKey{DockAppKey::Kind::bundlePath, *path});
    }
    if (processes.empty() && identifierKeys.isEmpty() && pathKeys.isEmpty()) return changes;

    const auto bundleIdentifierValues = [](const QList<DockAppKey>& keys) {
        QList<QString> values;
        for (const DockAppKey& key : keys) {
            if (key.kind == DockAppKey::Kind::bundleIdentifier) values.append(key.value);
        }
        return values;
    };

    if (readsLauncher()) {
        for (const Process& process : processes) {
            const std::optional<QString> label = launcherLabel(process.identity->keys);
            bool pidChanged = false;
            bool identityChanged = false;
            {
                std::lock_guard lock(lock_);
                writeProcessLabelLocked(process.pid, *process.identity, label, pidChanged, identityChanged);
            }
            if (pidChanged) changes.pids.insert(process.pid);
            if (identityChanged) {
                for (const QString& value : bundleIdentifierValues(process.identity->keys))
                    changes.bundleIdentifiers.insert(value);
            }
        }
        for (auto it = identifierKeys.constBegin(); it != identifierKeys.constEnd(); ++it) {
            if (setIdentityBadge({it.value()}, runningLauncherLabel(it.value()))) changes.bundleIdentifiers.insert(it.key());
        }
        for (auto it = pathKeys.constBegin(); it != pathKeys.constEnd(); ++it) {
            if (setIdentityBadge({it.value()}, runningLauncherLabel(it.value()))) changes.bundlePaths.insert(it.key());
        }
        return changes;
    }

    bool cacheEmpty = false;
    {
        std::lock_guard lock(lock_);
        cacheEmpty = cachedDockElements_.isEmpty();
    }
    if (cacheEmpty) rebuildElementCache();
    Cache cache;
    quint64 cacheVersion = 0;
    {
        std::lock_guard lock(lock_);
        cache = cachedDockElements_;
        cacheVersion = cacheVersion_;
    }
    // An unreadable Dock changes no label.
    if (cache.isEmpty()) return changes;

    for (Process& process : processes) {
        ProcessIdentity& identity = *process.identity;
        if (identity.cacheVersion != cacheVersion) {
            identity.element = uniqueCachedElement(identity.keys, cache);
            identity.cacheVersion = cacheVersion;
        }
        if (!identity.element) continue;
        const std::optional<QString> label = readLabel(*identity.element);
        bool pidChanged = false;
        bool identityChanged = false;
        {
            // Both maps in one step: this runs for every process of every poll.
            std::lock_guard lock(lock_);
            writeProcessLabelLocked(process.pid, identity, label, pidChanged, identityChanged);
        }
        if (pidChanged) changes.pids.insert(process.pid);
        if (identityChanged) {
            for (const QString& value : bundleIdentifierValues(identity.keys)) changes.bundleIdentifiers.insert(value);
        }
        process.resolved = true;
    }
    for (const Process& process : processes) {
        if (process.resolved) continue;
        if (setPIDBadge(process.pid, std::nullopt)) changes.pids.insert(process.pid);
        if (removeIdentityBadges(process.identity->keys)) {
            for (const QString& value : bundleIdentifierValues(process.identity->keys))
                changes.bundleIdentifiers.insert(value);
        }
    }

    // A key the Dock has no item for loses its label; a conflict stores none either.
    for (auto it = identifierKeys.constBegin(); it != identifierKeys.constEnd(); ++it) {
        const std::optional<QList<AXElement>> elements = cachedElements({it.value()}, cache);
        const std::optional<QString> label = elements ? agreedLabel(*elements).stored() : std::nullopt;
        if (setIdentityBadge({it.value()}, label)) changes.bundleIdentifiers.insert(it.key());
    }
    for (auto it = pathKeys.constBegin(); it != pathKeys.constEnd(); ++it) {
        const std::optional<QList<AXElement>> elements = cachedElements({it.value()}, cache);
        const std::optional<QString> label = elements ? agreedLabel(*elements).stored() : std::nullopt;
        if (setIdentityBadge({it.value()}, label)) changes.bundlePaths.insert(it.key());
    }
    return changes;
}

// --- The desktop's launcher ---

bool DockBadgeStore::readsLauncher() const { return platform_.launcherBadges().isFollowed(); }

std::optional<QString> DockBadgeStore::launcherLabel(const QList<DockAppKey>& keys) const {
    for (const DockAppKey& key : keys) {
        if (key.kind != DockAppKey::Kind::bundleIdentifier) continue;
        const std::optional<QString> label = platform_.launcherBadges().label(key.value);
        return label ? std::optional<QString>(normalizeBadgeLabel(*label)) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<QString> DockBadgeStore::runningLauncherLabel(const DockAppKey& key) const {
    for (const platform::RunningApplicationRef& app : platform_.workspace().runningApplications()) {
        if (!app) continue;
        const QList<DockAppKey> keys = identityKeys(*app);
        if (keys.contains(key)) return launcherLabel(keys);
    }
    return std::nullopt;
}

// --- The Dock tree ---

void DockBadgeStore::rebuildElementCache() {
    const double now = platform_.clock().absoluteTime();
    quint64 generation = 0;
    {
        std::lock_guard lock(lock_);
        if (now - lastRebuildTime_ < kRebuildInterval) return;
        generation = cacheGeneration_;
    }
    const qint32 dockPID = dock::dockProcessID(platform_);
    if (dockPID == 0) return;
    const std::optional<AXElement> list = dock::firstListChild(platform_.ax().createApplication(dockPID));
    if (!list) return;
    const AXRead<QList<AXElement>> items = children(*list);
    if (!items || !*items) return;
    {
        std::lock_guard lock(lock_);
        lastRebuildTime_ = now;
    }

    // The items are read without the lock: a slow Dock must not stall label readers on the
    // main thread. The old cache serves them until the new one is complete.
    Cache cache;
    for (const AXElement& item : **items) {
        if (dock::readString(item, platform::kAXSubroleAttribute) != QString(platform::kAXApplicationDockItemSubrole))
            continue;
        for (const DockAppKey& key : dockItemIdentityKeys(item)) {
            QList<AXElement>& elements = cache[key].elements;
            if (!elements.contains(item)) elements.append(item);
        }
    }

    std::lock_guard lock(lock_);
    if (generation != cacheGeneration_) return;  // invalidated while the Dock was read
    cachedDockElements_ = std::move(cache);
    ++cacheVersion_;
}

DockBadgeStore::Cache DockBadgeStore::cachedDockElements() const {
    std::lock_guard lock(lock_);
    return cachedDockElements_;
}

double DockBadgeStore::lastRebuildTime() const {
    std::lock_guard lock(lock_);
    return lastRebuildTime_;
}

QList<DockAppKey> DockBadgeStore::identityKeys(const platform::RunningApplication& application) const {
    return keysOf(application.bundleIdentifier(), application.bundleURL(), application.localizedName());
}

QList<DockAppKey> DockBadgeStore::keysOf(const std::optional<QString>& bundleIdentifier,
                                         const std::optional<QUrl>& bundleURL,
                                         const std::optional<QString>& localizedName) {
    QList<DockAppKey> keys;
    if (bundleIdentifier) {
        const QString trimmed = bundleIdentifier->trimmed();
        if (!trimmed.isEmpty()) keys.append({DockAppKey::Kind::bundleIdentifier, trimmed});
    }
    if (bundleURL) {
        if (const std::optional<QString> path = bundlePathValue(*bundleURL)) keys.append({DockAppKey::Kind::bundlePath, *path});
    }
    if (localizedName) {
        const QString trimmed = localizedName->trimmed();
        if (!trimmed.isEmpty()) keys.append({DockAppKey::Kind::localizedName, trimmed});
    }
    return keys;
}

QList<DockAppKey> DockBadgeStore::dockItemIdentityKeys(const AXElement& item) const {
    QList<DockAppKey> keys;
    const AXRead<QUrl> url = urlAttribute(item, QString(platform::kAXURLAttribute));
    if (url && *url) {
        const QUrl& location = **url;
        if (location.isLocalFile()) {
            if (const std::optional<platform::Bundle> bundle = platform_.bundles().bundleAt(location.toLocalFile())) {
                const QString identifier = bundle->bundleIdentifier().value_or(QString()).trimmed();
                if (!identifier.isEmpty()) keys.append({DockAppKey::Kind::bundleIdentifier, identifier});
            }
        }
        if (const std::optional<QString> path = bundlePathValue(location)) keys.append({DockAppKey::Kind::bundlePath, *path});
    }
    if (const std::optional<QString> title = dock::readString(item, platform::kAXTitleAttribute)) {
        const QString trimmed = title->trimmed();
        if (!trimmed.isEmpty()) keys.append({DockAppKey::Kind::localizedName, trimmed});
    }
    return keys;
}

std::optional<AXElement> DockBadgeStore::uniqueCachedElement(const QList<DockAppKey>& keys, const Cache& cache) {
    for (const DockAppKey& key : keys) {
        const auto it = cache.constFind(key);
        if (it != cache.constEnd() && it->elements.size() == 1) return it->elements.first();
    }
    return std::nullopt;
}

std::optional<QList<AXElement>> DockBadgeStore::cachedElements(const QList<DockAppKey>& keys, const Cache& cache) {
    for (const DockAppKey& key : keys) {
        const auto it = cache.constFind(key);
        if (it != cache.constEnd() && !it->elements.isEmpty()) return it->elements;
    }
    return std::nullopt;
}

std::optional<AXElement> DockBadgeStore::uniqueCachedElementLocked(const QList<DockAppKey>& keys) const {
    std::lock_guard lock(lock_);
    return uniqueCachedElement(keys, cachedDockElements_);
}

std::optional<QList<AXElement>> DockBadgeStore::cachedElementsLocked(const QList<DockAppKey>& keys) const {
    std::lock_guard lock(lock_);
    return cachedElements(keys, cachedDockElements_);
}

std::optional<QString> DockBadgeStore::readLabel(const AXElement& item) {
    // Read on every item of every poll: the attribute's name is made once.
    static const QString statusLabel(platform::kAXStatusLabelAttribute);
    const AXRead<QString> raw = stringAttribute(item, statusLabel);
    if (!raw || !*raw) return std::nullopt;
    return normalizeBadgeLabel(**raw);
}

DockBadgeStore::AgreedLabel DockBadgeStore::agreedLabel(const QList<AXElement>& items) {
    if (items.isEmpty()) return AgreedLabel::none();
    const std::optional<QString> first = readLabel(items.first());
    for (qsizetype i = 1; i < items.size(); ++i) {
        if (readLabel(items[i]) != first) return AgreedLabel::conflict();
    }
    return first ? AgreedLabel::of(*first) : AgreedLabel::none();
}

// --- Labels and counts ---

QString DockBadgeStore::normalizeBadgeLabel(const QString& raw) {
    const QString trimmed = raw.trimmed();
    if (trimmed.isEmpty() || isDotMark(trimmed)) return QString();
    if (!badgeCount(trimmed) && isGenericNotificationLabel(trimmed)) return QString();
    return trimmed;
}

bool DockBadgeStore::isGenericNotificationLabel(const QString& text) {
    const QString core = trimmedPunctuationAndSpace(text).toLower();
    return core == u"has notifications" || core == u"notification" || core == u"notifications" || core == u"unread";
}

std::optional<qint64> DockBadgeStore::badgeCount(const QString& label) {
    const QString trimmed = label.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    if (const std::optional<qint64> plain = plainInteger(trimmed)) return plain;
    if (const std::optional<qint64> whole = parseLocalizedInteger(trimmed)) return whole;
    for (const QString& piece : trimmed.split(QRegularExpression(QStringLiteral("\\s")), Qt::SkipEmptyParts)) {
        if (const std::optional<qint64> value = parseLocalizedInteger(piece)) return value;
    }
    return std::nullopt;
}

std::optional<qint64> DockBadgeStore::parseLocalizedInteger(const QString& text) {
    if (text.isEmpty()) return std::nullopt;
    const QLocale locale;
    bool ok = false;
    const qint64 integer = locale.toLongLong(text, &ok);
    if (ok) return integer;
    const double number = locale.toDouble(text, &ok);
    if (!ok || !std::isfinite(number)) return std::nullopt;
    const double truncated = std::trunc(number);
    // Out of range has no integer value.
    if (truncated < -9.2233720368547758e18 || truncated >= 9.2233720368547758e18) return std::nullopt;
    return static_cast<qint64>(truncated);
}

std::optional<QString> DockBadgeStore::bundlePathValue(const QUrl& url) {
    if (url.isEmpty()) return std::nullopt;
    const QString raw = url.isLocalFile() ? url.toLocalFile() : url.path();
    if (raw.trimmed().isEmpty()) return std::nullopt;
    const QString path = QDir::cleanPath(raw).trimmed();
    if (path.isEmpty()) return std::nullopt;
    return path;
}

}  // namespace quellarix
