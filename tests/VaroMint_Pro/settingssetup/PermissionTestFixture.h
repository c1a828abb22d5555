#pragma once

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/Journal.h"
#include "Platform/test/SimScope.h"
#include "Quellarix/system/SystemPermissions.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace settingssetup_test {

// A simulated desktop whose two grants a test sets, and the addresses the program opened.
class PermissionTestFixture : public ::testing::Test {
protected:
    using Status = platform::sim::PermissionStatus;

    PermissionTestFixture() { quellarix::SystemPermissions::resetProcessStateForTesting(); }
    ~PermissionTestFixture() override { quellarix::SystemPermissions::resetProcessStateForTesting(); }

    void setPermissions(Status accessibility, Status screenRecording) {
        auto grants = sim.desktop().permissions();
        grants.accessibility = accessibility;
        grants.screenRecording = screenRecording;
        sim.desktop().setPermissions(grants);
    }
    // The permissions take the desktop's grants as a refresh would.
    void publishPermissions(Status accessibility, Status screenRecording) {
        setPermissions(accessibility, screenRecording);
        permissions.refresh();
        settle();
    }
    void settle() { sim.exec().runUntilIdle(); }

    QStringList openedURLs() {
        QStringList out;
        for (const auto& entry : sim.journal().entries(QStringLiteral("workspace.openURL")))
            out.append(entry.fields.value(QStringLiteral("url")).toString().value_or(QString()));
        return out;
    }

    platform::test::SimScope sim;
    quellarix::SystemPermissions permissions{sim.platform()};
};

}  // namespace settingssetup_test
