// Reads by key a screen must not make, and look-alikes it may.
#include "state/readers.h"

void show(const QJsonObject& order, const QJsonObject* line, const QVariantHash& hints) {
    const QString number = order.value(u"number"_s).toString(); // bad
    const double total = order.value(QStringLiteral("total")).toDouble(); // bad
    const QJsonValue lines = order["lines"]; // bad
    const QString note = textOf(order, u"note"); // bad
    const QString a = order.value(u"a").toString() + order[u"b"].toString(); // bad
    const QString dish = line->value(u"dish").toString(); // bad
    // order.value(u"in a comment") is no read
    /* nor order["here"] */
    const QString quoted = u"order.value(u\"quoted\")"_s;
    const QString hint = hints.value(name).toString();
    const int big = 1'000'000;
    const char quote = '"';
    const QString title = shownTitle(order, u"title");
}
