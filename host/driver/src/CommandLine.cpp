// The zarvo-driver program: its command line, the run, and the outputs.
#include "CommandLine.hpp"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <map>
#include <stdexcept>

#include "DxfImport.hpp"
#include "RunFiles.hpp"
#include "ZarvoDriver.hpp"

namespace driver {

const char* const CommandLineUsage =
    "usage: zarvo-driver [--model in.json | --dxf drawing.dxf] [--script session.json] [--out-model out.json] [--log log.json]\n"
    "                    [--svg plan.svg] [--sandbox DIR] [--user NAME] [--executable WINPATH] [--no-addon-files]\n"
    "                    [--data DIR] [--ui ui.json] [--dxf-time-limit SECONDS] [--dxf-units mm|cm|m|in|ft]\n"
    "Runs the add-on in the headless host on the model with the scripted user's actions and writes the\n"
    "resulting model, the log and the plan picture (and beside it plan.<view>.svg for each view picture\n"
    "the script asks for), and with --ui every built palette, dialog and tab page with its items (and beside\n"
    "it the UI files the script's \"ui\" actions took).\n"
    "Exit code 0 when the script ran, 1 on bad input, 2 on a bad command line. Two outputs that are one file,\n"
    "or an output that is an input (but --out-model over --model), or whose folder refuses a new file, are bad\n"
    "input: nothing runs or is written.\n"
    "A drawing's converter that runs past the time limit (default 180 s) is stopped and the drawing refused.\n"
    "A drawing is taken in the units its header names (none: millimetres), or in those --dxf-units names; the\n"
    "log gives the units and the drawing's extent, and a warning, also on standard error, when its larger side\n"
    "is under 1 m or over 500 m.\n"
    "The data folder (the add-on's resources and files, the host's library) is found as zarvo-data beside\n"
    "the program or above it, unless --data names it. Faults a real host would punish (memory the add-on\n"
    "left allocated, dialog items its layouts lack) are notes in the log and lines on standard error.\n";

namespace {

struct Arguments {
    // Each option that takes a value maps to the text given after it, keyed by the option itself,
    // such as "--model".
    std::map<std::string, std::string> values;
    bool addOnFiles = true;
    double dxfTimeLimit = DefaultDxfTimeLimitSeconds;
};

// Returns false, with a message, for a bad command line.
bool ParseArguments(const std::vector<std::string>& args, Arguments& arguments, std::string& error)
{
    static const char* const withValue[] = {"--model",    "--dxf",  "--script",     "--out-model", "--log", "--svg",
                                            "--sandbox",  "--user", "--executable", "--data",      "--ui",  "--dxf-time-limit",
                                            "--dxf-units"};
    // Every argument other than "--no-addon-files" must be one of the options above followed by
    // its value; positional arguments are refused, and a repeated option keeps its last value.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--no-addon-files") {
            arguments.addOnFiles = false;
            continue;
        }
        bool known = false;
        for (const char* option : withValue)
            known = known || arg == option;
        if (!known) {
            error = "unknown argument \"" + arg + "\"";
            return false;
        }
        if (i + 1 >= args.size()) {
            error = arg + " needs a value";
            return false;
        }
        // ++i consumes the next argument whatever it is, so "--user --log" sets the user name to
        // "--log".
        arguments.values[arg] = args[++i];
    }
    const auto limit = arguments.values.find("--dxf-time-limit");
    if (limit != arguments.values.end()) {
        const char* text = limit->second.c_str();
        char* end = nullptr;
        errno = 0;
        arguments.dxfTimeLimit = std::strtod(text, &end);
        // strtod must consume the whole text, without a range error, and give a finite number
        // above 0: "30" passes; "30s", "", "inf", "0" and "-5" fail.
        if (end == text || *end != '\0' || errno != 0 || !std::isfinite(arguments.dxfTimeLimit) || arguments.dxfTimeLimit <= 0) {
            error = "--dxf-time-limit needs a number of seconds greater than 0";
            return false;
        }
    }
    const auto units = arguments.values.find("--dxf-units");
    if (units != arguments.values.end()) {
        if (!IsDxfUnitsChoice(units->second)) {
            error = "--dxf-units needs mm, cm, m, in or ft";
            return false;
        }
        // Checked after the loop, so "--dxf-units" may come before or after "--dxf" on the line.
        if (arguments.values.count("--dxf") == 0) {
            error = "--dxf-units needs --dxf";
            return false;
        }
    }
    return true;
}

