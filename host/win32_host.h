#pragma once
// Windows-only start-up pieces of the host. Kept free of Qt so that the Windows
// toolchain builds this file on its own.

#include <string>
#include <vector>

namespace win32host {

// Opens a console for standard output and error when a debugger runs the program.
void attachDebugConsole();
// COM for this thread, apartment-threaded; end it with endCom.
void startCom();
void endCom();
// Holds the named mutex "OvelkaApp-business" for the life of the process. A second
// instance starts like the first: the result is not examined.
void holdInstanceMutex();
// The command line split into arguments, without the program path, each in UTF-8.
// An argument that cannot be converted is empty; when splitting fails there are none.
std::vector<std::string> commandLineArguments();
// Whether a window message announces a change of the system's light or dark mode.
bool isThemeChange(unsigned message, long long lParam);
// Sets the window's title bar dark or light after "AppsUseLightTheme"; unchanged when unreadable.
void applyTitleBarTheme(void* windowHandle);

} // namespace win32host
