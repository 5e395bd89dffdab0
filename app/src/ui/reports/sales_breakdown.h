#pragma once
// The sales of a period and place broken down by dish or by production station: the filter
// bar and switches, the table (stations open into their dishes), the chart of the ten largest
// rows, the printed page and the spreadsheet, and the sheet of single sales lines behind a row.

#include "api/api_paths.h"
#include "async/screen_calls.h"
#include "state/reports/sales_records.h"
#include "ui/reports/pivot_export.h"
#include "ui/reports/report_page.h"
#include "widgets/kit_control.h"
#include "widgets/painted_list.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class BusinessController;
class TabroButton;
class TabroNotice;
class TabroSegmented;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class TabroSelectButton;
class ReportsTexts;
class SalesFilterWords;
class SalesRowMaker;

struct SalesBreakdownInputs {
    QString mode = QStringLiteral("product"); // "product" or "station"
    QString from;                             // yyyy-MM-dd
    QString to;
    QString placeName;
    std::optional<QString> cityId{};
    std::optional<QString> restaurantId{};
};

struct SalesBreakdownState {
    std::optional<QString> station;
    std::optional<QString> category;
    std::optional<QString> dish;
    QString sort = QStringLiteral("net");
    QString view = QStringLiteral("sales");
    QSet<QString> docTypes{QStringLiteral("SALE"), QStringLiteral("REFUND")};
    QSet<QString> rowOptions;
    QString show = QStringLiteral("table");
    std::optional<SalesAnswer> answer;
    std::optional<QString> error;
    int loadCounter = 0;
    QList<SalesFilterEntry> stations;
    QList<SalesFilterEntry> categories;
    QList<SalesFilterEntry> products;
    // A key without a value: its dishes are loading.
    QHash<QString, std::optional<SalesAnswer>> expanded;
};

// The chart: one painted list of a title, up to ten bars and the count of the rows left out.
class SalesChart : public TabroPaintedList {
    Q_OBJECT
public:
    struct Bar {
        QString key;
        QString label;
        QString amount;
        double value = 0;
        std::function<void()> onTap;
    };
    SalesChart(QString title, std::vector<Bar> bars, int rest, QWidget* parent = nullptr);
    // Other bars, or the same in new words, in the same list.
    void setBars(QString title, std::vector<Bar> bars, int rest);
    const std::vector<Bar>& bars() const { return _bars; }
    // The bar's width for an available width: at least 4, the largest takes it all.
    double barWidth(int bar, double available) const;
    // The bar rectangle of a bar line in the widget.
    QRect barRect(int bar) const;

protected:
    int rowCount() const override;
    int measureRow(int row, int width) const override;
    void paintRow(QPainter& painter, int row, const QRect& box, const TabroRowState& state) override;
    QString spokenRow(int row) const override;
    bool pressable(int row, int cell) const override;
    void pressRow(int row, int cell) override;
    std::vector<TabroPlacedPart> rowParts(int row, const QRect& box) const override;

private:
    // Each bar as a pressable part of its line, found by its key and named as the line.
    void _makeParts();
    int barIndex(int row) const { return row - 1; }
    bool wideLine(int width) const { return width >= 640; }
    QRect barIn(const QRect& box, int bar) const;
    QString _title;
    std::vector<Bar> _bars;
    std::vector<TabroCellPart> _parts;
    int _rest;
    double _largest = 0;
};

class SalesBreakdown : public TabroControl {
    Q_OBJECT
public:
    SalesBreakdown(BusinessController& controller, SalesBreakdownInputs inputs, QWidget* parent = nullptr);
    // A new mode, period, city or branch reloads; a new place name alone does not.
    void setInputs(SalesBreakdownInputs inputs);
    const SalesBreakdownInputs& inputs() const { return _in; }
    const SalesBreakdownState& state() const { return _s; }

    ApiQuery _query(const std::optional<QString>& by = std::nullopt,
                    const std::optional<QString>& station = std::nullopt) const;
    // Exact order of two decimal texts at four decimals; a missing value counts as 0.
    static int _cmp(const std::optional<QString>& a, const std::optional<QString>& b);

    QList<SalesRow> _rows() const;
    std::vector<ReportColumn> _columns() const;
    std::vector<ReportRow> tableRows() const;
    PivotTable _table() const;
    QString pageHtml() const;
    QString _stationLabel() const;
    QString _categoryLabel() const;
    QString _dishLabel() const;
    QString _docsLabel() const;
    QString _rowsLabel() const;
    bool _noRevenue() const { return _s.docTypes.contains(QStringLiteral("NO_REVENUE")); }

    // The menus' entries as (label, value), as the filter bar offers them.
    QList<std::pair<QString, QString>> stationItems() const;
    QList<std::pair<QString, QString>> categoryItems() const;
    QList<std::pair<QString, QString>> dishItems() const;
    // What a pick in each menu does (through _set).
    void pickStation(const QString& value);
    void pickCategory(const QString& value);
    void pickDish(const QString& value);
    void pickDocType(const QString& value);
    void pickRowOption(const QString& value);
    void setView(const QString& view);
    void setSort(const QString& sort);
    void setShow(const QString& show);

