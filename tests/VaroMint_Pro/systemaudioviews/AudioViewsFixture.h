#pragma once

#include "fixtures/TestPictures.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/Scenario.h"
#include "Platform/sim/SimAudioSystem.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/systemwidgets/audio/AudioDeviceManager.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace audioviewstest {

// The built-in speakers (the default output), a display with speakers and a microphone,
// AirPods Max, and a microphone of its own.
inline platform::sim::Scenario desk() {
    using platform::sim::AudioDeviceState;
    platform::sim::Scenario scenario;
    scenario.audio =
        platform::sim::AudioState{.devices = {AudioDeviceState{.id = 73,
                                                               .name = QStringLiteral("MacBook Pro Speakers"),
                                                               .transport = QStringLiteral("bltn"),
                                                               .output = true,
                                                               .volume = 0.5},
                                              AudioDeviceState{.id = 81,
                                                               .name = QStringLiteral("Studio Display"),
                                                               .transport = QStringLiteral("usb"),
                                                               .output = true,
                                                               .input = true,
                                                               .volume = 0.3},
                                              AudioDeviceState{.id = 90,
                                                               .name = QStringLiteral("AirPods Max"),
                                                               .transport = QStringLiteral("blue"),
                                                               .output = true,
                                                               .input = true,
                                                               .volume = 0.8},
                                              AudioDeviceState{.id = 95,
                                                               .name = QStringLiteral("Yeti Microphone"),
                                                               .transport = QStringLiteral("usb"),
                                                               .input = true}},
                                  .defaultOutput = 73};
    return scenario;
}

// Outputs only.
inline platform::sim::Scenario speakersOnly() {
    platform::sim::Scenario scenario = desk();
    scenario.audio->devices.removeIf([](const platform::sim::AudioDeviceState& d) {
        return !d.output;
    });
    for (platform::sim::AudioDeviceState& device : scenario.audio->devices) device.input = false;
    return scenario;
}

// The simulated desktop's audio devices behind the program's device manager.
class AudioViewsTest : public ::testing::Test {
protected:
    explicit AudioViewsTest(const platform::sim::Scenario& scenario = desk()) : sim(scenario) {}
    ~AudioViewsTest() override { QApplication::setPalette(savedPalette); }

    platform::sim::SimAudioSystem& audio() { return sim.audioSystem(); }
    qsizetype defaultWrites() { return sim.journal().count(QStringLiteral("audio.setDefaultDevice")); }
    void settle() {
        sim.exec().runUntilIdle();
        sim.processQtEvents();
        sim.exec().runUntilIdle();
    }

    // The application in a dark appearance, until the test ends.
    void goDark() {
        QPalette palette;
        palette.setColor(QPalette::Window, QColor(30, 30, 32));
        palette.setColor(QPalette::WindowText, Qt::white);
        QApplication::setPalette(palette);
    }

    // `widget` at twice its size over `ground`, as audioviews-<file>.png among the test pictures.
    static void savePicture(QWidget& widget, const QString& file, QColor ground) {
        if (varomint::test::pictureFolder().isEmpty()) return;
        EXPECT_TRUE(varomint::test::keepPicture(varomint::test::enlargedTestPicture(widget, 2, ground),
                                                    QStringLiteral("audioviews-") + file));
    }

    platform::test::SimScope sim;
    const QPalette savedPalette = QApplication::palette();
    std::shared_ptr<varomint::AudioDeviceManager> service = std::make_shared<varomint::AudioDeviceManager>();
};

}  // namespace audioviewstest
