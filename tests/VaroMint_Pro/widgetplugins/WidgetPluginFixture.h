#pragma once

#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/settings/DebugModeObservation.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"

#include "Platform/defaults/UserDefaults.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/files/Locations.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/Scenario.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/sim/SimPluginLibraries.h"
#include "Platform/test/SimScope.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>

namespace varomint::test {

// The bundles the test build makes, each "<Folder>.bundle".
inline QString builtBundle(const QString& folder) {
    return QStringLiteral(VAROMINT_WIDGET_BUNDLES_DIR "/") + folder + QStringLiteral(".bundle");
}

// A simulated desktop with the debug log on, its own widgets folder and a marketplace over it.
class WidgetPluginFixture : public ::testing::Test {
public:
    WidgetPluginFixture() : sim(platform::sim::Scenario{}) {
        sim.platform().defaults().standard().set(QStringLiteral("debugModeEnabled"), true);
        log = std::make_unique<DebugLog>(sim.platform());
        log->install();
        startDebugModeObservation(*log);
        log->beginSession();
        sim.exec().runUntilIdle();
    }
    ~WidgetPluginFixture() override { log.reset(); }

    WidgetMarketplace& marketplace() { return marketplace_; }
    Defaults defaults() { return Defaults(sim.platform().defaults().standard()); }
    QString widgets() { return WidgetMarketplace::widgetsDirectory(); }

    // Copies a built bundle into the widgets folder as `folder`.bundle; returns its path.
    QString install(const QString& builtFolder, const QString& folder = {}) {
        EXPECT_TRUE(WidgetMarketplace::createWidgetsDirectory());
        const QString target = widgets() + u'/' + (folder.isEmpty() ? builtFolder : folder) + QStringLiteral(".bundle");
        copyTree(builtBundle(builtFolder), target);
        return target;
    }
    // Replaces a bundle's information list.
    static void writeInfo(const QString& bundle, const QString& entries) {
        QFile file(bundle + QStringLiteral("/Contents/Info.plist"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>%1</dict></plist>\n")
                       .arg(entries)
                       .toUtf8());
    }
    static QString entry(const QString& key, const QString& value) {
        return QStringLiteral("<key>%1</key><string>%2</string>").arg(key, value);
    }

    // The debug log's lines with the "[Marketplace]" tag, "tag - detail" written "tag detail",
    // since the fixture began.
    QStringList marketplaceLines() {
        sim.exec().runUntilIdle();
        if (log) log->flushAndSync();
        QFile file(sim.platform().locations().temporary().value_or(QString()) + QStringLiteral("/VaroMintPro-Debug.log"));
        if (!file.open(QIODevice::ReadOnly)) return {};
        QStringList out;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
            const qsizetype at = line.indexOf(QStringLiteral("[Marketplace]"));
            if (at < 0) continue;
            QString text = line.mid(at);
            const qsizetype separator = text.indexOf(QStringLiteral(" - "));
            if (separator >= 0) text.remove(separator, 2);
            out << text;
        }
        return out;
    }
    bool logged(const QString& line) { return marketplaceLines().contains(line); }

    // The alerts shown, as message and informative text.
    QStringList alerts() {
        QStringList out;
        for (const auto& e : sim.journal().entries(QStringLiteral("modal.alert")))
            out << e.fields.value(QStringLiteral("message")).toString().value_or(QString()) + u'|' +
                       e.fields.value(QStringLiteral("informative")).toString().value_or(QString());
        return out;
    }

    static void copyTree(const QString& from, const QString& to) {
        const QFileInfo info(from);
        if (info.isDir()) {
            ASSERT_TRUE(QDir().mkpath(to));
            QFile::setPermissions(to, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                          QFileDevice::ExeOther);
            for (const QString& name : QDir(from).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
                copyTree(from + u'/' + name, to + u'/' + name);
        } else {
            QFile::remove(to);
            ASSERT_TRUE(QFile::copy(from, to)) << from.toStdString();
        }
    }

    platform::test::SimScope sim;
    WidgetMarketplace marketplace_{Defaults::standard()};
    std::unique_ptr<DebugLog> log;
};

}  // namespace varomint::test
