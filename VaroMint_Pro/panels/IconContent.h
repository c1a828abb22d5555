#pragma once

#include "VaroMint_Pro/dockmodel/DockItemIconPresentation.h"

#include <QImage>
#include <QString>

#include <variant>

namespace varomint {

// Where an action row's icon comes from: a symbol by name, an image, a dock icon drawn as the
// dock draws it, or nothing (no icon and no gap before the title).
struct IconContent {
    struct SfSymbol {
        QString name;
        bool operator==(const SfSymbol&) const = default;
    };
    struct Image {
        QImage image;
        bool operator==(const Image&) const = default;
    };
    struct DockIcon {
        DockItemIconPresentation presentation;
        bool operator==(const DockIcon&) const = default;
    };
    struct None {
        bool operator==(const None&) const = default;
    };

    std::variant<None, SfSymbol, Image, DockIcon> value;

    static IconContent sfSymbol(QString name) { return {SfSymbol{std::move(name)}}; }
    static IconContent image(QImage image) { return {Image{std::move(image)}}; }
    static IconContent dockIcon(DockItemIconPresentation presentation) { return {DockIcon{std::move(presentation)}}; }
    static IconContent none() { return {None{}}; }
    bool isNone() const { return std::holds_alternative<None>(value); }

    bool operator==(const IconContent&) const = default;
};

}  // namespace varomint
