// IO::Location, IO::Name and IO::Folder. A location keeps its path as given,
// with either separator; it is mapped into the sandbox when it is resolved.
#include "Location.hpp"

#include <sys/stat.h>

#include "HostInternals.hpp"

namespace IO {
namespace {

USize LastSeparator(const GS::UniString& path)
{
    const USize backslash = path.FindLast(UniChar(u'\\'));
    const USize slash = path.FindLast(UniChar(u'/'));
    if (backslash == GS::UniString::MaxIndex)
        return slash;
    if (slash == GS::UniString::MaxIndex)
        return backslash;
    // The later of the two separators is the one that counts; MaxIndex means the path has none.
    return backslash > slash ? backslash : slash;
}

// A path without the separators that end it.
GS::UniString WithoutTrailingSeparators(GS::UniString path)
{
    // A length of 1 is kept, so a root such as "/" survives.
    while (path.GetLength() > 1 && (path.GetUtf16().back() == u'\\' || path.GetUtf16().back() == u'/'))
        path.DeleteLast();
    return path;
}

std::string Resolve(const Location& location)
{
    const headless::Host* host = headless::CurrentHost();
    const std::string path = location.GetPath().ToUtf8();
    // Without a current host, the path is used unmapped.
    return host != nullptr ? host->MapPath(path) : path;
}

}  // namespace

GS::UniString Name::GetBase() const
{
    const USize dot = name.FindLast(UniChar(u'.'));
    // A dot at position 0 does not start an extension: ".hidden" has that whole name as its base
    // and no extension, while "a.b.gsm" gives base "a.b" and extension "gsm".
    return dot == GS::UniString::MaxIndex || dot == 0 ? name : name.GetPrefix(dot);
}

GS::UniString Name::GetExtension() const
{
    const USize dot = name.FindLast(UniChar(u'.'));
    return dot == GS::UniString::MaxIndex || dot == 0 ? GS::UniString() : name.GetSubstring(dot + 1, name.GetLength());
}

GSErrCode Location::GetLastLocalName(Name* result) const
{
    if (result == nullptr)
        return ErrParam;
    const GS::UniString trimmed = WithoutTrailingSeparators(path);
    const USize separator = LastSeparator(trimmed);
    *result = Name(separator == GS::UniString::MaxIndex ? trimmed : trimmed.GetSubstring(separator + 1, trimmed.GetLength()));
    return result->IsEmpty() ? ErrParam : NoError;
}

GSErrCode Location::DeleteLastLocalName()
{
    const GS::UniString trimmed = WithoutTrailingSeparators(path);
    const USize separator = LastSeparator(trimmed);
    if (separator == GS::UniString::MaxIndex)
        return ErrParam;
    // "/a/b/" becomes "/a", and "/a" becomes an empty path. A path with no separator stays as it
    // is.
    path = trimmed.GetPrefix(separator);
    return NoError;
}

GSErrCode Location::AppendToLocal(const Name& name)
{
    if (name.IsEmpty())
        return ErrParam;
    // The separator the path already uses: backslash for a Windows path.
    const bool windows = path.Contains(GS::UniString("\\")) || (path.GetLength() >= 2 && path[1] == u':');
    const UniChar separator = windows ? UniChar(u'\\') : UniChar(u'/');
    if (!path.IsEmpty() && path.GetUtf16().back() != separator)
        path += separator;
    path += name.ToString();
    return NoError;
}

bool Folder::Exists() const
{
    struct stat info;
    return ::stat(Resolve(location).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

GSErrCode Folder::CreateFolder(const Name& name)
{
    Location child = location;
    if (child.AppendToLocal(name) != NoError)
        return ErrParam;
    // Only the last level is created; the call fails when the parent is missing or the folder
    // already exists.
    return ::mkdir(Resolve(child).c_str(), 0755) == 0 ? NoError : ErrIO;
}

bool LocationExists(const Location& location)
{
    struct stat info;
    return ::stat(Resolve(location).c_str(), &info) == 0;
}

}  // namespace IO
