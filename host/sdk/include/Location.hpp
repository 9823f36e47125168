// IO::Location, IO::Name and IO::Folder: file-system locations of the host's
// file library. A location holds a path inside the host's sandbox; Windows
// paths ("C:\x\y") are mapped into it when they are resolved.
#pragma once

#include "GSRoot.hpp"

namespace IO {

class Name {
public:
    Name() = default;
    explicit Name(const GS::UniString& n) : name(n) {}
    const GS::UniString& ToString() const { return name; }
    GS::UniString GetBase() const;       // without the extension
    GS::UniString GetExtension() const;  // without the dot
    bool IsEmpty() const { return name.IsEmpty(); }
    operator GS::UniString() const { return name; }

private:
    GS::UniString name;
};

class Location {
public:
    Location() = default;
    explicit Location(const GS::UniString& path) : path(path) {}
    explicit Location(const char* path) : path(path) {}

    GSErrCode GetLastLocalName(Name* name) const;
    GSErrCode DeleteLastLocalName();
    GSErrCode AppendToLocal(const Name& name);
    GSErrCode ToPath(GS::UniString* result) const
    {
        *result = path;
        return NoError;
    }
    GS::UniString ToDisplayText() const { return path; }
    const GS::UniString& GetPath() const { return path; }
    bool IsEmpty() const { return path.IsEmpty(); }
    bool operator==(const Location& o) const { return path == o.path; }

private:
    GS::UniString path;  // as given, with either separator
};

class Folder {
public:
    explicit Folder(const Location& location) : location(location) {}
    bool Exists() const;
    GSErrCode CreateFolder(const Name& name);
    const Location& GetLocation() const { return location; }

private:
    Location location;
};

// True when a file or folder exists at the location.
bool LocationExists(const Location& location);

}  // namespace IO
