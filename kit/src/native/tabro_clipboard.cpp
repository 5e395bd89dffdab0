/*
 * Sends text to the installed writer if there is one, else to the system clipboard, and drops it
 * when neither exists.
 */
#include "native/tabro_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {
TabroClipboard::Writer& writer() {
    static TabroClipboard::Writer w;
    return w;
}
} // namespace

void TabroClipboard::write(const QString& text) {
    if (writer())
        writer()(text);
    else if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

void TabroClipboard::setWriter(Writer w) {
    writer() = std::move(w);
}
