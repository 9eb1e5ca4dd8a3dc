// What the Windows desktop shows, read from inside it, for the end-to-end
// tests under Wine: inside Wine's virtual desktop the program's windows are
// no X windows, so only the Windows side can tell them apart, tell which is
// on top and which holds the keyboard. Plain Win32; no Qt.
//
//   winprobe list
//       each shown top-level window with a title, topmost first:
//       HWND client-width client-height client-x client-y flags "title"
//       flags: T topmost, F foreground, K holds the keyboard (it or a child),
//       R offers to resize or maximise (a sizing border or a maximise box)
//   winprobe wait TITLE [WIDTH] [FLAGS] [SECONDS]
//       waits until such a window is shown (of that client width, 0 for
//       any, with all of FLAGS) and prints its line; status 1 when it never
//       is (default 20 seconds)
//   winprobe gone TITLE [WIDTH] [SECONDS]
//       waits until no such window is shown
//   winprobe texts HWND
//       the texts of the window's native controls, one a line: a Windows
//       message box's message among them (Qt's own controls are no windows,
//       and Qt 6 tells screen readers through UI Automation alone, which
//       Wine does not serve)
//   winprobe edges HWND
//       as texts, each line starting with the control's left edge on the
//       screen: "LEFT text" (a mirrored dialog has its buttons swapped)
//   winprobe above HWND OTHER
//       status 0 when HWND lies above OTHER in the stacking order
//   winprobe close HWND
//       asks the window to close, as its close box does
//   winprobe place HWND
//       the window's frame and the work area of its screen, in pixels, and
//       whether a point of the work area hits the window's close box:
//       "frame LEFT TOP RIGHT BOTTOM area LEFT TOP RIGHT BOTTOM close 1|0"
//       (right and bottom exclusive)
//   winprobe run KEY VALUE [SECONDS]
//       starts the command line held in value VALUE of key KEY under
//       HKEY_CURRENT_USER as a management tool does (CreateProcess, as it
//       is written), waits for it (default 60 seconds) and ends with its
//       status; 255 when it could not start or did not end
//   winprobe colours HWND X,Y [X,Y...]
//       the colour the screen shows at each point of the window's client
//       area, one "X,Y RED GREEN BLUE" a line (-1 -1 -1 where none is read)
//   winprobe clipboard
//       the clipboard's text, as a program copied it; status 1 when none

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Shown {
    HWND window;
    std::wstring title;
    RECT client; // in screen coordinates
    bool topmost;
    bool foreground;
    bool keyboard;
    bool resizable;
};

HWND keyboardWindow()
{
    GUITHREADINFO info {};
    info.cbSize = sizeof info;
    const HWND foreground = GetForegroundWindow();
    if (!foreground || !GetGUIThreadInfo(GetWindowThreadProcessId(foreground, nullptr), &info))
        return nullptr;
    return info.hwndFocus;
}

