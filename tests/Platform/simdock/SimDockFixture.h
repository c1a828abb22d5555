#pragma once

#include "Platform/ax/AXObserver.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/SimAX.h"
#include "Platform/test/SimScope.h"

#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

// The default desktop, read through the system Dock's accessibility tree.
class SimDockTest : public ::testing::Test {
protected:
    static platform::AXError errorOf(const std::expected<platform::AXValue, platform::AXError>& r) {
        return r ? platform::AXError::success : r.error();
    }
    qint32 dockPid() { return qint32(sim.desktop().dock()->pid); }
    platform::AXElement dockApp() { return sim.ax().createApplication(dockPid()); }

    platform::AXValue read(const platform::AXElement& e, const char* attribute) {
        const auto v = sim.ax().copyAttributeValue(e, QString::fromLatin1(attribute));
        return v ? *v : platform::AXValue();
    }
    QString text(const platform::AXElement& e, const char* attribute) { return read(e, attribute).toString().value_or(QString()); }
    QList<platform::AXElement> elements(const platform::AXElement& e, const char* attribute) {
        return read(e, attribute).toElements().value_or(QList<platform::AXElement>{});
    }

    // The first "AXList" child of the Dock, as the readers find it.
    platform::AXElement itemList() {
        for (const auto& child : elements(dockApp(), "AXChildren"))
            if (text(child, "AXRole") == "AXList") return child;
        return {};
    }
    QList<platform::AXElement> items() { return elements(itemList(), "AXChildren"); }
    platform::AXElement itemTitled(const QString& title, const char* subrole) {
        for (const auto& item : items())
            if (text(item, "AXTitle") == title && text(item, "AXSubrole") == QLatin1String(subrole)) return item;
        return {};
    }

    // Notifications an observer on the Dock receives, as (notification, element).
    struct Recorder {
        std::shared_ptr<platform::AXObserver> observer;
        std::shared_ptr<std::vector<std::pair<QString, platform::AXElement>>> seen =
            std::make_shared<std::vector<std::pair<QString, platform::AXElement>>>();
        qsizetype count(const char* name) const {
            return std::count_if(seen->begin(), seen->end(), [name](const auto& e) { return e.first == QLatin1String(name); });
        }
    };
    Recorder observeDock(const QList<const char*>& notifications) {
        Recorder r;
        auto made = sim.ax().createObserver(dockPid(), [seen = r.seen](const platform::AXElement& e, const QString& n) {
            seen->emplace_back(n, e);
        });
        EXPECT_TRUE(made.has_value());
        if (!made) return r;
        r.observer = *made;
        for (const char* n : notifications)
            EXPECT_EQ(r.observer->addNotification(dockApp(), QString::fromLatin1(n)), platform::AXError::success);
        return r;
    }

    platform::test::SimScope sim{"default"};
};
