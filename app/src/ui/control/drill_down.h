#pragma once
// What a KPI's number is made of: the drill-down page with its rows, paged by the server's
// offsets. Rows are described; a row with a path opens its server object.

#include "state/control/dashboard_records.h"
#include "ui/app_screen.h"
#include "widgets/row_shape.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>
#include <vector>

class BusinessController;
class ControlTexts;
class QLabel;
class TabroButton;
class TitledBar;

// Loads the KPI record's drill-down path and opens its page over the current one; a failure is
// shown on the context and opens nothing. Completes when the page closes.
QCoro::Task<void> openDrillDown(QWidget* context, BusinessController& c, DashboardKpi kpi,
                                std::optional<QString> note = std::nullopt);

// The value of a drill-down row in the KPI's unit.
QString drillRowValue(const ControlTexts& t, const QString& unit, const QString& type, const QString& value);
// "За 01.05.2024", "С … по …" or "Период", from the answer's from and to.
QString drillPeriodText(const ControlTexts& t, const DrillPage& answer);

// One row: its label over the kind of its object and its value, put in words when the row is
// described, so that a change of language only describes the rows again.
struct DrillRow {
    QString key;
    QString title;
    QString type;
    std::optional<QString> value;
    QString label;
    QString path; // empty: the row opens nothing
};

class DrillRows : public TabroShapeList {
    Q_OBJECT
public:
    DrillRows(QString unit, std::function<void(const DrillRow&)> onOpen, QWidget* parent = nullptr);
    void setRows(std::vector<DrillRow> rows);
    // A next page: the rows before keep their shapes and heights.
    void append(std::vector<DrillRow> rows);
    const std::vector<DrillRow>& rows() const { return _rows; }
    int indexOf(const QString& key) const;
    // The kind of the row's object and its value, in the current language.
    QString subtitle(int index) const;

protected:
    void retranslate() override;
    int rowCount() const override { return int(_rows.size()); }
    TabroRowShape makeShape(int row) const override;

private:
    QString _unit;
    std::function<void(const DrillRow&)> _onOpen;
    std::vector<DrillRow> _rows;
};

class DrillDownPage : public AppScreen {
    Q_OBJECT
public:
    struct Params {
        DashboardKpi kpi;
        QString path;
        DrillPage answer;
        std::optional<QString> note{};
    };
    DrillDownPage(BusinessController& controller, Params params, QWidget* parent = nullptr);

    DrillRows* list() const { return _rows; }
    std::optional<qint64> nextOffset() const { return _next; }
    bool busy() const;
    // The more button's press: the next page, unless one is loading.
    void showMore();

protected:
    // Sets what the rows loaded decide (the period line's count, the more button); it makes
    // nothing: a next page is appended to the painted rows by showMore().
    void apply() override;

private:
    static std::vector<DrillRow> rowsOf(const QList<DrillItem>& rows);
    QString periodLine(const ControlTexts& t) const;
    void openRow(const DrillRow& row);
    Params _params;
    std::optional<qint64> _next;
    QLabel* _period;
    QLabel* _empty;
    DrillRows* _rows;
    TabroButton* _more;
};
