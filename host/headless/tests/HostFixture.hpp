// A headless host in a sandbox folder of its own, with the standard library
// loaded, and small builders for the model the host tests work on.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "HeadlessHost.hpp"

namespace hosttest {

inline std::filesystem::path NewSandbox()
{
    // The process id and the atomic counter make each sandbox distinct across parallel test
    // processes and across fixtures in one process; remove_all clears a folder left by an earlier
    // run with the same pair.
    static std::atomic<int> counter{0};
    const std::filesystem::path sandbox = std::filesystem::temp_directory_path() /
                                          ("zarvo-host-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(sandbox);
    std::filesystem::create_directories(sandbox);
    return sandbox;
}

// The same number always gives the same guid, and different numbers give different ones; all bytes
// except time_low and node[5] are zero.
inline API_Guid Numbered(UInt32 number)
{
    API_Guid guid;
    std::memset(&guid, 0, sizeof(guid));
    guid.time_low = number;
    guid.node[5] = 0x48;
    return guid;
}

class HostTest : public ::testing::Test {
protected:
    // sandbox is declared before host, so it is set before Restart reads it.
    HostTest() : sandbox(NewSandbox()) { Restart(); }
    ~HostTest() override
    {
        // The host is destroyed before its folder is removed; the error_code overload keeps the
        // destructor from throwing.
        host.reset();
        std::error_code ignored;
        std::filesystem::remove_all(sandbox, ignored);
    }

    // A new session in the same sandbox: the host before it is gone.
    void Restart()
    {
        // The old host is destroyed before the new one is built, so two hosts never share the
        // sandbox.
        host.reset();
        headless::HostConfig config;
        config.sandbox = sandbox.string();
        config.standardLibrary = std::string(ZARVO_HOST_LIBRARY_DIR) + "/standard.lcf";
        config.resourceFolder = (sandbox / "resources").string();
        config.userName = "张工";
        host = std::make_unique<headless::Host>(config);
    }

    // These references belong to the current host and are stale after the next Restart.
    headless::Model& Model() { return host->GetModel(); }
    headless::Log& Log() { return host->GetLog(); }

    // Runs `body` as one undoable command, as the add-on's commands do.
    GSErrCode InCommand(const std::function<GSErrCode()>& body, const char* name = "test")
    {
        return ACAPI_CallUndoableCommand(GS::UniString(name), body);
    }

    // Writes a file into the sandbox; the path is relative to it.
    std::string WriteFile(const std::string& relative, const std::string& content)
    {
        const std::filesystem::path path = sandbox / relative;
        std::filesystem::create_directories(path.parent_path());
        // The parent folders are created first, and binary mode writes the content byte for byte.
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }

    // ---- the model, built directly ----
    void AddLayer(short index, const char* name, GSFlags flags = 0)
    {
        headless::AttributeRecord record;
        record.attr.header.typeID = API_LayerID;
        record.attr.header.index = index;
        record.attr.header.flags = flags;
        // At most size − 1 characters are copied, so a longer name is cut here, while record.name
        // keeps it whole.
        std::strncpy(record.attr.header.name, name, sizeof(record.attr.header.name) - 1);
        record.name = GS::UniString(name);
        Model().attributes.push_back(record);
    }

    // Only the header is set; callers fill the type's own fields through the returned reference.
    headless::StoredElement& Put(UInt32 number, API_ElemTypeID type, short layer = 1)
    {
        headless::StoredElement element;
        element.element.header.typeID = type;
        element.element.header.guid = Numbered(number);
        element.element.header.layer = layer;
        return Model().Add(element);
    }

    headless::StoredElement& PutLine(UInt32 number, API_Coord begin, API_Coord end, short layer = 1)
    {
        headless::StoredElement& line = Put(number, API_LineID, layer);
        line.element.line.begC = begin;
        line.element.line.endC = end;
        return line;
    }

    headless::StoredElement& PutSlab(UInt32 number, double x0, double y0, double x1, double y1, short layer = 1)
    {
        headless::StoredElement& slab = Put(number, API_SlabID, layer);
        headless::ElementExtras& extras = slab.MutableExtras();
        // The coordinates are indexed from 1 with slot 0 unused; the five points close back on the
        // first, pends ends the one contour at 5, and poly gives 5 coordinates, 1 subpolygon and 0
        // arcs.
        extras.coords = {{0, 0}, {x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
        extras.pends = {0, 5};
        slab.element.slab.poly = API_Polygon{5, 1, 0};
        return slab;
    }

    headless::StoredElement& PutObject(UInt32 number, Int32 libInd, API_Coord pos, short layer = 1)
    {
        headless::StoredElement& object = Put(number, API_ObjectID, layer);
        object.element.object.libInd = libInd;
        object.element.object.pos = pos;
        object.element.object.xRatio = 1.0;
        object.element.object.yRatio = 1.0;
        return object;
    }

    Int32 PartIndex(const char16_t* name)
    {
        const headless::LibraryPart* part = host->FindPartByName(GS::UniString(std::u16string(name)));
        // Gives -1 when no library part has that name.
        return part != nullptr ? part->index : -1;
    }

    std::filesystem::path sandbox;
    std::unique_ptr<headless::Host> host;
};

}  // namespace hosttest
