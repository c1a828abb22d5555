#include "Platform/shortcuts/ShortcutStore.h"

#include "Platform/core/Value.h"
#include "Platform/defaults/UserDefaults.h"

#include <QStringList>

#include <array>
#include <limits>
#include <utility>

namespace platform {

namespace {

enum class Entry { absent, none, shortcut, unreadable };

struct Decoded {
    Entry kind = Entry::absent;
    Shortcut shortcut;
};

Decoded decode(const Value& stored) {
    if (!stored.isValid()) return {};
    if (stored.isString()) return {*stored.toString() == kShortcutNoneValue ? Entry::none : Entry::unreadable, {}};
    if (!stored.isMap()) return {Entry::unreadable, {}};
    const std::optional<qint64> keyCode = stored[QString(kShortcutKeyCodeField)].toInteger();
    const std::optional<qint64> modifiers = stored[QString(kShortcutModifiersField)].toInteger();
    if (!keyCode || !modifiers || *keyCode < 0 || *keyCode > std::numeric_limits<std::uint16_t>::max() ||
        *modifiers < 0 || *modifiers > std::numeric_limits<std::uint32_t>::max())
        return {Entry::unreadable, {}};
    return {Entry::shortcut, Shortcut{std::uint16_t(*keyCode), std::uint32_t(*modifiers)}};
}

Value encode(const Shortcut& shortcut) {
    return ValueMap{{QString(kShortcutKeyCodeField), qint64(shortcut.keyCode)},
                    {QString(kShortcutModifiersField), qint64(shortcut.modifiers)}};
}

struct SideBits {
    std::uint32_t carbon;
    std::uint32_t left;
    std::uint32_t right;
};

constexpr std::array<SideBits, 4> kSideBits{{
    {kCarbonControlKey, kNXDeviceLCtlKeyMask, kNXDeviceRCtlKeyMask},
    {kCarbonOptionKey, kNXDeviceLAltKeyMask, kNXDeviceRAltKeyMask},
    {kCarbonShiftKey, kNXDeviceLShiftKeyMask, kNXDeviceRShiftKeyMask},
    {kCarbonCmdKey, kNXDeviceLCmdKeyMask, kNXDeviceRCmdKeyMask},
}};

struct KeyName {
    std::uint16_t code;
    const char16_t* name;
};

// Virtual key codes of the US layout, named as the key's cap reads on a PC keyboard.
constexpr KeyName kKeyNames[] = {
    {0x00, u"A"}, {0x01, u"S"}, {0x02, u"D"}, {0x03, u"F"}, {0x04, u"H"}, {0x05, u"G"},
    {0x06, u"Z"}, {0x07, u"X"}, {0x08, u"C"}, {0x09, u"V"}, {0x0A, u"\u00A7"}, {0x0B, u"B"},
    {0x0C, u"Q"}, {0x0D, u"W"}, {0x0E, u"E"}, {0x0F, u"R"}, {0x10, u"Y"}, {0x11, u"T"},
    {0x12, u"1"}, {0x13, u"2"}, {0x14, u"3"}, {0x15, u"4"}, {0x16, u"6"}, {0x17, u"5"},
    {0x18, u"="}, {0x19, u"9"}, {0x1A, u"7"}, {0x1B, u"-"}, {0x1C, u"8"}, {0x1D, u"0"},
    {0x1E, u"]"}, {0x1F, u"O"}, {0x20, u"U"}, {0x21, u"["}, {0x22, u"I"}, {0x23, u"P"},
    {0x24, u"Return"}, {0x25, u"L"}, {0x26, u"J"}, {0x27, u"'"}, {0x28, u"K"}, {0x29, u";"},
    {0x2A, u"\\"}, {0x2B, u","}, {0x2C, u"/"}, {0x2D, u"N"}, {0x2E, u"M"}, {0x2F, u"."},
    {0x30, u"Tab"}, {0x31, u"Space"}, {0x32, u"`"}, {0x33, u"Backspace"}, {0x35, u"Esc"},
    {0x41, u"."}, {0x43, u"*"}, {0x45, u"+"}, {0x47, u"Clear"}, {0x4B, u"/"}, {0x4C, u"Enter"},
    {0x4E, u"-"}, {0x51, u"="}, {0x52, u"0"}, {0x53, u"1"}, {0x54, u"2"}, {0x55, u"3"},
    {0x56, u"4"}, {0x57, u"5"}, {0x58, u"6"}, {0x59, u"7"}, {0x5B, u"8"}, {0x5C, u"9"},
    {0x60, u"F5"}, {0x61, u"F6"}, {0x62, u"F7"}, {0x63, u"F3"}, {0x64, u"F8"}, {0x65, u"F9"},
    {0x67, u"F11"}, {0x6D, u"F10"}, {0x6F, u"F12"}, {0x73, u"Home"}, {0x74, u"Page Up"},
    {0x75, u"Delete"}, {0x76, u"F4"}, {0x77, u"End"}, {0x78, u"F2"}, {0x79, u"Page Down"},
    {0x7A, u"F1"}, {0x7B, u"Left"}, {0x7C, u"Right"}, {0x7D, u"Down"}, {0x7E, u"Up"},
};

constexpr QLatin1StringView kUnknownKeyFormat{"Key %1"};

}  // namespace

ShortcutStore::PauseToken::PauseToken(std::shared_ptr<std::atomic<int>> count) : count_(std::move(count)) {
    count_->fetch_add(1, std::memory_order_acq_rel);
}

ShortcutStore::PauseToken::PauseToken(PauseToken&& other) noexcept : count_(std::exchange(other.count_, nullptr)) {}

ShortcutStore::PauseToken& ShortcutStore::PauseToken::operator=(PauseToken&& other) noexcept {
    if (this != &other) {
        release();
        count_ = std::exchange(other.count_, nullptr);
    }
    return *this;
}

ShortcutStore::PauseToken::~PauseToken() { release(); }

void ShortcutStore::PauseToken::release() {
    if (auto count = std::exchange(count_, nullptr)) count->fetch_sub(1, std::memory_order_acq_rel);
}

ShortcutStore::ShortcutStore(DefaultsDomain& domain) : domain_(domain) {}

QString ShortcutStore::defaultsKey(const QString& name) { return kShortcutDefaultsPrefix + name; }

void ShortcutStore::registerName(const QString& name, std::optional<Shortcut> defaultShortcut) {
    std::lock_guard lock(mutex_);
    names_.insert(name, defaultShortcut);
}

std::optional<Shortcut> ShortcutStore::defaultShortcut(const QString& name) const {
    std::lock_guard lock(mutex_);
    return names_.value(name);
}

std::optional<Shortcut> ShortcutStore::shortcut(const QString& name) const {
    const Decoded entry = decode(domain_.object(defaultsKey(name)));
    switch (entry.kind) {
    case Entry::shortcut: return entry.shortcut;
    case Entry::none: return std::nullopt;
    case Entry::absent:
    case Entry::unreadable: break;
    }
    return defaultShortcut(name);
}

void ShortcutStore::setShortcut(const QString& name, const std::optional<Shortcut>& value) {
    const QString key = defaultsKey(name);
    if (value) domain_.set(key, encode(*value));
    else if (defaultShortcut(name)) domain_.set(key, QString(kShortcutNoneValue));
    else domain_.remove(key);
    changed_.notify(name);
}

bool ShortcutStore::hasEntry(const QString& name) const { return domain_.object(defaultsKey(name)).isValid(); }

QStringList ShortcutStore::namesWithEntries() const {
    QStringList out;
    const ValueMap entries = domain_.persistentDomain();
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        if (it.key().startsWith(kShortcutDefaultsPrefix) && it.key().size() > kShortcutDefaultsPrefix.size())
            out.append(it.key().mid(kShortcutDefaultsPrefix.size()));
    return out;
}

ShortcutStore::PauseToken ShortcutStore::pause() { return PauseToken(pauseCount_); }

bool ShortcutStore::isPaused() const { return pauseCount_->load(std::memory_order_acquire) > 0; }

void ShortcutStore::setModifierKeySide(ModifierKeySide side) { side_.store(side, std::memory_order_relaxed); }

ModifierKeySide ShortcutStore::modifierKeySide() const { return side_.load(std::memory_order_relaxed); }

bool ShortcutStore::heldOnAllowedSide(std::uint32_t carbonModifiers, std::uint32_t deviceFlags) const {
    const ModifierKeySide side = modifierKeySide();
    if (side == ModifierKeySide::both) return true;
    for (const SideBits& bits : kSideBits) {
        if (!(carbonModifiers & bits.carbon)) continue;
        const std::uint32_t wanted = side == ModifierKeySide::leftOnly ? bits.left : bits.right;
        if (!(deviceFlags & wanted)) return false;
    }
    return true;
}

bool ShortcutStore::shouldFire(const QString& name, const Shortcut& pressed, std::uint32_t deviceFlags) const {
    if (isPaused()) return false;
    const std::optional<Shortcut> stored = shortcut(name);
    if (!stored || stored->keyCode != pressed.keyCode ||
        stored->significantModifiers() != pressed.significantModifiers())
        return false;
    return heldOnAllowedSide(stored->significantModifiers(), deviceFlags);
}

QString ShortcutStore::keyName(std::uint16_t keyCode) {
    for (const KeyName& entry : kKeyNames)
        if (entry.code == keyCode) return QString::fromUtf16(entry.name);
    return QString(kUnknownKeyFormat).arg(keyCode);
}

QString ShortcutStore::modifierText(std::uint32_t carbonModifiers) {
    QStringList names;
    if (carbonModifiers & kCarbonControlKey) names.append(kControlKeyName.toString());
    if (carbonModifiers & kCarbonOptionKey) names.append(kOptionKeyName.toString());
    if (carbonModifiers & kCarbonShiftKey) names.append(kShiftKeyName.toString());
    if (carbonModifiers & kCarbonCmdKey) names.append(kCommandKeyName.toString());
    return names.join(kShortcutKeySeparator);
}

QString ShortcutStore::displayText(std::uint32_t carbonModifiers, const QString& key) {
    const QString modifiers = modifierText(carbonModifiers);
    if (modifiers.isEmpty()) return key;
    if (key.isEmpty()) return modifiers;
    return modifiers + kShortcutKeySeparator + key;
}

QString ShortcutStore::displayText(const Shortcut& shortcut) {
    return displayText(shortcut.modifiers, keyName(shortcut.keyCode));
}

Subscription ShortcutStore::onChanged(Cb<const QString&> callback) { return changed_.add(std::move(callback)); }

}  // namespace platform
