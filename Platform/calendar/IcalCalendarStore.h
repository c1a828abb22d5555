#pragma once

#include "Platform/calendar/CalendarStore.h"
#include "Platform/calendar/Constants.h"

#include <QStringList>

#include <memory>

namespace platform {

class FolderWatcher;
class SystemLog;

// The user's local calendars as iCalendar files read with libical: Evolution's local calendars
// (<folder>/<calendar>/calendar.ics) and the files or folders of .ics files the options name.
// Full access means at least one of these files is readable; none being there is "not
// determined" (there is nothing to allow), files that exist but cannot be read are "denied".
class IcalCalendarStore final : public CalendarStore {
public:
    struct Options {
        QString evolutionFolder;  // empty: none
        QStringList sources;      // .ics files, or folders whose .ics files are calendars
        qint64 maxFileBytes = 8 * 1024 * 1024;
    };

    IcalCalendarStore(Options options, FolderWatcher& watcher, SystemLog& log);

    // $XDG_DATA_HOME/evolution/calendar
    static QString defaultEvolutionFolder();

    CalendarAuthorization authorizationStatus() const override;
    Task<Result<bool>> requestFullAccess() override;
    std::unique_ptr<CalendarDatabase> newDatabase() override;
    // Replaces the named files and folders; live databases read and watch the new ones and
    // tell their receivers.
    void setNamedSources(const QStringList& sources) override;
    QStringList unreadableFiles() const override;

    struct CalendarFile {
        QString path;
        QString calendar;
    };
    // The regular files there are now, readable or not; anything else (a pipe would block the
    // read) is no calendar.
    std::vector<CalendarFile> calendarFiles() const;
    static std::vector<CalendarFile> calendarFiles(const Options& options);

    // The named files and folders, shared with the live databases.
    struct NamedSources;

private:

    Options options_;
    std::shared_ptr<NamedSources> named_;
    FolderWatcher& watcher_;
    SystemLog& log_;
};

}  // namespace platform
