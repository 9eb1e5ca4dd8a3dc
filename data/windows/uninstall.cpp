// Uninstall.exe, the uninstaller the installed apps' entry and the user
// start. The uninstall itself (its pages, the refusal while the program runs,
// the removal) is the setup program's own uninstaller, UninstallSteps.exe
// beside it. Started directly, that one copies itself to the temporary
// folder, starts the copy and ends at once with status 0, so a script or a
// management tool that waits for it is told that it worked even when the
// copy refused. This one runs it in place instead (_?=), waits for it and
// ends with its status: 0 when the program was removed, 2 when it was running
// and nothing changed, 1 when the user cancelled. Then it removes what the
// steps could not while they ran: their own file, and this one, which a
// running program cannot delete but can move out of the folder (into the
// temporary folder, which the system's clean-up empties). Plain Win32; it
// does not hold its own file open, as an installer made by the setup
// program's tool would.

#include <windows.h>

#include <shlobj.h>

#include <string>

namespace {

std::wstring modulePath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

// The command line after the program's own name.
std::wstring arguments()
{
    const wchar_t *line = GetCommandLineW();
    if (*line == L'"') {
        for (++line; *line && *line != L'"'; ++line) {
        }
        if (*line)
            ++line;
    } else {
        while (*line && *line != L' ' && *line != L'\t')
            ++line;
    }
    while (*line == L' ' || *line == L'\t')
        ++line;
    return line;
}

bool silent(const std::wstring &arguments)
{
    return (L" " + arguments + L" ").find(L" /S ") != std::wstring::npos;
}

std::wstring localAppData()
{
    wchar_t path[MAX_PATH] = {};
    return SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, path)) ? path : L"";
}

// Moves this program's file out of its folder, so the folder can go.
void moveAway(const std::wstring &self)
{
    wchar_t temp[MAX_PATH + 1];
    wchar_t name[MAX_PATH + 1];
    if (!GetTempPathW(MAX_PATH + 1, temp) || !GetTempFileNameW(temp, L"hxu", 0, name))
        return;
    if (!MoveFileExW(self.c_str(), name, MOVEFILE_REPLACE_EXISTING))
        DeleteFileW(name);
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    const std::wstring self = modulePath();
    const std::wstring folder = self.substr(0, self.find_last_of(L'\\'));
    const std::wstring steps = folder + L"\\UninstallSteps.exe";
    const std::wstring given = arguments();
    // _?= last and unquoted, as the steps read it.
    std::wstring command = L"\"" + steps + L"\" " + given + L" _?=" + folder;

    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process {};
    if (!CreateProcessW(steps.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                        &process)) {
        if (!silent(given)) {
            const std::wstring message = L"The uninstaller of HX Qelvaris is incomplete: " + steps + L" cannot be started.";
            MessageBoxW(nullptr, message.c_str(), L"HX Qelvaris Uninstall", MB_OK | MB_ICONSTOP);
        }
        return 2;
    }
    CloseHandle(process.hThread);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 2;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hProcess);
    if (status != 0)
        return int(status);

    // The ended process's file may stay locked for a moment.
    for (int attempt = 0; attempt < 20 && !DeleteFileW(steps.c_str()) && GetLastError() != ERROR_FILE_NOT_FOUND;
         ++attempt)
        Sleep(100);
    moveAway(self);
    RemoveDirectoryW(folder.c_str());
    // The per-user programs folder the setup program made, if it is empty.
    const std::wstring local = localAppData();
    if (!local.empty())
        RemoveDirectoryW((local + L"\\Programs").c_str());
    return 0;
}
