#pragma once

#include "VaroMint_Pro/dock/view/observers/DockStateDebounce.h"
#include "VaroMint_Pro/settings/DisplayKey.h"

#include <QMap>
#include <QObject>
#include <QString>

#include <functional>

namespace varomint {

class DockProfileManager;

// Which profile one display shows: calls back at once when another profile takes its place (the
// mapping names another one, or the mapped one is disabled and the active one stands in),
// never for edits of the shown profile and never for the first value. [main]
class ProfileChangeObserver : public QObject {
    Q_OBJECT

public:
    ProfileChangeObserver(const DockProfileManager& profiles, DisplayKey display,
                          QMap<QString, QString> displayProfileMapping, std::function<void()> onProfileChanged,
                          QObject* parent = nullptr);

    // The display's mapping changed with the settings.
    void setDisplayProfileMapping(const QMap<QString, QString>& mapping);
    const QString& shownProfileId() const { return shownProfileId_; }

private:
    void evaluate();

    const DockProfileManager& profiles_;
    const DisplayKey display_;
    QMap<QString, QString> mapping_;
    std::function<void()> onProfileChanged_;
    WatchedValue<QString> watched_;
    QString shownProfileId_;
};

}  // namespace varomint
