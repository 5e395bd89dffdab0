#pragma once
// The pivot's value filter sheet: the values one field takes in the report's period, place and
// channel, loaded once, ticked and answered as the field's value filter.

#include "async/screen_calls.h"
#include "state/reports/pivot_setup.h"
#include "state/reports/report_filter.h"
#include "widgets/kit_control.h"
#include "widgets/painted_list.h"

#include <QCoro/QCoroTask>

#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class BusinessController;
class QLineEdit;
class TabroButton;
class TabroRoute;

namespace pivot {

class PinnedSheet;

struct ValueRow {
    QString key; // "filterValue-" and the value's key ("none" for an empty key)
    QString id;  // the value's key
    QString label;
    bool ticked = false;
};

// One painted checkbox row per value: thousands of dishes stay cheap.
class ValueList : public TabroKeyedRows<ValueRow> {
    Q_OBJECT
public:
    explicit ValueList(std::function<void(const QString&)> onTap, QWidget* parent = nullptr);
    void setTicked(const QSet<QString>& ticked);

protected:
    int measureRow(int row, int width) const override;
    QString measureKey(int) const override { return QStringLiteral("row"); }
    void paintRow(QPainter& painter, int row, const QRect& box, const TabroRowState& state) override;
    QString spokenRow(int row) const override;
    bool pressable(int, int) const override { return true; }
    void paintEvent(QPaintEvent* event) override;
};

class FilterSheet : public TabroControl {
    Q_OBJECT
public:
    FilterSheet(TabroRoute* route, BusinessController& controller, ReportFilter filter, QString fieldKey,
                QList<PivotFilterValue> chosen, QWidget* parent = nullptr);
    // The ticked values as the answer: objects with exactly key and label, in ticking order.
    QList<PivotFilterValue> answer() const;
    bool loaded() const { return _values.has_value(); }
    bool failed() const { return _error.has_value(); }

private:
    using Value = std::pair<QString, QString>; // key, label
    void _load();
    void _draw();
    void _refreshList();
    void _refreshFooter();
    QList<Value> _shown() const;
    void _toggle(const QString& key);
    bool _isPicked(const QString& key) const;

    TabroRoute* _route;
    BusinessController& _controller;
    ReportFilter _filter;
    QString _fieldKey;
    QList<Value> _picked;
    std::optional<QList<Value>> _values;
    std::optional<QString> _error;
    QString _query;
    TabroScreenCalls _calls;
    PinnedSheet* _sheet;
    TabroButton* _apply;
    ValueList* _list = nullptr;
    QLineEdit* _search = nullptr;
    TabroButton* _all = nullptr;
    TabroButton* _none = nullptr;
};

// The ticked values, or none when the sheet was closed without its footer button.
QCoro::Task<std::optional<QList<PivotFilterValue>>> _openFilterSheet(QWidget* context,
                                                                     BusinessController& controller,
                                                                     ReportFilter filter, QString fieldKey,
                                                                     QList<PivotFilterValue> chosen);

} // namespace pivot
