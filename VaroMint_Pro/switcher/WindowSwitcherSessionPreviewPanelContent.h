#pragma once

#include "VaroMint_Pro/previews/PreviewConfiguration.h"
#include "VaroMint_Pro/switcher/SwitcherPanelHost.h"
#include "VaroMint_Pro/switcher/SwitcherSessionContent.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace varomint {

class PreviewService;
class WindowPreviewPanelContent;
struct WindowPreviewPanelInputs;
class WindowSwitcherPanelState;

// What the shared panel shows during a switcher session. It draws the controller's panel state
// and follows it without being rebuilt: nothing without a screen, "No matches" for a query that
// found nothing, else the preview panel in its grid layout. Between sessions (no screen) it keeps
// its preview panel and the cards drawn last, and a new session starts from a clean panel state,
// so the next session only redraws what changed. Main thread.
class WindowSwitcherSessionPreviewPanelContent : public SwitcherSessionContent {
    Q_OBJECT

public:
    static constexpr double kPadding = 10;
    static constexpr double kMaxCompactWidth = 520;
    static constexpr double kCompactWidthShare = 0.92;

    WindowSwitcherSessionPreviewPanelContent(WindowSwitcherPanelState& state, PreviewService& varoMintService,
                                             PreviewConfiguration configuration, SwitcherPanelCallbacks callbacks,
                                             QWidget* parent = nullptr);
    ~WindowSwitcherSessionPreviewPanelContent() override;

    // The session's preview options and handlers replace the last session's.
    void beginSession(const SwitcherPanelRequest& request) override;

    // The compact list's width on a screen whose visible frame is `visibleWidth` wide.
    static double compactWidth(double visibleWidth);

    // The preview panel drawn now; null while nothing or "No matches" is shown.
    WindowPreviewPanelContent* previewPanel() const;
    bool showsNoMatches() const { return shown_ == Shown::noMatches; }

    QSize sizeHint() const override;

private:
    enum class Shown { nothing, noMatches, previews };

    Shown wanted() const;
    void update();
    void showPreviews(bool newSession);
    void showNoMatches();
    WindowPreviewPanelInputs inputs() const;

    WindowSwitcherPanelState& state_;
    PreviewService& service_;
    PreviewConfiguration configuration_;
    SwitcherPanelCallbacks callbacks_;
    std::unique_ptr<WindowPreviewPanelContent> panel_;
    QPointer<QWidget> view_;
    QPointer<QWidget> noMatches_;
    double noMatchesCardWidth_ = 0;
    Shown shown_ = Shown::nothing;
};

}  // namespace varomint
