#pragma once
// Role records as the server sends them with the user.

#include <QJsonObject>
#include <QString>

class Strings;

// The role's display name: a built-in role not renamed by the network by the catalogue name of
// its code when there is one; else its "name", in Kazakh its "nameKk" when present.
QString roleLabel(const QJsonObject& role, const Strings& root);
