#pragma once

#include "VaroMint_Pro/keyboard/KeyboardInputRouter.h"
#include "VaroMint_Pro/previews/PreviewAction.h"
#include "VaroMint_Pro/previews/panel/PreviewNavigationSource.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

namespace varomint {

// The keyboard navigation of the dock, one for all displays: the state the dock windows read
// and write. The navigation itself belongs to the dock's keyboard handling. Main thread.
class DockNavController : public QObject, public PreviewNavigationSource {
    Q_OBJECT

public:
    explicit DockNavController(KeyboardInputRouter* router, QObject* parent = nullptr)
        : QObject(parent), keyboardInputRouter_(router) {}

    bool isDockManuallyHidden() const { return isDockManuallyHidden_; }
    void setDockManuallyHidden(bool hidden) { write(isDockManuallyHidden_, hidden, &DockNavController::isDockManuallyHiddenChanged); }
    bool isActive() const override { return isActive_; }
    void setActive(bool active) { write(isActive_, active, &DockNavController::isActiveChanged); }
    bool isDockHovered() const { return isDockHovered_; }
    void setDockHovered(bool hovered) { write(isDockHovered_, hovered, &DockNavController::isDockHoveredChanged); }
    std::optional<int> popoverRequestIndex() const override { return popoverRequestIndex_; }
    void setPopoverRequestIndex(std::optional<int> index) {
        write(popoverRequestIndex_, index, &DockNavController::popoverRequestIndexChanged);
    }
    std::optional<int> selectedWindowIndex() const override { return std::nullopt; }
    std::optional<int> focusIndex() const { return focusIndex_; }
    void setFocusIndex(std::optional<int> index) { write(focusIndex_, index, &DockNavController::focusIndexChanged); }
    // The screen navigation runs on, by stable display identifier; empty for none.
    const QString& activeScreen() const { return activeScreen_; }
    void setActiveScreen(const QString& stableDisplayIdentifier) {
        write(activeScreen_, stableDisplayIdentifier, &DockNavController::activeScreenChanged);
    }
    // Both screens present and the same display; whether navigation runs is asked separately.
    bool isActiveScreen(const std::optional<QString>& stableDisplayIdentifier) const {
        return stableDisplayIdentifier && !stableDisplayIdentifier->isEmpty() && !activeScreen_.isEmpty() &&
               activeScreen_ == *stableDisplayIdentifier;
    }

    // What a display's dock registers for keyboard navigation; every callback may be empty.
    struct ScreenNavData {
        int itemCount = 0;
        std::function<void(int index)> onActivate;
        // A window number, or minus the process id of an application without windows.
        std::function<void(qint64 id)> onWindowActivate;
        std::function<void(PreviewAction action, qint64 windowID)> onWindowAction;
        std::function<bool(int index)> isIndexPreviewable;
        std::function<std::optional<int>(const QString& appKey)> appKeyToIconIndex;
        std::function<std::optional<QString>(int index)> iconIndexToAppKey;
        std::function<std::optional<QString>(int index)> iconIndexToAppName;
        std::function<bool()> isDockHovered;
        std::function<void()> openControlPanelDrawer;
    };
    struct RegisteredScreenNavData {
        QUuid generation;
        ScreenNavData data;
    };
    // By stable display identifier; a display's later registration replaces the earlier one.
    const QHash<QString, RegisteredScreenNavData>& screenData() const { return screenData_; }
    void registerScreen(const QString& displayID, const QUuid& generation, ScreenNavData data) {
        screenData_.insert(displayID, {generation, std::move(data)});
        emit screenDataChanged();
    }
    // Only the registration of that generation goes: a newer view of the display keeps its own.
    void unregisterScreen(const QString& displayID, const QUuid& generation) {
        const auto it = screenData_.constFind(displayID);
        if (it == screenData_.constEnd() || it->generation != generation) return;
        screenData_.erase(it);
        emit screenDataChanged();
    }
    void updateItemCount(int count, const QString& displayID, const QUuid& generation) {
        const auto it = screenData_.find(displayID);
        if (it == screenData_.end() || it->generation != generation || it->data.itemCount == count) return;
        it->data.itemCount = count;
        emit screenDataChanged();
    }

    KeyboardInputRouter* keyboardInputRouter() const { return keyboardInputRouter_; }
    // The registration of the key handler while shortcuts are on; empty when none.
    std::optional<KeyboardInputRouter::Registration>& keyboardRegistration() { return keyboardRegistration_; }

    // Answers whether it consumed the key.
    virtual bool handleKeyEvent(const platform::KeyEvent&) { return false; }
    virtual void deactivate() {
        setFocusIndex(std::nullopt);
        setPopoverRequestIndex(std::nullopt);
        setActive(false);
    }

signals:
    void isDockManuallyHiddenChanged(bool hidden);
    void isActiveChanged(bool active);
    void isDockHoveredChanged(bool hovered);
    void popoverRequestIndexChanged();
    void focusIndexChanged();
    void activeScreenChanged();
    void screenDataChanged();

private:
    template <typename T, typename Signal>
    void write(T& field, const T& value, Signal signal) {
        if (field == value) return;
        field = value;
        if constexpr (std::is_invocable_v<Signal, DockNavController*, T>) {
            emit(this->*signal)(value);
        } else {
            emit(this->*signal)();
        }
    }

    QPointer<KeyboardInputRouter> keyboardInputRouter_;
    bool isDockManuallyHidden_ = false;
    bool isActive_ = false;
    bool isDockHovered_ = false;
    std::optional<int> popoverRequestIndex_;
    std::optional<int> focusIndex_;
    QString activeScreen_;
    std::optional<KeyboardInputRouter::Registration> keyboardRegistration_;
    QHash<QString, RegisteredScreenNavData> screenData_;
};

}  // namespace varomint
