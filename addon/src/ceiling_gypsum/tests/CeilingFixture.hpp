// A driver session with the object library loaded, a source element to pick,
// and the generate button's action: a job run with the palette's settings.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Session.hpp"
#include "ceiling_gypsum/BoardCeilingJob.hpp"
#include "ceiling_gypsum/CeilingPartNames.hpp"

namespace ceilingtest {

constexpr short LibraryMenu = 32511;

// A model of one story with the given elements (model-file JSON of the elements list).
inline std::string ModelWith(const std::string& elements)
{
    return R"({"layers": [{"index": 1, "name": "默认"}, {"index": 3, "name": "吊顶"}, {"index": 4, "name": "灯带"}],
               "elements": [)" +
           elements + "]}";
}

// A rectangular slab, with optional holes given as JSON contours.
inline std::string Slab(const std::string& id, double x0, double y0, double x1, double y1, const std::string& holes = "")
{
    auto n = [](double v) { return std::to_string(v); };
    return R"({"type": "slab", "id": ")" + id + R"(", "contours": [[[)" + n(x0) + "," + n(y0) + "],[" + n(x1) + "," + n(y0) +
           "],[" + n(x1) + "," + n(y1) + "],[" + n(x0) + "," + n(y1) + "]]" + (holes.empty() ? "" : "," + holes) + "]}";
}

// An 8 x 6 m slab with a light-trough line along its south side from x = 2 to
// 6, 0.3 deep.
inline std::string SlabWithTrough()
{
    return ModelWith(Slab("slab", 0, 0, 8, 6) +
                     R"(, {"type": "polyline", "id": "trough", "contours": [[[2, 0], [2, 0.3], [6, 0.3], [6, 0]]]})");
}

class CeilingRun : public ::testing::Test {
protected:
    void Start(const std::string& modelJson, bool loadLibrary = true)
    {
        session.reset();
        session = std::make_unique<driver::Session>(modelJson);
        if (loadLibrary)
            session->Menu(LibraryMenu, 1);
    }

    // The generate button: one job with a copy of the settings. The clicks of
    // the drop levels and troughs are queued before; an empty queue ends them.
    void Generate(const Bone& settings = Bone::PaletteDefaults())
    {
        BoardCeilingJob job;
        job.Generate(settings);
        created = job.createdElements;
    }

    // The run on a model: the source selected, the levels and troughs clicked.
    void GenerateOn(const std::string& modelJson, const std::vector<std::string>& clicks = {},
                    const Bone& settings = Bone::PaletteDefaults(), const std::string& source = "slab")
    {
        Start(modelJson);
        session->Select({source});
        for (const std::string& click : clicks)
            session->QueueClick(click);
        Generate(settings);
    }

    std::size_t Count(const char* part) { return session->ObjectsOfPart(part).size(); }
    std::vector<API_Guid> Objects(const char* part) { return session->ObjectsOfPart(part); }
    double Real(const API_Guid& guid, const char* name) { return session->ParamsOf(guid)[name].real; }
    headless::ParamValue Param(const API_Guid& guid, const char* name) { return session->ParamsOf(guid)[name]; }
    const API_ObjectType& Object(const API_Guid& guid) { return session->Element(guid).element.object; }

    // Targets linked from the element, in link order.
    std::vector<API_Guid> LinkedFrom(const API_Guid& source)
    {
        std::vector<API_Guid> targets;
        auto it = session->Model().links.find(source);
        if (it != session->Model().links.end())
            for (const headless::Link& link : it->second)
                targets.push_back(link.target);
        return targets;
    }

    std::size_t ElementCount() { return session->Model().ElementsInOrder().size(); }

public:
    // A click on the element, answered to the next element request.
    void Queue(const std::string& ref) { session->QueueClick(ref); }

protected:
    std::unique_ptr<driver::Session> session;
    GS::Array<API_Guid> created;
};

inline void ExpectAllNear(const std::vector<double>& actual, const std::vector<double>& expected, const char* what)
{
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-9) << what << " #" << i;
}

}  // namespace ceilingtest
