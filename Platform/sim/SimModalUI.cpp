#include "Platform/sim/SimModalUI.h"

#include "Platform/sim/Journal.h"

namespace platform::sim {

namespace {

const QString kAlertEntry = QStringLiteral("modal.alert");
const QString kSavePanelEntry = QStringLiteral("modal.savePanel");

ValueList toValueList(const QStringList& texts) {
    ValueList list;
    for (const QString& t : texts) list.append(t);
    return list;
}

}  // namespace

SimModalUI::SimModalUI(Journal& journal) : journal_(journal) {}

int SimModalUI::runModal(const Alert& alert, int level) {
    journal_.record(kAlertEntry, {{QStringLiteral("message"), alert.messageText},
                                  {QStringLiteral("informative"), alert.informativeText},
                                  {QStringLiteral("style"), int(alert.style)},
                                  {QStringLiteral("buttons"), toValueList(alert.buttons)},
                                  {QStringLiteral("level"), level}});
    if (alertAnswers_.isEmpty()) {
        unanswered_.append(kAlertEntry + QStringLiteral(": ") + alert.messageText);
        return kModalResponseAbort;
    }
    return alertAnswers_.dequeue();
}

SavePanelResult SimModalUI::runSavePanel(const SavePanelOptions& options, int level) {
    journal_.record(kSavePanelEntry, {{QStringLiteral("name"), options.nameFieldStringValue},
                                      {QStringLiteral("allowedContentTypes"), toValueList(options.allowedContentTypes)},
                                      {QStringLiteral("level"), level}});
    if (panelAnswers_.isEmpty()) {
        unanswered_.append(kSavePanelEntry + QStringLiteral(": ") + options.nameFieldStringValue);
        return {};
    }
    return panelAnswers_.dequeue();
}

void SimModalUI::beginOpenPanel(const OpenPanelOptions& options, std::function<void(OpenPanelResult)> completion) {
    static const QString kOpenPanelEntry = QStringLiteral("modal.openPanel");
    journal_.record(kOpenPanelEntry, {{QStringLiteral("message"), options.message},
                                      {QStringLiteral("prompt"), options.prompt},
                                      {QStringLiteral("allowedContentTypes"), toValueList(options.allowedContentTypes)}});
    if (openPanelAnswers_.isEmpty()) {
        unanswered_.append(kOpenPanelEntry + QStringLiteral(": ") + options.message);
        completion({});
        return;
    }
    completion(openPanelAnswers_.dequeue());
}

void SimModalUI::answerOpenPanel(const QStringList& paths) { openPanelAnswers_.enqueue({kModalResponseOK, paths}); }

void SimModalUI::cancelOpenPanel() { openPanelAnswers_.enqueue({}); }

void SimModalUI::answer(int response) { alertAnswers_.enqueue(response); }

void SimModalUI::answerSavePanel(const QString& path) { panelAnswers_.enqueue({kModalResponseOK, path}); }

void SimModalUI::cancelSavePanel() { panelAnswers_.enqueue({}); }

void SimModalUI::reset() {
    alertAnswers_.clear();
    panelAnswers_.clear();
    openPanelAnswers_.clear();
    unanswered_.clear();
}

}  // namespace platform::sim
