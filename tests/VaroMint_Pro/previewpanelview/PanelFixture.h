#pragma once

#include "tests/VaroMint_Pro/previews/PreviewServiceFixture.h"

#include "Platform/sim/SimModalUI.h"
#include "VaroMint_Pro/previews/panel/PreviewNavigationSource.h"
#include "VaroMint_Pro/previews/panel/PreviewPanelActionEnvironment.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContent.h"

#include <memory>
#include <vector>

namespace previewpanelview_test {

using namespace previews_test;
using varomint::PreviewAction;
using varomint::PreviewActionFailure;
using varomint::WindowPreviewPanelCallbacks;
using varomint::WindowPreviewPanelContent;
using varomint::WindowPreviewPanelInputs;

// Dock keyboard navigation as a panel sees it, with what the window actions hand to it.
class FakeNavigation final : public varomint::PreviewNavigationSource {
public:
    std::optional<int> popoverRequestIndex() const override { return requested; }
    std::optional<int> selectedWindowIndex() const override { return selected; }
    bool isActive() const override { return active; }
    void prepareRemovalTarget() override { ++removalTargets; }
    void performWindowAction(PreviewAction action) override { handedActions.push_back(action); }

    std::optional<int> requested;
    std::optional<int> selected;
    bool active = false;
    int removalTargets = 0;
    std::vector<PreviewAction> handedActions;
};

// The fixture desk with tracking started, one panel over a list of its previews, and what the
// panel told its owner.
class PanelTest : public PreviewServiceTest {
protected:
    PanelTest() { startSettled(); }

    // Mail's dock list: Inbox, then the minimized Draft.
    QList<varomint::WindowPreview> mailPreviews() { return svc().buildPreviews(running(kMail)); }
    QList<varomint::WindowPreview> safariPreviews() { return svc().buildPreviews(running(kSafari)); }

    // Inputs while the owner still loads the list.
    WindowPreviewPanelInputs loadingInputs() {
        WindowPreviewPanelInputs inputs = inputsFor(QList<varomint::WindowPreview>{});
        inputs.sourcePreviews.reset();
        return inputs;
    }
    WindowPreviewPanelInputs inputsFor(QList<varomint::WindowPreview> previews) {
        WindowPreviewPanelInputs inputs;
        inputs.varoMintService = &svc();
        inputs.appName = QStringLiteral("Mail");
        inputs.configuration.cardWidth = 200;
        inputs.sourcePreviews = std::move(previews);
        return inputs;
    }

    // Callbacks that count; the refresh, when asked for, answers `refreshed`.
    WindowPreviewPanelCallbacks countingCallbacks(bool withRefresh) {
        WindowPreviewPanelCallbacks callbacks;
        callbacks.onDismiss = [this] { ++dismissed; };
        callbacks.onWindowSelected = [this](qint64 id) { selected.push_back(id); };
        if (withRefresh)
            callbacks.onRefreshPreviews = [this] {
                ++refreshes;
                return refreshed;
            };
        return callbacks;
    }

    WindowPreviewPanelContent& makePanel(WindowPreviewPanelInputs inputs, bool withRefresh = false) {
        panel = std::make_unique<WindowPreviewPanelContent>(std::move(inputs), countingCallbacks(withRefresh));
        return *panel;
    }

    // Failures are collected instead of alerted.
    varomint::PreviewPanelActionEnvironment recording() {
        varomint::PreviewPanelActionEnvironment environment;
        environment.hideFullSizePreview = [this](varomint::WindowPreviewPanelContent&) { ++fullSizeHides; };
        environment.reportFailure = [this](const PreviewActionFailure& failure) { failures.push_back(failure); };
        return environment;
    }

    // The preview id of one of Mail's or Safari's windows.
    QString withIdOf(qint64 windowId) {
        for (const varomint::WindowPreview& p : mailPreviews() + safariPreviews())
            if (p.windowId == windowId) return p.id;
        ADD_FAILURE() << "no preview of window " << windowId;
        return {};
    }

    const platform::sim::Desktop& desk() { return sim.desktop(); }
    bool minimized(quint32 id) { return desk().window(id) && desk().window(id)->minimized; }

    std::unique_ptr<WindowPreviewPanelContent> panel;
    int dismissed = 0;
    int refreshes = 0;
    int fullSizeHides = 0;
    std::vector<qint64> selected;
    std::vector<PreviewActionFailure> failures;
    QList<varomint::WindowPreview> refreshed;
};

}  // namespace previewpanelview_test
