// Layer pick lists: the layers of the selected (or one clicked) drawing
// element, named, for the rebuild tabs' and the grid tools' layer lists.
#pragma once

#include <functional>

#include "shell/Lineinfo_geted.hpp"

constexpr const char* PickLayerPrompt = "请点击拾取线 / 多义线 / 填充等元素信息";
constexpr const char* PickLayerFailedAlert = "拾取失败！\n未能拾取到需要获取信息的元素！";

// Whether an element type's layer may be picked: walls, beams, texts, fills, lines, polylines, arcs.
bool IsPickableLayerType(Int32 type);

// Appends one entry (layer index, no name) per selected element of a
// pickable type on a layer above 1, or, with nothing selected, for one
// clicked element; true when an entry was appended.
bool PickElementLayers(LayerList& list);

// Names every entry after its layer; the result of the last read.
GSErrCode FillLayerNames(LayerList& list);

// A layer list's pick button: picks and names the layers as above and appends
// each one the list does not hold yet, calling `added` with it; false when
// nothing was picked.
bool PickNewLayers(LayerList& layers, const std::function<void(const Lineinfo_geted&)>& added);
