#pragma once
// The staff section's checklists tab: the day's runs of the branch with a day switch (never a
// future day), and the network's templates with this branch's assignments. From here the
// manager opens the editor (a full page), the assignment sheet and the run details, archives
// templates and ends assignments. Wide (1000 and more times the text scale) the day's runs
// stand beside a panel with the chosen run; narrow a run opens as a page of its own.

#include "ui/app_screen.h"
#include "ui/common/branch_clock.h"
#include "widgets/painted_list.h"

#include <QDate>
#include "state/staff/checklist_records.h"
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QVBoxLayout;
class RunDetails;
class Strings;

// One run of the day as painted: its texts made once per load.
struct ChecklistRunRow {
    QString key; // "run-" and the id
    QString id;
    QString title;
    QString line;
    QString completed{};  // empty: none
    QString outOfRange{}; // empty: none
    QString status;
    TabroStatus tone = TabroStatus::attention;
    bool highlighted = false;
};

// The day's runs inside one card, a thin divider between them; from a page of 600 the pill
// stands beside the texts, narrower under them.
class RunList : public TabroKeyedRows<ChecklistRunRow, std::vector<ChecklistRunRow>> {
    Q_OBJECT
public:
    using Row = ChecklistRunRow;
    explicit RunList(std::function<void(const QString& id)> onTap, QWidget* parent = nullptr);
    static std::vector<Row> rowsOf(const QList<ChecklistRun>& runs, const BranchClock& clock,
                                   const std::optional<QString>& highlighted, const Strings& strings);
    // Whether the pill stands beside the texts now.
    bool pillBeside() const;

protected:
    int measureRow(int row, int width) const override;
    QString measureKey(int row) const override;
    void paintRow(QPainter& painter, int row, const QRect& box, const TabroRowState& state) override;
    QString spokenRow(int row) const override;
    bool pressable(int, int cell) const override { return cell < 0; }
};

// One template: its name with edit and archive (editable ones only) and assign, its items, and
// its assignments in this branch with the button that ends each.
class TemplateCard : public TabroControl {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> edit;
        std::function<void()> assign;
        std::function<void()> archive;
        std::function<void(const ChecklistAssignment& assignment)> end;
    };
    TemplateCard(const ChecklistTemplate& templ, const QString& branchId, Actions actions,
                 QWidget* parent = nullptr);
};

class ChecklistsTab : public AppScreen {
    Q_OBJECT
public:
    explicit ChecklistsTab(BusinessController& controller, QWidget* parent = nullptr);

    const QString& view() const { return _view; }
    QDate date() const { return _date; }
    const std::optional<QList<ChecklistRun>>& runs() const { return _runs; }
    const std::optional<QList<ChecklistTemplate>>& templates() const { return _templates; }
    const std::optional<QString>& selectedRun() const { return _selected; }
    bool wide() const { return _wide; }
    // The run the wide panel shows: the selected one when it is in the day's list, else the first.
    std::optional<QString> shownRun() const;
    RunDetails* details() const;

    void setView(const QString& view);
    void _load();
    void _day(int delta);
    QString _dateText() const;
    void _edit(std::optional<ChecklistTemplate> templ = std::nullopt);
    void _archive(const ChecklistTemplate& templ);
    void _assign(const ChecklistTemplate& templ);
    void _issue();
    void _end(const ChecklistAssignment& assignment);
    void _openRun(const QString& id);

Q_SIGNALS:
    // A load ended and what it brought is shown.
    void loaded();

protected:
    void firstShow() override;
    void widthChanged(WidthClass now) override;
    void restyle() override;

private:
    bool _wideNow() const;
    void _rebuild();
    QWidget* _header();
    QWidget* _templatesBody();
    QWidget* _runsList(bool highlight);
    QWidget* _detailsPanel();

    const BranchClock& _branchClock();
    QString _view = QStringLiteral("day");
    std::optional<BranchClock> _clock;
    QDate _date;
    std::optional<QList<ChecklistRun>> _runs;
    std::optional<QList<ChecklistTemplate>> _templates;
    std::optional<QString> _selected;
    bool _wide = false;
    QVBoxLayout* _root = nullptr;
    QWidget* _body = nullptr;
    QPointer<RunDetails> _details;
};
