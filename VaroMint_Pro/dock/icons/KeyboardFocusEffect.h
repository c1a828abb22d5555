#pragma once

#include "VaroMint_Pro/dock/icons/KeyboardFocusLook.h"
#include "VaroMint_Pro/ui/SpringCurve.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

namespace varomint {

class DockNavController;
class KeyboardNavScrollProxy;

// The keyboard-navigation look of one tile of the dock view, recomputed from the navigation
// each time it is read, and the scroll that brings the tile to the row's centre when the focus
// moves onto it (not when the tile first shows). Keeps no state of its own. [main]
class KeyboardFocusEffect : public QObject {
    Q_OBJECT

public:
    static constexpr SpringCurve kScrollSpring{0.2, 0.85};

    KeyboardFocusEffect(QString iconId, int index, bool isPreviewable, DockNavController* controller,
                        QObject* parent = nullptr);

    // Read from where the tile stands: its scroll row (none outside one) and its display.
    void setScrollProxy(KeyboardNavScrollProxy* proxy) { scrollProxy_ = proxy; }
    void setPanelScreen(std::optional<QString> stableDisplayIdentifier);

    KeyboardFocusLook look() const;
    // Whether a new focus index is this tile's to scroll to.
    static bool scrollsTo(std::optional<int> newFocus, int index, bool isActiveScreen);

signals:
    // Navigation changed what look() answers.
    void lookChanged();

private:
    void focusIndexChanged();

    QString iconId_;
    int index_;
    bool isPreviewable_;
    QPointer<DockNavController> controller_;
    KeyboardNavScrollProxy* scrollProxy_ = nullptr;
    std::optional<QString> panelScreen_;
};

}  // namespace varomint
