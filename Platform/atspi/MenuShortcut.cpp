#include "Platform/atspi/MenuShortcut.h"

#include "Platform/ax/Constants.h"

#include <QHash>
#include <QStringList>

namespace platform::atspi {

namespace {

constexpr qsizetype kMaxBindingLength = 256;
// Longer than any key's name ("XF86AudioRaiseVolume").
constexpr qsizetype kMaxKeyLength = 32;
constexpr quint64 kShift = kAXMenuItemModifierShift;
constexpr quint64 kOption = kAXMenuItemModifierOption;
constexpr quint64 kControl = kAXMenuItemModifierControl;
constexpr quint64 kNoCommand = kAXMenuItemModifierNoCommand;

enum class Modifier { command, shift, option, control };

// A modifier by Qt's portable name or GTK's; nothing for a name it does not know. Super (Qt's
// Meta) is the Command key, as it is for the program's own keyboard handling.
std::optional<Modifier> modifierNamed(QStringView name) {
    const auto is = [&](const char* n) { return name.compare(QLatin1StringView(n), Qt::CaseInsensitive) == 0; };
    if (is("Ctrl") || is("Control") || is("Primary")) return Modifier::control;
    if (is("Shift")) return Modifier::shift;
    if (is("Alt") || is("Mod1")) return Modifier::option;
    if (is("Meta") || is("Super") || is("Hyper")) return Modifier::command;
    return std::nullopt;
}

// GTK's key names for the punctuation menus use; other names are kept as they are.
QString keyText(const QString& key) {
    static const QHash<QString, QString> names{
        {QStringLiteral("plus"), QStringLiteral("+")},     {QStringLiteral("minus"), QStringLiteral("-")},
        {QStringLiteral("equal"), QStringLiteral("=")},    {QStringLiteral("comma"), QStringLiteral(",")},
        {QStringLiteral("period"), QStringLiteral(".")},   {QStringLiteral("slash"), QStringLiteral("/")},
        {QStringLiteral("question"), QStringLiteral("?")}, {QStringLiteral("semicolon"), QStringLiteral(";")},
        {QStringLiteral("bracketleft"), QStringLiteral("[")}, {QStringLiteral("bracketright"), QStringLiteral("]")},
    };
    if (const auto found = names.constFind(key.toLower()); found != names.cend()) return *found;
    if (key.size() == 1) return key.toUpper();
    return key;
}

std::optional<MenuShortcut> make(const QStringList& modifiers, const QString& key) {
    if (key.trimmed().isEmpty() || key.size() > kMaxKeyLength) return std::nullopt;
    quint64 mask = kNoCommand;
    for (const QString& name : modifiers) {
        const std::optional<Modifier> modifier = modifierNamed(name);
        if (!modifier) return std::nullopt;
        switch (*modifier) {
        case Modifier::command: mask &= ~kNoCommand; break;
        case Modifier::shift: mask |= kShift; break;
        case Modifier::option: mask |= kOption; break;
        case Modifier::control: mask |= kControl; break;
        }
    }
    return MenuShortcut{keyText(key), mask};
}

// "<Primary><Shift>s"
std::optional<MenuShortcut> parseGtkAccelerator(const QString& accelerator) {
    QStringList modifiers;
    qsizetype at = 0;
    while (at < accelerator.size() && accelerator[at] == u'<') {
        const qsizetype end = accelerator.indexOf(u'>', at);
        if (end < 0) return std::nullopt;
        modifiers.append(accelerator.mid(at + 1, end - at - 1));
        at = end + 1;
    }
    return make(modifiers, accelerator.mid(at));
}

// "Ctrl+Shift+S", "Ctrl++", "F5"
std::optional<MenuShortcut> parseQtSequence(const QString& sequence) {
    // Several chords ("Ctrl+K, Ctrl+C") have no single key to show.
    if (sequence.contains(QLatin1StringView(", "))) return std::nullopt;
    QString rest = sequence;
    QString key;
    if (rest.endsWith(u'+') && (rest.size() == 1 || rest[rest.size() - 2] == u'+')) {
        key = QStringLiteral("+");
        rest.chop(rest.size() == 1 ? 1 : 2);
    } else {
        const qsizetype plus = rest.lastIndexOf(u'+');
        key = rest.mid(plus + 1);
        rest = plus < 0 ? QString() : rest.left(plus);
    }
    return make(rest.isEmpty() ? QStringList{} : rest.split(u'+'), key);
}

// Alt and a letter of the title: the mnemonic underlined in it, typed without Alt once the menu
// is open.
bool isMnemonic(const MenuShortcut& shortcut, const QString& title) {
    return shortcut.modifiers == (kOption | kNoCommand) && shortcut.key.size() == 1 && shortcut.key[0].isLetterOrNumber() &&
           title.contains(shortcut.key, Qt::CaseInsensitive);
}

}  // namespace

std::optional<MenuShortcut> MenuShortcut::parse(const QString& binding, const QString& title) {
    if (binding.isEmpty() || binding.size() > kMaxBindingLength) return std::nullopt;
    // GTK: the mnemonic, the mnemonic path, then the accelerator, which may be empty.
    if (const QStringList fields = binding.split(u';'); fields.size() >= 3) {
        if (fields.last().isEmpty()) return std::nullopt;
        return parseGtkAccelerator(fields.last());
    }
    if (binding.startsWith(u'<')) return parseGtkAccelerator(binding);
    std::optional<MenuShortcut> shortcut = parseQtSequence(binding);
    if (shortcut && isMnemonic(*shortcut, title)) return std::nullopt;
    return shortcut;
}

}  // namespace platform::atspi
