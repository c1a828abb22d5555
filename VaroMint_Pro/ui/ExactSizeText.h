#pragma once

#include "VaroMint_Pro/ui/ExactSizeFont.h"

#include <QString>
#include <QTextLayout>

#include <memory>

class QPainter;
class QRectF;

namespace varomint {

// One line of text in an ExactSizeFont, shaped once and drawn centred in a box as often as
// needed: the same glyphs in the same places as ExactSizeFont::drawText with Qt::AlignCenter,
// without shaping the text again on every draw. [main]
class ExactSizeText {
public:
    ExactSizeText(const ExactSizeFont& font, const QString& text);

    void drawCentred(QPainter& painter, const QRectF& box) const;

private:
    ExactSizeFont font_;
    // QTextLayout cannot be copied; the shaped line is shared by copies, which never change it.
    std::shared_ptr<QTextLayout> layout_;
};

}  // namespace varomint