std::vector<Shown> shownWindows()
{
    std::vector<HWND> windows;
    EnumWindows(
        [](HWND window, LPARAM list) -> BOOL {
            reinterpret_cast<std::vector<HWND> *>(list)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    const HWND foreground = GetForegroundWindow();
    const HWND keyboard = keyboardWindow();
    std::vector<Shown> shown;
    for (const HWND window : windows) {
        wchar_t title[512] = {};
        if (!IsWindowVisible(window) || GetWindowTextW(window, title, 512) == 0)
            continue;
        RECT client {};
        GetClientRect(window, &client);
        POINT origin {0, 0};
        ClientToScreen(window, &origin);
        OffsetRect(&client, origin.x, origin.y);
        const bool topmost = GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST;
        const bool holdsKeyboard = keyboard && (keyboard == window || IsChild(window, keyboard));
        const bool resizable = GetWindowLongW(window, GWL_STYLE) & (WS_THICKFRAME | WS_MAXIMIZEBOX);
        shown.push_back({window, title, client, topmost, window == foreground, holdsKeyboard, resizable});
    }
    return shown;
}

std::string utf8(const std::wstring &text)
{
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string result(length > 0 ? length - 1 : 0, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, result.data(), length, nullptr, nullptr);
    return result;
}

std::wstring wide(const char *text)
{
    const int length = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    std::wstring result(length > 0 ? length - 1 : 0, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text, -1, result.data(), length);
    return result;
}

void print(const Shown &window)
{
    std::string flags;
    if (window.topmost)
        flags += 'T';
    if (window.foreground)
        flags += 'F';
    if (window.keyboard)
        flags += 'K';
    if (window.resizable)
        flags += 'R';
    std::printf("%llx %ld %ld %ld %ld %s \"%s\"\n", static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(window.window)),
                window.client.right - window.client.left, window.client.bottom - window.client.top,
                window.client.left, window.client.top, flags.empty() ? "-" : flags.c_str(),
                utf8(window.title).c_str());
}

bool matches(const Shown &window, const std::wstring &title, long width, const std::string &flags)
{
    if (window.title != title || (width && window.client.right - window.client.left != width))
        return false;
    for (const char flag : flags) {
        if ((flag == 'T' && !window.topmost) || (flag == 'F' && !window.foreground)
            || (flag == 'K' && !window.keyboard))
            return false;
    }
    return true;
}

HWND handle(const char *text)
{
    return reinterpret_cast<HWND>(static_cast<UINT_PTR>(std::strtoull(text, nullptr, 16)));
}

// Whether some point of the area hits the window's close box, as a click
// there would: the box is looked for near the frame's top right corner.
bool closeBoxIn(HWND window, const RECT &frame, const RECT &area)
{
    const long right = std::min(frame.right, area.right);
    const long bottom = std::min(frame.top + 100, area.bottom);
    for (long y = std::max(frame.top, area.top); y < bottom; ++y) {
        for (long x = right - 1; x >= std::max({frame.left, area.left, right - 200}); --x) {
            DWORD_PTR hit = HTNOWHERE;
            if (SendMessageTimeoutW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y), SMTO_ABORTIFHUNG, 1000, &hit)
                && hit == HTCLOSE)
                return true;
        }
    }
    return false;
}

int waitFor(bool shown, const std::wstring &title, long width, const std::string &flags, double seconds)
{
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(seconds * 1000);
    do {
        bool found = false;
        for (const Shown &window : shownWindows()) {
            if (matches(window, title, width, flags)) {
                if (shown)
                    print(window);
                found = true;
                break;
            }
        }
        if (found == shown)
            return 0;
        Sleep(100);
    } while (GetTickCount64() < deadline);
    return 1;
}

int runRegistered(const std::wstring &key, const std::wstring &value, double seconds)
{
    std::vector<wchar_t> command(32768);
    DWORD size = DWORD(command.size() * sizeof(wchar_t));
    if (RegGetValueW(HKEY_CURRENT_USER, key.c_str(), value.c_str(), RRF_RT_REG_SZ, nullptr, command.data(), &size)
        != ERROR_SUCCESS) {
        std::fputs("winprobe: no such registry value\n", stderr);
        return 255;
    }
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process {};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        std::fprintf(stderr, "winprobe: the command did not start (error %lu)\n", GetLastError());
        return 255;
    }
    CloseHandle(process.hThread);
    DWORD status = 255;
    if (WaitForSingleObject(process.hProcess, static_cast<DWORD>(seconds * 1000)) == WAIT_OBJECT_0)
        GetExitCodeProcess(process.hProcess, &status);
    else
        std::fputs("winprobe: the command did not end\n", stderr);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}

} // namespace

