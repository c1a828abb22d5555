#pragma once

#include "VaroMint_Pro/panels/PanelPresentationState.h"
#include "VaroMint_Pro/ui/DockBackgroundConfiguration.h"
#include "VaroMint_Pro/settingsvalues/PanelPresentationStyle.h"
#include "VaroMint_Pro/ui/Animation.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/UnitPoint.h"

#include <QPointer>
#include <QSizeF>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QScrollArea;

namespace varomint {

class PanelPresentationEffect;
class PanelPresentationState;

// The frame every panel content sits in: a vertical scroll area without visible scrollers, a
// size that follows the content up to a maximum, a rounded clip, the entry and exit effect, and
// the size reports the coordinator places the window from. Contents find it with enclosing()
// for the largest height they may take and to scroll a child into view.
class PanelContentWrapper : public QWidget {
    Q_OBJECT

public:
    struct Options {
        UnitPoint scaleAnchor = UnitPoint::bottom();
        QPointer<PanelPresentationState> state;
        QSizeF maxSize;
        DockBackgroundConfiguration backgroundConfiguration;
        double presentationSpeed = 0.26;
        PanelPresentationStyle presentationStyle = PanelPresentationStyle::scale;
        bool showsBackground = false;
        bool allowsScrolling = true;
        bool animatesPresentation = true;
        std::function<void(QSizeF)> onSizeChange;
    };

    PanelContentWrapper(Options options, std::unique_ptr<QWidget> content, QWidget* parent = nullptr);
    ~PanelContentWrapper() override;

    static PanelContentWrapper* enclosing(const QWidget* widget);

    // The largest height the content may take.
    double maxContentHeight() const { return options_.maxSize.height(); }
    void scrollTo(QWidget* child);

    QWidget* content() const { return content_; }
    std::optional<QSizeF> displaySize() const { return displaySize_; }
    bool appeared() const { return appeared_; }
    PanelPresentationEffect* presentationEffect() const { return effect_; }
    double cornerRadius() const { return cornerRadius_; }
    void setColorScheme(ColorScheme scheme);

    // A new measured content size.
    void handleSizeChange(QSizeF measured);
    // The entry effect has run.
    void markPresented();

    // Measures the content now (as a layout change would).
    void measure();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    class Frame;
    void setDisplaySize(QSizeF size);
    void layoutFrame();

    Options options_;
    Frame* frame_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* content_ = nullptr;
    PanelPresentationEffect* effect_ = nullptr;
    std::optional<QSizeF> measured_;
    std::optional<QSizeF> displaySize_;
    bool appeared_ = false;
    bool shown_ = false;
    double cornerRadius_ = 22;
    ColorScheme scheme_;
    Animation sizeAnimation_;
};

}  // namespace varomint
