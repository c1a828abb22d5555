#pragma once

#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/settings/DebugModeObservation.h"

#include "Platform/core/Platform.h"
#include "Platform/defaults/UserDefaults.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/files/Locations.h"
#include "Platform/sim/Scenario.h"
#include "Platform/test/SimScope.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace varomint::test {

// An empty simulated desktop on virtual time (2025-01-01T00:00:00Z, UTC) and the debug log as
// main() starts it. The log goes before the desktop.
class DebugLogFixture : public ::testing::Test {
protected:
    DebugLogFixture() : sim(platform::sim::Scenario{}) {}

    void setLogging(bool on) { sim.platform().defaults().standard().set(QStringLiteral("debugModeEnabled"), on); }

    // A new launch: a new log, installed, observing, its session begun.
    void launch() {
        log.reset();
        log = std::make_unique<DebugLog>(sim.platform());
        log->install();
        varomint::startDebugModeObservation(*log);
        log->beginSession();
        sim.exec().runUntilIdle();
    }

    QString logPath() {
        const auto folder = sim.platform().locations().temporary();
        EXPECT_TRUE(folder.has_value());
        return folder.value_or(QString()) + QStringLiteral("/VaroMintPro-Debug.log");
    }

    QByteArray fileBytes() {
        QFile file(logPath());
        if (!file.open(QIODevice::ReadOnly)) return {};
        return file.readAll();
    }

    // The file's lines, each without its line feed.
    QStringList fileLines() {
        QStringList lines = QString::fromUtf8(fileBytes()).split(QLatin1Char('\n'));
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        return lines;
    }

    // What follows the eight header lines.
    QStringList loggedLines() { return fileLines().mid(8); }

    platform::test::SimScope sim;
    std::unique_ptr<DebugLog> log;
};

}  // namespace varomint::test
