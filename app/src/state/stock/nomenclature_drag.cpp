/*
 * Turns a dragged folder or item into compact JSON bytes and back; encode writes whatever ids are
 * set, and decode is where the rule of exactly one id is enforced.
 */
#include "state/stock/nomenclature_drag.h"

#include "state/common/record_fields.h"

#include <QJsonDocument>

const QString NomenclatureDrag::mimeType = QStringLiteral("application/x-ovelka-nomenclature");

RECORD_TABLE(NomenclatureDrag, FIELD(folderId, LooseOptString), FIELD(itemId, LooseOptString),
             FIELD(name, LooseString))

QByteArray NomenclatureDrag::encode() const {
    return QJsonDocument(recordBody(*this)).toJson(QJsonDocument::Compact);
}

std::optional<NomenclatureDrag> NomenclatureDrag::decode(const QByteArray& bytes) {
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    if (!doc.isObject())
        return std::nullopt;
    const NomenclatureDrag drag = fromJson(doc.object());
    // Equal means both ids are there or neither is, and such a drag has no single target.
    if (bool(drag.folderId) == bool(drag.itemId))
        return std::nullopt;
    return drag;
}
