#include "state/common/branch_records.h"

#include <QLocale>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

QString tenge(const Money& money) {
    return tenge(money.toApi());
}

QString tengeWhole(const Money& money) {
    return tengeWhole(money.toApi());
}

// ---- Records ------------------------------------------------------------------------------

Branch Branch::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    Branch out;
    out.id = f.text(u"id"_s);
    out.name = f.text(u"name"_s);
    out.cityId = f.optText(u"cityId"_s);
    out.timezone = f.optText(u"timezone"_s);
    return out;
}
