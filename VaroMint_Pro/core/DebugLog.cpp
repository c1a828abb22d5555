#include "VaroMint_Pro/core/DebugLog.h"

#include "VaroMint_Pro/core/DebugLogFormat.h"
#include "VaroMint_Pro/core/DebugLogWriter.h"

#include "Platform/bundle/Bundles.h"
#include "Platform/bundle/Constants.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/process/Constants.h"
#include "Platform/process/ProcessInfo.h"

#include <QTimeZone>

#include <atomic>
#include <mutex>

namespace varomint {

namespace {
constexpr QLatin1StringView kQueueLabel{"DebugLogger"};
}

std::atomic<bool> detail::debugLogEnabled{false};

// What debugLog() reaches: the switch, the queue and, on that queue, the writer.
class DebugLogCore : public std::enable_shared_from_this<DebugLogCore> {
public:
    explicit DebugLogCore(platform::Platform& p)
        : platform(p),
          queue(p.executor().serial(QString(kQueueLabel), platform::QoS::utility)),
          writer(std::make_shared<DebugLogWriter>(p.fileSystem(), p.locations(), queue)) {}

    bool isEnabled() const { return enabled.load(std::memory_order_relaxed); }
    void setEnabled(bool value);

    void log(QString tag, std::optional<QString> message) {
        if (!isEnabled()) return;
        queue.post([core = shared_from_this(), tag = std::move(tag), message = std::move(message)] {
            // The time stamp is the moment the queue formats the line.
            core->writer->append(DebugLogFormat::line(core->localNow(), tag, message));
        });
    }

    void beginSession() { writer->beginSession(DebugLogFormat::header(sessionInfo())); }

    platform::Platform& platform;
    platform::Queue& queue;
    const std::shared_ptr<DebugLogWriter> writer;

private:
    // Time stamps are in the user's time zone.
    QDateTime localNow() const {
        const platform::Clock& clock = platform.clock();
        return clock.now().toTimeZone(clock.timeZone());
    }

    DebugLogFormat::SessionInfo sessionInfo() const {
        const platform::Bundle bundle = platform.bundles().mainBundle();
        const platform::ProcessInfo& process = platform.processInfo();
        return {
            .shortVersion = bundle.objectForInfoDictionaryKey(platform::kCFBundleShortVersionStringKey).toString(),
            .bundleVersion = bundle.objectForInfoDictionaryKey(platform::kCFBundleVersionKey).toString(),
            .osName = process.operatingSystemName(),
            .osVersion = process.operatingSystemVersionString(),
            .hardwareModel = process.sysctlString(platform::kSysctlHardwareModel),
            .cpuBrand = process.sysctlString(platform::kSysctlCPUBrandString),
            .physicalMemoryBytes = process.physicalMemory(),
            .processorCount = process.processorCount(),
            .date = localNow(),
            .loggingEnabled = isEnabled(),
        };
    }

    std::atomic<bool> enabled{false};
};

namespace {

// The installed log. debugLog() tests detail::debugLogEnabled first and takes the core only
// when it is set; the mutex keeps that flag equal to the installed core's switch.
std::atomic<std::shared_ptr<DebugLogCore>> g_installed;
DebugLog* g_installedLog = nullptr;  // the owner of g_installed, for the export [main]
std::mutex g_installMutex;

}  // namespace

void DebugLogCore::setEnabled(bool value) {
    std::lock_guard lock(g_installMutex);
    enabled.store(value, std::memory_order_relaxed);
    if (g_installed.load(std::memory_order_acquire).get() == this)
        detail::debugLogEnabled.store(value, std::memory_order_relaxed);
}

DebugLog::DebugLog(platform::Platform& platform) : core_(std::make_shared<DebugLogCore>(platform)) {}

DebugLog::~DebugLog() {
    observation_.cancel();
    uninstall();
}

void DebugLog::install() {
    std::lock_guard lock(g_installMutex);
    g_installed.store(core_, std::memory_order_release);
    g_installedLog = this;
    detail::debugLogEnabled.store(core_->isEnabled(), std::memory_order_relaxed);
}

void DebugLog::uninstall() {
    std::lock_guard lock(g_installMutex);
    if (g_installed.load(std::memory_order_acquire) != core_) return;
    detail::debugLogEnabled.store(false, std::memory_order_relaxed);
    g_installed.store(nullptr, std::memory_order_release);
    g_installedLog = nullptr;
}

DebugLog* DebugLog::installed() {
    std::lock_guard lock(g_installMutex);
    return g_installedLog;
}

void DebugLog::startObservation(const EnabledObserver& observeEnabled) {
    observation_ = observeEnabled([weak = std::weak_ptr(core_)](bool enabled) {
        if (const auto core = weak.lock()) core->setEnabled(enabled);
    });
}

void DebugLog::beginSession() {
    core_->queue.post([core = core_] { core->beginSession(); });
}

void DebugLog::flushAndSync() {
    core_->queue.sync([writer = core_->writer] { writer->flushAndSync(); });
}

std::optional<QString> DebugLog::prepareExport() {
    std::optional<QString> path;
    core_->queue.sync([writer = core_->writer, &path] {
        writer->flushAndSync();
        path = writer->existingFilePath();
    });
    return path;
}

platform::Platform& DebugLog::platform() const { return core_->platform; }

void detail::writeDebugLog(QAnyStringView tag, std::optional<QAnyStringView> message) {
    const auto core = g_installed.load(std::memory_order_acquire);
    if (!core) return;
    core->log(tag.toString(), message ? std::optional<QString>(message->toString()) : std::nullopt);
}

void forwardLibraryLogLine(const QString& level, const QString& message, const std::optional<QString>& detail) {
    debugLog(DebugLogFormat::libraryTag(level, message), detail ? std::optional<QAnyStringView>(*detail) : std::nullopt);
}

}  // namespace varomint
