#pragma once

#include "VaroMint_Pro/filetray/footer/FooterZoneExpansion.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneInputs.h"
#include "VaroMint_Pro/filetray/footer/FooterZonePages.h"
#include "VaroMint_Pro/filetray/footer/TrayReveal.h"

#include <QPointer>
#include <QWidget>

namespace platform {
class Platform;
}

namespace varomint {

class Defaults;
class ElasticTrayLayout;
class FooterZonePagedContentView;

// The dock's second tier: a band on the screen-edge side of the row holding the footer zone's
// pages while the tier is open, revealed and hidden on a spring. Empty, it takes no room.
// [main]
class FooterZoneExpansionView : public QWidget {
    Q_OBJECT

public:
    FooterZoneExpansionView(FooterZoneInputs inputs, FooterZonePages pages, Defaults& store,
                            platform::Platform& platform, QWidget* parent = nullptr);
    ~FooterZoneExpansionView() override;

    // A new update of the dock view: the shown pages take it in place; a new dock edge, icon
    // size, spacing or card radius builds the content anew.
    void setInputs(FooterZoneInputs inputs);
    const FooterZoneInputs& inputs() const { return inputs_; }

    double crossExtent() const;
    TrayRevealModifier reveal() const;
    // The view's size for a length along the dock: the revealed band and its seam gap across,
    // nothing when the content is absent.
    QSizeF sizeThatFits(double length) const;
    // Appearance: the zone as the tier is now, without animation.
    void appear();

    const FooterZoneExpansion& expansion() const { return *expansion_; }
    FooterZonePagedContentView* pagedContent() const { return paged_; }
    ElasticTrayLayout* trayLayout() const { return layout_; }
    // The widget that clips the content to its visible band.
    QWidget* revealClip() const { return clip_; }

signals:
    // The view's size across the dock changed: the dock view places it again.
    void extentChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showFooterChanged(bool shown);
    void buildContent();
    void removeContent();
    void placeContent();

    FooterZoneInputs inputs_;
    FooterZonePages pages_;
    Defaults& store_;
    platform::Platform& platform_;
    FooterZoneExpansion* expansion_;  // child
    QWidget* clip_ = nullptr;  // child while shown
    ElasticTrayLayout* layout_ = nullptr;  // child of clip_
    FooterZonePagedContentView* paged_ = nullptr;  // content of layout_
};

}  // namespace varomint
