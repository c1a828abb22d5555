#pragma once

#include <QByteArray>
#include <QList>

#include <random>

namespace platform::test {

// Deterministic mutation of a small seed corpus, for tests that feed a parser hostile input:
// the same seed gives the same inputs on every run. Each input is a corpus entry with one to
// four edits (bit flips, bytes set to boundary values, insertions, deletions, repeated or
// spliced runs), the way a mutation fuzzer makes them.
class Mutator {
public:
    explicit Mutator(QList<QByteArray> corpus, quint64 seed = 0x5EED'10);

    QByteArray next();

private:
    void mutateOnce(QByteArray& data);
    qsizetype below(qsizetype n);

    QList<QByteArray> corpus_;
    std::mt19937_64 random_;
};

}  // namespace platform::test
