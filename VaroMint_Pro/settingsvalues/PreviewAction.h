#pragma once

#include "VaroMint_Pro/settingsvalues/PreviewActionCategory.h"
#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

class QColor;

namespace varomint {

// A window action offered on window previews: as a card button, a keyboard binding, a scroll
// action or an entry of the dock's action panels. Carrying it out is the preview service's job.
// Stored in settings as the JSON text of its raw value (the case name).
enum class PreviewAction {
    focus,
    bringToCurrentSpace,
    newWindow,
    close,
    minimize,
    restore,
    toggleMinimize,
    hide,
    unhide,
    toggleHidden,
    enterFullScreen,
    exitFullScreen,
    fullscreen,
    quit,
    forceQuit,
    maximize,
    fillLeftHalf,
    fillRightHalf,
    fillTopHalf,
    fillBottomHalf,
    fillTopLeftQuarter,
    fillTopRightQuarter,
    fillBottomLeftQuarter,
    fillBottomRightQuarter,
};
VAROMINT_SETTINGS_ENUM(PreviewAction, json, focus, bringToCurrentSpace, newWindow, close, minimize, restore,
                       toggleMinimize, hide, unhide, toggleHidden, enterFullScreen, exitFullScreen, fullscreen, quit,
                       forceQuit, maximize, fillLeftHalf, fillRightHalf, fillTopHalf, fillBottomHalf,
                       fillTopLeftQuarter, fillTopRightQuarter, fillBottomLeftQuarter, fillBottomRightQuarter);

// The most actions a preview card draws.
inline constexpr qsizetype kMaxDrawnPreviewActions = 5;

// Localized button title.
QString title(PreviewAction action);
PreviewActionCategory category(PreviewAction action);
// The plain symbol, as the settings search shows it.
QString symbolName(PreviewAction action);
// The glyph of the traffic-light orb is this symbol followed by ".circle.fill".
QString trafficLightSymbol(PreviewAction action);
// Opaque sRGB colours of the orb's glyph and of the orb itself.
QColor trafficLightGlyphColor(PreviewAction action);
QColor trafficLightOrbColor(PreviewAction action);
// The settings-search id of the action's row in the picker, such as "previews.enableFocusButton".
QString settingsSearchID(PreviewAction action);
QStringList searchKeywords(PreviewAction action);
// Title and message explaining the action when the user turns it on; only a few actions have one.
std::optional<std::pair<QString, QString>> enablementAlert(PreviewAction action);

// The enabled actions as drawn: first occurrences only, in order, at most
// kMaxDrawnPreviewActions of them.
QList<PreviewAction> uniqued(const QList<PreviewAction>& actions);

// The enabled actions of a preview context before the user changes them.
QList<PreviewAction> defaultEnabledPreviewActions();

}  // namespace varomint
