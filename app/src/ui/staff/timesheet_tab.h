#pragma once
// The staff section's timesheet: one week of the branch's shifts as the server counted them.
// Wide, a painted grid of employees by days whose shift cells open the correction form right
// under the employee's line; narrow, a painted list of employees. An employee opens the person
// week sheet. The server chooses the week around the reference date and computes every figure.

#include "state/staff/staff_records.h"
#include "ui/app_screen.h"
#include "ui/common/branch_clock.h"
#include "widgets/painted_list.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QScrollArea;
class QVBoxLayout;
class Strings;
class ShiftCorrectionForm;

// A day of the server's; the current local date (through staffNow) when it could not be read.
QDate _day(const std::optional<QDate>& day);
// "05.03" of a day; "" when it could not be read.
QString _ddmm(const std::optional<QDate>& day);

// The week grid's lines, painted: a header line (in the first part of a grid split by an open
// form), then one line per employee with the shifts stacked in their day's column.
class TimesheetGrid : public TabroPaintedList {
    Q_OBJECT
public:
    struct Cell {
        QString shiftId;
        QStringList lines; // start, second line, then paid and waiting when there are
        std::optional<TabroStatus> tone;
        bool waiting = false;
        bool tappable = false;
        bool selected = false;
    };
    struct Line {
        QString employeeId;
        QString name;
        QString position;
        QString total;
        std::array<std::vector<Cell>, 7> days;
    };
    struct Head {
        QString employee;
        std::array<QString, 7> days;
        std::array<QString, 7> dayKeys;
        QString total;
    };
    // open: an employee's line by its index among the lines; tap: a shift cell.
    TimesheetGrid(std::function<void(int line)> open, std::function<void(const QString& shiftId)> tap,
                  QWidget* parent = nullptr);
    void setLines(std::optional<Head> head, std::vector<Line> lines);
    const std::vector<Line>& lines() const { return _lines; }
    const std::optional<Head>& head() const { return _head; }
    // A painted part by its key ("timesheetCell-s1", "timesheetRow-e1", "timesheetLine-e1",
    // "timesheetDay-2025-03-03"): where it stands in this widget; empty when not here.
    QRect partRect(const QString& key) const;
    // The columns' left edges and widths at a width: employee, seven days, total.
    static std::array<std::pair<int, int>, 9> columns(int width);
    // The shift cells in line and day order, and a press of one (as a tap would do it).
    std::vector<const Cell*> allCells() const;
    void pressCell(const QString& shiftId);
    ~TimesheetGrid() override;

protected:
    int rowCount() const override;
    int measureRow(int row, int width) const override;
    QString measureKey(int row) const override;
    void paintRow(QPainter& painter, int row, const QRect& box, const TabroRowState& state) override;
    QString spokenRow(int row) const override;
    bool headingRow(int row) const override;
    int cellUnder(int row, const QPoint& at) const override;
    bool pressable(int row, int cell) const override;
    void pressRow(int row, int cell) override;

private:
    int _lineOf(int row) const { return _head ? row - 1 : row; }
    // The cells of a line where they stand in its row, in the order of cell numbers (from 1).
    std::vector<std::pair<const Cell*, QRect>> _cells(int line, int width) const;
    void _paintCell(QPainter& p, const Cell& cell, const QRect& box) const;

    void _forgetNodes();

    std::function<void(int)> _open;
    std::function<void(const QString&)> _tap;
    std::optional<Head> _head;
    std::vector<Line> _lines;
    friend class TimesheetGridNode;
    // The accessible nodes of the cells, by shift id, made when a reader asks for them.
    mutable QHash<QString, unsigned> _nodes;
};

class TimesheetTab : public AppScreen {
    Q_OBJECT
public:
    explicit TimesheetTab(BusinessController& controller, QWidget* parent = nullptr);

    const std::optional<TimesheetWeek>& week() const { return _week; }
    const std::optional<QString>& selected() const { return _selected; }
    QDate referenceDate() const { return _reference; }
    bool showsGrid() const;
    // The grid's parts (the one holding each key) and the narrow list, for the gallery and tests.
    QList<TimesheetGrid*> gridParts() const;
    TabroRowList* narrowList() const { return _narrow; }
    ShiftCorrectionForm* form() const;

    // Loads the week of the reference date; the returned task ends with the load.
    void _load();
    QCoro::Task<void> _reload();
    void _shift(int days);
    void _corrected();
    // The employee's week in a sheet.
    void _open(const TimesheetRow& row);
    void _tapCell(const QString& shiftId);

Q_SIGNALS:
    // A week was stored and shown.
    void loaded();

protected:
    // A change of rights redraws the week: whether its cells can be tapped follows them.
    void apply() override;
    void firstShow() override;
    void widthChanged(WidthClass now) override;

private:
    void _rebuild();
    QWidget* _header();
    QWidget* _grid(const QList<TimesheetRow>& employees, const QList<TimesheetShift>& shifts,
                   const QDate& first);
    QWidget* _legend();
    QWidget* _list(const QList<TimesheetRow>& employees);
    std::vector<TabroRowValues> _listRows(const QList<TimesheetRow>& employees);
    TimesheetGrid::Cell _cell(const TimesheetShift& shift) const;
    const QList<TimesheetRow>& _rows() const;
    const QList<TimesheetShift>& _shifts() const;
    QWidget* _formBox(const TimesheetShift& shift);

    std::optional<BranchClock> _clock;
    QDate _reference;
    std::optional<TimesheetWeek> _week;
    std::optional<QString> _selected;
    bool _wide = false;
    bool _canCorrect = false;
    QVBoxLayout* _root;
    QWidget* _body = nullptr;
    QScrollArea* _scroll = nullptr;
    TabroRowList* _narrow = nullptr;
    QList<QPointer<TimesheetGrid>> _parts;
    // The open form's box, kept across redraws so typed input survives them.
    QPointer<QWidget> _box;
    QString _boxShift;
};
