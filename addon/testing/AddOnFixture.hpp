// A driver session with the add-on loaded, and helpers that build a small
// model through the driver interface.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "HeadlessHost.hpp"
#include "PlanPaths.hpp"
#include "Session.hpp"

namespace zarvotest {

// A GUID that is easy to tell apart in a failure message: the number in its first word.
inline API_Guid TestGuid(UInt32 number)
{
    API_Guid guid;
    std::memset(&guid, 0, sizeof(guid));
    guid.time_low = number;
    guid.node[5] = 0x5A;
    return guid;
}

struct HostOptions {
    std::string executable;  // empty: the host's default
    bool installObjectLibrary = true;
    bool loadAddOn = true;
};

// A driver session with helpers that build a model element by element.
class AddOnHost {
public:
    explicit AddOnHost(const HostOptions& options = HostOptions())
    {
        driver::SessionOptions sessionOptions;
        sessionOptions.executable = options.executable;
        sessionOptions.addOnFiles = options.installObjectLibrary;
        sessionOptions.loadAddOn = options.loadAddOn;
        session = std::make_unique<driver::Session>(sessionOptions);
    }

    driver::Session& Session() { return *session; }
    headless::Host& Host() { return session->Host(); }
    headless::Model& Model() { return session->Model(); }
    headless::Log& Log() { return session->Log(); }
    std::vector<std::string> Alerts() const { return session->Alerts(); }
    std::vector<std::string> Reports() const { return session->Reports(); }
    std::string Debug() const { return session->DebugText(); }

    // The sandbox path of the add-on's install folder under the program folder.
    std::filesystem::path AddOnFolder() { return Host().MapPath(Host().ProgramFolder() + "Add-Ons\\ZARVO-Add-Ons\\"); }

    GSErrCode Menu(short menu, Int32 item = 1) { return session->Menu(menu, item); }

    // ---- model ----
    void AddStory(short index, double level, const char* name)
    {
        headless::Story story;
        story.index = index;
        story.level = level;
        story.name = GS::UniString(name);
        Model().stories.push_back(story);
    }

    // Stories 0 to count - 1, `height` apart.
    void AddStories(short count, double height)
    {
        for (short i = 0; i < count; ++i)
            AddStory(i, i * height, ("story " + std::to_string(i)).c_str());
    }

    void AddLayer(short index, const char* name, GSFlags flags = 0)
    {
        headless::AttributeRecord record;
        record.attr.header.typeID = API_LayerID;
        record.attr.header.index = index;
        record.attr.header.flags = flags;
        std::strncpy(record.attr.header.name, name, sizeof(record.attr.header.name) - 1);
        record.name = GS::UniString(name);
        Model().attributes.push_back(record);
    }

    const API_Attribute& Layer(short index) { return Model().FindAttribute(API_LayerID, index)->attr; }

    headless::StoredElement& AddElement(UInt32 number, API_ElemTypeID type, short layer = 1, short story = 0)
    {
        headless::StoredElement stored;
        stored.element.header.typeID = type;
        stored.element.header.guid = TestGuid(number);
        stored.element.header.layer = layer;
        stored.element.header.floorInd = story;
        const API_Guid guid = stored.element.header.guid;
        Model().order.push_back(guid);
        Model().elements[guid] = stored;
        return Model().elements[guid];
    }

