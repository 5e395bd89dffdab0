#pragma once
// What the pivot table computes: row and column fields, measures, value filters and the sort.
// A definition is immutable and shared; the screen tells "the same table" by the pointer, never
// by comparing values, so an edit always makes a new one with copyWith. Also the field and
// measure catalogues and the rule on fields that may not be combined.

#include "state/reports/report_filter.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

// A chosen value of a filter: its key and label (texts only; anything else reads as "").
struct PivotFilterValue {
    QString key;
    QString label;
    // The object a saved view carried, whatever else it holds; none for a value chosen here.
    std::optional<QJsonObject> source{};

    static PivotFilterValue fromJson(const QJsonObject& json);
    // The saved object as it came, or key and label.
    QJsonObject toJson() const;
    bool operator==(const PivotFilterValue&) const = default;
};

// One value filter: the field and its chosen values.
struct PivotFilter {
    QString field;
    QList<PivotFilterValue> values;
};
// In the order the fields were added.
using PivotFilters = QList<PivotFilter>;

// A saved definition that cannot be read.
class PivotSetupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PivotSetup;
using PivotSetupPtr = std::shared_ptr<const PivotSetup>;

class PivotSetup {
public:
    struct Params {
        QStringList rows{};
        QStringList columns{};
        QStringList measures{};
        PivotFilters filters{};
        std::optional<QString> sort{};
        QString direction = QStringLiteral("desc");
    };
    // What a copy replaces. sort: omitted keeps it, given as none clears it.
    struct Changes {
        std::optional<QStringList> rows{};
        std::optional<QStringList> columns{};
        std::optional<QStringList> measures{};
        std::optional<PivotFilters> filters{};
        std::optional<std::optional<QString>> sort{};
        std::optional<QString> direction{};
    };

    explicit PivotSetup(Params params);
    static PivotSetupPtr make(Params params) { return std::make_shared<const PivotSetup>(std::move(params)); }
    // The definition a new pivot report starts from (one shared value).
    static PivotSetupPtr standard();
    // Reads a saved view's definition; throws PivotSetupError when it cannot.
    static PivotSetupPtr of(const QJsonObject& json);

    const QStringList& rows() const { return _p.rows; }
    const QStringList& columns() const { return _p.columns; }
    const QStringList& measures() const { return _p.measures; }
    const PivotFilters& filters() const { return _p.filters; }
    const std::optional<QString>& sort() const { return _p.sort; }
    const QString& direction() const { return _p.direction; }

    // A sort measure that is no longer among the measures is dropped; the direction stays.
    PivotSetupPtr copyWith(Changes changes) const;
    // The row fields, then the column fields, each once.
    QStringList used() const;
    // The fields that have a value filter, in order.
    QStringList filterFields() const;
    // The chosen values' keys per filtered field, in order: how filters travel to the server.
    QList<std::pair<QString, QStringList>> filterKeys() const;
    // The same as the filters the pivot call sends.
    FigureFilters figureFilters() const;
    // The saved-view object; channel none is written as null.
    QJsonObject definition(const std::optional<QString>& channel = std::nullopt) const;
    // The same as compact JSON text with its members in their fixed order (rows, columns,
    // measures, channel, filters in the map's order, sort).
    QByteArray definitionText(const std::optional<QString>& channel = std::nullopt) const;

private:
    Params _p;
};

// The field catalogue: six groups, each with its fields, in the order the picker offers them.
struct PivotFieldGroup {
    QString key;
    QStringList fields;
};
const QList<PivotFieldGroup>& pivotFieldGroups();
// Every field of the catalogue, group after group.
QStringList pivotFieldKeys();

enum class PivotMeasureKind { money, count, quantity, percent };
// The twelve measures, in the order the editor lists and keeps them.
const QStringList& pivotMeasureKeys();
PivotMeasureKind pivotMeasureKind(const QString& measure);

// The fields that may not be added next to these: payment against the two discount fields.
QStringList pivotExclusive(const QStringList& fields);
