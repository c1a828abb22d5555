#pragma once

#include "VaroMint_Pro/dock/icons/RaisedIconModifier.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

namespace varomint {

class DockNavController;

// Raises the tile that holds the keyboard focus on its display; a tile without navigation or
// without an index never rises. [main]
class DockIconKeyboardRaised : public QObject {
    Q_OBJECT

public:
    DockIconKeyboardRaised(DockNavController* navController, std::optional<int> keyboardIndex,
                           std::optional<QString> panelScreen, QObject* parent = nullptr);

    void setPanelScreen(std::optional<QString> stableDisplayIdentifier);
    // Draws `tile` in the raise from now on.
    void applyTo(QWidget& tile);
    const RaisedIconModifier& raise() const { return raise_; }

signals:
    void lookChanged();

private:
    bool isFocused() const;

    QPointer<DockNavController> navController_;
    std::optional<int> keyboardIndex_;
    std::optional<QString> panelScreen_;
    RaisedIconModifier raise_;
};

}  // namespace varomint
