// Hiding placed ceiling parts on the hidden layer and showing them again on
// the layer they came from. The layers a batch has to show or unlock for its
// changes are shown or unlocked once and get their former state back when
// the batch ends, whatever happened to each part.
#pragma once

#include <functional>

#include "ceiling_gypsum_edit/CeilingLayers.hpp"

// Told, for each part a batch dealt with, whether it is on the hidden layer afterwards.
using PartOutcome = std::function<void(const API_Guid& part, bool hidden)>;

// Moves each part to the hidden layer, keeping its former layer's name in its
// user data. Parts on the hidden layer already, or on a layer not in the
// maps, stay. Makes the hidden layer first when the project lacks it.
void HideCeilingParts(const GS::Array<API_Guid>& parts, LayerMaps& maps, const PartOutcome& outcome);

// Moves each part that is on the hidden layer back to the layer named in its
// user data (layer 1 when no layer has that name any more); parts elsewhere,
// and parts without a valid record, stay where they are.
void ShowCeilingParts(const GS::Array<API_Guid>& parts, LayerMaps& maps, const PartOutcome& outcome);
