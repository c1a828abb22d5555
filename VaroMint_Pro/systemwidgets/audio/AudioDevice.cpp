#include "VaroMint_Pro/systemwidgets/audio/AudioDevice.h"

#include <QHash>

namespace varomint {

namespace {

bool isBluetooth(const QString& transport) {
    return transport == u"blue" || transport == u"btle" || transport == u"bthf";
}

}  // namespace

QString AudioDevice::transportText(quint32 code) {
    QString text;
    for (int shift = 24; shift >= 0; shift -= 8) text.append(QChar(char16_t(quint8(code >> shift))));
    qsizetype begin = 0;
    qsizetype end = text.size();
    const auto isBlank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    return text.mid(begin, end - begin);
}

QString AudioDevice::symbolName() const {
    if (transportType == u"bltn") return QStringLiteral("laptopcomputer");
    if (transportType == u"hdpn") return QStringLiteral("headphones");
    if (transportType == u"dpae") return QStringLiteral("airplayaudio");
    if (!isBluetooth(transportType)) return QStringLiteral("hifispeaker.fill");
    const QString lower = name.toLower();
    // Longer model names first, so they win over the family name.
    if (lower.contains(u"airpods pro")) return QStringLiteral("airpodspro");
    if (lower.contains(u"airpods max")) return QStringLiteral("airpods.max");
    if (lower.contains(u"airpods")) return QStringLiteral("airpods");
    return QStringLiteral("headphones");
}

size_t qHash(const AudioDevice& device, size_t seed) noexcept {
    return qHashMulti(seed, device.id, device.name, device.transportType);
}

}  // namespace varomint
