#pragma once
// Every clipboard write of the kit goes through here, so a test can read back what was copied
// without touching the system clipboard.

#include <QString>

#include <functional>

class TabroClipboard {
public:
    using Writer = std::function<void(const QString& text)>;
    static void write(const QString& text);
    // Replaces the system clipboard (tests); an empty writer restores it.
    static void setWriter(Writer writer);
};
