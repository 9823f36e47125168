// Layer, story and environment services shared by the modules.
#pragma once

#include <string>

#include "ACAPinc.h"

// The host's suspend-groups switch; false when the query fails.
bool IsSuspendGroupOn();

// Makes the story with that index the current one; failures are not reported.
void GoToStory(short storyIndex);

// The level of the story with that index, in metres. An index outside the
// stories leaves `level` as it is. Writes a dump of the stories to the debug output.
GSErrCode GetStoryLevel(short storyIndex, double& level);

// Reads the attribute of that type and index into a zeroed record.
GSErrCode GetAttributeByIndex(API_Attribute& attribute, API_AttrTypeID& type, short index);

// The attribute's name; empty when the host refuses.
GS::UniString GetAttributeName(Int32 index, Int32 type);

// Shows a hidden layer and unlocks a locked one; with `notify` each change is
// announced by an alert first.
void MakeLayerUsable(short layerIndex, bool notify);

// Sets the hidden flag of the layer with that name; the first host error, or 0.
GSErrCode HideLayerByName(const GS::UniString& layerName);

// The Windows user name as narrow text (empty when it cannot be read); also
// written to the report window.
std::string GetWindowsUserName();
