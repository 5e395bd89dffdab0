#pragma once
// The journal's activity tab: for the shared report period and place, how many events of each
// kind every person caused, with totals; a number opens its events in the feed, and the table
// saves as a spreadsheet.

#include "state/control/journal_records.h"
#include "ui/app_screen.h"
#include "ui/reports/report_loader.h"
#include "widgets/kit_control.h"
#include "widgets/table.h"

#include <QLabel>

#include <functional>
#include <optional>

class QVBoxLayout;
struct ReportFilter;

// The metric's code and name, and the row's actor.
using JournalMetricAction =
    std::function<void(const QString& code, const QString& name, const JournalActor& actor)>;

class JournalTexts;

class Activity : public AppScreen {
    Q_OBJECT
public:
    Activity(BusinessController& controller, JournalMetricAction onMetric, QWidget* parent = nullptr);
    ReportLoaderOf<JournalActivity>* loader() const { return _loader; }
    // The spreadsheet's header and rows, as handed to the writer.
    QStringList excelHeader() const;
    QList<QVariantList> excelRows() const;
    void _excel();

protected:
    void widthChanged(WidthClass now) override;

private:
    void _placeBar();
    void _fillBody();
    TabroTable::Params _tableParams(const JournalActivity& data, const JournalTexts& t);
    QWidget* _wide(const JournalActivity& data);
    QWidget* _narrow(const JournalActivity& data);

    JournalMetricAction _onMetric;
    ReportLoaderOf<JournalActivity>* _loader;
    // The loader's answer, kept while it is shown.
    std::optional<JournalActivity> _data;
    QVBoxLayout* _barBox;
    // Whether the bar shown was made for a loaded answer (with its spreadsheet button).
    std::optional<bool> _barLoaded;
    QVBoxLayout* _body;
    bool _shownWide = false;
};
