#pragma once

#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/screens/Screens.h"
#include "Platform/sim/SimScreens.h"
#include "Platform/windows/OwnWindows.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/panels/PanelKeys.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <QWidget>

#include <chrono>
#include <memory>
#include <ostream>

// Readable failures.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QRectF& r, std::ostream* os) {
    *os << "(" << r.x() << ", " << r.y() << ", " << r.width() << ", " << r.height() << ")";
}
inline void PrintTo(const QSizeF& s, std::ostream* os) { *os << s.width() << " x " << s.height(); }
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join(QStringLiteral(" | ")).toStdString() << ']'; }
QT_END_NAMESPACE

namespace paneltest {

using namespace std::chrono_literals;

// A content that wants a fixed size.
class FixedContent : public QWidget {
public:
    explicit FixedContent(QSize size) : size_(size) {}
    QSize sizeHint() const override { return size_; }
    void setWanted(QSize size) {
        size_ = size;
        updateGeometry();
    }

private:
    QSize size_;
};

inline std::unique_ptr<QWidget> content(int w = 300, int h = 200) { return std::make_unique<FixedContent>(QSize(w, h)); }

// A simulated desktop with one coordinator of its own on its main screen.
class PanelFixture {
public:
    PanelFixture() : sim("two-displays"), screen(sim.screens().screens().first()) {}

    varomint::PanelCoordinator::Show showAt(const QString& id, QRectF anchor = {700, 10, 40, 40}) const {
        varomint::PanelCoordinator::Show s;
        s.id = id;
        s.anchorRect = anchor;
        s.screen = screen;
        s.playsHaptic = false;
        return s;
    }
    void setSpeed(double speed) { varomint::Defaults::standard().set(varomint::SettingsKeys::globalAnimationSpeed(), speed); }
    void setStyle(varomint::PanelPresentationStyle style) {
        varomint::Defaults::standard().set(varomint::SettingsKeys::panelPresentationStyle(), style);
    }
    // Lets posted work (presentation readiness, teardown) run.
    void settle() {
        sim.exec().runUntilIdle();
        sim.processQtEvents();
    }

    platform::test::SimScope sim;
    platform::Screen screen;
    varomint::ScreenFunctionsState screenMemory;
    varomint::PanelCoordinator coordinator{screenMemory};
};

}  // namespace paneltest
