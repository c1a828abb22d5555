// The window manager's overview on a private session bus, with stand-ins for KWin's window view
// effect and GNOME Shell's overview property on the names and paths the real ones use.

#include "Platform/overview/BusWindowOverview.h"

#include "support/PrivateSessionBus.h"
#include "support/PumpUntil.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QObject>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace Qt::StringLiterals;
using platform::BusWindowOverview;
using platform::WindowOverview;
using varomint::test::PrivateSessionBus;
using Kind = WindowOverview::Kind;

// KWin's window view: activate takes window ids as strings.
class StandInWindowView : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.KWin.Effect.WindowView1")

public:
    explicit StandInWindowView(QObject* parent) : QDBusAbstractAdaptor(parent) {}
    QList<QStringList> activated;

public slots:
    void activate(const QStringList& handles) { activated << handles; }
};

// GNOME Shell's interface as other programs may use it: the overview shown through its property.
class StandInShell : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell")
    Q_PROPERTY(bool OverviewActive READ overviewActive WRITE setOverviewActive)

public:
    explicit StandInShell(QObject* parent) : QDBusAbstractAdaptor(parent) {}
    bool overviewActive() const { return active; }
    void setOverviewActive(bool on) { active = on; }
    bool active = false;
};

class BusWindowOverviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon is installed";
        ASSERT_TRUE(serviceSide.isConnected() && clientSide.isConnected());
    }

    void offerWindowView() {
        ASSERT_TRUE(serviceSide.bus().registerObject(u"/org/kde/KWin/Effect/WindowView1"_s, &kwinObject,
                                                     QDBusConnection::ExportAdaptors));
        ASSERT_TRUE(serviceSide.bus().registerService(u"org.kde.KWin.Effect.WindowView1"_s));
    }
    void offerShell() {
        ASSERT_TRUE(serviceSide.bus().registerObject(u"/org/gnome/Shell"_s, &shellObject, QDBusConnection::ExportAdaptors));
        ASSERT_TRUE(serviceSide.bus().registerService(u"org.gnome.Shell"_s));
    }

    Kind probe() {
        std::optional<Kind> kind;
        overview.probe([&](Kind k) { kind = k; });
        EXPECT_TRUE(varomint::test::pumpUntil([&] { return kind.has_value(); })) << "the probe answers";
        return kind.value_or(Kind::none);
    }
    std::optional<bool> show(const QList<std::uint32_t>& ids) {
        std::optional<bool> shown;
        overview.showWindows(ids, [&](bool s) { shown = s; });
        EXPECT_TRUE(varomint::test::pumpUntil([&] { return shown.has_value(); })) << "the call answers";
        return shown;
    }

    PrivateSessionBus bus;
    PrivateSessionBus::Connection serviceSide{bus.address(), u"varomint-overview-service"_s};
    PrivateSessionBus::Connection clientSide{bus.address(), u"varomint-overview-client"_s};
    QObject kwinObject;
    StandInWindowView* windowView = new StandInWindowView(&kwinObject);
    QObject shellObject;
    StandInShell* shell = new StandInShell(&shellObject);
    BusWindowOverview overview{clientSide.name()};
};

TEST_F(BusWindowOverviewTest, WithoutAnOverviewOnTheBusNoneIsOfferedAndNothingOpens) {
    EXPECT_EQ(probe(), Kind::none);
    EXPECT_EQ(show({42}), false);
}

TEST_F(BusWindowOverviewTest, KWinsWindowViewIsGivenTheApplicationsWindowIds) {
    ASSERT_NO_FATAL_FAILURE(offerWindowView());
    EXPECT_EQ(probe(), Kind::kwin);
    EXPECT_EQ(show({0x1200003, 7}), true);
    ASSERT_EQ(windowView->activated.size(), 1);
    EXPECT_EQ(windowView->activated.front(), (QStringList{u"18874371"_s, u"7"_s}));
    // An application without windows is not sent: KWin would take it and show nothing.
    EXPECT_EQ(show({}), false);
    EXPECT_EQ(windowView->activated.size(), 1);
}

TEST_F(BusWindowOverviewTest, GnomeShellsOverviewIsOpenedThroughItsProperty) {
    ASSERT_NO_FATAL_FAILURE(offerShell());
    EXPECT_EQ(probe(), Kind::gnomeShell);
    EXPECT_EQ(show({42}), true);
    EXPECT_TRUE(shell->active);
}

TEST_F(BusWindowOverviewTest, KWinsWindowViewIsPreferredWhenBothRun) {
    ASSERT_NO_FATAL_FAILURE(offerShell());
    ASSERT_NO_FATAL_FAILURE(offerWindowView());
    EXPECT_EQ(probe(), Kind::kwin);
    EXPECT_EQ(show({9}), true);
    EXPECT_EQ(windowView->activated.size(), 1);
    EXPECT_FALSE(shell->active);
}

// A name held without the interface at its path refuses the call: nothing is said to have opened.
TEST_F(BusWindowOverviewTest, AWindowViewNameWithoutItsInterfaceOpensNothing) {
    ASSERT_TRUE(serviceSide.bus().registerService(u"org.kde.KWin.Effect.WindowView1"_s));
    EXPECT_EQ(show({9}), false);
}

}  // namespace

#include "BusWindowOverviewTest.moc"
