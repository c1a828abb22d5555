#pragma once

#include "Platform/core/Value.h"
#include "Platform/ui/ModalUI.h"

#include <QQueue>

#include <functional>

namespace platform::sim {

class Journal;

// Modal UI of the simulated desktop: the answers are scripted in advance and every
// presentation is journalled ("modal.alert", "modal.savePanel"). A modal for which no answer
// was scripted is answered with abort (alerts) or cancel (panels) and listed in
// unansweredModals(), which the test fixture turns into a failure. [main]
class SimModalUI : public ModalUI {
public:
    explicit SimModalUI(Journal& journal);

    int runModal(const Alert& alert, int level = kModalPanelWindowLevel) override;
    SavePanelResult runSavePanel(const SavePanelOptions& options, int level = kModalPanelWindowLevel) override;
    // Journalled like the others, with "sheet" true and "host" the host window's object name.
    int runSheet(QWidget& host, const Alert& alert) override;
    SavePanelResult runSavePanelSheet(QWidget& host, const SavePanelOptions& options) override;
    // Journalled "modal.openPanel", a blocking one with "sheet" (and "host" or "level") as
    // above; the one begun without blocking completes at once with the scripted answer.
    OpenPanelResult runOpenPanel(const OpenPanelOptions& options, int level = kModalPanelWindowLevel) override;
    OpenPanelResult runOpenPanelSheet(QWidget& host, const OpenPanelOptions& options) override;
    void beginOpenPanel(const OpenPanelOptions& options, std::function<void(OpenPanelResult)> completion) override;

    // The next alert's response (1000 for its first button, ...).
    void answer(int response);
    // The next alert is shown in a real dialog, as on the desktop, and answered by whatever
    // the test does to that dialog.
    void showNextAlertOnScreen();
    // The next save panel: OK with `path`.
    void answerSavePanel(const QString& path);
    // The next save panel: cancelled.
    void cancelSavePanel();
    // The next open panel: OK with `paths`, or cancelled.
    void answerOpenPanel(const QStringList& paths);
    void cancelOpenPanel();

    // The modals that found no scripted answer, as "modal.alert: <message>" texts.
    QStringList unansweredModals() const { return unanswered_; }
    // Answers scripted but not used.
    qsizetype pendingAnswers() const {
        return alertAnswers_.size() + alertsOnScreen_ + panelAnswers_.size() + openPanelAnswers_.size();
    }
    void reset();

private:
    int answerAlert(const Alert& alert, ValueMap where, const std::function<int()>& onScreen);
    SavePanelResult answerPanel(const SavePanelOptions& options, ValueMap where);
    OpenPanelResult answerOpenPanelOf(const OpenPanelOptions& options, ValueMap where);

    Journal& journal_;
    QQueue<int> alertAnswers_;
    int alertsOnScreen_ = 0;
    QQueue<SavePanelResult> panelAnswers_;
    QQueue<OpenPanelResult> openPanelAnswers_;
    QStringList unanswered_;
};

}  // namespace platform::sim
