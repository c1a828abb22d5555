#include "VaroMint_Pro/settings/AutomaticBackupScheduler.h"

#include "Platform/codec/Plist.h"
#include "Platform/core/Subscribers.h"
#include "Platform/exec/AsyncStream.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/exec/Timer.h"
#include "Platform/files/AtomicWriteTemporaries.h"
#include "Platform/files/FileSystem.h"
#include "Platform/files/Locations.h"
#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/SettingsBackupManager.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QTimeZone>

#include <algorithm>
#include <optional>

namespace varomint {

namespace {

constexpr QLatin1StringView kBackupsFolderName{"Backups"};
constexpr QLatin1StringView kBackupFileNamePrefix{"VaroMintPro-"};
constexpr QLatin1StringView kBackupFileDateFormat{"yyyy-MM-dd-HHmmss"};
constexpr QLatin1StringView kBackupFailedTag{"Automatic backup failed"};

// The names this scheduler writes, and so the only files it compares and prunes.
const QRegularExpression& ownBackupName() {
    static const QRegularExpression pattern(
        QStringLiteral("^%1\\d{4}-\\d{2}-\\d{2}-\\d{6}\\.%2$")
            .arg(QRegularExpression::escape(QString(kBackupFileNamePrefix)),
                 QRegularExpression::escape(QString(SettingsBackupManager::kFileExtension))));
    return pattern;
}

qint64 milliseconds(std::chrono::seconds s) { return std::chrono::duration_cast<std::chrono::milliseconds>(s).count(); }

}  // namespace

class AutomaticBackupScheduler::Core : public std::enable_shared_from_this<Core> {
public:
    Core(platform::Platform& platformToUse, std::function<void(const QString&)> revealBackup)
        : platform(platformToUse), defaults(platformToUse.defaults().standard()), reveal(std::move(revealBackup)) {}

    ~Core() {
        timer.invalidate();
        observation.cancel();
    }

    QString backupsFolder() const {
        return platform.locations().applicationSupport() + u'/' + kBackupsFolderName;
    }

    void enabledChanged(bool enabled) {
        if (!enabled) {
            timer.invalidate();
            timer = {};
            return;
        }
        backupIfDue();
        scheduleNextBackup();
    }

    void timerFired() {
        if (!defaults.get(SettingsKeys::automaticBackupsEnabled())) return;
        backupIfDue();
        scheduleNextBackup();
    }

    // The last backup's date; a date after `now` (the clock was once set ahead) makes the next
    // backup due at once, or backups would stop until the clock caught up.
    std::optional<QDateTime> lastBackup(const QDateTime& now) const {
        const std::optional<QDateTime> last = defaults.get(SettingsKeys::lastAutomaticBackupDate());
        if (last && *last > now) return now.addMSecs(-milliseconds(kBackupInterval));
        return last;
    }

    void backupIfDue() {
        const QDateTime now = platform.clock().now();
        const std::optional<QDateTime> last = lastBackup(now);
        if (!last || last->msecsTo(now) >= milliseconds(kBackupInterval)) performBackup();
    }

    void scheduleNextBackup() {
        timer.invalidate();
        const QDateTime now = platform.clock().now();
        const QDateTime last = lastBackup(now).value_or(now);
        const QDateTime earliest = now.addMSecs(milliseconds(kEarliestFiring));
        const QDateTime due = last.addMSecs(milliseconds(kBackupInterval));
        const QDateTime fire = due > earliest ? due : earliest;
        timer = platform::Timer::schedule(platform.executor().main(), fire, platform::Duration::zero(),
                                          kTimerTolerance, [weak = weak_from_this()] {
                                              if (const auto core = weak.lock()) core->timerFired();
                                          });
    }

    void performBackup() {
        const std::expected<QByteArray, SettingsBackupError> bytes = SettingsBackupManager::exportSettings(platform);
        if (!bytes) return fail(bytes.error().localizedDescription());

        platform::FileSystem& files = platform.fileSystem();
        const QString folder = backupsFolder();
        if (const platform::Result<void> created = files.createDirectory(folder); !created)
            return fail(created.error().text);
        const platform::Result<QStringList> backups = listBackups();
        if (!backups) return fail(backups.error().text);

        const QDateTime now = platform.clock().now();
        if (!backups->isEmpty() && isUnchanged(folder + u'/' + backups->back(), *bytes)) {
            succeeded(now);
            return;
        }
        if (const platform::Result<void> written = files.writeAtomically(folder + u'/' + fileName(now), *bytes);
            !written)
            return fail(written.error().text);
        succeeded(now);

        const qsizetype surplus = backups->size() - kOlderBackupsKept;
        for (qsizetype i = 0; i < surplus; ++i) (void)files.remove(folder + u'/' + backups->at(i));
    }

