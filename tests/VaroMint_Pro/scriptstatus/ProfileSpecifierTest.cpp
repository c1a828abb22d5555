#include "ScriptFailure.h"

#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/scripting/ProfileRecord.h"
#include "VaroMint_Pro/scripting/ProfileSpecifier.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using varomint::AutomationCommandError;
using varomint::DockConfiguration;
using varomint::DockItem;
using varomint::DockProfile;
using scriptstatus_test::Kind;

DockProfile profile(const QString& id, const QString& name, bool enabled = true) {
    DockProfile p(id, name, DockConfiguration{});
    p.isEnabled = enabled;
    return p;
}

// "work" is the id of one profile and the name of another; "Café" and "CAFÉ" differ in case
// only; "Focus" is stored twice under that exact name.
const QList<DockProfile> kProfiles = {
    profile(u"default"_s, u"Home"_s),
    profile(u"p-name-work"_s, u"work"_s),
    profile(u"work"_s, u"Office"_s, false),
    profile(u"p-cafe1"_s, u"Café"_s),
    profile(u"p-cafe2"_s, u"CAFÉ"_s),
    profile(u"p-focus1"_s, u"Focus"_s),
    profile(u"p-focus2"_s, u"Focus"_s),
    profile(u"p-resume"_s, u"Résumé"_s),
};

TEST(ResolveProfileSpecifier, IdsBeforeExactNamesBeforeLooseNames) {
    struct Case {
        QString text;
        QString id;
    };
    const Case cases[] = {
        {u"work"_s, u"work"_s},        // the id wins over a profile named "work", disabled or not
        {u"Office"_s, u"work"_s},      // exact name
        {u"Café"_s, u"p-cafe1"_s},     // exact name wins over the loose match "CAFÉ"
        {u"CAFÉ"_s, u"p-cafe2"_s},
        {u"resume"_s, u"p-resume"_s},  // case and diacritical marks ignored
        {u"RÉSUMÉ"_s, u"p-resume"_s},
        {u"home"_s, u"default"_s},
    };
    for (const Case& c : cases) {
        const auto resolved = varomint::resolveProfileSpecifier(c.text, kProfiles);
        ASSERT_TRUE(resolved) << c.text.toStdString() << ": " << resolved.error().message.toStdString();
        EXPECT_EQ(resolved->id, c.id) << c.text.toStdString();
    }
}

TEST(ResolveProfileSpecifier, SeveralMatchesOrNoneFailWithTheirMessages) {
    const scriptstatus_test::RefusedText cases[] = {
        {u"Focus"_s, Kind::ambiguous, u"Multiple profiles are named \"Focus\". Use a profile id from list profiles."_s},
        {u"focus"_s, Kind::ambiguous,
         u"Multiple profiles match \"focus\". Use the exact profile name or a profile id from list profiles."_s},
        {u"cafe"_s, Kind::ambiguous,
         u"Multiple profiles match \"cafe\". Use the exact profile name or a profile id from list profiles."_s},
        {u"Gaming"_s, Kind::notFound, u"No VaroMint Pro profile named \"Gaming\"."_s},
        {u"DEFAULT"_s, Kind::notFound, u"No VaroMint Pro profile named \"DEFAULT\"."_s},  // ids compare exactly
    };
    for (const auto& c : cases)
        scriptstatus_test::expectFailure(varomint::resolveProfileSpecifier(c.text, kProfiles), c.kind, c.message,
                                         c.text.toStdString());
    EXPECT_FALSE(varomint::resolveProfileSpecifier(u"Home"_s, {})) << "no profiles, no match";
}

TEST(ProfileRecord, ShowsTheProfileAndCountsItsTopLevelPinnedItems) {
    DockConfiguration configuration;
    const DockItem terminal(DockItem::App{u"org.gnome.Terminal"_s, u"Terminal"_s});
    const DockItem mail(DockItem::App{u"org.gnome.Evolution"_s, u"Mail"_s});
    // The group's two members are not counted on their own.
    configuration.pinnedItems = {terminal, DockItem(DockItem::AppGroup{u"g1"_s, u"Tools"_s, {terminal, mail}, {}})};
    DockProfile work(u"work"_s, u"Work \"A\""_s, configuration);
    work.icon = u"briefcase"_s;
    work.isEnabled = false;
    EXPECT_EQ(QJsonDocument(varomint::profileRecord(work)).toJson(QJsonDocument::Compact),
              R"({"enabled":false,"icon":"briefcase","id":"work","isDefault":false,"name":"Work \"A\"","pinnedItemCount":2})");

    EXPECT_TRUE(varomint::profileRecord(profile(u"default"_s, u"Home"_s))[u"isDefault"_s].toBool());
    EXPECT_FALSE(varomint::profileRecord(profile(u"Default"_s, u"Home"_s))[u"isDefault"_s].toBool()) << "compared exactly";
}

}  // namespace
