#pragma once

#include "Platform/app/Constants.h"
#include "Platform/app/QtApplication.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dockmodel/WidgetInstance.h"
#include "VaroMint_Pro/ui/Binding.h"
#include "fixtures/TestPictures.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>

namespace settingswidgetoptions_test {

// An instance held by the test as the stack editor holds it, and every write counted.
class WidgetOptionsTest : public ::testing::Test {
protected:
    ~WidgetOptionsTest() override { qt.setAppearance({}); }

    varomint::Binding<varomint::WidgetInstance> binding() {
        return {[this] { return instance; },
                [this](const varomint::WidgetInstance& value) {
                    instance = value;
                    ++writes;
                }};
    }
    void settle(int frames = 10) {
        for (int i = 0; i < frames; ++i) {
            sim.exec().advance(std::chrono::milliseconds(20));
            sim.processQtEvents();
        }
    }
    // Shown in the light or dark appearance and saved to VAROMINT_TEST_PICTURES when it is set.
    QImage picture(QWidget& view, bool dark, const QString& name, int width = 560) {
        qt.setAppearance(dark ? QString(platform::kNSAppearanceNameDarkAqua) : QString(platform::kNSAppearanceNameAqua));
        view.setAutoFillBackground(true);
        view.resize(width, view.sizeHint().height());
        view.show();
        settle();
        view.resize(width, view.sizeHint().height());
        settle();
        const QImage image = view.grab().toImage();
        varomint::test::keepPicture(image, name + (dark ? "-dark" : "-light"));
        return image;
    }
    static double meanLightness(const QImage& image) {
        double sum = 0;
        int n = 0;
        for (int y = 0; y < image.height(); y += 5)
            for (int x = 0; x < image.width(); x += 5, ++n) sum += image.pixelColor(x, y).lightnessF();
        return n ? sum / n : 0;
    }

    platform::test::SimScope sim;
    platform::QtApplication qt;
    varomint::WidgetInstance instance{.id = QStringLiteral("A1B2C3D4-0000-0000-0000-000000000001"),
                                      .typeId = QStringLiteral("clock"),
                                      .contentScale = 0.8};
    int writes = 0;
};

}  // namespace settingswidgetoptions_test
