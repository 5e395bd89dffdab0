#include "state/menu/recipe_approval_records.h"

#include "format/json_number.h"
#include "state/menu/menu_fields.h"

namespace {

// Every entry of a list counts; anything but a list is none.
struct Entries : KindOf<int, true> {
    static int read(const QJsonValue& value) { return clampedInt(value.toArray().size()); }
    static QJsonValue write(int) { return QJsonValue(); }
};

} // namespace

RECORD_TABLE(RecipeApprovalFailure, FIELD(name, LooseString), FIELD(reason, LooseString))

RECORD_TABLE(RecipeApprovalReport, FIELD(approved, Entries).readOnly(),
             FIELD(failed, LooseList<RecipeApprovalFailure>))
