#pragma once
// What an item or folder drag of the items page carries, as the bytes of its mime data.

#include "state/common/record_info.h"

#include <QByteArray>
#include <QString>

#include <optional>

// A member of another type reads as none.
struct NomenclatureDrag {
    std::optional<QString> folderId;
    std::optional<QString> itemId;
    QString name;

    RECORD_FIELDS(NomenclatureDrag)

    static const QString mimeType;
    QByteArray encode() const;
    // None unless the bytes are an object naming exactly one of a folder and an item.
    static std::optional<NomenclatureDrag> decode(const QByteArray& bytes);
    bool operator==(const NomenclatureDrag&) const = default;
};
