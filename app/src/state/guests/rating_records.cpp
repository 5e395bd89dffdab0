/*
 * Reads guest ratings, the delivery heat map and the review invitation settings from the server's
 * JSON. Nearly all of it is member tables over loose kinds; the kinds defined first cover what
 * those do not, namely cells that cannot be placed and a threshold with its own default. Lists are
 * read through the table of their entry type, so a change to that table reaches every list of it.
 */
#include "state/guests/rating_records.h"

#include "format/json_number.h"
#include "state/common/answers.h"
#include "state/common/loose_kinds.h"

namespace {

// A coordinate; the cells without one are left out before.
struct Coordinate : KindOf<double, true> {
    static double read(const QJsonValue& value) { return value.toDouble(); }
};

// The cells that give both coordinates as numbers; the others are left out.
struct Cells : KindOf<QList<HeatmapCell>, true> {
    static Value read(const QJsonValue& list) {
        Value cells;
        // Without the test a cell with a missing or text coordinate would read as 0 and be drawn
        // at a real but wrong point. Heatmap's total is read separately and is not lowered for the
        // cells dropped here, so it can exceed the sum of their counts.
        for (const QJsonObject& cell : objectsIn(list))
            if (cell.value(u"lat").isDouble() && cell.value(u"lng").isDouble())
                cells.append(HeatmapCell::fromJson(cell));
        return cells;
    }
    static QJsonValue write(const Value& cells) { return LooseObjects<HeatmapCell>::write(cells); }
};

// The lowest food score that asks for a review; 5 unless the server gives a whole number.
struct MinFood : KindOf<int, true> {
    // A 4 gives 4, while an absent or null value gives 5, the same default as the field has in the
    // record. The range is not checked here.
    static int read(const QJsonValue& value) { return int(jsonInteger(value).value_or(5)); }
};

} // namespace

// In the tables below a member is named by hand where its field is called or placed differently:
// "operator" is a C++ keyword, so that score lives in operatorScore, and a dotted name such as
// "summary.low" reaches into the summary object.
RECORD_TABLE(RatingAverage, FIELD(name, LooseString), FIELD(average, LooseText), FIELD(count, Tally))

RECORD_TABLE(RatingItem, FIELD(id, LooseString), FIELD(orderId, LooseString), FIELD(orderNumber, Tally),
             FIELD(food, LooseOptText), FIELD(courier, LooseOptText), FIELD(courierName, LooseString),
             member<&R::operatorScore, LooseOptText>("operator"), FIELD(operatorName, LooseString),
             FIELD(low, LooseTrue), FIELD(comment, LooseOptString), FIELD(restaurantName, LooseString),
             FIELD(createdAt, LooseString))

RECORD_TABLE(Ratings, member<&R::food, LooseOptText>("summary.food"),
             member<&R::courier, LooseOptText>("summary.courier"),
             member<&R::operatorScore, LooseOptText>("summary.operator"),
             member<&R::low, Tally>("summary.low"), member<&R::count, Tally>("summary.count"),
             FIELD(restaurants, LooseObjects<RatingAverage>), FIELD(couriers, LooseObjects<RatingAverage>),
             FIELD(operators, LooseObjects<RatingAverage>), FIELD(scope, LooseString),
             FIELD(items, LooseObjects<RatingItem>))

RECORD_TABLE(HeatmapCell, FIELD(lat, Coordinate), FIELD(lng, Coordinate), FIELD(count, Tally))

RECORD_TABLE(Heatmap, FIELD(cells, Cells), FIELD(total, Tally))

RECORD_TABLE(HeatmapOrder, FIELD(orderId, LooseString), FIELD(orderNumber, Tally), FIELD(total, LooseOptText),
             FIELD(restaurantName, LooseString), FIELD(createdAt, LooseOptString),
             FIELD(lateMinutes, LooseReal), FIELD(food, LooseOptText))

RECORD_TABLE(ReviewInviteBranch, FIELD(restaurantId, LooseString), FIELD(name, LooseString),
             FIELD(cityName, LooseString), FIELD(gisUrl, LooseOptString), FIELD(googleUrl, LooseOptString))

RECORD_TABLE(ReviewInviteSettings, FIELD(minFood, MinFood), FIELD(gisUrl, LooseOptString),
             FIELD(googleUrl, LooseOptString), FIELD(branches, LooseObjects<ReviewInviteBranch>))
