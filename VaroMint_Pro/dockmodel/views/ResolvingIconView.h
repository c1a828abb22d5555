#pragma once

#include "VaroMint_Pro/dockmodel/DockItemIconMetrics.h"
#include "VaroMint_Pro/dockmodel/DockItemIconPresentation.h"
#include "VaroMint_Pro/dockmodel/views/DockItemIcon.h"

#include <QWidget>

namespace varomint {

class DockProfileManager;

// The part the resolving icon views share: they resolve a presentation when something it
// depends on changes (their inputs, the colour scheme, the custom icon version of `profiles`)
// and draw it.
class ResolvingIconView : public QWidget {
    Q_OBJECT

public:
    explicit ResolvingIconView(const DockProfileManager& profiles, QWidget* parent = nullptr);

    const DockItemIconPresentation& presentation() const { return presentation_; }
    const DockItemIconMetrics& metrics() const { return metrics_; }
    void setMetrics(const DockItemIconMetrics& metrics);
    // How many times a presentation was worked out rather than taken from the view's cache.
    int resolutionCount() const { return resolutions_; }

protected:
    // Works out the presentation for the current inputs (or takes it from the cache).
    virtual DockItemIconPresentation resolvePresentation(bool darkColorScheme, qint64 customIconVersion) = 0;
    void reresolve();
    void countResolution() { ++resolutions_; }
    bool darkColorScheme() const;
    void changeEvent(QEvent* event) override;

    DockItemIconMetrics metrics_ = DockItemIconMetrics::current();

private:
    const DockProfileManager& profiles_;
    DockItemIconPresentation presentation_;
    int resolutions_ = 0;
};

}  // namespace varomint
