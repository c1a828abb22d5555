#include "VaroMint_Pro/scripting/ScriptCommandTable.h"

namespace varomint {

using namespace Qt::StringLiterals;
using Argument = ScriptCommandEntry::Argument;

const QList<ScriptCommandEntry>& scriptCommandTable() {
    static const QList<ScriptCommandEntry> table{
        {u"get help"_s, u"VMPGetHelpScriptCommand"_s, u"GetHelp"_s, u"Returns this command reference."_s, Argument::none, {}, {}},
        {u"get status"_s, u"VMPGetStatusScriptCommand"_s, u"GetStatus"_s, u"Returns app and active profile state as JSON."_s, Argument::none, {}, {}},
        {u"list profiles"_s, u"VMPListProfilesScriptCommand"_s, u"ListProfiles"_s, u"Returns configured dock profiles as JSON."_s, Argument::none, {}, {}},
        {u"switch profile"_s, u"VMPSwitchProfileScriptCommand"_s, u"SwitchProfile"_s, u"Applies the named or identified dock profile to all displays and returns JSON."_s, Argument::required, u"profile name or id"_s, u"switch profile requires a profile name or id."_s},
        {u"set dock position"_s, u"VMPSetDockPositionScriptCommand"_s, u"SetDockPosition"_s, u"Sets the dock orientation for all displays, or one display with for display."_s, Argument::required, u"\"bottom\", \"left\" or \"right\""_s, u"set dock position requires \"bottom\", \"left\", or \"right\"."_s, Argument::optional, u"for display"_s, {u"forDisplay"_s, u"for display"_s, u"display"_s, u"for"_s}, {}},
        {u"show switcher"_s, u"VMPShowSwitcherScriptCommand"_s, u"ShowSwitcher"_s, u"Opens the Window Switcher."_s, Argument::none, {}, {}},
        {u"show preview"_s, u"VMPShowPreviewScriptCommand"_s, u"ShowPreview"_s, u"Shows the preview of an application's windows."_s, Argument::required, u"app name, bundle id, or pid"_s, u"show preview requires an app name, bundle id, or pid."_s, Argument::optional, u"by"_s, {u"by"_s}, {}},
        {u"hide preview"_s, u"VMPHidePreviewScriptCommand"_s, u"HidePreview"_s, u"Hides the current preview, switcher, or actions panel."_s, Argument::none, {}, {}},
        {u"list apps"_s, u"VMPListAppsScriptCommand"_s, u"ListApps"_s, u"Returns the running applications as JSON."_s, Argument::none, {}, {}},
        {u"list windows"_s, u"VMPListWindowsScriptCommand"_s, u"ListWindows"_s, u"Returns all tracked windows as JSON."_s, Argument::optional, u"app name, bundle id, or pid"_s, {}},
        {u"get active window"_s, u"VMPGetActiveWindowScriptCommand"_s, u"GetActiveWindow"_s, u"Returns the frontmost tracked window as JSON."_s, Argument::none, {}, {}},
        {u"get window"_s, u"VMPGetWindowScriptCommand"_s, u"GetWindow"_s, u"Returns one tracked window with its preview image as JSON."_s, Argument::required, u"window id or \"active\""_s, u"get window requires a window id or \"active\"."_s},
        {u"get windows"_s, u"VMPGetWindowsScriptCommand"_s, u"GetWindows"_s, u"Returns tracked windows with their preview images as JSON."_s, Argument::optional, u"app name, bundle id, or pid"_s, {}},
        {u"focus window"_s, u"VMPFocusWindowScriptCommand"_s, u"FocusWindow"_s, u"Brings a window to the front and focuses it."_s, Argument::required, u"window id or \"active\""_s, u"focus window requires a window id or \"active\"."_s},
        {u"minimize window"_s, u"VMPMinimizeWindowScriptCommand"_s, u"MinimizeWindow"_s, u"Minimizes a window."_s, Argument::required, u"window id or \"active\""_s, u"minimize window requires a window id or \"active\"."_s},
        {u"close window"_s, u"VMPCloseWindowScriptCommand"_s, u"CloseWindow"_s, u"Closes a window."_s, Argument::required, u"window id or \"active\""_s, u"close window requires a window id or \"active\"."_s},
        {u"maximize window"_s, u"VMPMaximizeWindowScriptCommand"_s, u"MaximizeWindow"_s, u"Fills the visible area of the window's display."_s, Argument::required, u"window id or \"active\""_s, u"maximize window requires a window id or \"active\"."_s},
        {u"hide window"_s, u"VMPHideWindowScriptCommand"_s, u"HideWindow"_s, u"Hides the application of a window."_s, Argument::required, u"window id or \"active\""_s, u"hide window requires a window id or \"active\"."_s},
        {u"hide active window"_s, u"VMPHideActiveWindowScriptCommand"_s, u"HideActiveWindow"_s, u"Hides the frontmost window."_s, Argument::none, {}, {}},
        {u"toggle fullscreen"_s, u"VMPToggleFullscreenScriptCommand"_s, u"ToggleFullscreen"_s, u"Enters or leaves full screen for a window."_s, Argument::required, u"window id or \"active\""_s, u"toggle fullscreen requires a window id or \"active\"."_s},
        {u"center window"_s, u"VMPCenterWindowScriptCommand"_s, u"CenterWindow"_s, u"Centers a window on its display."_s, Argument::required, u"window id or \"active\""_s, u"center window requires a window id or \"active\"."_s},
        {u"position window"_s, u"VMPPositionWindowScriptCommand"_s, u"PositionWindow"_s, u"Moves a window to a named area of its display."_s, Argument::required, u"window id or \"active\""_s, u"position window requires a window id or \"active\"."_s, Argument::required, u"to"_s, {u"to"_s, u"position"_s, u"destination"_s}, u"position window requires a destination such as \"left\" or \"top-right\"."_s},
        {u"set window frame"_s, u"VMPSetWindowFrameScriptCommand"_s, u"SetWindowFrame"_s, u"Sets a window's frame to \"x,y,width,height\"."_s, Argument::required, u"window id or \"active\""_s, u"set window frame requires a window id or \"active\"."_s, Argument::required, u"to"_s, {u"to"_s, u"frame"_s}, u"set window frame requires \"x,y,width,height\"."_s},
        {u"set window position"_s, u"VMPSetWindowPositionScriptCommand"_s, u"SetWindowPosition"_s, u"Moves a window to \"x,y\"."_s, Argument::required, u"window id or \"active\""_s, u"set window position requires a window id or \"active\"."_s, Argument::required, u"to"_s, {u"to"_s, u"position"_s}, u"set window position requires \"x,y\"."_s},
        {u"set window size"_s, u"VMPSetWindowSizeScriptCommand"_s, u"SetWindowSize"_s, u"Resizes a window to \"width,height\"."_s, Argument::required, u"window id or \"active\""_s, u"set window size requires a window id or \"active\"."_s, Argument::required, u"to"_s, {u"to"_s, u"size"_s}, u"set window size requires \"width,height\"."_s},
        {u"move window"_s, u"VMPMoveWindowScriptCommand"_s, u"MoveWindow"_s, u"Moves a window to another space."_s, Argument::required, u"window id or \"active\""_s, u"move window requires a window id or \"active\"."_s, Argument::required, u"to space"_s, {u"toSpace"_s, u"to space"_s, u"space"_s, u"to"_s, u"destination"_s}, u"move window requires a managed space id or \"current\"."_s},
        {u"move window to current space"_s, u"VMPMoveWindowToCurrentSpaceScriptCommand"_s, u"MoveWindowToCurrentSpace"_s, u"Moves a window to the current space."_s, Argument::required, u"window id or \"active\""_s, u"move window to current space requires a window id or \"active\"."_s},
        {u"list spaces"_s, u"VMPListSpacesScriptCommand"_s, u"ListSpaces"_s, u"Returns the desktop spaces of every display as JSON."_s, Argument::none, {}, {}},
    };
    return table;
}

const ScriptCommandEntry* scriptCommandForMethod(const QString& methodName) {
    for (const ScriptCommandEntry& entry : scriptCommandTable())
        if (entry.methodName == methodName) return &entry;
    return nullptr;
}

}  // namespace varomint
