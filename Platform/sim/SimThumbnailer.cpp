#include "Platform/sim/SimThumbnailer.h"

#include "Platform/exec/Queue.h"
#include "Platform/thumbnails/Constants.h"

namespace platform::sim {

Subscription SimThumbnailer::bestRepresentation(const QString& path, QSizeF size, double scale, Queue& queue,
                                                Cb<Result<QImage>> completion) {
    Result<QImage> answer = std::unexpected(
        Error{kQLThumbnailErrorDomain, kQLThumbnailErrorGenerationFailed, QStringLiteral("no thumbnail")});
    {
        const std::lock_guard lock(mutex_);
        requests_.append({path, size, scale});
        if (const auto found = answers_.constFind(path); found != answers_.constEnd()) answer = *found;
    }
    auto token = std::make_shared<Subscription::Token>();
    queue.post([token, answer = std::move(answer), completion = std::move(completion)]() mutable {
        if (token->isActive()) completion(std::move(answer));
    });
    return Subscription(std::move(token));
}

void SimThumbnailer::setThumbnail(const QString& path, QImage image) {
    const std::lock_guard lock(mutex_);
    answers_.insert(path, std::move(image));
}

void SimThumbnailer::setFailure(const QString& path, Error error) {
    const std::lock_guard lock(mutex_);
    answers_.insert(path, std::unexpected(std::move(error)));
}

bool SimThumbnailer::canThumbnail(const QString& mimeType) const {
    const std::lock_guard lock(mutex_);
    return !thumbnailedTypes_ || thumbnailedTypes_->contains(mimeType);
}

void SimThumbnailer::setThumbnailedTypes(QStringList mimeTypes) {
    const std::lock_guard lock(mutex_);
    thumbnailedTypes_ = std::move(mimeTypes);
}

QList<SimThumbnailer::Request> SimThumbnailer::requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

}  // namespace platform::sim
