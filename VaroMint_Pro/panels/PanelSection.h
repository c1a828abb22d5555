#pragma once

#include "VaroMint_Pro/settings/PanelSpacingMetrics.h"

#include <QMargins>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

namespace varomint {

class DrawerContainer;

// One group inside a panel: an optional upper-case caption header, then the content, framed in
// a drawer (inset by the given insets, else the spacing on every edge) unless borderless.
class PanelSection : public QWidget {
    Q_OBJECT

public:
    PanelSection(std::optional<QString> header, bool borderless, bool darkened, std::optional<QMargins> contentInsets,
                 PanelSpacingMetrics spacingMetrics, std::unique_ptr<QWidget> content, QWidget* parent = nullptr);

    QWidget* headerLabel() const { return header_; }
    DrawerContainer* drawer() const { return drawer_; }

private:
    QWidget* header_ = nullptr;
    DrawerContainer* drawer_ = nullptr;
};

// The outer column of a panel: its children spaced by the spacing, a margin of the spacing on
// every edge, at least `width` and at most `maxWidth` wide.
class PanelLayout : public QWidget {
    Q_OBJECT

public:
    PanelLayout(double width, double maxWidth, PanelSpacingMetrics spacingMetrics, QWidget* parent = nullptr);
    void addWidget(std::unique_ptr<QWidget> child);

    QSize sizeHint() const override;

private:
    double width_;
    double maxWidth_;
};

}  // namespace varomint
