#pragma once

#include "fixtures/TestPictures.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "support/KeptPicture.h"

#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QPalette>
#include <QTimeZone>
#include <QWidget>

#include <gtest/gtest.h>

namespace clockwidgettest {

// The application's palette in the dark scheme while it lives, the previous one afterwards.
class DarkPalette {
public:
    DarkPalette() : previous_(QGuiApplication::palette()) {
        QPalette dark = previous_;
        dark.setColor(QPalette::Window, QColor(30, 30, 30));
        dark.setColor(QPalette::WindowText, QColor(235, 235, 235));
        QGuiApplication::setPalette(dark);
    }
    ~DarkPalette() { QGuiApplication::setPalette(previous_); }
    DarkPalette(const DarkPalette&) = delete;
    DarkPalette& operator=(const DarkPalette&) = delete;

private:
    QPalette previous_;
};

// `widget` at three times its size over the scheme's window colour, as a PNG in
// VAROMINT_TEST_PICTURES (nothing without one).
inline void savePicture(QWidget& widget, const QString& name) {
    const QString dir = varomint::test::pictureFolder();
    if (dir.isEmpty()) return;
    varomint::test::enlargedTestPicture(widget, 3, QGuiApplication::palette().color(QPalette::Window))
        .save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

// A simulated desktop in the user's zone of New York and the US English locale, at a fixed
// wall time.
class ClockWidgetTest : public ::testing::Test {
protected:
    ClockWidgetTest() : previousLocale_(QLocale()) {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        sim.clock().setTimeZone(QTimeZone("America/New_York"));
        setLocalTime(QDate(2026, 3, 7), QTime(9, 30, 0));
    }
    ~ClockWidgetTest() override { QLocale::setDefault(previousLocale_); }

    void setLocalTime(QDate date, QTime time) {
        sim.clock().setWallTime(QDateTime(date, time, QTimeZone("America/New_York")).toUTC());
    }

    void settle() {
        sim.exec().runUntilIdle();
        sim.processQtEvents();
        sim.exec().runUntilIdle();
    }

    platform::test::SimScope sim;

private:
    QLocale previousLocale_;
};

}  // namespace clockwidgettest
