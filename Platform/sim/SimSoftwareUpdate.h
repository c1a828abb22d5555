#pragma once

#include "Platform/core/Error.h"
#include "Platform/update/SoftwareUpdate.h"
#include "Platform/update/UpdateItem.h"

#include <QList>

#include <chrono>
#include <cstdint>
#include <optional>

namespace platform {
class Clock;
class Executor;
}  // namespace platform

namespace platform::sim {

class Journal;

// One item of the simulated feed and how its download goes.
struct SimUpdateItem {
    enum class Signature { valid, missing, wrong };

    UpdateItem item;
    Signature signature = Signature::valid;
    std::uint64_t length = 1000;
    bool reportsLength = true;
    int chunks = 4;
    std::optional<int> failAfterChunk;  // the download breaks off after this many chunks
};

// The update framework of the simulated desktop: a scripted feed, served step by step on the
// main queue, 100 ms apart. An item without a signature is refused when found, one with a
// wrong signature after its download; neither reaches the installer. The standard user
// driver journals what it shows ("update.show" with "step") and answers a found update with
// the scripted choice. Journal: "update.start", "update.check" ("background"), "update.install"
// ("version").
class SimSoftwareUpdate : public SoftwareUpdate {
public:
    static constexpr std::chrono::milliseconds kStep{100};

    SimSoftwareUpdate(Journal& journal, Executor& executor, Clock& clock);
    ~SimSoftwareUpdate() override;

    std::optional<QString> unavailableReason() const override { return std::nullopt; }
    std::unique_ptr<UpdateUserDriver> makeStandardUserDriver(const Bundle& host) override;
    std::unique_ptr<Updater> makeUpdater(const Bundle& host, UpdateUserDriver& driver,
                                         UpdaterDelegate& delegate) override;

    void setItems(QList<SimUpdateItem> items) { items_ = std::move(items); }
    // How the standard driver answers a found update (install by default).
    void setUserChoice(UpdateChoice choice) { choice_ = choice; }
    // The updater's start fails with this error.
    void setStartFailure(std::optional<Error> error);
    void setAutomaticChecks(bool on) { automaticChecks_ = on; }
    // Off: the framework skips its own signature check, so only its client can refuse.
    void setChecksSignatures(bool on) { checksSignatures_ = on; }

private:
    Journal& journal_;
    Executor& executor_;
    Clock& clock_;
    QList<SimUpdateItem> items_;
    UpdateChoice choice_ = UpdateChoice::install;
    std::optional<Error> startFailure_;
    bool automaticChecks_ = true;
    bool checksSignatures_ = true;
    friend class SimUpdater;
    friend class SimStandardUserDriver;
};

}  // namespace platform::sim