// An absent option reads as empty, and callers treat empty and absent alike, so an empty "--user"
// keeps the default user name.
std::string Value(const Arguments& arguments, const std::string& option)
{
    auto it = arguments.values.find(option);
    return it == arguments.values.end() ? std::string() : it->second;
}

// The files the run writes, settled before it runs: the command line's, the
// view pictures beside --svg's file, and the "ui" actions' files beside --ui's.
struct Outputs {
    std::string model, log, svg, ui;
    std::map<std::string, std::string> viewPictures;  // the view as the script names it: its file
    std::map<std::string, std::string> uiFiles;       // a "ui" action's file name: its file

    // Throws logic_error, not InputError; RunCommandLine's catch of std::exception still turns it
    // into exit code 1.
    static const std::string& FileOf(const std::map<std::string, std::string>& files, const std::string& name)
    {
        const auto it = files.find(name);
        if (it == files.end())
            throw std::logic_error("\"" + name + "\" was not among the outputs settled before the run");
        return it->second;
    }
};

// InputError, before anything runs, for an output that cannot be written
// or made (RunFiles.hpp) and for a "ui" action with no --ui to write beside.
Outputs SettleOutputs(const Arguments& arguments, const ScriptOutputs& scripted, const std::string& scriptPath)
{
    Outputs outputs;
    outputs.model = Value(arguments, "--out-model");
    outputs.log = Value(arguments, "--log");
    outputs.svg = Value(arguments, "--svg");
    outputs.ui = Value(arguments, "--ui");
    // Only the script's declared ui file names are needed here: if there are any and there is no
    // --ui, the run is refused before any path is checked.
    if (outputs.ui.empty() && !scripted.uiFiles.empty()) {
        throw InputError(scriptPath + ": the \"ui\" action's file " + scripted.uiFiles.front() +
                         " goes beside --ui's file, and there is no --ui");
    }
    std::vector<RunFile> inputs, files;
    // Each input gets a label of option and path, such as "--model in.json", for CheckRunFiles'
    // messages.
    for (const char* input : {"--model", "--dxf", "--script"}) {
        const std::string path = Value(arguments, input);
        if (!path.empty())
            inputs.push_back({input + (" " + path), path, ""});
    }
    const std::string model = Value(arguments, "--model");
    const auto add = [&](const std::string& option, const std::string& path, const std::string& mayBe = std::string()) {
        if (!path.empty())
            files.push_back({option + " " + path, path, mayBe});
    };
    // The third argument names --model as the one input that --out-model may coincide with, so the
    // result may be written over the input model.
    add("--out-model", outputs.model, model.empty() ? std::string() : "--model " + model);
    add("--log", outputs.log);
    add("--svg", outputs.svg);
    // View pictures are settled, and later written, only when --svg is given; otherwise the
    // script's view requests produce no files.
    if (!outputs.svg.empty()) {
        for (const std::string& view : scripted.viewPictures) {
            const std::string path = ViewPicturePath(outputs.svg, view);
            files.push_back({"the picture of view \"" + view + "\" (" + path + ")", path, ""});
            outputs.viewPictures[view] = path;
        }
    }
    add("--ui", outputs.ui);
    if (!outputs.ui.empty()) {
        // Plain names, beside --ui's file.
        const std::size_t slash = outputs.ui.find_last_of('/');
        const std::string folder = slash == std::string::npos ? std::string() : outputs.ui.substr(0, slash + 1);
        for (const std::string& name : scripted.uiFiles) {
            files.push_back({"the \"ui\" action's file " + folder + name, folder + name, ""});
            outputs.uiFiles[name] = folder + name;
        }
    }
    // One check over all inputs and outputs together, so a single conflict stops the run before
    // anything is written.
    CheckRunFiles(inputs, files);
    return outputs;
}

}  // namespace

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    Arguments arguments;
    std::string error;
    // Help is recognised only as the first argument; anywhere else "--help" is an unknown argument
    // and the exit code is 2.
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        out << CommandLineUsage;
        return 0;
    }
    if (!ParseArguments(args, arguments, error)) {
        err << "zarvo-driver: " << error << "\n" << CommandLineUsage;
        return 2;
    }
    try {
        SessionOptions options;
        options.sandbox = Value(arguments, "--sandbox");
        if (!Value(arguments, "--user").empty())
            options.userName = Value(arguments, "--user");
        options.executable = Value(arguments, "--executable");
        options.addOnFiles = arguments.addOnFiles;
        options.dataFolder = Value(arguments, "--data");
        // Both inputs are read, the script parsed and every output settled before anything runs.
        std::string modelPath = Value(arguments, "--model");
        const std::string scriptPath = Value(arguments, "--script"), dxfPath = Value(arguments, "--dxf");
        // Giving both is a command-line error, exit 2, reported before any file is read.
        if (!modelPath.empty() && !dxfPath.empty()) {
            err << "zarvo-driver: give either --model or --dxf\n" << CommandLineUsage;
            return 2;
        }
        std::vector<ActionStep> steps;
        ScriptOutputs scripted;
        try {
            // With no --script the text "[]" is parsed, so the run performs no actions but still
            // writes its outputs; the output names come from the same parsed document as the
            // steps.
            const JsonDocument script(scriptPath.empty() ? std::string("[]") : ReadTextFile(scriptPath), "script");
            steps = ParseScript(script.Root());
            scripted = OutputsOfScript(script.Root());
        } catch (const InputError& e) {
            throw InputError(scriptPath + ": " + e.what());
        }
        // Outputs are settled before the model is read or a drawing converted, so a bad output
        // path costs no import work.
        const Outputs outputs = SettleOutputs(arguments, scripted, scriptPath);
        std::string model = modelPath.empty() ? std::string("{}") : ReadTextFile(modelPath);
        DxfImport drawing;
        if (!dxfPath.empty()) {
            // The converted drawing's model text replaces the model, and modelPath now names the
            // drawing, so a load error is reported against the .dxf file.
            drawing = ImportDxf(dxfPath, arguments.dxfTimeLimit, Value(arguments, "--dxf-units"));
            modelPath = dxfPath;
            model = std::move(drawing.model);
        }
        // The session is made only once inputs are read and outputs settled; the import notes go
        // into its log before the model loads.
        Session session(options);
        if (!dxfPath.empty()) {
            session.NoteAction("dxf import", {{"file", dxfPath}, {"counts", drawing.counts}});
            if (!drawing.units.empty()) {
                session.NoteAction("dxf units",
                                   {{"units", drawing.units}, {"from", drawing.unitsFrom}, {"extent", DxfExtentText(drawing)}});
                const std::string warning = DxfUnitsWarning(drawing);
                if (!warning.empty()) {
                    session.Host().GetLog().Add({"note", dxfPath + ": " + warning, {{"warning", "dxf units"}}});
                    err << "zarvo-driver: warning: " << dxfPath << ": " << warning << "\n";
                }
            }
        }
        try {
            session.LoadModel(model);
        } catch (const InputError& e) {
            throw InputError(modelPath + ": " + e.what());
        }
        model = std::string();  // read: its memory is free for the outputs
        try {
            // On a script error the log up to the failing step is still written when --log is
            // given, but no model, picture or UI file is written.
            RunScript(session, steps);
        } catch (const InputError& e) {
            // What the session did up to the error is kept in the log.
            if (!outputs.log.empty())
                WriteTextFile(outputs.log, session.LogJson());
            throw InputError(scriptPath + ": " + e.what());
        }

        // The model and pictures go to WriteFileFrom through a TextSink, so they are handed on in
        // pieces rather than built whole.
        if (!outputs.model.empty())
            WriteFileFrom(outputs.model, [&](TextSink& sink) { session.ModelJson(sink); });
        if (!outputs.svg.empty()) {
            WriteFileFrom(outputs.svg, [&](TextSink& sink) { session.Svg(sink); });
            // Only the views the session recorded as asked for are written; each one's path is
            // looked up among those settled from the script.
            for (const std::string& view : session.ViewPictures())
                WriteFileFrom(Outputs::FileOf(outputs.viewPictures, view), [&](TextSink& sink) { session.ViewSvg(view, sink); });
        }
        if (!outputs.ui.empty()) {
            WriteTextFile(outputs.ui, session.UiJson());
            for (const auto& kept : session.KeptUis())
                WriteTextFile(Outputs::FileOf(outputs.uiFiles, kept.first), kept.second);
        }
        // The log ends with what the add-on left allocated when it was unloaded;
        // those faults, and the dialog items it addressed that their layouts
        // lack, go to standard error as the session ends.
        session.Unload();
        // The log is written after Unload, so it holds the notes of what the add-on left
        // allocated.
        if (!outputs.log.empty())
            WriteTextFile(outputs.log, session.LogJson());
    } catch (const std::exception& e) {
        // Any failure after parsing, bad input or a failed write, ends with exit code 1;
        // InputError messages are already prefixed with the file they concern.
        err << "zarvo-driver: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace driver
