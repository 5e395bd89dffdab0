#pragma once
// What the fuzzing targets share: turning the input into texts, and stopping with a readable
// report when an invariant does not hold (libFuzzer then keeps the input as a finding).

#include <QByteArray>
#include <QString>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

[[noreturn]] inline void fuzzBroken(const char* invariant, const QString& detail) {
    std::fprintf(stderr, "\nINVARIANT BROKEN: %s\n    %s\n", invariant, qUtf8Printable(detail));
    std::fflush(stderr);
    std::abort();
}

inline void fuzzCheck(bool holds, const char* invariant, const QString& detail = {}) {
    if (!holds)
        fuzzBroken(invariant, detail);
}

// The whole input as the UTF-8 text a server or a file would send.
inline QString fuzzUtf8(const uint8_t* data, size_t size) {
    return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

inline QByteArray fuzzBytes(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// A text of the input: UTF-8 mostly, or, when the flag byte says so, raw UTF-16 code units, so
// lone surrogates and every other code unit can appear as they can in text from JSON or typing.
inline QString fuzzText(FuzzedDataProvider& input, size_t maxBytes = 64) {
    const bool utf16 = input.ConsumeBool();
    const std::string bytes = input.ConsumeRandomLengthString(maxBytes);
    if (!utf16)
        return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QString text;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        text.append(QChar(char16_t(uint8_t(bytes[i]) | (uint8_t(bytes[i + 1]) << 8))));
    return text;
}

// A text shown in a report: control characters and surrogates as \uXXXX.
inline QString fuzzShown(const QString& text) {
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.isSurrogate() || c == u'"' || c == u'\\')
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
        else
            out += c;
    }
    return out + u'"';
}
