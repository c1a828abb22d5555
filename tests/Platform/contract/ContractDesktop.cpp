#include "ContractDesktop.h"

#include "Platform/ax/Constants.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/RealClock.h"
#include "Platform/exec/RealExecutor.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Desktop.h"
#include "Platform/test/SimScope.h"
#include "Platform/x11/X11Clients.h"
#include "Platform/x11/X11Platform.h"
#include "Platform/x11/X11Session.h"
#include "fixtures/x11/XSession.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <chrono>
#include <map>

namespace contract {

namespace {

using namespace std::chrono_literals;

std::optional<platform::AXElement> firstWindowElement(platform::AX& ax, qint32 pid) {
    const auto windows = ax.copyAttributeValue(ax.createApplication(pid), QString(platform::kAXWindowsAttribute));
    if (!windows) return std::nullopt;
    const auto elements = windows->toElements();
    if (!elements || elements->isEmpty()) return std::nullopt;
    return elements->first();
}

class SimulatedDesktop final : public ContractDesktop {
public:
    platform::AX& ax() override { return sim_.platform().ax(); }
    platform::WindowServer& windowServer() override { return sim_.platform().windowServer(); }
    platform::SkyLight& skyLight() override { return sim_.platform().skyLight(); }
    platform::Queue& main() override { return sim_.exec().main(); }

    std::optional<OpenedWindow> open(const QString& title, QRect frame) override {
        const qint64 pid = 9100 + next_;
        const quint32 id = quint32(61000 + next_);
        ++next_;
        platform::sim::ApplicationState app;
        app.pid = pid;
        app.bundleIdentifier = QStringLiteral("com.example.contract%1").arg(pid);
        app.name = title;
        platform::sim::WindowState window;
        window.id = id;
        window.title = title;
        window.frame = QRectF(frame);
        window.subrole = QString(platform::kAXStandardWindowSubrole);
        window.spaces = sim_.desktop().currentSpaces();  // on the shown space only, as a new window is
        app.windows.append(window);
        if (!sim_.desktop().launchApplication(app)) return std::nullopt;
        sim_.exec().advance(2s);
        const auto element = firstWindowElement(ax(), qint32(pid));
        if (!element) return std::nullopt;
        return OpenedWindow{qint32(pid), id, *element};
    }
    void retitle(const OpenedWindow& window, const QString& title) override { sim_.desktop().setWindowTitle(window.window, title); }
    bool settle(const std::function<bool()>& done) override {
        bool held = done();
        for (int i = 0; i < 50 && !held; ++i) {
            sim_.exec().advance(100ms);
            held = done();
        }
        return held;
    }

private:
    platform::test::SimScope sim_;
    int next_ = 0;
};

class X11Desktop final : public ContractDesktop {
public:
    X11Desktop() {
        if (!x_.error().isEmpty()) {
            error_ = x_.error();
            return;
        }
        executor_ = std::make_unique<platform::RealExecutor>(clock_);
        auto made = platform::x11::makeX11DesktopAreas(*executor_, nullptr, x_.display());
        if (!made) {
            error_ = made.error();
            return;
        }
        areas_ = std::move(*made);
        // Two desktops, as the simulated default has two spaces.
        if (!x_.setDesktopCount(2) ||
            !areas_.session->waitFor([this] { return areas_.session->clients().desktopCount() == 2; }, 5s))
            error_ = QStringLiteral("openbox kept its desktops");
    }
    ~X11Desktop() override {
        areas_ = {};
        if (executor_) executor_->shutdown();
    }

    QString error() const override { return error_; }
    platform::AX& ax() override { return *areas_.ax; }
    platform::WindowServer& windowServer() override { return *areas_.windowServer; }
    platform::SkyLight& skyLight() override { return *areas_.skyLight; }
    platform::Queue& main() override { return executor_->main(); }

    std::optional<OpenedWindow> open(const QString& title, QRect frame) override {
        // A class of its own, or it would join the others' application.
        varomint::test::ChildProcess* process = x_.startTestWindow(
            title, QStringLiteral("#808080"), frame, 1, QStringLiteral("VaroMintContract%1").arg(processes_.size() + 1));
        const qint32 pid = qint32(process->processId());
        processes_[pid] = process;
        quint32 id = 0;
        areas_.session->waitFor(
            [&] {
                for (const auto& w : areas_.session->clients().windows())
                    if (w.pid == pid && w.viewable) id = w.id;
                return id != 0;
            },
            5s);
        if (id == 0) return std::nullopt;
        const auto element = firstWindowElement(ax(), pid);
        if (!element) return std::nullopt;
        return OpenedWindow{pid, id, *element};
    }
    void retitle(const OpenedWindow& window, const QString& title) override {
        varomint::test::XSession::tell(processes_.at(window.pid), QStringLiteral("title ") + title);
    }
    bool settle(const std::function<bool()>& done) override {
        QElapsedTimer timer;
        timer.start();
        // The first answer that holds counts: asking again could see a later change undo it.
        bool held = done();
        while (!held && timer.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
            held = done();
        }
        return held;
    }

private:
    varomint::test::XSession x_;
    QString error_;
    platform::RealClock clock_;
    std::unique_ptr<platform::RealExecutor> executor_;
    platform::x11::X11DesktopAreas areas_;
    std::map<qint32, varomint::test::ChildProcess*> processes_;
};

}  // namespace

std::unique_ptr<ContractDesktop> makeSimulatedDesktop() { return std::make_unique<SimulatedDesktop>(); }
std::unique_ptr<ContractDesktop> makeX11Desktop() { return std::make_unique<X11Desktop>(); }

}  // namespace contract
