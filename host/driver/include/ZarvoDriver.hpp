// The driver: runs the add-on in the headless host on a model, with a
// scripted user, and writes the resulting model, the log and a plan picture.
#pragma once

#include "ActionTable.hpp"
#include "ElementRefs.hpp"
#include "ElementTypes.hpp"
#include "InputError.hpp"
#include "JsonIn.hpp"
#include "JsonOut.hpp"
#include "LogFile.hpp"
#include "ModelFile.hpp"
#include "ParamValues.hpp"
#include "PlanPicture.hpp"
#include "Sandbox.hpp"
#include "Session.hpp"