    // The scheduler's own backups, oldest first; none when the folder does not exist.
    platform::Result<QStringList> listBackups() const {
        const QString folder = backupsFolder();
        if (!platform.fileSystem().exists(folder)) return QStringList();
        platform::Result<QStringList> entries = platform.fileSystem().list(folder);
        if (!entries) return entries;
        QStringList own;
        for (const QString& name : *entries)
            if (ownBackupName().match(name).hasMatch()) own.push_back(name);
        std::sort(own.begin(), own.end());
        return own;
    }

    bool isUnchanged(const QString& backup, const QByteArray& bytes) const {
        const platform::Result<QByteArray> stored = platform.fileSystem().read(backup, platform::plist::kMaxInputBytes);
        if (!stored) return false;
        const std::optional<platform::ValueMap> before = SettingsBackupManager::backedUpDefaults(*stored);
        const std::optional<platform::ValueMap> after = SettingsBackupManager::backedUpDefaults(bytes);
        return before && after && *before == *after;
    }

    QString fileName(const QDateTime& now) const {
        const QDateTime local = now.toTimeZone(platform.clock().timeZone());
        return kBackupFileNamePrefix + QLocale::c().toString(local, QString(kBackupFileDateFormat)) + u'.' +
               SettingsBackupManager::kFileExtension;
    }

    void succeeded(const QDateTime& now) {
        defaults.set(SettingsKeys::lastAutomaticBackupDate(), now);
        if (!failure) return;
        failure.reset();
        failureChanged.notify();
    }

    void fail(const QString& description) {
        debugLog(kBackupFailedTag, description);
        failure = AutomaticBackupFailure{platform.clock().now(), description};
        failureChanged.notify();
    }

    // Backups cut short by a crash leave their temporary files in the folder; old ones go.
    void removeStaleTemporaries() const {
        const QDateTime staleBefore = platform.clock().now().addSecs(
            -std::chrono::seconds(platform::kAtomicWriteTemporaryStaleAge).count());
        platform::removeStaleAtomicWriteTemporaries(
            platform.fileSystem(), backupsFolder(),
            [](const QString& target) { return ownBackupName().match(target).hasMatch(); }, staleBefore);
    }

    static platform::Task<void> followEnabledSetting(std::weak_ptr<Core> weak, platform::AsyncStream<bool> values) {
        while (true) {
            const std::optional<bool> enabled = co_await values.next();
            if (!enabled) break;
            const std::shared_ptr<Core> core = weak.lock();
            if (!core) break;
            core->enabledChanged(*enabled);
        }
    }

    platform::Platform& platform;
    const Defaults defaults;
    const std::function<void(const QString&)> reveal;
    platform::Timer timer;
    platform::TaskHandle<void> observation;
    std::optional<AutomaticBackupFailure> failure;
    platform::Subscribers<> failureChanged;
};

AutomaticBackupScheduler::AutomaticBackupScheduler(platform::Platform& platform,
                                                   std::function<void(const QString&)> revealInFileManager)
    : core_(std::make_shared<Core>(platform, std::move(revealInFileManager))) {}

AutomaticBackupScheduler::~AutomaticBackupScheduler() = default;

void AutomaticBackupScheduler::start() {
    if (core_->observation.isValid()) return;
    core_->removeStaleTemporaries();
    platform::AsyncStream<bool> values =
        core_->defaults.values(SettingsKeys::automaticBackupsEnabled(), {.initial = true});
    core_->observation = platform::spawn(core_->platform.executor().main(),
                                         Core::followEnabledSetting(core_, std::move(values)));
}

std::optional<AutomaticBackupFailure> AutomaticBackupScheduler::lastFailure() const { return core_->failure; }

platform::Subscription AutomaticBackupScheduler::onLastFailureChanged(platform::Cb<> handler) {
    return core_->failureChanged.add(std::move(handler));
}

QString AutomaticBackupScheduler::backupsFolderURL() const { return core_->backupsFolder(); }

void AutomaticBackupScheduler::revealBackupsFolder() const {
    const QString folder = core_->backupsFolder();
    (void)core_->platform.fileSystem().createDirectory(folder);
    if (core_->reveal) core_->reveal(folder);
}

}  // namespace varomint
