#pragma once

#include "VaroMint_Pro/panels/AppActionsPanelRows.h"

#include <QList>
#include <QWidget>

#include <functional>

namespace varomint {

class DrawerActionRow;

// The application's actions panel as drawn: the sections of AppActionsPanelRows, each framed,
// one row per entry. A row's click goes to `onRow`; the panel decides what it does. A row that
// draws itself (moving to a desktop, browsing commands) comes from `ownRow`; an entry without a
// title is left out when `ownRow` gives none. The sections without entries (the commands and
// the windows) hold what `sectionContent` gives and are left out without it. [main]
class AppActionsPanelView : public QWidget {
    Q_OBJECT

public:
    static constexpr double kWidth = 240;
    static constexpr double kMaxWidth = 360;

    AppActionsPanelView(const QList<AppActionsPanelRows::Section>& sections,
                        std::function<void(const AppActionsPanelRows::Entry&)> onRow,
                        std::function<std::unique_ptr<QWidget>(const AppActionsPanelRows::Entry&)> ownRow = {},
                        std::function<std::unique_ptr<QWidget>(AppActionsPanelRows::Section::Kind)> sectionContent = {},
                        QWidget* parent = nullptr);

    const QList<DrawerActionRow*>& rows() const { return rows_; }

private:
    QList<DrawerActionRow*> rows_;
};

}  // namespace varomint
