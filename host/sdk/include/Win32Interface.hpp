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

constexpr int SW_SHOW = 5;
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr std::size_t MAX_PATH = 260;
constexpr DWORD MOVEFILE_REPLACE_EXISTING = 0x1;
constexpr DWORD MOVEFILE_WRITE_THROUGH = 0x8;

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
