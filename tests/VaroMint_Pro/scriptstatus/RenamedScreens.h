#pragma once

#include "Platform/screens/Screens.h"
#include "Platform/sim/DisplayState.h"
#include "Platform/sim/Scenario.h"

#include <QStringList>

#include <optional>

namespace scriptstatus_test {

// Displays 1 to `count` side by side, display 1 the main one, each known as "10-20-<id>".
inline platform::sim::Scenario displays(quint32 count) {
    platform::sim::Scenario scenario;
    for (quint32 id = 1; id <= count; ++id) {
        platform::sim::DisplayState d;
        d.id = id;
        d.vendor = 10;
        d.model = 20;
        d.serial = id;
        d.bounds = QRectF(1000.0 * (id - 1), 0, 1000, 800);
        d.main = id == 1;
        scenario.displays.push_back(d);
    }
    return scenario;
}

// The simulated screens under names of the test's own (the simulator names every display
// "Display <id>"), and a main screen the test picks: by index, or none.
class RenamedScreens final : public platform::Screens {
public:
    RenamedScreens(platform::Screens& inner, QStringList names, std::optional<qsizetype> main = 0)
        : inner_(inner), names_(std::move(names)), main_(main) {}

    QList<platform::Screen> screens() override {
        QList<platform::Screen> out = inner_.screens();
        for (qsizetype i = 0; i < out.size() && i < names_.size(); ++i) out[i].localizedName = names_[i];
        return out;
    }
    std::optional<platform::Screen> mainScreen() override {
        const QList<platform::Screen> all = screens();
        if (!main_ || *main_ >= all.size()) return std::nullopt;
        return all[*main_];
    }
    quint32 mainDisplayID() override { return inner_.mainDisplayID(); }
    QRectF displayBounds(quint32 d) override { return inner_.displayBounds(d); }
    quint32 vendorNumber(quint32 d) override { return inner_.vendorNumber(d); }
    quint32 modelNumber(quint32 d) override { return inner_.modelNumber(d); }
    quint32 serialNumber(quint32 d) override { return inner_.serialNumber(d); }
    std::optional<QString> displayUUID(quint32 d) override { return inner_.displayUUID(d); }
    std::pair<platform::CGError, QList<quint32>> displaysWithRect(const QRectF& r, quint32 m) override {
        return inner_.displaysWithRect(r, m);
    }
    platform::Subscription onParametersChanged(platform::Queue& q, platform::Cb<> cb) override {
        return inner_.onParametersChanged(q, std::move(cb));
    }

private:
    platform::Screens& inner_;
    const QStringList names_;
    const std::optional<qsizetype> main_;
};

}  // namespace scriptstatus_test
