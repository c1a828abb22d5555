#include "VaroMint_Pro/ui/background/CardGlimmerEnvironment.h"

#include "VaroMint_Pro/ui/background/GlimmerGradient.h"

#include <QVariant>
#include <QWidget>

namespace varomint::card_glimmer {

namespace {
constexpr const char* kProperty = "varomint.cardGlimmerEnabled";
}

void setEnabled(QWidget& ancestor, bool enabled) { ancestor.setProperty(kProperty, enabled); }

bool isEnabled(const QWidget& widget) {
    for (const QWidget* w = &widget; w; w = w->parentWidget())
        if (const QVariant value = w->property(kProperty); value.isValid()) return value.toBool();
    return glimmer::cardGlimmerEnabled();
}

}  // namespace varomint::card_glimmer
