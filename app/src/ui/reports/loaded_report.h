#pragma once
// The frame of a report screen that loads one answer through the report loader: the filter
// bar, the loader's placeholder and the body made from the answer, made again when the answer
// changes; a change of language or theme re-words and re-colours them in place (the body binds
// its texts where it makes them). Also the parts the report sheets share.

#include "state/reports/report_filter.h"
#include "ui/common/bound_texts.h"
#include "ui/app_screen.h"
#include "ui/reports/report_filter_bar.h"
#include "ui/reports/report_loader.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QScrollArea;
class Strings;
class QVBoxLayout;
class ReportTable;
struct ReportTableParams;

class LoadedReport : public AppScreen {
    Q_OBJECT
public:
    ReportLoader* loader() const { return _loader; }
    // The shared filter as it is now.
    const ReportFilter& filterNow() const { return _loader->filter().value(); }

protected:
    LoadedReport(BusinessController& controller, const QString& key, QWidget* parent);
    // Places the loader's placeholder and follows its answer; once, from the typed frame.
    void follow(ReportLoader* loader);
    // The bar for the current state; called on every redraw.
    virtual ReportFilterBarParams bar() = 0;
    // The note after the period, bound to the bar (none: orders handed out or delivered).
    virtual std::optional<QString> note(const Strings&) const { return std::nullopt; }
    // The loader's answer came or went.
    virtual void takeAnswer() = 0;
    // The body under the bar, made from the records only while an answer is there.
    virtual void body(QVBoxLayout* box) = 0;
    // The old body is about to go: drop what points into it.
    virtual void forgetBody() = 0;
    // Makes bar and body again; a subclass calls it once at the end of its constructor.
    void redraw();
    // A table of the body whose rows are made from texts and colours: it takes them anew in place
    // on a change of language or theme, and on retable().
    ReportTable* wordedTable(std::function<ReportTableParams(const Strings&)> params);
    // The body's tables take their rows anew (the state they are made from changed).
    void retable();
    void restyle() override;

private:
    struct WordedTable {
        QPointer<ReportTable> table;
        std::function<ReportTableParams(const Strings&)> params;
    };
    ReportLoader* _loader = nullptr;
    std::vector<WordedTable> _tables;
    QVBoxLayout* _barBox = nullptr;
    QVBoxLayout* _bodyBox = nullptr;
};

// The frame for a report whose call answers with the record.
template <typename Record> class LoadedReportOf : public LoadedReport {
public:
    ReportLoaderOf<Record>* loader() const { return _typed; }

protected:
    LoadedReportOf(BusinessController& controller, const QString& key,
                   typename ReportLoaderOf<Record>::Fetch fetch, QWidget* parent = nullptr)
        : LoadedReport(controller, key, parent),
          _typed(new ReportLoaderOf<Record>(this, controller, std::move(fetch))) {
        follow(_typed);
    }
    // The loader's answer came or went (none while loading or failed).
    virtual void take(const std::optional<Record>& answer) = 0;

private:
    void takeAnswer() final { take(_typed->data()); }

    ReportLoaderOf<Record>* _typed;
};

// A sheet's scrolling column (20 at the sides, 4 at the top, 24 at the bottom), made anew on each
// call; the old column goes later, since a tap inside it may still be running.
QVBoxLayout* freshSheetColumn(QScrollArea* scroll);
// The scroll area a sheet's column stands in, filling the owner.
QScrollArea* sheetScroll(QWidget* owner, const QString& key = {});
// The left-aligned text button with a back arrow that steps a sheet back one view; its words
// are bound.
QWidget* sheetBackButton(const TextOf& text, const QString& key, std::function<void()> onTap);
