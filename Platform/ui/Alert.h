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

    // The index of the button that Escape and the window's close button answer: the last of
    // two or more (a confirmation lists its action first and "Cancel" after it), so a box sent
    // away without a choice never runs the action; an alert of one button answers with it.
    qsizetype cancelButton() const { return buttons.size() > 1 ? buttons.size() - 1 : 0; }

    bool operator==(const Alert&) const = default;
};

}  // namespace platform
