#pragma once

#include "Corvalle/controls/ValueBinding.h"

#include <QSet>
#include <QString>
#include <QWidget>

#include <memory>

namespace varomint {

class DockItemIconMemo;
class SettingsAppListRows;

// The applications "Quit After Last Window Closes" names: the only ones it quits, or the ones
// it spares. The rows edit the bound set; the header's summary counts what is stored. The user's
// file manager, which the rule always spares, is never added. [main]
class LastWindowQuitAppListSettings : public QWidget {
    Q_OBJECT

public:
    enum class Mode { selected, excluded };

    static constexpr const char* kRowId = "interactions.quitAfterLastWindowClosesApps";

    LastWindowQuitAppListSettings(std::shared_ptr<corvalle::ValueBinding<QSet<QString>>> bundleIds, Mode mode,
                                  DockItemIconMemo* iconMemo = nullptr, QWidget* parent = nullptr);

    // "No apps selected", "1 app selected", "2 apps selected", ... or the same with "excluded".
    static QString summary(qsizetype count, Mode mode);

    Mode mode() const { return mode_; }
    SettingsAppListRows& rows() const { return *rows_; }

private:
    Mode mode_;
    SettingsAppListRows* rows_;
};

}  // namespace varomint