    // A slab over the rectangle (x0, y0)-(x1, y1).
    headless::StoredElement& AddSlab(UInt32 number, double x0, double y0, double x1, double y1)
    {
        headless::StoredElement& slab = AddElement(number, API_SlabID);
        headless::ElementExtras& extras = slab.MutableExtras();
        extras.coords = {{0, 0}, {x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
        extras.pends = {0, 5};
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
        session->Select(guids);
    }

    // ---- library parts ----
    headless::LibraryPart& AddLibraryPart(const char* name, std::vector<headless::ParamDef> params)
    {
        headless::LibraryPart part;
        part.index = Int32(Host().LibraryParts().size()) + 1;
        part.name = GS::UniString(name);
        part.params = std::move(params);
        Host().LibraryParts().push_back(part);
        return Host().LibraryParts().back();
    }

    headless::StoredElement& PlaceObject(UInt32 number, Int32 libInd)
    {
        headless::StoredElement& object = AddElement(number, API_ObjectID);
        object.element.object.libInd = libInd;
        return object;
    }

    // ---- scripted input ----
    void ClickAt(double x, double y) { session->QueuePoint(x, y); }
    void ClickOn(UInt32 number, double x = 0.0, double y = 0.0)
    {
        headless::InputAnswer answer;
        answer.kind = headless::InputAnswer::Kind::Element;
        answer.point = {x, y, 0.0};
        answer.element = TestGuid(number);
        session->QueueInput(answer);
    }
    void Cancel() { session->QueueCancel(); }

private:
    std::unique_ptr<driver::Session> session;
};

// A model file with one object of the add-on's object library: "o" at
// (1, 2), of that part, with that "params" member (a JSON object).
inline std::string OneObjectModel(const std::string& part, const std::string& params)
{
    return R"({"libraries": ["C:\\Program Files\\GRAPHISOFT\\ARCHICAD 24\\Add-Ons\\ZARVO-Add-Ons\\ZARVO24图库\\ZARVO图库.lcf"],)"
           R"( "elements": [{"type": "object", "id": "o", "part": ")" +
           part + R"(", "pos": [1, 2], "params": )" + params + "}]}";
}

// What the plan picture draws of the element with that ref: its group (its
// title and its shapes, each with its style's class, whether the shape
// carries it or the run of elements it stands in) and its texts; empty when
// the picture has none.
inline std::string PictureGroup(const std::string& svg, const std::string& ref)
{
    // A group opens with its title: the element's type and ref, then what it
    // shows or its part. The texts follow every group, so that nothing covers
    // them, in a group naming the element's by its id.
    std::string drawn;
    for (std::size_t at = svg.find("<title>"); at != std::string::npos; at = svg.find("<title>", at + 1)) {
        const std::size_t name = svg.find(' ', at) + 1;
        const std::size_t after = name + ref.size();
        if (svg.compare(name, ref.size(), ref) != 0 ||
            !(svg.compare(after, 1, "<") == 0 || svg.compare(after, 1, ":") == 0 || svg.compare(after, 4, " of ") == 0))
            continue;
        const std::size_t group = svg.rfind("<g", at);
        std::string own = svg.substr(group, svg.find("</g>", at) - group);
        const std::string run = RunClassAt(svg, group);
        if (!run.empty()) {
            for (const char* shape : {"<path ", "<circle "}) {
                const std::string tag = shape, classed = tag + "class=\"" + run + "\" ";
                for (std::size_t s = own.find(tag); s != std::string::npos; s = own.find(tag, s + classed.size()))
                    own.replace(s, tag.size(), classed);
            }
        }
        drawn += own;
        const std::size_t idAt = svg.find(" id=\"", group);
        if (idAt > at)
            continue;  // no id: it has no texts apart
        const std::string id = svg.substr(idAt + 5, svg.find('"', idAt + 5) - idAt - 5);
        const std::string key = "data-of=\"" + id + "\"";
        for (std::size_t texts = svg.find(key); texts != std::string::npos; texts = svg.find(key, texts + 1))
            drawn += svg.substr(texts, svg.find("</g>", texts) - texts);
    }
    return drawn;
}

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
    def.value.dim1 = rows;
    def.value.dim2 = columns;
    def.value.reals = std::move(values);
    return def;
}

inline headless::ParamDef TextArrayParam(const char* name, Int32 rows, Int32 columns, std::vector<std::u16string> values)
{
    headless::ParamDef def;
    def.name = name;
    def.type = APIParT_CString;
    def.isArray = true;
    def.value.dim1 = rows;
    def.value.dim2 = columns;
    def.value.texts = std::move(values);
    return def;
}

}  // namespace zarvotest
