#include "api/uuid.h"

#include <QRandomGenerator>

#include <array>
#include <cstring>

QString uuidV7(std::optional<QDateTime> now) {
    const quint64 ms =
        static_cast<quint64>((now ? *now : QDateTime::currentDateTimeUtc()).toMSecsSinceEpoch());
    // The system generator is the platform's cryptographic source; asked once for all 16 bytes
    // (each call is a trip to it: on some machines a trapped instruction).
    std::array<quint32, 4> random{};
    QRandomGenerator::system()->fillRange(random.data(), qsizetype(random.size()));
    std::array<quint8, 16> bytes{};
    std::memcpy(bytes.data(), random.data(), bytes.size());
    for (int i = 0; i < 6; ++i)
        bytes[i] = static_cast<quint8>(ms >> (8 * (5 - i)));
    bytes[6] = static_cast<quint8>((bytes[6] & 0x0F) | 0x70);
    bytes[8] = static_cast<quint8>((bytes[8] & 0x3F) | 0x80);
    static const char digits[] = "0123456789abcdef";
    QString text;
    text.reserve(36);
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += u'-';
        text += QLatin1Char(digits[bytes[i] >> 4]);
        text += QLatin1Char(digits[bytes[i] & 0x0F]);
    }
    return text;
}
