#include "Platform/sim/SimSingleInstance.h"

#include "Platform/sim/Journal.h"

namespace platform::sim {

SimSingleInstance::SimSingleInstance(Journal& journal) : journal_(journal) {}

SingleInstance::Claim SimSingleInstance::claim(const QString& identifier, Mode mode) {
    Claim claim;
    const QString modeName = mode == Mode::handOver ? QStringLiteral("handOver") : QStringLiteral("replace");
    if (other_ != Other::none)
        journal_.record(QStringLiteral("instance.request"), {{QStringLiteral("verb"), modeName}});
    if (other_ == Other::answering && mode == Mode::handOver) {
        claim.outcome = Outcome::handedOver;
    } else {
        claim.replacedRunning = other_ == Other::answering;
        claim.foundStale = other_ == Other::stale;
        other_ = Other::none;
        listening_ = true;
    }
    journal_.record(QStringLiteral("instance.claim"),
                    {{QStringLiteral("identifier"), identifier},
                     {QStringLiteral("mode"), modeName},
                     {QStringLiteral("outcome"), claim.outcome == Outcome::primary ? QStringLiteral("primary")
                                                                                  : QStringLiteral("handedOver")}});
    return claim;
}

Subscription SimSingleInstance::onReopen(Cb<std::optional<qint64>> handler) { return reopen_.add(std::move(handler)); }

Subscription SimSingleInstance::onReplaceRequest(Cb<> handler) { return replace_.add(std::move(handler)); }

void SimSingleInstance::release() {
    if (!listening_) return;
    listening_ = false;
    journal_.record(QStringLiteral("instance.release"));
}

void SimSingleInstance::reopenFrom(std::optional<qint64> senderPid) {
    if (listening_) reopen_.notify(senderPid);
}

void SimSingleInstance::requestReplace() {
    if (!listening_) return;
    release();
    replace_.notify();
}

}  // namespace platform::sim
