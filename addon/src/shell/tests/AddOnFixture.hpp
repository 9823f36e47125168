// A headless host with the add-on loaded, in a sandbox folder of its own, and
// helpers that build a small model through the driver interface.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "HeadlessHost.hpp"

namespace zarvotest {

inline std::string SourcePath(const std::string& relative)
{
    // Joins the relative path to ZARVO_SOURCE_DIR with a forward slash, so test data is found in
    // the source tree wherever the test runs.
    return std::string(ZARVO_SOURCE_DIR) + "/" + relative;
}

// A GUID that is easy to tell apart in a failure message: the number in its first word.
inline API_Guid TestGuid(UInt32 number)
{
    API_Guid guid;
    // Every other byte is zero, so two test GUIDs differ only by their number. The fixed last node
    // byte means even number 0 is not a null GUID.
    std::memset(&guid, 0, sizeof(guid));
    guid.time_low = number;
    guid.node[5] = 0x5A;
    return guid;
}

struct HostOptions {
    std::string executable = "C:\\Program Files\\GRAPHISOFT\\ARCHICAD 24\\ARCHICAD.exe";
    // InstallAddOnFolder runs only when installObjectLibrary is set, and LoadAddOn runs only when
    // loadAddOn is set. Both are on by default.
    bool installObjectLibrary = true;
    bool loadAddOn = true;
};

class AddOnHost {
public:
    explicit AddOnHost(const HostOptions& options = HostOptions())
    {
        // The process id and a per-process counter give each host its own sandbox. Hosts in
        // parallel test processes, or one after another in the same process, do not share a
        // folder.
        static std::atomic<int> counter{0};
        sandbox = std::filesystem::temp_directory_path() /
                  ("zarvo-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // A folder with the same name left by an earlier run is removed before use.
        std::filesystem::remove_all(sandbox);
        std::filesystem::create_directories(sandbox);

        headless::HostConfig config;
        config.sandbox = sandbox.string();
        config.executable = options.executable;
        config.resourceFolder = SourcePath("addon/resources");
        host = std::make_unique<headless::Host>(config);
        if (options.installObjectLibrary)
            InstallAddOnFolder();
        if (options.loadAddOn) {
            // A failed load is recorded as a test failure, but the constructor still finishes.
            EXPECT_EQ(host->LoadAddOn(), NoError);
        }
    }
    ~AddOnHost()
    {
        // The host is destroyed before its sandbox is removed. The error_code overload keeps a
        // failed removal from throwing out of the destructor.
        host.reset();
        std::error_code ignored;
        std::filesystem::remove_all(sandbox, ignored);
    }
    // Copies are refused because two fixtures would then remove the same sandbox.
    AddOnHost(const AddOnHost&) = delete;
    AddOnHost& operator=(const AddOnHost&) = delete;

    headless::Host& Host() { return *host; }
    headless::Model& Model() { return host->GetModel(); }
    headless::Log& Log() { return host->GetLog(); }
    // Each call returns the log's texts of that kind as a new vector.
    std::vector<std::string> Alerts() const { return host->GetLog().Texts("alert"); }
    std::vector<std::string> Reports() const { return host->GetLog().Texts("report"); }
    std::string Debug() const { return host->GetLog().DebugText(); }

    // The sandbox path of the add-on's install folder under the program folder.
    std::filesystem::path AddOnFolder() const
    {
        return host->MapPath(host->ProgramFolder() + "Add-Ons\\ZARVO-Add-Ons\\");
    }

    // Copies the add-on's library folder where the host program expects it.
    void InstallAddOnFolder()
    {
        const std::filesystem::path target = AddOnFolder();
        std::filesystem::create_directories(target);
        // overwrite_existing lets the copy replace files already in the target folder.
        std::filesystem::copy(SourcePath("addon/library"), target,
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }

    GSErrCode Menu(short menu, Int32 item = 1) { return host->RunMenu(menu, item); }

    // ---- model ----
    void AddStory(short index, double level, const char* name)
    {
        headless::Story story;
        story.index = index;
        story.level = level;
        story.name = GS::UniString(name);
        // Stories go straight into the model in the order they are added, with no check for
        // duplicate indices.
        Model().stories.push_back(story);
    }

    void AddLayer(short index, const char* name, GSFlags flags = 0)
    {
        headless::AttributeRecord record;
        record.attr.header.typeID = API_LayerID;
        record.attr.header.index = index;
        record.attr.header.flags = flags;
        // A long name is cut to fit the header's name field, and the field's last byte is left
        // untouched.
        std::strncpy(record.attr.header.name, name, sizeof(record.attr.header.name) - 1);
        // The name is kept twice: as narrow text in the header and as a UniString.
        record.name = GS::UniString(name);
        Model().attributes.push_back(record);
    }

    // FindAttribute's result is dereferenced without a check, so the layer must have been added
    // first.
    const API_Attribute& Layer(short index) { return Model().FindAttribute(API_LayerID, index)->attr; }

    headless::StoredElement& AddElement(UInt32 number, API_ElemTypeID type, short layer = 1, short story = 0)
    {
        headless::StoredElement stored;
        stored.element.header.typeID = type;
        stored.element.header.guid = TestGuid(number);
        stored.element.header.layer = layer;
        stored.element.header.floorInd = story;
        const API_Guid guid = stored.element.header.guid;
        // The same number used twice appends its GUID to order twice and replaces the stored
        // element.
        Model().order.push_back(guid);
        Model().elements[guid] = stored;
        // The returned reference is to the map's entry, not to the local copy.
        return Model().elements[guid];
    }

    // A slab over the rectangle (x0, y0)-(x1, y1).
    headless::StoredElement& AddSlab(UInt32 number, double x0, double y0, double x1, double y1)
    {
        headless::StoredElement& slab = AddElement(number, API_SlabID);
        // Entry 0 is a (0, 0) placeholder. The rectangle's corners, closed by repeating the first
        // one, sit at indices 1 to 5, and pends ends the single contour at 5.
        slab.coords = {{0, 0}, {x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
        slab.pends = {0, 5};
        slab.element.slab.poly.nCoords = 5;
        slab.element.slab.poly.nSubPolys = 1;
        slab.element.slab.poly.nArcs = 0;
        return slab;
    }

    void Select(const std::vector<UInt32>& numbers)
    {
        std::vector<API_Guid> guids;
        for (UInt32 n : numbers)
            guids.push_back(TestGuid(n));
        host->UserSelect(guids);
    }

    // ---- library parts ----
    headless::LibraryPart& AddLibraryPart(const char* name, std::vector<headless::ParamDef> params)
    {
        headless::LibraryPart part;
        // Indices follow insertion order and start at 1: the first part added gets 1, the second
        // gets 2.
        part.index = Int32(host->LibraryParts().size()) + 1;
        part.name = GS::UniString(name);
        part.params = std::move(params);
        host->LibraryParts().push_back(part);
        return host->LibraryParts().back();
    }

    headless::StoredElement& PlaceObject(UInt32 number, Int32 libInd)
    {
        headless::StoredElement& object = AddElement(number, API_ObjectID);
        // libInd ties the object to the part that AddLibraryPart numbered with that index.
        object.element.object.libInd = libInd;
        return object;
    }

    // ---- scripted input ----
    void ClickAt(double x, double y)
    {
        headless::InputAnswer answer;
        answer.kind = headless::InputAnswer::Kind::Point;
        answer.point = {x, y, 0.0};
        // Answers are queued for the host's coming input requests, and a point click carries z 0.
        host->QueueInput(answer);
    }
    void ClickOn(UInt32 number, double x = 0.0, double y = 0.0)
    {
        headless::InputAnswer answer;
        answer.kind = headless::InputAnswer::Kind::Element;
        answer.point = {x, y, 0.0};
        // An element click carries the GUID that TestGuid builds for the number, together with the
        // clicked point.
        answer.element = TestGuid(number);
        host->QueueInput(answer);
    }
    void Cancel() { host->QueueInput(headless::InputAnswer()); }

private:
    std::filesystem::path sandbox;
    std::unique_ptr<headless::Host> host;
};

// Parameter definitions for test library parts.
inline headless::ParamDef RealParam(const char* name, double value, API_AddParID type = APIParT_RealNum)
{
    headless::ParamDef def;
    def.name = name;
    def.type = type;
    def.value.real = value;
    return def;
}

inline headless::ParamDef TextParam(const char* name, const char16_t* value)
{
    headless::ParamDef def;
    def.name = name;
    // Text parameters are stored as APIParT_CString with a UTF-16 value.
    def.type = APIParT_CString;
    def.value.text = value;
    return def;
}

inline headless::ParamDef RealArrayParam(const char* name, Int32 rows, Int32 columns, std::vector<double> values)
{
    headless::ParamDef def;
    def.name = name;
    def.type = APIParT_RealNum;
    def.isArray = true;
    // dim1 and dim2 hold the array's shape. Values are stored as given, with no check that their
    // count equals rows times columns.
    def.value.dim1 = rows;
    def.value.dim2 = columns;
    def.value.reals = std::move(values);
    return def;
}

inline headless::ParamDef TextArrayParam(const char* name, Int32 rows, Int32 columns, std::vector<std::u16string> values)
{
    headless::ParamDef def;
    def.name = name;
    // A text array takes its shape the same way, with one UTF-16 string per value.
    def.type = APIParT_CString;
    def.isArray = true;
    def.value.dim1 = rows;
    def.value.dim2 = columns;
    def.value.texts = std::move(values);
    return def;
}

}  // namespace zarvotest
