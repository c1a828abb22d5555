#include "Platform/thumbnails/ThumbnailPng.h"

#include <QBuffer>
#include <QtEndian>

#include <array>

namespace platform {

namespace {

constexpr QByteArrayView kPngSignature{"\x89PNG\r\n\x1a\n", 8};
constexpr QByteArrayView kTextType{"tEXt"};
// Signature, then the IHDR chunk: length, type, 13 bytes of data, CRC.
constexpr qsizetype kAfterHeader = 8 + 4 + 4 + 13 + 4;

constexpr std::array<quint32, 256> crcTable() {
    std::array<quint32, 256> table{};
    for (quint32 n = 0; n < 256; ++n) {
        quint32 c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

quint32 crc32(QByteArrayView bytes) {
    static constexpr std::array<quint32, 256> table = crcTable();
    quint32 c = 0xffffffffu;
    for (const char byte : bytes) c = table[(c ^ static_cast<quint8>(byte)) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

void appendBigEndian(QByteArray& out, quint32 value) {
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

QByteArray textChunk(const QByteArray& key, const QByteArray& value) {
    QByteArray body = kTextType.toByteArray() + key + '\0' + value;
    QByteArray chunk;
    appendBigEndian(chunk, static_cast<quint32>(body.size() - kTextType.size()));
    chunk += body;
    appendBigEndian(chunk, crc32(body));
    return chunk;
}

}  // namespace

std::optional<QByteArray> pngWithTextChunks(const QImage& image, const PngTextEntries& entries) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG") || png.size() < kAfterHeader || !png.startsWith(kPngSignature))
        return std::nullopt;
    QByteArray chunks;
    for (const auto& [key, value] : entries) chunks += textChunk(key, value);
    png.insert(kAfterHeader, chunks);
    return png;
}

}  // namespace platform
