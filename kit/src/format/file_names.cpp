/*
 * Replaces unsuitable characters one for one, trims the end, then handles an empty result and a
 * device name, in that order.
 */
#include "format/file_names.h"

#include <QRegularExpression>

QString tabroPlainFileName(const QString& name) {
    QString out;
    out.reserve(name.size());
    for (QChar c : name) {
        const char16_t u = c.unicode();
        const bool reserved = u < 0x20 || u == 0x7F || QStringView(u"<>:\"/\\|?*").contains(c);
        out.append(reserved ? QChar(u'_') : c);
    }
    while (!out.isEmpty() && (out.endsWith(u'.') || out.endsWith(u' ')))
        out.chop(1);
    if (out.isEmpty())
        return QStringLiteral("_");
    // The whole name must match, with or without an extension: "con.txt" becomes "_con.txt", while
    // "console" stays.
    static const QRegularExpression device(
        QRegularExpression::anchoredPattern(QStringLiteral("(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])( *\\..*)?")),
        QRegularExpression::CaseInsensitiveOption);
    if (device.match(out).hasMatch())
        out.prepend(u'_');
    return out;
}
