// The Windows and C runtime calls the add-on makes. The host maps them into
// its sandbox: paths are resolved inside the sandbox folder, ShellExecuteA is
// recorded and starts nothing, GetUserNameA gives the session's user name.
#pragma once

#include <cstddef>
#include <cstdio>

#include "GSTypes.hpp"

using DWORD = UInt32;
using BOOL = Int32;
using HWND = void*;
using HINSTANCE = void*;
using HMODULE = void*;
using LPCSTR = const char*;
using LPSTR = char*;
using LPDWORD = DWORD*;
using HANDLE = void*;
struct SECURITY_ATTRIBUTES;
using LPSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;

constexpr int SW_SHOW = 5;
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr std::size_t MAX_PATH = 260;
constexpr DWORD MOVEFILE_REPLACE_EXISTING = 0x1;
constexpr DWORD MOVEFILE_WRITE_THROUGH = 0x8;
inline const HANDLE INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(GS::IntPtr(-1));
constexpr DWORD GENERIC_READ = 0x80000000;
constexpr DWORD FILE_SHARE_READ = 0x1;
constexpr DWORD FILE_SHARE_WRITE = 0x2;
constexpr DWORD FILE_SHARE_DELETE = 0x4;
constexpr DWORD OPEN_EXISTING = 3;
constexpr DWORD FILE_FLAG_BACKUP_SEMANTICS = 0x02000000;
constexpr DWORD FILE_NAME_NORMALIZED = 0x0;
constexpr DWORD VOLUME_NAME_DOS = 0x0;
constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;
constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x1;
constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
constexpr DWORD FILE_ATTRIBUTE_DEVICE = 0x40;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
constexpr DWORD FILE_ATTRIBUTE_REPARSE_POINT = 0x400;

DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size);
HINSTANCE ShellExecuteA(HWND window, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR directory, int showCommand);
BOOL GetUserNameA(LPSTR buffer, LPDWORD size);
// _access(path, 0): 0 when the file exists, -1 otherwise.
int _access(const char* path, int mode);
// fopen_s(&file, path, mode): the file at a Windows or relative path, mapped
// into the host's sandbox; 0 and an open file, or an error number and null.
int fopen_s(std::FILE** file, const char* path, const char* mode);
// _fileno(file): the descriptor of an open C runtime file; _commit(fd):
// writes its data through to the disk, 0 or -1.
int _fileno(std::FILE* file);
int _commit(int fd);
// MoveFileExA(from, to, flags): renames a file, over an existing file or link
// with MOVEFILE_REPLACE_EXISTING (in one step: the target is the old file or
// the new one, never neither), never over a read-only file (no write
// permission for anyone), a folder or anything else. Nonzero on success.
BOOL MoveFileExA(LPCSTR from, LPCSTR to, DWORD flags);
// DeleteFileA(path): nonzero when the file was removed.
BOOL DeleteFileA(LPCSTR path);
// GetFileAttributesA(path): the attributes of the file, folder or link at the
// path itself (a link is not followed: FILE_ATTRIBUTE_REPARSE_POINT, with
// FILE_ATTRIBUTE_DIRECTORY when it leads to a folder); INVALID_FILE_ATTRIBUTES
// when there is nothing there.
DWORD GetFileAttributesA(LPCSTR path);
// CreateFileA(path, access, share, security, disposition, flags, template):
// a handle of the file the path leads to, every link followed, or
// INVALID_HANDLE_VALUE. The host opens existing files for querying only:
// OPEN_EXISTING, with FILE_FLAG_BACKUP_SEMANTICS for a folder; any other
// disposition fails. Each handle is closed with CloseHandle.
HANDLE CreateFileA(LPCSTR path, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security, DWORD disposition, DWORD flags,
                   HANDLE templateFile);
// GetFinalPathNameByHandleA(file, buffer, size, flags): the file's own path,
// every link resolved, as "\\?\C:\folder\file": its length without the
// terminating NUL; the size needed with it when the buffer is too small; 0
// on failure (a bad handle, a file the host gives no Windows path).
DWORD GetFinalPathNameByHandleA(HANDLE file, LPSTR buffer, DWORD size, DWORD flags);
// CloseHandle(handle): nonzero when the handle was open.
BOOL CloseHandle(HANDLE handle);
