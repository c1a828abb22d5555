#include "Platform/sim/SimModalUI.h"

#include "Platform/sim/Journal.h"
#include "Platform/ui/QtModalUI.h"

#include <QWidget>

namespace platform::sim {

namespace {

const QString kAlertEntry = QStringLiteral("modal.alert");
const QString kSavePanelEntry = QStringLiteral("modal.savePanel");

ValueList toValueList(const QStringList& texts) {
    ValueList list;
    for (const QString& t : texts) list.append(t);
    return list;
}

ValueMap sheetOn(const QWidget& host) {
    return {{QStringLiteral("sheet"), true}, {QStringLiteral("host"), host.objectName()}};
}

}  // namespace

SimModalUI::SimModalUI(Journal& journal) : journal_(journal) {}

int SimModalUI::runModal(const Alert& alert, int level) {
    return answerAlert(alert, {{QStringLiteral("sheet"), false}, {QStringLiteral("level"), level}},
                       [&alert, level] { return QtModalUI().runModal(alert, level); });
}

int SimModalUI::runSheet(QWidget& host, const Alert& alert) {
    return answerAlert(alert, sheetOn(host), [&host, &alert] { return QtModalUI().runSheet(host, alert); });
}

SavePanelResult SimModalUI::runSavePanel(const SavePanelOptions& options, int level) {
    return answerPanel(options, {{QStringLiteral("sheet"), false}, {QStringLiteral("level"), level}});
}

SavePanelResult SimModalUI::runSavePanelSheet(QWidget& host, const SavePanelOptions& options) {
    return answerPanel(options, sheetOn(host));
}

int SimModalUI::answerAlert(const Alert& alert, ValueMap where, const std::function<int()>& onScreen) {
    where.insert(QStringLiteral("message"), alert.messageText);
    where.insert(QStringLiteral("informative"), alert.informativeText);
    where.insert(QStringLiteral("style"), int(alert.style));
    where.insert(QStringLiteral("buttons"), toValueList(alert.buttons));
    where.insert(QStringLiteral("customIcon"), !alert.icon.isNull());
    journal_.record(kAlertEntry, where);
    if (alertsOnScreen_ > 0) {
        --alertsOnScreen_;
        return onScreen();
    }
    if (alertAnswers_.isEmpty()) {
        unanswered_.append(kAlertEntry + QStringLiteral(": ") + alert.messageText);
        return kModalResponseAbort;
    }
    return alertAnswers_.dequeue();
}

SavePanelResult SimModalUI::answerPanel(const SavePanelOptions& options, ValueMap where) {
    where.insert(QStringLiteral("name"), options.nameFieldStringValue);
    where.insert(QStringLiteral("allowedContentTypes"), toValueList(options.allowedContentTypes));
    journal_.record(kSavePanelEntry, where);
    if (panelAnswers_.isEmpty()) {
        unanswered_.append(kSavePanelEntry + QStringLiteral(": ") + options.nameFieldStringValue);
        return {};
    }
    return panelAnswers_.dequeue();
}

OpenPanelResult SimModalUI::runOpenPanel(const OpenPanelOptions& options, int level) {
    return answerOpenPanelOf(options, {{QStringLiteral("sheet"), false}, {QStringLiteral("level"), level}});
}

OpenPanelResult SimModalUI::runOpenPanelSheet(QWidget& host, const OpenPanelOptions& options) {
    return answerOpenPanelOf(options, sheetOn(host));
}

void SimModalUI::beginOpenPanel(const OpenPanelOptions& options, std::function<void(OpenPanelResult)> completion) {
    completion(answerOpenPanelOf(options, {}));
}

OpenPanelResult SimModalUI::answerOpenPanelOf(const OpenPanelOptions& options, ValueMap where) {
    static const QString kOpenPanelEntry = QStringLiteral("modal.openPanel");
    where.insert(QStringLiteral("message"), options.message);
    where.insert(QStringLiteral("prompt"), options.prompt);
    where.insert(QStringLiteral("allowedContentTypes"), toValueList(options.allowedContentTypes));
    where.insert(QStringLiteral("directory"), options.directory);
    journal_.record(kOpenPanelEntry, where);
    if (openPanelAnswers_.isEmpty()) {
        unanswered_.append(kOpenPanelEntry + QStringLiteral(": ") + options.message);
        return {};
    }
    return openPanelAnswers_.dequeue();
}

void SimModalUI::answerOpenPanel(const QStringList& paths) { openPanelAnswers_.enqueue({kModalResponseOK, paths}); }

void SimModalUI::cancelOpenPanel() { openPanelAnswers_.enqueue({}); }

void SimModalUI::answer(int response) { alertAnswers_.enqueue(response); }

void SimModalUI::showNextAlertOnScreen() { ++alertsOnScreen_; }

void SimModalUI::answerSavePanel(const QString& path) { panelAnswers_.enqueue({kModalResponseOK, path}); }

void SimModalUI::cancelSavePanel() { panelAnswers_.enqueue({}); }

void SimModalUI::reset() {
    alertAnswers_.clear();
    panelAnswers_.clear();
    openPanelAnswers_.clear();
    alertsOnScreen_ = 0;
    unanswered_.clear();
}

}  // namespace platform::sim
