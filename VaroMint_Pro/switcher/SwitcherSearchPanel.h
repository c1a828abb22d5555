#pragma once

#include <QRectF>
#include <QString>

#include <functional>
#include <memory>

namespace varomint {

class SwitcherPanelHost;

// The search field panel beside the switcher panel, as the controller drives it: shown, made
// key, its field focused and edited, placed against the shared panel, hidden. Every hide
// raises showGeneration, which ends deferred placements. Main thread.
class SwitcherSearchPanel {
public:
    using QueryChange = std::function<void(const QString&)>;

    virtual ~SwitcherSearchPanel() = default;

    virtual bool isVisible() const = 0;
    // The panel is the key window and its field is being edited.
    virtual bool isKeyWindow() const = 0;
    virtual bool isEditing() const = 0;
    virtual QRectF frame() const = 0;

    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
    virtual void updatePlaceholder() = 0;
    virtual void positionNear(SwitcherPanelHost& sharedPanel) = 0;
    virtual void makeKeyAndOrderFront() = 0;
    // The field becomes first responder with the caret after its text.
    virtual void focusField() = 0;
    // Ends editing; the panel stays shown and key.
    virtual void endEditing() = 0;
    virtual void orderOut() = 0;

    int showGeneration() const { return showGeneration_; }
    void raiseShowGeneration() { ++showGeneration_; }

private:
    int showGeneration_ = 0;
};

using SwitcherSearchPanelFactory = std::function<std::unique_ptr<SwitcherSearchPanel>(SwitcherSearchPanel::QueryChange)>;

}  // namespace varomint
