#include "Platform/sim/SimSoftwareUpdate.h"

#include "Platform/bundle/Bundle.h"
#include "Platform/core/Error.h"
#include "Platform/core/Subscribers.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/sim/Journal.h"
#include "Platform/update/UpdateUserDriver.h"
#include "Platform/update/Updater.h"
#include "Platform/update/UpdaterDelegate.h"

#include <QVersionNumber>

#include <algorithm>
#include <atomic>

namespace platform::sim {

namespace {

const QString kShow = QStringLiteral("update.show");
constexpr QLatin1StringView kVersionKey{"CFBundleShortVersionString"};

Error noUpdateError() {
    return {QString(kUpdaterErrorDomain), kUpdaterNoUpdateErrorCode, QStringLiteral("You're up to date!")};
}
Error unsignedError() {
    return {QString(kUpdaterErrorDomain), kUpdaterSignatureErrorCode,
            QStringLiteral("The update is not signed and cannot be installed.")};
}
Error badSignatureError() {
    return {QString(kUpdaterErrorDomain), kUpdaterSignatureErrorCode,
            QStringLiteral("The update is improperly signed and could not be validated.")};
}
Error offlineError() {
    return {QStringLiteral("NSURLErrorDomain"), -1009, QStringLiteral("The Internet connection appears to be offline.")};
}

}  // namespace

class SimStandardUserDriver : public UpdateUserDriver {
public:
    SimStandardUserDriver(Journal& journal, const SimSoftwareUpdate& owner) : journal_(journal), owner_(owner) {}

    void showUpdatePermissionRequest(Cb<bool> reply) override {
        show(QStringLiteral("permissionRequest"));
        reply(true);
    }
    void showUserInitiatedUpdateCheck(Cb<>) override { show(QStringLiteral("userInitiatedCheck")); }
    void showUpdateFound(const UpdateItem& item, const UpdateUserState&, Cb<UpdateChoice> reply) override {
        show(QStringLiteral("updateFound"), item.displayVersionString);
        reply(owner_.choice_);
    }
    void showUpdateReleaseNotes(const QByteArray&) override { show(QStringLiteral("releaseNotes")); }
    void showUpdateReleaseNotesFailedToDownload(const Error&) override { show(QStringLiteral("releaseNotesFailed")); }
    void showUpdateNotFound(const Error&, Cb<> ack) override {
        show(QStringLiteral("updateNotFound"));
        ack();
    }
    void showUpdaterError(const Error& error, Cb<> ack) override {
        show(QStringLiteral("error"), error.text);
        ack();
    }
    void showDownloadInitiated(Cb<>) override { show(QStringLiteral("downloadInitiated")); }
    void showDownloadDidReceiveExpectedContentLength(std::uint64_t) override { show(QStringLiteral("expectedLength")); }
    void showDownloadDidReceiveData(std::uint64_t) override { show(QStringLiteral("data")); }
    void showDownloadDidStartExtractingUpdate() override { show(QStringLiteral("extracting")); }
    void showExtractionReceivedProgress(double) override { show(QStringLiteral("extractionProgress")); }
    void showReadyToInstallAndRelaunch(const UpdateItem&, Cb<UpdateChoice> reply) override {
        show(QStringLiteral("readyToInstall"));
        reply(UpdateChoice::install);
    }
    void showInstallingUpdate(bool, Cb<>) override { show(QStringLiteral("installing")); }
    void showUpdateInstalledAndRelaunched(bool, Cb<> ack) override {
        show(QStringLiteral("installed"));
        ack();
    }
    void dismissUpdateInstallation() override { show(QStringLiteral("dismissInstallation")); }
    void showUpdateInFocus() override { show(QStringLiteral("inFocus")); }

private:
    void show(const QString& step, const QString& detail = {}) {
        journal_.record(kShow, {{QStringLiteral("step"), step}, {QStringLiteral("detail"), detail}});
    }
    Journal& journal_;
    const SimSoftwareUpdate& owner_;
};

class SimUpdater : public Updater {
public:
    SimUpdater(SimSoftwareUpdate& owner, QString currentVersion, UpdateUserDriver& driver, UpdaterDelegate& delegate)
        : owner_(owner), currentVersion_(std::move(currentVersion)), driver_(driver), delegate_(delegate),
          automatic_(owner.automaticChecks_) {}
    ~SimUpdater() override { alive_->store(false); }

    Result<void> start() override {
        if (owner_.startFailure_) return std::unexpected(*owner_.startFailure_);
        owner_.journal_.record(QStringLiteral("update.start"));
        setCanCheck(true);
        return {};
    }
    bool canCheckForUpdates() const override { return canCheck_; }
    Subscription observeCanCheckForUpdates(Queue& queue, Cb<bool> callback) override {
        queue.post([callback, value = canCheck_] { callback(value); });
        return canCheckObservers_.add(queue, std::move(callback));
    }
    std::optional<QDateTime> lastUpdateCheckDate() const override { return lastCheck_; }
    Subscription observeLastUpdateCheckDate(Queue& queue, Cb<std::optional<QDateTime>> callback) override {
        queue.post([callback, value = lastCheck_] { callback(value); });
        return lastCheckObservers_.add(queue, std::move(callback));
    }
    bool automaticallyChecksForUpdates() const override { return automatic_; }
    void setAutomaticallyChecksForUpdates(bool on) override { automatic_ = on; }
    void checkForUpdates() override { check(true); }
    void checkForUpdatesInBackground() override { check(false); }

private:
    void setCanCheck(bool value) {
        if (canCheck_ == value) return;
        canCheck_ = value;
        canCheckObservers_.notify(value);
    }
    void later(std::function<void()> step, int steps = 1) {
        owner_.executor_.main().postAfter(SimSoftwareUpdate::kStep * steps, [alive = alive_, step = std::move(step)] {
            if (alive->load()) step();
        });
    }
    void finish() { setCanCheck(true); }

