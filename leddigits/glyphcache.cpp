/*
 * Keeps rendered digit images in a hash under a byte budget. A find stamps its entry from a rising
 * counter, an insert evicts the entries with the smallest stamps until the new image fits, and the
 * byte total follows each insertion and removal. Returned pointers lead into the hash itself, so
 * use them before the next insert, setBudget or clear.
 */
#include "glyphcache.h"

#include <QHashFunctions>

GlyphCache& GlyphCache::Shared() {
    static GlyphCache cache;
    return cache;
}

size_t qHash(const GlyphCache::Key& key, size_t seed) noexcept {
    return qHashMulti(seed, key.box.width(), key.box.height(), key.devicePixelRatio, key.style,
                      key.slot, key.lit, key.back);
}

const QImage* GlyphCache::find(const Key& key) {
    const auto it = m_entries.find(key);
    if (it == m_entries.end()) return nullptr;
    it->lastUse = ++m_clock;
    return &it->image;
}

const QImage* GlyphCache::insert(const Key& key, QImage image) {
    const qint64 size = image.sizeInBytes();
    if (size > m_budget) return nullptr;
    const auto old = m_entries.find(key);
    // The replaced image leaves the total first, so its bytes do not push out other entries.
    if (old != m_entries.end()) {
        m_bytes -= old->image.sizeInBytes();
        m_entries.erase(old);
    }
    // The size check above keeps this target from going negative.
    evictDownTo(m_budget - size);
    m_bytes += size;
    const auto it = m_entries.insert(key, Entry{std::move(image), ++m_clock});
    return &it->image;
}

void GlyphCache::setBudget(qint64 bytes) {
    m_budget = std::max<qint64>(0, bytes);
    evictDownTo(m_budget);
}

void GlyphCache::clear() {
    m_entries.clear();
    m_bytes = 0;
}

// A linear search per eviction is fine: the cache holds tens of pictures, not thousands.
void GlyphCache::evictDownTo(qint64 bytes) {
    while (m_bytes > bytes && !m_entries.isEmpty()) {
        auto oldest = m_entries.begin();
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
            if (it->lastUse < oldest->lastUse) oldest = it;
        m_bytes -= oldest->image.sizeInBytes();
        m_entries.erase(oldest);
    }
}
