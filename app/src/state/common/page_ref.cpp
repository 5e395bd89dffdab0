#include "state/common/page_ref.h"

#include "state/common/record_fields.h"

namespace {

// A text member the reference leaves out when it is empty.
template <class Kind> struct SetText : Kind {
    static QJsonValue write(const QString& text) { return text.isEmpty() ? QJsonValue() : QJsonValue(text); }
};

} // namespace

RECORD_TABLE(PageRef, FIELD(id, SetText<LooseKey>), FIELD(name, SetText<LooseString>),
             FIELD(title, SetText<LooseString>), FIELD(userId, SetText<LooseKey>),
             FIELD(itemId, SetText<LooseKey>), FIELD(versionId, LooseOptString))

QJsonObject PageRef::toJson() const {
    return recordBody(*this);
}
