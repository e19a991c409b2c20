/*
 * Sorts the sprites in one pass, persistent ones first, then lays the groups out in a fixed order:
 * common, big persistent, one per set of scenes, unused.
 */
#include "PageGrouping.h"

#include <map>

namespace nl::art {

std::vector<PageGrouping::Group> PageGrouping::plan(const std::vector<Sprite>& sprites,
                                                    const SpriteUsage& usage) {
    Group common;
    std::vector<Group> bigPersistent;
    std::map<std::set<std::string>, std::pair<std::vector<std::string>, long>> byScenes;
    for (const Sprite& s : sprites) {
        if (usage.persistent(s.name)) {
            if (s.pixels >= kLargePersistent)
                bigPersistent.push_back({{}, {s.name}});
            else
                common.sprites.push_back(s.name);
            continue;
        }
        // Two 100 x 100 sprites with the same scenes add up to 20000 pixels and get a group; one
        // alone, 10000, joins the common page.
        auto& [names, pixels] = byScenes[usage.scenesOf(s.name)];
        names.push_back(s.name);
        pixels += s.pixels;
    }
    std::vector<Group> out{common};
    out.insert(out.end(), bigPersistent.begin(), bigPersistent.end());
    Group unused;
    for (auto& [scenes, group] : byScenes) {
        auto& [names, pixels] = group;
        // Tested before the size, so even a tiny unused group stays off the common page.
        if (scenes.empty())
            unused = {scenes, names};
        else if (pixels < kSmallGroup)
            out[0].sprites.insert(out[0].sprites.end(), names.begin(), names.end());
        else
            out.push_back({scenes, names});
    }
    if (!unused.sprites.empty()) out.push_back(unused);
    return out;
}

}  // namespace nl::art
