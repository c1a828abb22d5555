#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

class QHostAddress;

namespace platform {

// Where a player's cover may be read from on this machine, and how large it may be. A player
// names any address it likes; only the user's own regular files in the user's own folders are
// opened, so a cover address cannot make us read another user's or the system's files, block on a
// device or a pipe, or fill the memory.
struct ArtworkPlaces {
    static constexpr qint64 kMaxBytes = 8 * 1024 * 1024;

    QStringList folders;  // canonical folders a local cover must lie in
    uint owner = 0;       // the uid that must own a local cover
    qint64 maxBytes = kMaxBytes;

    // The user's home, runtime folder and temporary folders, for the running user.
    static ArtworkPlaces forCurrentUser();
};

// Whether a cover may be fetched from `address`: not from this machine (loopback, unspecified)
// nor from a private, link-local or unique-local network, in IPv4 or IPv6 form. Any program on
// the session bus can name a cover, and must not reach servers that trust those networks.
bool isPublicAddress(const QHostAddress& address);

// How a cover address is read: from a local file, over HTTPS, or not at all.
enum class ArtworkSourceKind { refused, localFile, https };

// Which way `url` may be read under `places`; a local file only by its canonical path, HTTPS
// not from an address that names no public host (a name is checked as it is fetched).
struct ArtworkSource {
    ArtworkSourceKind kind = ArtworkSourceKind::refused;
    QString localPath;  // canonical, for a local file
    QUrl url;           // for HTTPS
};
ArtworkSource artworkSourceFor(const QString& url, const ArtworkPlaces& places);

// The bytes of the local cover at `canonicalPath`, checked again on the opened file (a regular
// file of the owner, in one of the folders, at most maxBytes); nothing when refused or
// unreadable. Blocks: off the main thread.
std::optional<QByteArray> readLocalArtwork(const QString& canonicalPath, const ArtworkPlaces& places);

// The image `bytes` hold, within a bounded decoding budget; nothing when they hold none.
std::optional<QImage> decodeArtwork(const QByteArray& bytes);

}  // namespace platform
