// The tables of part drawers: the program registers the drawers of its
// add-on's library parts by part-name prefix, for the plan, for section and
// elevation views and for labels; an element is drawn by the drawer of the
// longest prefix its part name starts with.
#include <map>

#include "PlanPicture.hpp"

namespace driver {

namespace {

template <typename Drawer>
std::map<std::string, Drawer>& Drawers()
{
    static std::map<std::string, Drawer> drawers;
    return drawers;
}

template <typename Drawer>
const Drawer* Find(const std::string& partName)
{
    const Drawer* best = nullptr;
    std::size_t bestLength = 0;
    for (const auto& entry : Drawers<Drawer>()) {
        if (partName.compare(0, entry.first.size(), entry.first) == 0 && (best == nullptr || entry.first.size() > bestLength)) {
            best = &entry.second;
            bestLength = entry.first.size();
        }
    }
    return best;
}

}  // namespace

void RegisterPartDrawer(const std::string& namePrefix, PartDrawer drawer)
{
    Drawers<PartDrawer>()[namePrefix] = std::move(drawer);
}

void RegisterPartViewDrawer(const std::string& namePrefix, PartViewDrawer drawer)
{
    Drawers<PartViewDrawer>()[namePrefix] = std::move(drawer);
}

void RegisterLabelDrawer(const std::string& namePrefix, LabelDrawer drawer)
{
    Drawers<LabelDrawer>()[namePrefix] = std::move(drawer);
}

PartDrawer InFamily(const char* family, const char* style, StyledPartDrawer draw)
{
    return [family, style, draw = std::move(draw)](PlanCanvas& canvas, const PlanObject& object) {
        canvas.Family(family, style);
        draw(canvas, object, style);
    };
}

const PartDrawer* FindPartDrawer(const std::string& partName) { return Find<PartDrawer>(partName); }
const PartViewDrawer* FindPartViewDrawer(const std::string& partName) { return Find<PartViewDrawer>(partName); }
const LabelDrawer* FindLabelDrawer(const std::string& partName) { return Find<LabelDrawer>(partName); }

}  // namespace driver
