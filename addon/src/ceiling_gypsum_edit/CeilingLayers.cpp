/*
 * Keeps a name and index map of the project's layers, makes sure the hidden ceiling layer exists
 * and is hidden, and lets a batch of element changes open hidden or locked layers. ReadLayer and
 * WriteFlags are the shared attribute access. LayerUseGuard records a layer's flags before it
 * first changes them, and its destructor writes the originals back when the batch ends.
 */
#include "ceiling_gypsum_edit/CeilingLayers.hpp"

#include "ceiling_gypsum_edit/PageLayers.hpp"

namespace {

bool ReadLayer(short index, API_Attribute& layer)
{
    BNZeroMemory(layer);
    layer.header.typeID = API_LayerID;
    layer.header.index = index;
    return ACAPI_Attribute_Get(&layer) == NoError;
}

// Skips the modify call when the flags already match, so restoring an unchanged layer costs only a
// read.
bool WriteFlags(short index, GSFlags flags)
{
    API_Attribute layer;
    if (!ReadLayer(index, layer))
        return false;
    if (layer.header.flags == flags)
        return true;
    layer.header.flags = flags;
    return ACAPI_Attribute_Modify(&layer, nullptr) == NoError;
}

}  // namespace

void LayerMaps::Refresh()
{
    indexByName.Clear();
    nameByIndex.Clear();
    ForEachProjectLayer([this](short index, const GS::UniString& name) {
        indexByName.Put(name, index);
        nameByIndex.Put(index, name);
    });
}

short LayerMaps::IndexOf(const GS::UniString& name) const
{
    const short* index = indexByName.GetPtr(name);
    // 0 doubles as "not found", so callers must treat index 0 as no layer.
    return index != nullptr ? *index : 0;
}

void EnsureHiddenCeilingLayer(const GS::UniString& name, LayerMaps& maps)
{
    maps.Refresh();
    const short index = maps.IndexOf(name);
    if (index == 0) {
        API_Attribute layer;
        BNZeroMemory(layer);
        layer.header.typeID = API_LayerID;
        layer.header.flags = APILay_Hidden;
        GS::UniString newName = name;
        layer.header.uniStringNamePtr = &newName;
        // Creation failure is not checked; the refresh then leaves the name unmapped and callers
        // see index 0.
        ACAPI_Attribute_Create(&layer, nullptr);
        maps.Refresh();
        return;
    }
    API_Attribute layer;
    // An existing layer the user made visible again is hidden on every call.
    if (ReadLayer(index, layer) && (layer.header.flags & APILay_Hidden) == 0)
        WriteFlags(index, layer.header.flags | APILay_Hidden);
}

LayerUseGuard::~LayerUseGuard()
{
    for (const auto& [index, flags] : formerFlags)
        WriteFlags(index, flags);
}

bool LayerUseGuard::MakeUsable(short index)
{
    // Answers are cached per layer, so a layer that failed is not retried within the batch.
    auto known = usable.find(index);
    if (known != usable.end())
        return known->second;
    API_Attribute layer;
    bool ok = ReadLayer(index, layer);
    if (ok) {
        const GSFlags flags = layer.header.flags;
        const GSFlags open = flags & ~(APILay_Hidden | APILay_Locked);
        // Example: flags Hidden|Locked give open without both, so the former flags are recorded
        // and the destructor restores them. Flags already open are neither recorded nor written.
        if (open != flags) {
            formerFlags[index] = flags;
            ok = WriteFlags(index, open);
        }
    }
    usable[index] = ok;
    return ok;
}
