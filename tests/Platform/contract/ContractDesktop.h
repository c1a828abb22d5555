#pragma once

// One desktop backend as the contract suites drive it: the simulated desktop on virtual time,
// or the X11 backend on a private Xvfb with openbox and real clients.

#include "Platform/ax/AX.h"
#include "Platform/exec/Queue.h"
#include "Platform/skylight/SkyLight.h"
#include "Platform/windowserver/WindowServer.h"

#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace contract {

struct OpenedWindow {
    qint32 pid = 0;
    quint32 window = 0;
    platform::AXElement element;  // the window's accessibility element
};

class ContractDesktop {
public:
    virtual ~ContractDesktop() = default;
    // Empty when the backend runs.
    virtual QString error() const { return {}; }
    virtual platform::AX& ax() = 0;
    virtual platform::WindowServer& windowServer() = 0;
    virtual platform::SkyLight& skyLight() = 0;
    virtual platform::Queue& main() = 0;
    // A new application with one standard window of `title` at `frame`.
    virtual std::optional<OpenedWindow> open(const QString& title, QRect frame) = 0;
    // The application itself renames its window.
    virtual void retitle(const OpenedWindow& window, const QString& title) = 0;
    // Lets the desktop run (virtual time, or real events and main-queue deliveries) until
    // `done` holds, for at most a few seconds.
    virtual bool settle(const std::function<bool()>& done) = 0;
};

std::unique_ptr<ContractDesktop> makeSimulatedDesktop();
std::unique_ptr<ContractDesktop> makeX11Desktop();

}  // namespace contract
