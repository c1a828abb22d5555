#pragma once

#include "SettingsWindowProgramFixture.h"

#include "VaroMint_Pro/settingspages/dock/DockSettingsPage.h"
#include "support/KeyEvents.h"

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
        keyboard::press(field, Qt::Key_Backspace);
        keyboard::type(field, text);
    }
};
