#pragma once
// The control answers the reports section shows: the report catalogue by section and the
// dictionary of the control indicators. Each is read once; every member reads as far as it can,
// as the pages always did: a member of another type reads as absent, codes stay as they came.

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct CatalogueReport {
    // None when the report has no text code (the page then names it by its title).
    std::optional<QString> code;
    QString title;
    // Where the report lives, "Section › Tab"; none: it has no screen yet.
    std::optional<QString> screen;
    // Only a true "allowed" lets the user see it.
    bool allowed = false;
};

struct CatalogueSection {
    QString code;
    QString title;
    QList<CatalogueReport> reports;
    // Names of reports the program has no screen for.
    QStringList missing;

    static CatalogueSection fromJson(const QJsonObject& json);
};

struct KpiEntry {
    QString code;
    QString name;
    QString group;
    QString period;
    std::optional<QString> description;
    QString formula;
    QString source;
    QStringList levels;
    // Only a true filter counts.
    bool byChannel = false;
    bool byZone = false;
    std::optional<QString> red;
    QString drillDown;

    static KpiEntry fromJson(const QJsonObject& json);
};
