#pragma once
// Money amounts of the server's records, read as far as they go (see loose_fields.h).

#include <QJsonValue>
#include <QString>

#include <optional>

// An amount as its exact decimal text: a text of digits with an optional "-" and point, or a
// number's shortest digits; none for anything else ("12,5", "abc", "1.2.3", more whole digits than
// Money holds), so one odd amount never breaks the sums and signs it goes into.
std::optional<QString> looseMoney(const QJsonValue& value);
