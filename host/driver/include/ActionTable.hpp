// The actions of a session script. Each action is a JSON object whose
// "action" member names it; the table maps that name to a parser that reads
// the other members and returns the step to run. Parsing the whole script
// first reports a bad action before anything has run.
//
// Other files add their own actions: each file of actions defines one
// registration function, declared below, that calls RegisterAction for each
// of its actions. The table calls every registration function once, before
// the first script is parsed, so that a file of actions is always linked in.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "JsonIn.hpp"

namespace driver {

class Session;

// One parsed action, ready to run on a session.
using ActionStep = std::function<void(Session& session)>;
// Reads an action's members ("action" and "comment" are already read) and
// returns its step. Throws InputError on a bad member; members it leaves
// unread are reported as unknown after it returns.
using ActionParser = std::function<ActionStep(JsonObject& action)>;

// Adds an action; a later registration of the same name replaces the earlier.
void RegisterAction(const std::string& name, ActionParser parser);
bool HasAction(const std::string& name);
std::vector<std::string> ActionNames();

// Parses a script: a JSON array of actions. Throws InputError.
std::vector<ActionStep> ParseScript(const std::string& jsonText);
std::vector<ActionStep> ParseScript(const JsonValue& script);

// Runs parsed steps in order. An error met while a step runs stops the run
// with an InputError that names the action's index ("[3]: ...").
void RunScript(Session& session, const std::vector<ActionStep>& steps);

// The registration functions of the files of actions.
void RegisterScriptActions();  // ScriptActions.cpp: menus, selection, input, alerts, edits, undo, stories
void RegisterDialogActions();  // DialogActions.cpp: palettes and dialogs
void RegisterViewActions();    // ViewActions.cpp: opening views, view pictures

}  // namespace driver