    void _toggleStation(const QString& key);
    void _lines(const QString& title, const SalesRow& row = {},
                const std::optional<QString>& station = std::nullopt);
    // The query the sales lines of a row or a station are asked with.
    ApiQuery linesQuery(const SalesRow& row, const std::optional<QString>& station) const;

Q_SIGNALS:
    // Every redraw, for tests and benchmarks.
    void redrawn();

protected:
    // The parts are made once; a new language or theme sets them again in place.
    void retranslate() override { redraw(); }
    void restyle() override;

private:
    void _load();
    void _lists();
    void _set(const std::function<void(SalesBreakdownState&)>& change);
    void _print();
    void _excel();
    // Sets every part from the state and the texts: what a click or an answer changed shows in
    // the parts already made, the focus and the scroll stay.
    void redraw();
    void _make();
    void _filters();
    void switches();
    void body();
    void _chart();
    // The one body part of the state shown (made when first needed), the others hidden.
    void _showBody(QWidget* shown);
    void _menu(TabroSelectButton* button, const QList<std::pair<QString, QString>>& items,
               std::function<void(const QString&)> onPick);
    void _marks(TabroSelectButton* button, const QList<std::pair<QString, QString>>& items,
                const QSet<QString>& chosen, std::function<void(const QString&)> onPick);

    bool _profit() const { return _in.mode == u"product" && _s.view == u"profit"; }
    // The rows' words and cells for the inputs and state as they are now.
    SalesRowMaker _maker() const;
    SalesFilterWords _words() const;
    // The answer's rows in the order shown, as indexes into the answer.
    std::vector<int> _order() const;
    // The table's rows as planned for the state shown (order, open stations, unique ids); each
    // is made only when asked for.
    struct Planned {
        enum Kind { top, loading, nested, total, pnl } kind = top;
        int index = -1; // top: in the answer; nested: in its station's dishes; pnl: which of the two
        QString key{};  // the station of a loading or nested row
        QString id{};
    };
    // The answer's rows it was planned from (shared, not copied), so it outlives a new answer.
    struct Plan {
        QString signature;
        SalesRows top;
        SalesRow total;
        QHash<QString, SalesRows> nested;
        std::vector<Planned> rows;
    };
    std::shared_ptr<const Plan> _plan() const;
    ReportRow _planned(const Plan& plan, int at) const;
    const ReportsTexts& texts() const;
    // What a row's tap acts on: the rows are made from the state, their taps change it.
    SalesBreakdown* actions() const { return const_cast<SalesBreakdown*>(this); }

    BusinessController& _c;
    SalesBreakdownInputs _in;
    SalesBreakdownState _s;
    bool _listsWanted = true;
    bool _listsLoading = false;
    TabroSelectButton* _stationButton = nullptr;
    TabroSelectButton* _categoryButton = nullptr;
    TabroSelectButton* _dishButton = nullptr;
    TabroSelectButton* _docsButton = nullptr;
    TabroSelectButton* _rowsButton = nullptr;
    ReportBarButton* _excelButton = nullptr;
    ReportBarButton* _printButton = nullptr;
    TabroSegmented* _viewSwitch = nullptr;
    TabroSegmented* _sortSwitch = nullptr;
    TabroSegmented* _showSwitch = nullptr;
    QVBoxLayout* _bodyColumn = nullptr;
    QWidget* _errorBox = nullptr;
    TabroNotice* _errorNotice = nullptr;
    TabroButton* _retryButton = nullptr;
    QWidget* _loadingBox = nullptr;
    QWidget* _chartBox = nullptr;
    SalesChart* _chartList = nullptr;
    QLabel* _chartEmpty = nullptr;
    QWidget* _tableBox = nullptr;
    ReportTable* _tableView = nullptr;
    int _tableLoad = -1; // the load the table was made for
    TabroScreenCalls _calls;
    // The table's rows of the answer as made, by the answer's index: a sort or a switch only
    // reorders them. Made anew for another answer, mode, view or language.
    struct Built {
        QString signature;
        std::vector<std::optional<ReportRow>> rows;
        std::vector<bool> open; // a station row's arrow as made
    };
    mutable Built _built;
};

// The single sales lines behind a row, 100 a page, each opening its order's receipt.
class SalesLinesSheet : public TabroControl {
    Q_OBJECT
public:
    SalesLinesSheet(BusinessController& controller, QString title, ApiQuery query, QWidget* parent = nullptr);
    ApiQuery _q() const;
    qsizetype loadedCount() const { return _loaded.size(); }
    bool loading() const { return _loading; }
    const std::vector<ReportRow>& lineRows() const { return _lineRows; }
    ReportRowList* list() const { return _list; }
    // A line as a list row; keys repeated within the sheet get "-2", "-3".
    ReportRow _line(const SalesLine& line, QSet<QString>& keys) const;
    void _more();

private:
    void rebuild();

    BusinessController& _c;
    QString _title;
    ApiQuery _query;
    std::optional<SalesLinePage> _page;
    QList<SalesLine> _loaded;
    std::optional<QString> _error;
    std::optional<QString> _orderId;
    bool _loading = false;
    std::vector<ReportRow> _lineRows;
    QSet<QString> _keys;
    QScrollArea* _scroll = nullptr;
    QWidget* _content = nullptr;
    ReportRowList* _list = nullptr;
    TabroScreenCalls _calls;
};

// The reports section's sales page until the sales report hosts the breakdown: the shared
// filter's period and place, by dish or by station.
QWidget* salesBreakdownPage(BusinessController& controller);
