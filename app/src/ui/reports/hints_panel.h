#pragma once
// The week's hints of the analytics under the board's figures: each with its importance, the
// money effect over its days, the report that explains it and, for those allowed, a task for
// someone of a branch. Loads once, quietly, and takes no room while there is nothing to show.

#include "state/reports/hint_records.h"
#include "state/reports/report_filter.h"
#include "ui/app_screen.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <optional>

class ReportsTexts;
class QVBoxLayout;

// "за неделю", "за 3 дня": the days the hint's effect covers; empty without them.
QString effectPeriod(const Hint& hint, const ReportsTexts& texts);

class HintsPanel : public AppScreen {
    Q_OBJECT
public:
    HintsPanel(BusinessController& controller, ReportScope scope, QWidget* parent = nullptr);

    const std::optional<QList<Hint>>& hints() const { return _hints; }
    bool showsAll() const { return _showAll; }
    // The description of the task made from the hint.
    static QString taskDescription(const Hint& hint, const ReportsTexts& texts);
    void _open(const Hint& hint);
    void _task(const Hint& hint);

Q_SIGNALS:
    void loaded();
    // A task was made from a hint (its answer's title).
    void taskSet(const QString& title);

protected:
    void firstShow() override;
    void widthChanged(WidthClass now) override;

private:
    void _rebuild();
    QWidget* _line(const Hint& hint, bool wide);
    ReportScope _scope;
    std::optional<QList<Hint>> _hints;
    bool _showAll = false;
    bool _wasWide = false;
    QVBoxLayout* _root;
    QWidget* _shown = nullptr;
};
