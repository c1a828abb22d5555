#pragma once

#include <QString>
#include <QWidget>

#include <optional>

namespace corvalle {

// A one-line note with an optional symbol tinted by its style. [main]
class SettingsNote : public QWidget {
    Q_OBJECT

public:
    enum class NoteStyle { info, warning, success };

    SettingsNote(const QString& text, std::optional<QString> systemImage, NoteStyle style, QWidget* parent = nullptr);

    // The symbol's tint: the primary colour for info, else orange or green; none means primary.
    static std::optional<QColor> tint(NoteStyle style);
};

}  // namespace corvalle
