#pragma once

#include "VaroMint_Pro/dock/icons/KeyboardFocusEffect.h"

#include <QWidget>

#include <functional>

namespace varomint {

class DockNavController;
class DockTileLookEffect;

// A tile of the dock view's pinned or running section, drawn in the keyboard navigation's look:
// the wrapped tile fills it, the focused one is stacked above its neighbours. [main]
class KeyboardFocusableIcon : public QWidget {
    Q_OBJECT

public:
    KeyboardFocusableIcon(QString iconId, int index, bool isPreviewable, DockNavController* controller, double iconSize,
                          const std::function<QWidget*(QWidget* parent)>& content, QWidget* parent = nullptr);

    const QString& iconId() const { return iconId_; }
    double iconSize() const { return iconSize_; }
    QWidget* content() const { return content_; }
    KeyboardFocusEffect& effect() { return effect_; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyLook();

    QString iconId_;
    double iconSize_;
    KeyboardFocusEffect effect_;
    QWidget* content_;          // child
    DockTileLookEffect* look_;  // owned by the widget
};

}  // namespace varomint
