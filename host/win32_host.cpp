/*
 * Wraps the Win32 calls for a program's console, COM, instance mutex, arguments and title bar, and
 * compiles to nothing elsewhere. No function keeps variables between calls: the console, the COM
 * apartment and the mutex are held by the system. Theme handling has two halves: isThemeChange
 * recognises the message, and applyTitleBarTheme reads the registry afresh on every call, so it
 * can be repeated after each change.
 */
#include "win32_host.h"

#ifdef _WIN32

#include <windows.h>

#include <dwmapi.h>
#include <objbase.h>
#include <shellapi.h>

#include <io.h>

#include <cstdio>
#include <cwchar>
#include <iostream>

namespace win32host {

namespace {
constexpr DWORD kImmersiveDarkMode = 20;
constexpr int kMaxArgumentChars = 32767;

std::string toUtf8(const wchar_t* text) {
    if (!text)
        return {};
    const int length = static_cast<int>(wcsnlen(text, kMaxArgumentChars));
    if (length == 0)
        return {};
    // The first call only measures. With an explicit length no terminator is counted, so "é" gives
    // 2 bytes; an unpaired surrogate fails the conversion instead of being replaced.
    const int bytes = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, length, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0)
        return {};
    std::string out(static_cast<size_t>(bytes), '\0');
    if (WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, length, out.data(), bytes, nullptr, nullptr) != bytes)
        return {};
    return out;
}

void redirect(FILE* stream) {
    FILE* reopened = nullptr;
    if (freopen_s(&reopened, "CONOUT$", "w", stream) != 0)
        _dup2(_fileno(stdout), _fileno(stream));
}
} // namespace

void attachDebugConsole() {
    // A parent's console, when there is one, is attached without redirecting the streams; only a
    // newly allocated one gets them.
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && IsDebuggerPresent()) {
        if (AllocConsole()) {
            redirect(stdout);
            redirect(stderr);
            std::ios::sync_with_stdio();
        }
    }
}

void startCom() {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
}

void endCom() {
    CoUninitialize();
}

void holdInstanceMutex() {
    // Never closed: the system releases it when the process ends.
    CreateMutexW(nullptr, FALSE, L"OvelkaApp-business");
}

std::vector<std::string> commandLineArguments() {
    std::vector<std::string> out;
    int count = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!argv)
        return out;
    // A failed conversion still adds its empty string, so later arguments keep their positions.
    for (int i = 1; i < count; ++i)
        out.push_back(toUtf8(argv[i]));
    LocalFree(argv);
    return out;
}

bool isThemeChange(unsigned message, long long lParam) {
    if (message == WM_DWMCOLORIZATIONCOLORCHANGED)
        return true;
    // lParam may be zero here, and wcscmp must not be given a null pointer.
    if (message == WM_SETTINGCHANGE && lParam) {
        const auto* area = reinterpret_cast<const wchar_t*>(lParam);
        return wcscmp(area, L"ImmersiveColorSet") == 0;
    }
    return false;
}

void applyTitleBarTheme(void* windowHandle) {
    DWORD light = 1;
    DWORD size = sizeof(light);
    const LSTATUS status = RegGetValueW(HKEY_CURRENT_USER,
                                        L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
                                        L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &light, &size);
    if (status != ERROR_SUCCESS)
        return;
    // The registry value counts the opposite way to the window attribute: 0 there gives TRUE here.
    const BOOL dark = light == 0 ? TRUE : FALSE;
    DwmSetWindowAttribute(static_cast<HWND>(windowHandle), kImmersiveDarkMode, &dark, sizeof(dark));
}

} // namespace win32host

#endif // _WIN32
