#pragma once

// The whole program on the desk with the menus of MenuBarDesk.h, and what its menu command
// tests do: open a dock application's actions panel with the pointer moving on into it, as a
// user does, and click rows the way the window system hands clicks over.

#include "DeskProgramFixture.h"

#include "tests/VaroMint_Pro/menubarservice/MenuBarDesk.h"

#include "VaroMint_Pro/app/AppContainer.h"
#include "VaroMint_Pro/menubar/MenuBarService.h"
#include "VaroMint_Pro/menubar/MenuCommandRow.h"
#include "VaroMint_Pro/panels/ChildPanelRecord.h"
#include "VaroMint_Pro/panels/ChildPanelWindow.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "support/PointerEvents.h"

#include <QWindow>

#include <chrono>
#include <tuple>

class MenuBarProgramTest : public DeskProgramTest {
protected:
    static constexpr double kMainScreenHeight = 900;
    inline static const QString kSafariId = QStringLiteral("com.apple.Safari");

    MenuBarProgramTest() : DeskProgramTest(menubar_test::withMenus(deskScenario()), mailAndSafari()) {}
    explicit MenuBarProgramTest(const platform::sim::Scenario& desk) : DeskProgramTest(desk, mailAndSafari()) {}

    void start() {
        launch();
        settle(std::chrono::seconds(3));
    }
    varomint::MenuBarService& menuBar() { return *delegate->container().menuBarService; }
    varomint::PanelCoordinator& panel() { return panels(); }
    bool actionsPanelShown() { return panel().currentlyDisplayedID().has_value(); }

    // The pointer on the widget, in the desktop's coordinates (origin bottom left).
    void pointAt(const QWidget& widget) {
        const QPoint at = widget.mapToGlobal(widget.rect().center());
        sim.input().moveTo(QPointF(at.x(), kMainScreenHeight - at.y()));
        sim.exec().advance(std::chrono::milliseconds(50));
    }
    // Mouse events sent to the widget's window, which routes them as it routes real ones.
    void send(QWidget& widget, std::initializer_list<std::tuple<QEvent::Type, Qt::MouseButton, Qt::MouseButtons>> events) {
        QWidget* window = widget.window();
        const QPointF at = widget.mapTo(window, QRectF(widget.rect()).center());
        for (const auto& [type, button, held] : events) {
            pointer::sendToWindow(*window, type, at, button, held);
            sim.exec().advance(std::chrono::milliseconds(50));
        }
    }
    // The pointer goes to the widget and clicks it.
    void click(QWidget& widget) {
        pointAt(widget);
        send(widget, {{QEvent::MouseMove, Qt::NoButton, {}},
                      {QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton},
                      {QEvent::MouseButtonRelease, Qt::LeftButton, {}}});
        settle(std::chrono::milliseconds(500));
    }
    // Rests on the tile, right-clicks it and moves on into the panel that opens.
    void openActionsPanel(varomint::AppStateIconView& tile) {
        hover(tile, true);
        settle(std::chrono::milliseconds(300));
        send(tile, {{QEvent::MouseMove, Qt::NoButton, {}},
                    {QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton},
                    {QEvent::MouseButtonRelease, Qt::RightButton, {}}});
        settle(std::chrono::milliseconds(300));
        if (actionsPanelShown()) sim.input().moveTo(panel().frame().center());
        settle(std::chrono::milliseconds(300));
    }
    void closePanels() {
        panel().hide(false);
        sim.exec().advance(std::chrono::seconds(1));
        settle();
    }

    // The visible widgets of a type inside `root`.
    template <typename T>
    static QList<T*> shown(QWidget& root) {
        QList<T*> out;
        for (T* w : root.findChildren<T*>())
            if (w->isVisibleTo(&root)) out << w;
        return out;
    }
    // The command rows the actions panel shows, as "menu/title".
    QStringList actionsPanelCommands() {
        QStringList out;
        for (const auto* row : shown<varomint::MenuCommandRow>(panel().window()))
            out << row->command().menuTitle + u'/' + row->command().item.title;
        return out;
    }
    static varomint::DrawerActionRow* rowTitled(QWidget& root, const QString& title) {
        for (auto* row : shown<varomint::DrawerActionRow>(root))
            if (row->options().title == title) return row;
        return nullptr;
    }
};
