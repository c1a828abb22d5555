#pragma once

#include "DeskProgramFixture.h"

#include "Corvalle/shell/SettingsWindow.h"
#include "Corvalle/shell/SettingsWindowManager.h"
#include "Corvalle/shell/SimpleSettingsView.h"
#include "Platform/sim/SimStatusBar.h"
#include "Quellarix/system/SystemPermissions.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/settingspages/dock/DockSettingsPage.h"
#include "VaroMint_Pro/settingspages/root/SettingsView.h"
#include "VaroMint_Pro/settingspages/root/SettingsWindowOpener.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <chrono>

// The desk program whose settings window opens for real, and the "Apps & Profiles" page in it.
class DockSettingsPageProgramTest : public DeskProgramTest {
protected:
    using DeskProgramTest::DeskProgramTest;

    void start() {
        make();
        delegate->setSettingsWindowOpener([this](std::optional<int> page, bool intro) {
            delegate->settingsWindow().openSettingsWindow(page, intro);
        });
        delegate->applicationDidFinishLaunching();
        settle(std::chrono::seconds(3));
    }
    // Quits and starts the program again on the same desktop and settings.
    void restart() {
        if (corvalle::SettingsWindowManager* manager = delegate->settingsWindow().manager()) manager->close();
        settle();
        sim.platform().application().terminate();
        delegate.reset();
        quellarix::Quellarix::resetSharedForTesting();
        quellarix::SystemPermissions::resetProcessStateForTesting();
        varomint::DockProfileManager::shared().reloadProfiles();
        start();
    }
    varomint::SettingsView* settingsView() {
        const corvalle::SettingsWindowManager* manager = delegate->settingsWindow().manager();
        return manager && manager->window() ? qobject_cast<varomint::SettingsView*>(manager->window()->content())
                                            : nullptr;
    }
    // The page, in the window opened from the status menu unless it is open.
    varomint::DockSettingsPage* openPage() {
        if (!settingsView()) {
            EXPECT_TRUE(sim.statusBar().choose(QStringLiteral("Settings...")));
            settle();
        }
        if (!settingsView()) return nullptr;
        settingsView()->root().model().selectTab(0);
        for (int i = 0; i < 20; ++i) {
            sim.exec().advance(std::chrono::milliseconds(50));
            sim.processQtEvents();
        }
        return qobject_cast<varomint::DockSettingsPage*>(settingsView()->root().page());
    }
    // Keystrokes, one by one, after the field's text is selected and erased.
    static void type(QLineEdit& field, const QString& text) {
        field.setFocus();
        field.selectAll();
        QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(&field, &erase);
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(&field, &press);
        }
    }
};