int main(int argc, char *argv[])
{
    // Pixels as the screen has them, whatever the scale: a program that
    // does not say so is shown, and told of, coordinates scaled to 96 DPI.
    SetProcessDPIAware();
    const std::string command = argc > 1 ? argv[1] : "";
    int status = 2;
    if (command == "list") {
        for (const Shown &window : shownWindows())
            print(window);
        status = 0;
    } else if ((command == "wait" || command == "gone") && argc > 2) {
        const long width = argc > 3 ? std::atol(argv[3]) : 0;
        const std::string flags = command == "wait" && argc > 4 && std::strcmp(argv[4], "-") ? argv[4] : "";
        const int secondsAt = command == "wait" ? 5 : 4;
        const double seconds = argc > secondsAt ? std::atof(argv[secondsAt]) : 20;
        status = waitFor(command == "wait", wide(argv[2]), width, flags, seconds);
    } else if (command == "texts" && argc > 2) {
        EnumChildWindows(
            handle(argv[2]),
            [](HWND child, LPARAM) -> BOOL {
                wchar_t text[2048] = {};
                if (GetWindowTextW(child, text, 2048) > 0)
                    std::printf("%s\n", utf8(text).c_str());
                return TRUE;
            },
            0);
        status = 0;
    } else if (command == "edges" && argc > 2) {
        EnumChildWindows(
            handle(argv[2]),
            [](HWND child, LPARAM) -> BOOL {
                wchar_t text[2048] = {};
                RECT place {};
                if (GetWindowTextW(child, text, 2048) > 0 && GetWindowRect(child, &place))
                    std::printf("%ld %s\n", place.left, utf8(text).c_str());
                return TRUE;
            },
            0);
        status = 0;
    } else if (command == "above" && argc > 3) {
        const HWND window = handle(argv[2]);
        const HWND other = handle(argv[3]);
        status = 1;
        for (HWND next = GetWindow(window, GW_HWNDNEXT); next; next = GetWindow(next, GW_HWNDNEXT)) {
            if (next == other) {
                status = 0;
                break;
            }
        }
    } else if (command == "close" && argc > 2) {
        status = PostMessageW(handle(argv[2]), WM_CLOSE, 0, 0) ? 0 : 1;
    } else if (command == "place" && argc > 2) {
        const HWND window = handle(argv[2]);
        RECT frame {};
        MONITORINFO monitor {};
        monitor.cbSize = sizeof monitor;
        if (GetWindowRect(window, &frame)
            && GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor)) {
            const RECT &area = monitor.rcWork;
            std::printf("frame %ld %ld %ld %ld area %ld %ld %ld %ld close %d\n", frame.left, frame.top, frame.right,
                        frame.bottom, area.left, area.top, area.right, area.bottom, closeBoxIn(window, frame, area));
            status = 0;
        } else {
            status = 1;
        }
    } else if (command == "run" && argc > 3) {
        status = runRegistered(wide(argv[2]), wide(argv[3]), argc > 4 ? std::atof(argv[4]) : 60);
    } else if (command == "colours" && argc > 3) {
        const HWND window = handle(argv[2]);
        const HDC screen = GetDC(nullptr);
        status = screen ? 0 : 1;
        for (int i = 3; screen && i < argc; ++i) {
            POINT point {};
            if (std::sscanf(argv[i], "%ld,%ld", &point.x, &point.y) != 2 || !ClientToScreen(window, &point)) {
                status = 1;
                continue;
            }
            const COLORREF colour = GetPixel(screen, point.x, point.y);
            if (colour == CLR_INVALID)
                std::printf("%s -1 -1 -1\n", argv[i]);
            else
                std::printf("%s %d %d %d\n", argv[i], GetRValue(colour), GetGValue(colour), GetBValue(colour));
        }
        if (screen)
            ReleaseDC(nullptr, screen);
    } else if (command == "clipboard") {
        status = 1;
        if (OpenClipboard(nullptr)) {
            if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
                if (const auto *text = static_cast<const wchar_t *>(GlobalLock(data))) {
                    std::printf("%s\n", utf8(text).c_str());
                    GlobalUnlock(data);
                    status = 0;
                }
            }
            CloseClipboard();
        }
    } else {
        std::fputs("usage: winprobe list | wait TITLE [WIDTH] [FLAGS] [SECONDS] | gone TITLE [WIDTH] [SECONDS]"
                   " | texts HWND | above HWND OTHER | close HWND | place HWND | run KEY VALUE [SECONDS]"
                   " | colours HWND X,Y... | clipboard\n",
                   stderr);
    }
    std::fflush(stdout);
    return status;
}
