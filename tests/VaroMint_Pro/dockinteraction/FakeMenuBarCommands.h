#pragma once

#include "Platform/exec/Await.h"
#include "VaroMint_Pro/menubar/MenuBarCommands.h"

#include <QStringList>

#include <chrono>

namespace dockinteraction_test {

// Menu bar commands over fixed answers, noting what the panel asked of them.
class FakeMenuBarCommands : public varomint::MenuBarCommands {
public:
    std::optional<varomint::MenuBarSnapshot> cached;
    std::optional<varomint::MenuBarSnapshot> loaded;
    std::chrono::milliseconds loadTime{1000};
    QList<varomint::ResolvedMenuCommand> pinned;
    QList<varomint::ResolvedMenuCommand> recent;
    std::optional<varomint::ResolvedMenuCommand> shortcutMatch;  // for any key-down with Command held
    QStringList calls;
    int recentLimit = 0;

    void prefetchSnapshotForProcess(qint32 pid) override { calls << QStringLiteral("prefetch %1").arg(pid); }
    void prefetchSnapshot(const QString& bundleIdentifier, std::optional<qint32> pid) override {
        calls << QStringLiteral("prefetch %1 %2").arg(bundleIdentifier).arg(pid.value_or(0));
    }
    std::optional<varomint::MenuBarSnapshot> cachedSnapshot(qint32) override { return cached; }
    platform::Task<std::optional<varomint::MenuBarSnapshot>> loadSnapshot(qint32) override {
        co_await platform::sleep(loadTime);
        co_return loaded;
    }
    QList<varomint::ResolvedMenuCommand> pinnedCommands(const QString&, const varomint::MenuBarSnapshot&) override {
        return pinned;
    }
    QList<varomint::ResolvedMenuCommand> recentCommands(const QString&, const varomint::MenuBarSnapshot&, int limit) override {
        recentLimit = limit;
        return recent;
    }
    void recordCommandUsage(const QString& title, const QString& menu, const QString& bundle) override {
        calls << QStringLiteral("used %1/%2 %3").arg(menu, title, bundle);
    }
    bool isCommandPinned(const QString& title, const QString&, const QString&) override { return pinnedTitles.contains(title); }
    void togglePinnedCommand(const QString& title, const QString&, const QString&) override {
        if (!pinnedTitles.removeOne(title)) pinnedTitles << title;
    }
    std::optional<varomint::ResolvedMenuCommand> matchShortcut(const platform::KeyEvent& event, const varomint::MenuBarSnapshot&,
                                                               const platform::RunningApplicationRef&) override {
        if (!event.isKeyDown() || !event.has(0x100000)) return std::nullopt;
        return shortcutMatch;
    }
    std::unique_ptr<QWidget> makeBrowserPanel(qint32 pid, const platform::RunningApplicationRef&, varomint::KeyboardInputRouter*,
                                              varomint::PanelCoordinator&, int depth, std::function<void()>, varomint::CommandRowStyle) override {
        calls << QStringLiteral("browser %1 at %2").arg(pid).arg(depth);
        auto panel = std::make_unique<QWidget>();
        panel->resize(240, 200);
        return panel;
    }

    QStringList pinnedTitles;

    static varomint::ResolvedMenuCommand command(const QString& menu, const QString& title, const QString& key = {}) {
        return {QUuid::createUuid(), {.title = title, .shortcutChar = key.isEmpty() ? std::nullopt : std::optional(key)},
                menu};
    }
    static varomint::MenuBarSnapshot snapshot(qint32 pid) {
        return {pid, {}, {{.title = QStringLiteral("File"), .children = {{.title = QStringLiteral("New Window")}}}}};
    }
};

}  // namespace dockinteraction_test
