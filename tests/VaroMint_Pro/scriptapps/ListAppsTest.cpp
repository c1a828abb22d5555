#include "AppsDeskFixture.h"

#include "Platform/sim/ApplicationState.h"
#include "Platform/sim/Desktop.h"
#include "VaroMint_Pro/scripting/ApplicationScriptCommands.h"
#include "support/WindowLibraryOnFirstUse.h"

#include <QJsonArray>

namespace {

using namespace scriptapps_test;
using namespace Qt::StringLiterals;

class ListAppsTest : public AppsDeskTest {
protected:
    QJsonArray listedApps() {
        const varomint::ScriptAnswer answer = varomint::listAppsCommand(windowLibrary());
        EXPECT_TRUE(answer.has_value()) << answer.error().message.toStdString();
        const QJsonObject object = jsonObject(answer.value_or(QString()));
        EXPECT_EQ(object.keys(), QStringList{u"apps"_s}) << "the list alone, no envelope";
        return object[u"apps"_s].toArray();
    }
    static QStringList field(const QJsonArray& apps, const QString& key) {
        QStringList values;
        for (const QJsonValue& app : apps) values.append(app[key].toVariant().toString());
        return values;
    }
};

// Regular applications only, the program left out although it runs as one here; by name as a
// file browser orders them: case ignored, digit runs by value, the nameless first; equal names
// as the workspace lists them.
TEST_F(ListAppsTest, ListsRegularApplicationsButTheProgramInNameOrder) {
    const QJsonArray apps = listedApps();
    EXPECT_EQ(field(apps, u"name"_s), (QStringList{u""_s, u"31337"_s, u"app 2"_s, u"App 3"_s, u"App 10"_s, u"Café"_s,
                                                    u"com.example.unnamed"_s, u"Eight"_s, u"Mail"_s, u"Notes"_s, u"Notes"_s}));
    EXPECT_EQ(field(apps, u"pid"_s).mid(9), (QStringList{QString::number(kNotes), QString::number(kNotesCopy)}));
}

TEST_F(ListAppsTest, CountsEachApplicationsTrackedWindows) {
    startTracking();
    QHash<qint64, int> counts;
    for (const QJsonValue& app : listedApps()) counts.insert(app[u"pid"_s].toInteger(), app[u"windowCount"_s].toInt());
    EXPECT_EQ(counts.value(kMail), 2);
    EXPECT_EQ(counts.value(kNotes), 1);
    EXPECT_EQ(counts.value(kNotesCopy), 0);
    EXPECT_EQ(counts.value(kCafe, -1), 0);

    ASSERT_TRUE(sim.desktop().closeWindow(1002));
    sim.exec().advance(3s);
    settle();
    counts.clear();
    for (const QJsonValue& app : listedApps()) counts.insert(app[u"pid"_s].toInteger(), app[u"windowCount"_s].toInt());
    EXPECT_EQ(counts.value(kMail), 1);
}

TEST_F(ListAppsTest, FollowsLaunchesAndQuits) {
    platform::sim::ApplicationState launched;
    launched.pid = 900;
    launched.bundleIdentifier = u"com.example.aardvark"_s;
    launched.name = u"Aardvark"_s;
    launched.path = u"/Applications/Aardvark.app"_s;
    ASSERT_TRUE(sim.desktop().launchApplication(launched));
    ASSERT_TRUE(sim.desktop().terminateApplication(kMail));
    settle();
    const QStringList names = field(listedApps(), u"name"_s);
    EXPECT_EQ(names.value(2), u"Aardvark"_s) << "after the nameless one and \"31337\"";
    EXPECT_FALSE(names.contains(u"Mail"_s));
}

}  // namespace
