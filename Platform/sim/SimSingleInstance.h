#pragma once

#include "Platform/app/SingleInstance.h"
#include "Platform/core/Subscribers.h"

namespace platform::sim {

class Journal;

// The single-instance channel of the simulated desktop. The test says whether another instance
// holds the channel and whether it answers; every claim is journalled as "instance.claim" with
// "identifier", "mode" ("handOver"/"replace") and "outcome" ("primary"/"handedOver"), and a
// request sent to the other instance as "instance.request" with "verb". Requests from other
// starts are delivered by reopenFrom() and requestReplace(). [main]
class SimSingleInstance : public SingleInstance {
public:
    enum class Other { none, answering, stale };

    explicit SimSingleInstance(Journal& journal);

    Claim claim(const QString& identifier, Mode mode) override;
    Subscription onReopen(Cb<std::optional<qint64>> handler) override;
    Subscription onReplaceRequest(Cb<> handler) override;
    // Journalled as "instance.release".
    void release() override;

    void setOtherInstance(Other other) { other_ = other; }
    bool isListening() const { return listening_; }
    // Another start hands over to us.
    void reopenFrom(std::optional<qint64> senderPid);
    // A new instance asks us to make way; it then holds the channel.
    void requestReplace();

private:
    Journal& journal_;
    Other other_ = Other::none;
    bool listening_ = false;
    Subscribers<std::optional<qint64>> reopen_;
    Subscribers<> replace_;
};

}  // namespace platform::sim
