#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace platform {

struct Alert {
    enum class Style { warning = 0, informational = 1, critical = 2 };

    QString messageText;
    QString informativeText;
    Style style = Style::warning;
    // In order; an alert without buttons shows a single "OK".
    QStringList buttons;
    // Null: the application's icon.
    QImage icon{};

    bool operator==(const Alert&) const = default;
};

}  // namespace platform
