#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace varomint {

// What the user is shown about updates. Two statuses are equal when their cases and payloads
// are; the factories leave the other case's payload empty.
struct UpdateStatus {
    enum class Kind { available, downloading, extracting, error, noUpdates, checking, readyToInstall, installing };

    Kind kind = Kind::noUpdates;
    QString version;                       // available
    std::optional<QDateTime> publishedDate;  // available
    std::optional<QString> releaseNotes;   // available
    double progress = 0;                   // downloading, extracting
    QString errorText;                     // error

    static UpdateStatus available(QString version, std::optional<QDateTime> date, std::optional<QString> notes) {
        UpdateStatus s;
        s.kind = Kind::available;
        s.version = std::move(version);
        s.publishedDate = std::move(date);
        s.releaseNotes = std::move(notes);
        return s;
    }
    static UpdateStatus downloading(double progress) { return withProgress(Kind::downloading, progress); }
    static UpdateStatus extracting(double progress) { return withProgress(Kind::extracting, progress); }
    static UpdateStatus error(QString text) {
        UpdateStatus s;
        s.kind = Kind::error;
        s.errorText = std::move(text);
        return s;
    }
    static UpdateStatus of(Kind kind) {
        UpdateStatus s;
        s.kind = kind;
        return s;
    }

    bool operator==(const UpdateStatus&) const = default;

private:
    static UpdateStatus withProgress(Kind kind, double progress) {
        UpdateStatus s;
        s.kind = kind;
        s.progress = progress;
        return s;
    }
};

}  // namespace varomint
