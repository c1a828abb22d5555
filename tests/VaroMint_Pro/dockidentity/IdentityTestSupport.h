#pragma once

#include "Platform/bundle/Bundle.h"
#include "Platform/bundle/Constants.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/Scenario.h"
#include "Platform/sim/SimBundles.h"
#include "Platform/sim/SimProcessInfo.h"
#include "Platform/sim/SimWorkspace.h"
#include "Platform/test/SimScope.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/dockmodel/AppRuntimeIdentity.h"

#include <QDir>

#include <gtest/gtest.h>

#include <chrono>

namespace identity_test {

using platform::Application;

// A simulated desktop whose applications have real bundle folders in the sandbox, so that the
// bundle checks (a file exists, its identifier matches) behave as on disk.
class IdentityFixture : public ::testing::Test {
protected:
    IdentityFixture() : sim(platform::sim::Scenario{}) { varomint::AppRuntimeIdentity::resetCaches(); }
    ~IdentityFixture() override { varomint::AppRuntimeIdentity::resetCaches(); }

    struct Launch {
        qint64 pid = 0;
        QString bundleIdentifier;
        QString name;
        QString bundle;  // below the sandbox, e.g. "Applications/Mail.app"
        Application::ActivationPolicy policy = Application::ActivationPolicy::regular;
        qint64 parent = 1;
        double ageSeconds = 600;  // how long ago it started
        QStringList arguments{};
        qint64 coalition = 0;
    };

    QString path(const QString& relative) const { return sim.sandbox() + u'/' + relative; }

    // A bundle folder with its identifier, installed where the workspace finds it.
    QString makeBundle(const QString& relative, const QString& bundleIdentifier, const QString& name = QString(),
                       bool installed = true) {
        const QString full = path(relative);
        QDir().mkpath(full + QStringLiteral("/Contents/MacOS"));
        platform::ValueMap info{{QString(platform::kCFBundleIdentifierKey), bundleIdentifier}};
        if (!name.isEmpty()) info.insert(QString(platform::kCFBundleNameKey), name);
        sim.bundles().addBundle(platform::Bundle(full, info));
        if (installed) sim.workspace().setInstalledApplication(bundleIdentifier, full);
        return full;
    }

    platform::RunningApplicationRef launch(const Launch& l) {
        const QString bundle = l.bundle.isEmpty() ? QString() : makeBundle(l.bundle, l.bundleIdentifier, l.name, false);
        platform::sim::ApplicationState app;
        app.pid = l.pid;
        app.bundleIdentifier = l.bundleIdentifier;
        app.name = l.name;
        app.path = bundle;
        app.policy = l.policy;
        const double start = sim.clock().now().toMSecsSinceEpoch() / 1000.0 - l.ageSeconds;
        platform::ValueList arguments;
        for (const QString& argument : l.arguments) arguments.push_back(argument);
        platform::ValueMap process{{"parent", l.parent}, {"start", start}, {"coalition", l.coalition}};
        if (!l.arguments.isEmpty()) process.insert("arguments", arguments);
        app.process = process;
        EXPECT_TRUE(sim.desktop().launchApplication(app)) << l.pid;
        sim.exec().runUntilIdle();
        return sim.platform().workspace().runningApplication(qint32(l.pid));
    }

    // A process without a running-application object (a helper, a command-line tool).
    void process(qint64 pid, const QString& executable, qint64 parent, qint64 coalition = 0, double ageSeconds = 600) {
        platform::sim::SimProcessInfo::Process details;
        details.parentPid = parent;
        details.start = sim.clock().now().addMSecs(-qint64(ageSeconds * 1000));
        details.arguments = {executable};
        details.coalition = quint64(coalition);
        sim.processInfo().setProcess(pid, executable, details);
    }

    platform::test::SimScope sim;
};

}  // namespace identity_test
