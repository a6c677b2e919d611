#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

/// The graphics driver's copies of meshes or textures. A `Copy` has `Upload(const Source&)`, which is called when the
/// source is first asked for and whenever its revision has changed.
template <class Source, class Copy>
class UploadCache {
public:
    const Copy& Get(const std::shared_ptr<const Source>& source) {
        Entry& entry = _entries[source.get()];
        // An expired entry belongs to an earlier source that had the same address.
        if (entry.source.expired() || entry.revision != source->Revision()) {
            entry.copy.Upload(*source);
            entry.source = source;
            entry.revision = source->Revision();
        }
        return entry.copy;
    }

    /// Frees the copies of sources that are gone.
    void Sweep() {
        std::erase_if(_entries, [](const auto& pair) { return pair.second.source.expired(); });
    }

private:
    struct Entry {
        std::weak_ptr<const Source> source;
        std::uint32_t revision = 0;
        Copy copy;
    };

    std::unordered_map<const Source*, Entry> _entries;
};
