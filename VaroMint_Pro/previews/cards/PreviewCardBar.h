#pragma once

#include "VaroMint_Pro/previews/WindowPreview.h"
#include "VaroMint_Pro/previews/cards/CardBarLayout.h"
#include "VaroMint_Pro/previews/cards/CardBarSlots.h"
#include "VaroMint_Pro/previews/cards/PreviewTrafficLightControls.h"
#include "VaroMint_Pro/ui/Animation.h"

#include <QPointer>
#include <QWidget>

#include <optional>

namespace varomint {

class WindowPreviewPanelContent;
struct PreviewCardHooks;

// One bar of a preview card, above, below or over its thumbnail: the traffic-light buttons and
// the title (or the switcher's application header) in its leading, centre and trailing slots,
// as tall as previewCardBarHeight. An element that only waits for the pointer keeps its place,
// invisible and not clickable. [main]
class PreviewCardBar : public QWidget {
    Q_OBJECT

public:
    static constexpr double kSpacing = 4;
    static constexpr double kDimmedTitleOpacity = 0.45;

    PreviewCardBar(WindowPreviewPanelContent& panel, const PreviewCardHooks& hooks, QWidget* parent = nullptr);
    ~PreviewCardBar() override;

    // Rebuilds the elements when what they show changed; otherwise fades them to the new state.
    void setContent(const WindowPreview& preview, bool isHighlighted, const std::optional<QString>& title,
                    const CardBarLayout& layout, double width);

    double barHeight() const { return height_; }
    const CardBarSlots& barSlots() const { return slots_; }
    PreviewTrafficLightControls* controls() const { return controls_; }
    QWidget* titleElement() const { return title_; }
    // The opacities aimed at (the drawn ones follow with the springs).
    double buttonsOpacity() const { return buttonsTarget_; }
    double titleOpacity() const { return titleTarget_; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Structure;
    void rebuild(const WindowPreview& preview, const std::optional<QString>& title, const CardBarLayout& layout,
                 bool isHighlighted);
    void arrange();
    void fadeButtons(double target, bool animate);
    void fadeTitle(double target, bool animate);

    WindowPreviewPanelContent& panel_;
    const PreviewCardHooks& hooks_;
    std::unique_ptr<Structure> structure_;
    // The preview as last given: a button acts on what the card shows now.
    WindowPreview preview_;
    CardBarSlots slots_;
    double width_ = 0;
    double height_ = 0;
    QPointer<PreviewTrafficLightControls> controls_;
    QPointer<QWidget> title_;
    double buttonsTarget_ = 1;
    double buttonsDrawn_ = 1;
    double titleTarget_ = 1;
    double titleDrawn_ = 1;
    Animation buttonsFade_;
    Animation titleFade_;
};

}  // namespace varomint