    void check(bool userInitiated) {
        if (!canCheck_) return;
        owner_.journal_.record(QStringLiteral("update.check"), {{QStringLiteral("background"), !userInitiated}});
        setCanCheck(false);
        lastCheck_ = owner_.clock_.now();
        lastCheckObservers_.notify(lastCheck_);
        if (userInitiated) driver_.showUserInitiatedUpdateCheck([] {});
        later([this, userInitiated] { answerCheck(userInitiated); });
    }

    std::optional<SimUpdateItem> newest() {
        const QSet<QString> channels = delegate_.allowedChannels();
        const QVersionNumber current = QVersionNumber::fromString(currentVersion_);
        std::optional<SimUpdateItem> best;
        for (const SimUpdateItem& candidate : owner_.items_) {
            if (!candidate.item.channel.isEmpty() && !channels.contains(candidate.item.channel)) continue;
            const QVersionNumber version = QVersionNumber::fromString(candidate.item.versionString);
            if (QVersionNumber::compare(version, current) <= 0) continue;
            if (!best || QVersionNumber::compare(version, QVersionNumber::fromString(best->item.versionString)) > 0)
                best = candidate;
        }
        return best;
    }

    void fail(const Error& error) {
        delegate_.didAbortWithError(error);
        driver_.showUpdaterError(error, [] {});
        finish();
    }

    void answerCheck(bool userInitiated) {
        const std::optional<SimUpdateItem> found = newest();
        if (!found) {
            delegate_.didNotFindUpdate(noUpdateError());
            if (userInitiated) driver_.showUpdateNotFound(noUpdateError(), [] {});
            finish();
            return;
        }
        // An update that carries no signature is never offered.
        if (found->signature == SimUpdateItem::Signature::missing) {
            fail(unsignedError());
            return;
        }
        delegate_.didFindValidUpdate(found->item);
        driver_.showUpdateFound(found->item, UpdateUserState{userInitiated}, [this, item = *found](UpdateChoice choice) {
            if (choice == UpdateChoice::install) later([this, item] { download(item, 0); });
            else finish();
        });
    }

    void download(const SimUpdateItem& item, int chunk) {
        if (chunk == 0) {
            driver_.showDownloadInitiated([] {});
            driver_.showDownloadDidReceiveExpectedContentLength(item.reportsLength ? item.length : 0);
        }
        if (item.failAfterChunk && chunk == *item.failAfterChunk) {
            delegate_.didFailToDownloadUpdate(item.item, offlineError());
            driver_.showUpdaterError(offlineError(), [] {});
            finish();
            return;
        }
        if (chunk < item.chunks) {
            driver_.showDownloadDidReceiveData(item.length / std::uint64_t(std::max(item.chunks, 1)));
            later([this, item, chunk] { download(item, chunk + 1); });
            return;
        }
        const bool verified = item.signature == SimUpdateItem::Signature::valid;
        if (owner_.checksSignatures_ && !verified) {
            fail(badSignatureError());
            return;
        }
        driver_.showDownloadDidStartExtractingUpdate();
        later([this, item, verified] {
            driver_.showExtractionReceivedProgress(0.5);
            later([this, item, verified] {
                driver_.showExtractionReceivedProgress(1.0);
                UpdateItem ready = item.item;
                ready.signatureVerified = verified;
                driver_.showReadyToInstallAndRelaunch(ready, [this, ready](UpdateChoice choice) {
                    if (choice != UpdateChoice::install) {
                        finish();
                        return;
                    }
                    driver_.showInstallingUpdate(false, [] {});
                    owner_.journal_.record(QStringLiteral("update.install"),
                                           {{QStringLiteral("version"), ready.versionString}});
                    driver_.showUpdateInstalledAndRelaunched(true, [] {});
                    finish();
                });
            });
        });
    }

    SimSoftwareUpdate& owner_;
    const QString currentVersion_;
    UpdateUserDriver& driver_;
    UpdaterDelegate& delegate_;
    bool automatic_;
    bool canCheck_ = false;
    std::optional<QDateTime> lastCheck_;
    Subscribers<bool> canCheckObservers_;
    Subscribers<std::optional<QDateTime>> lastCheckObservers_;
    std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
};

SimSoftwareUpdate::SimSoftwareUpdate(Journal& journal, Executor& executor, Clock& clock)
    : journal_(journal), executor_(executor), clock_(clock) {}

SimSoftwareUpdate::~SimSoftwareUpdate() = default;

void SimSoftwareUpdate::setStartFailure(std::optional<Error> error) { startFailure_ = std::move(error); }

std::unique_ptr<UpdateUserDriver> SimSoftwareUpdate::makeStandardUserDriver(const Bundle&) {
    return std::make_unique<SimStandardUserDriver>(journal_, *this);
}

std::unique_ptr<Updater> SimSoftwareUpdate::makeUpdater(const Bundle& host, UpdateUserDriver& driver,
                                                        UpdaterDelegate& delegate) {
    const QString version = host.objectForInfoDictionaryKey(QString(kVersionKey)).toString().value_or(QString());
    return std::make_unique<SimUpdater>(*this, version, driver, delegate);
}

}  // namespace platform::sim
