#pragma once

#include "SettingsWindowProgramFixture.h"

#include "VaroMint_Pro/settingspages/dock/DockSettingsPage.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

// The desk program whose settings window opens for real, and the "Apps & Profiles" page in it.
class DockSettingsPageProgramTest : public SettingsWindowProgram<DeskProgramTest> {
protected:
    using SettingsWindowProgram::SettingsWindowProgram;

    // The page, in the window opened from the status menu unless it is open.
    varomint::DockSettingsPage* openPage() { return SettingsWindowProgram::openPage<varomint::DockSettingsPage>(0); }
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
