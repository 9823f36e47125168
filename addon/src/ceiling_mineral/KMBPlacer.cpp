/*
 * Creates the explode's placements as library-part objects. Each part name is looked up once and
 * cached with its default element and its parameter list; each placement copies those defaults,
 * sets position, angle, level, layer, material and sizes, then writes its values into the cached
 * list before the create call.
 */
#include "ceiling_mineral/KMBPlacer.hpp"

#include "shell/LibraryParts.hpp"
#include "shell/PlacedPart.hpp"

KMBPlacer::Part* KMBPlacer::Find(const GS::UniString& name)
{
    // A name is cached even when the lookup fails, with libInd -1, so later calls return null
    // without searching again.
    const auto [found, added] = parts.try_emplace(name);
    Part& part = found->second;
    if (added) {
        BNZeroMemory(part.defaults);
        part.libInd = GetLibPartIndexByName(name);
        if (part.libInd > 0) {
            part.defaults.header.typeID = API_ObjectID;
            ACAPI_Element_GetDefaults(&part.defaults, nullptr);
            double a = 0.0, b = 0.0;
            // A part whose parameters cannot be read is marked unloaded.
            if (ACAPI_LibPart_GetParams(part.libInd, &a, &b, &part.count, &part.memo->params) != NoError)
                part.libInd = -1;
        }
    }
    return part.libInd > 0 ? &part : nullptr;
}

bool KMBPlacer::AllPartsLoaded(const std::vector<KMBPlacement>& placements)
{
    for (const KMBPlacement& placement : placements)
        if (Find(placement.part) == nullptr)
            return false;
    return true;
}

bool KMBPlacer::Place(const KMBPlacement& placement, GS::Array<API_Guid>& placed)
{
    Part* part = Find(placement.part);
    if (part == nullptr)
        return false;
    API_Element element = part->defaults;
    element.object.libInd = part->libInd;
    element.object.pos = placement.pos;
    element.object.angle = placement.angle;
    element.object.level = placement.level;
    // The layer comes from the table position that matches the placement's layer-kind order.
    element.header.layer = API_AttributeIndex(layers.layers[int(placement.layer)]);
    if (placement.material != 0)
        element.object.mat = placement.material;
    if (placement.sized) {
        element.object.xRatio = placement.a;
        element.object.yRatio = placement.b;
    }
    // Values are written into the cached list that all objects of this part share, so a name one
    // placement sets stays set for later placements that do not set it.
    const PartParams params(part->memo->params, part->count);
    for (const auto& value : placement.reals)
        params.SetReal(value.first, value.second);
    for (const auto& array : placement.arrays)
        params.SetNumbers(array.first, array.second);
    if (ACAPI_Element_Create(&element, part->memo.Get()) != NoError)
        return false;
    placed.Push(element.header.guid);
    return true;
}
