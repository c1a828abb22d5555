#pragma once

class QWidget;

namespace varomint {

// The vertical guide along which a row lines up its previews' images: a view that knows where
// its image's centre lies sets it; every other view is aligned by its own vertical centre.
struct PreviewImageCenter {
    // The guide of `view`, in its own coordinates.
    static double of(const QWidget& view);
    static void set(QWidget& view, double y);
    static void clear(QWidget& view);
    // The y at which `view` is placed in a row whose guide lies at `rowGuide`.
    static double alignedTop(const QWidget& view, double rowGuide);
};

}  // namespace varomint
