#include "VaroMint_Pro/settingsvalues/PreviewAction.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"

#include <QColor>

#include <array>
#include <cstddef>

namespace varomint {

namespace {

constexpr QLatin1StringView kTitleComment{"Preview action button"};
constexpr QLatin1StringView kSearchIdPrefix{"previews.enable"};
constexpr QLatin1StringView kSearchIdSuffix{"Button"};
constexpr QLatin1StringView kAlertTitleComment{"Preview action enablement alert title"};
constexpr QLatin1StringView kAlertMessageComment{"Preview action enablement alert message"};

struct Rgb {
    double red, green, blue;
};

// One row of the catalogue. Keywords are comma-separated (none of them holds a comma).
struct Entry {
    PreviewAction action;
    const char* title;
    PreviewActionCategory category;
    const char* symbol;
    const char* keywords;
    const char* trafficLightSymbol;
    Rgb glyph;
    Rgb orb;
};

using enum PreviewAction;
constexpr PreviewActionCategory kWindow = PreviewActionCategory::appAndWindow;
constexpr PreviewActionCategory kMinimize = PreviewActionCategory::minimize;
constexpr PreviewActionCategory kVisibility = PreviewActionCategory::visibility;
constexpr PreviewActionCategory kSize = PreviewActionCategory::size;
constexpr PreviewActionCategory kTiling = PreviewActionCategory::tiling;

// In declaration order, so that an action indexes its own row.
constexpr std::array<Entry, 24> kCatalogue{{
    {focus, "Focus", kWindow, "arrow.up.forward.app", "focus,front,raise,activate", "arrow.up.forward",
     {0.03, 0.14, 0.38}, {0.16, 0.43, 0.96}},
    {bringToCurrentSpace, "Bring to Current Space", kWindow, "rectangle.on.rectangle",
     "bring,current,space,desktop,mission control", "arrow.left.and.right", {0.02, 0.24, 0.32}, {0.08, 0.62, 0.86}},
    {newWindow, "New Window", kWindow, "plus.circle.fill", "new,window,create,open,cmd n,command n", "plus",
     {0.04, 0.16, 0.4}, {0.42, 0.6, 0.98}},
    {close, "Close", kWindow, "xmark.circle.fill", "close,red,traffic light,button", "xmark", {0.49, 0.02, 0.04},
     {1, 0.3, 0.28}},
    {minimize, "Minimize", kMinimize, "minus.circle.fill", "minimize,yellow,traffic light,button", "minus",
     {0.6, 0.34, 0.07}, {1, 0.8, 0.2}},
    {restore, "Restore", kMinimize, "arrow.up.left.and.arrow.down.right.circle", "restore,unminimize",
     "arrow.counterclockwise", {0.02, 0.28, 0.24}, {0.07, 0.68, 0.58}},
    {toggleMinimize, "Toggle Minimize", kMinimize, "minus.circle", "toggle,minimize,restore", "arrow.up.arrow.down",
     {0.48, 0.2, 0.03}, {0.95, 0.48, 0.14}},
    {hide, "Hide App", kVisibility, "eye.slash", "hide,app,application", "eye.slash", {0.16, 0.17, 0.2},
     {0.44, 0.47, 0.54}},
    {unhide, "Show App", kVisibility, "eye", "show,unhide,app,application", "eye", {0.04, 0.3, 0.14},
     {0.2, 0.72, 0.42}},
    {toggleHidden, "Toggle Hidden", kVisibility, "eye.trianglebadge.exclamationmark", "toggle,hide,show", "eye",
     {0.18, 0.1, 0.36}, {0.51, 0.34, 0.88}},
    {enterFullScreen, "Enter Full Screen", kSize, "arrow.up.left.and.arrow.down.right.circle.fill",
     "enter,fullscreen,full screen", "arrow.up.left.and.arrow.down.right", {0.05, 0.4, 0.05}, {0.14, 0.76, 0.24}},
    {exitFullScreen, "Exit Full Screen", kSize, "arrow.down.right.and.arrow.up.left.circle",
     "exit,fullscreen,full screen", "arrow.down.right.and.arrow.up.left", {0.05, 0.4, 0.05}, {0.35, 0.66, 0.16}},
    {fullscreen, "Fullscreen", kSize, "arrow.up.left.and.arrow.down.right.circle.fill",
     "fullscreen,green,traffic light,zoom", "arrow.up.left.and.arrow.down.right", {0.05, 0.4, 0.05},
     {0.26, 0.84, 0.36}},
    {quit, "Quit App", kWindow, "power.circle.fill", "quit,terminate,app", "power", {0.29, 0.01, 0.1},
     {0.88, 0.22, 0.42}},
    {forceQuit, "Force Quit", kWindow, "bolt.circle.fill", "force quit,kill,terminate,app", "bolt", {0.34, 0.03, 0.02},
     {0.78, 0.18, 0.12}},
    {maximize, "Maximize", kSize, "arrow.up.backward.and.arrow.down.forward", "maximize,fill,screen",
     "arrow.up.to.line", {0.07, 0.22, 0.32}, {0.25, 0.52, 0.72}},
    {fillLeftHalf, "Fill Left Half", kTiling, "rectangle.lefthalf.filled", "tile,left,half", "arrow.left.to.line",
     {0.04, 0.2, 0.38}, {0.3, 0.62, 0.95}},
    {fillRightHalf, "Fill Right Half", kTiling, "rectangle.righthalf.filled", "tile,right,half", "arrow.right.to.line",
     {0.02, 0.26, 0.34}, {0.16, 0.7, 0.9}},
    {fillTopHalf, "Fill Top Half", kTiling, "rectangle.tophalf.filled", "tile,top,half", "arrow.up.to.line",
     {0.18, 0.12, 0.34}, {0.75, 0.64, 0.98}},
    {fillBottomHalf, "Fill Bottom Half", kTiling, "rectangle.bottomhalf.filled", "tile,bottom,half",
     "arrow.down.to.line", {0.18, 0.12, 0.34}, {0.64, 0.52, 0.91}},
    {fillTopLeftQuarter, "Top Left Quarter", kTiling, "rectangle.inset.topleft.filled", "tile,top,left,quarter",
     "arrow.up.left", {0.34, 0.09, 0.24}, {0.88, 0.4, 0.72}},
    {fillTopRightQuarter, "Top Right Quarter", kTiling, "rectangle.inset.topright.filled", "tile,top,right,quarter",
     "arrow.up.right", {0.38, 0.06, 0.16}, {0.96, 0.36, 0.56}},
    {fillBottomLeftQuarter, "Bottom Left Quarter", kTiling, "rectangle.inset.bottomleft.filled",
     "tile,bottom,left,quarter", "arrow.down.left", {0.42, 0.18, 0.03}, {0.95, 0.56, 0.28}},
    {fillBottomRightQuarter, "Bottom Right Quarter", kTiling, "rectangle.inset.bottomright.filled",
     "tile,bottom,right,quarter", "arrow.down.right", {0.34, 0.24, 0.02}, {0.8, 0.62, 0.18}},
}};

constexpr bool catalogueInDeclarationOrder() {
    for (std::size_t i = 0; i < kCatalogue.size(); ++i)
        if (std::size_t(kCatalogue[i].action) != i) return false;
    return kCatalogue.size() == allCases<PreviewAction>().size();
}
static_assert(catalogueInDeclarationOrder());

const Entry& entry(PreviewAction action) { return kCatalogue[std::size_t(action)]; }

QColor color(const Rgb& rgb) { return QColor::fromRgbF(float(rgb.red), float(rgb.green), float(rgb.blue), 1.0f); }

constexpr const char* kNewWindowAlertTitle = "How New Window Works";
constexpr const char* kNewWindowAlertMessage =
    "This button asks the app for a new window the way your desktop's menus do: it runs the \"New Window\" action "
    "of the app's desktop entry, or, when the entry has none, starts the app again.\n\n"
    "Most apps open a new window either way; an app that keeps to a single window brings that one to the front "
    "instead. An app without a desktop entry is brought to the front and sent Ctrl+N, which some apps use for "
    "something else, like a new document.";

}  // namespace

QString title(PreviewAction action) {
    return platform::Platform::current().localizer().localized(QString::fromUtf8(entry(action).title), kTitleComment);
}

PreviewActionCategory category(PreviewAction action) { return entry(action).category; }

QString symbolName(PreviewAction action) { return QString::fromUtf8(entry(action).symbol); }

QString trafficLightSymbol(PreviewAction action) { return QString::fromUtf8(entry(action).trafficLightSymbol); }

QColor trafficLightGlyphColor(PreviewAction action) { return color(entry(action).glyph); }

QColor trafficLightOrbColor(PreviewAction action) { return color(entry(action).orb); }

QString settingsSearchID(PreviewAction action) {
    QString raw(toRaw(action));
    if (!raw.isEmpty()) raw[0] = raw[0].toUpper();
    return kSearchIdPrefix + raw + kSearchIdSuffix;
}

QStringList searchKeywords(PreviewAction action) {
    return QString::fromUtf8(entry(action).keywords).split(QLatin1Char(','));
}

std::optional<std::pair<QString, QString>> enablementAlert(PreviewAction action) {
    if (action != PreviewAction::newWindow) return std::nullopt;
    const platform::Localizer& localizer = platform::Platform::current().localizer();
    return std::pair{localizer.localized(QString::fromUtf8(kNewWindowAlertTitle), kAlertTitleComment),
                     localizer.localized(QString::fromUtf8(kNewWindowAlertMessage), kAlertMessageComment)};
}

QList<PreviewAction> uniqued(const QList<PreviewAction>& actions) {
    QList<PreviewAction> kept;
    for (const PreviewAction action : actions) {
        if (kept.size() == kMaxDrawnPreviewActions) break;
        if (!kept.contains(action)) kept.push_back(action);
    }
    return kept;
}

QList<PreviewAction> defaultEnabledPreviewActions() {
    return {PreviewAction::quit, PreviewAction::close, PreviewAction::minimize, PreviewAction::fullscreen};
}

}  // namespace varomint
