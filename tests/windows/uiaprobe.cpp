// What a screen reader on Windows is told of a window, read over UI
// Automation from another process, for the end-to-end tests under Wine:
//
//   uiaprobe HWND
//       three lines: "name: ...", "keyboard: 1" or "keyboard: 0", and
//       "description: ..." (the full description)
//
// Only the window's own element: walking its children deadlocks Wine 8
// against the toolkit's providers. The flat API is looked up at run time,
// as MinGW has no import library for it. Plain Win32; no Qt.

#include <windows.h>
#include <oleauto.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using HUIANODE = void *;
using NodeFromHandle = HRESULT(WINAPI *)(HWND, HUIANODE *);
using GetPropertyValue = HRESULT(WINAPI *)(HUIANODE, int, VARIANT *);
using NodeRelease = BOOL(WINAPI *)(HUIANODE);

constexpr int namePropertyId = 30005;
constexpr int hasKeyboardFocusPropertyId = 30008;
constexpr int fullDescriptionPropertyId = 30159;

std::string utf8(const wchar_t *text)
{
    if (!text)
        return {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string result(length > 0 ? length - 1 : 0, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), length, nullptr, nullptr);
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fputs("usage: uiaprobe HWND\n", stderr);
        return 2;
    }
    const HWND window = reinterpret_cast<HWND>(static_cast<UINT_PTR>(std::strtoull(argv[1], nullptr, 16)));
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    const HMODULE uia = LoadLibraryW(L"uiautomationcore.dll");
    const auto function = [uia](const char *name) {
        return reinterpret_cast<void (*)()>(GetProcAddress(uia, name));
    };
    const auto fromHandle = reinterpret_cast<NodeFromHandle>(function("UiaNodeFromHandle"));
    const auto property = reinterpret_cast<GetPropertyValue>(function("UiaGetPropertyValue"));
    const auto release = reinterpret_cast<NodeRelease>(function("UiaNodeRelease"));
    HUIANODE node = nullptr;
    if (!fromHandle || !property || !release || FAILED(fromHandle(window, &node)) || !node) {
        std::fputs("uiaprobe: no UI Automation element for that window\n", stderr);
        return 1;
    }
    VARIANT value;
    VariantInit(&value);
    property(node, namePropertyId, &value);
    std::printf("name: %s\n", value.vt == VT_BSTR ? utf8(value.bstrVal).c_str() : "");
    VariantClear(&value);
    property(node, hasKeyboardFocusPropertyId, &value);
    std::printf("keyboard: %d\n", value.vt == VT_BOOL && value.boolVal ? 1 : 0);
    VariantClear(&value);
    property(node, fullDescriptionPropertyId, &value);
    std::printf("description: %s\n", value.vt == VT_BSTR ? utf8(value.bstrVal).c_str() : "");
    VariantClear(&value);
    release(node);
    std::fflush(stdout);
    return 0;
}
