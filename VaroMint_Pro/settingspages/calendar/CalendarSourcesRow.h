#pragma once

#include "Corvalle/controls/SettingsRow.h"

#include <QStringList>

class QListWidget;
class QPushButton;

namespace platform {
class Platform;
}

namespace varomint {

// The settings row of "calendarSources": the .ics files and folders of them that the calendar
// widgets read besides the desktop's own calendars, added through the system's open panel and
// removed by selection. [main]
class CalendarSourcesRow : public corvalle::SettingsRow {
    Q_OBJECT

public:
    explicit CalendarSourcesRow(platform::Platform& platform, QWidget* parent = nullptr);

    QListWidget* list() const { return list_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* addFolderButton() const { return addFolder_; }
    QPushButton* removeButton() const { return remove_; }

    // Asks for files (or a folder) and appends the ones not named yet.
    void addSources(bool folders);
    void removeSelected();

private:
    void reload();
    static QStringList stored();
    static void store(const QStringList& sources);

    platform::Platform& platform_;
    QListWidget* list_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* addFolder_ = nullptr;
    QPushButton* remove_ = nullptr;
};

}  // namespace varomint
