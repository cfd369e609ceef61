#pragma once

#include <QHash>
#include <QImage>
#include <QRgb>
#include <QSizeF>

// Finished pictures of digits, shared by every digit of the program. Blitting a picture costs
// a fraction of rasterising antialiased paths, and the digits of one display share their size
// and colours, so a clock tick finds its pictures here. Least recently used pictures go first
// once the budget is spent.
class GlyphCache {
public:
    struct Key {
        QSizeF box;
        qreal devicePixelRatio = 1;
        int style = 0;
        int slot = 0;
        QRgb lit = 0;
        QRgb back = 0;

        bool operator==(const Key&) const = default;
    };

    static constexpr qint64 DefaultBudget = 48 * 1024 * 1024;

    // The cache of the running program.
    static GlyphCache& Shared();

    // The picture for a key, or null when there is none.
    const QImage* find(const Key& key);
    // Keeps a picture, first making room for it; a picture larger than the budget is not kept.
    const QImage* insert(const Key& key, QImage image);

    void setBudget(qint64 bytes);
    qint64 budget() const { return m_budget; }
    qint64 bytes() const { return m_bytes; }
    int count() const { return int(m_entries.size()); }
    void clear();

private:
    struct Entry {
        QImage image;
        quint64 lastUse = 0;
    };

    void evictDownTo(qint64 bytes);

    QHash<Key, Entry> m_entries;
    qint64 m_budget = DefaultBudget;
    qint64 m_bytes = 0;
    quint64 m_clock = 0;
};

size_t qHash(const GlyphCache::Key& key, size_t seed = 0) noexcept;
