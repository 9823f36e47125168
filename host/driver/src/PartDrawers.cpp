// The table of part drawers: the program registers the drawers of its
// add-on's library parts by part-name prefix; an object is drawn by the
// drawer of the longest prefix its part name starts with.
#include <map>

#include "PlanPicture.hpp"

namespace driver {

namespace {

std::map<std::string, PartDrawer>& Drawers()
{
    static std::map<std::string, PartDrawer> drawers;
    return drawers;
}

}  // namespace

void RegisterPartDrawer(const std::string& namePrefix, PartDrawer drawer) { Drawers()[namePrefix] = std::move(drawer); }

PartDrawer InFamily(const char* family, const char* style, StyledPartDrawer draw)
{
    return [family, style, draw = std::move(draw)](PlanCanvas& canvas, const PlanObject& object) {
        canvas.Family(family, style);
        draw(canvas, object, style);
    };
}

const PartDrawer* FindPartDrawer(const std::string& partName)
{
    const PartDrawer* best = nullptr;
    std::size_t bestLength = 0;
    for (const auto& entry : Drawers()) {
        if (partName.compare(0, entry.first.size(), entry.first) == 0 && (best == nullptr || entry.first.size() > bestLength)) {
            best = &entry.second;
            bestLength = entry.first.size();
        }
    }
    return best;
}

}  // namespace driver
