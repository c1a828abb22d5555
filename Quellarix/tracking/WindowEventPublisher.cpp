#include "Quellarix/tracking/WindowEventPublisher.h"

#include "Quellarix/store/ChangeReport.h"
#include "Quellarix/store/WindowRepository.h"

namespace quellarix {

WindowEventPublisher::WindowEventPublisher(WindowRepository& repository) : repository_(repository) {}

platform::Subscription WindowEventPublisher::events(EventReceiver receiver) {
    return subscribers_.add(std::move(receiver));
}

void WindowEventPublisher::send(WindowEvent::Payload payload) { subscribers_.notify(WindowEvent{std::move(payload)}); }

void WindowEventPublisher::sendDisappeared(const std::vector<CapturedWindow>& windows) {
    for (const CapturedWindow& window : windows) send(WindowEvent::WindowDisappeared{window.id});
}

void WindowEventPublisher::publishChangeReport(const ChangeReport& report) {
    for (const CapturedWindow& window : report.added) send(WindowEvent::WindowAppeared{window});
    for (const quint32 id : report.removed) send(WindowEvent::WindowDisappeared{id});
    for (const CapturedWindow& window : report.modified) send(WindowEvent::WindowChanged{window});
}

void WindowEventPublisher::emitWindowChanged(quint32 windowID, qint32 pid) {
    if (auto updated = repository_.markInteraction(windowID, pid)) send(WindowEvent::WindowChanged{*updated});
}

}  // namespace quellarix
