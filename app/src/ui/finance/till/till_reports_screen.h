#pragma once
// The till shifts of a period, by business day: the list beside the chosen shift (its
// acceptance or its report), or the shift table. Acceptance also shows who checked the payment
// types of the shifts (a list, or on wide pages a journal) and carries the network's till
// settings: the blind cash count and the mix-up hint tolerance.

#include "state/finance/account_card_records.h"
#include "state/finance/till_shift_list_records.h"
#include "ui/app_screen.h"
#include "ui/common/list_card_pick.h"
#include "widgets/painted_list.h"
#include "widgets/row_shape.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QList>
#include <QPointer>
#include <QStaticText>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QScrollArea;
class QVBoxLayout;
class TabroMasterDetail;
class TabroButton;
class TabroListRow;
class TabroSegmented;
class TabroSwitchRow;
class WrapLayout;
class TillShiftTable;

enum class TillReportsMode {
    acceptance, // the shifts with their acceptance
    report,     // the shifts with their report
    table,      // the shift table
};

// The rows of the shift list and of the narrow check history: day headings and rows in the look
// of the kit's master rows with a status chip, painted, so a month of a network is one widget.
struct TillMasterRow {
    // "day-<date>", "shift-<id>", "check-<id>".
    QString key;
    bool heading = false;
    QString title;
    // Of a heading: its note.
    QString subtitle{};
    QString chip{};
    TabroStatus tone = TabroStatus::neutral;
    bool selected = false;
    std::function<void()> onTap{};
};

class TillMasterRows : public TabroShapedRows<TillMasterRow> {
    Q_OBJECT
public:
    using Row = TillMasterRow;
    explicit TillMasterRows(QWidget* parent = nullptr);
    static TabroRowShape shapeOf(const Row& row);
};

// The journal of payment type checks: one row a check in weighted columns, newest first.
class TillCheckJournal : public TabroPaintedList {
    Q_OBJECT
public:
    struct Row {
        QString key;
        // when, shift, type, amount, where (a line per allocation), who.
        std::array<QString, 6> cells;
        std::function<void()> onTap{};
    };
    static constexpr std::array<int, 6> weights{3, 4, 3, 3, 6, 3};
    static constexpr int gap = 12;
    static constexpr int sidePadding = 16;

    explicit TillCheckJournal(QWidget* parent = nullptr);
    void setRows(std::vector<Row> rows);
    const std::vector<Row>& rows() const { return _rows; }
    int indexOf(const QString& key) const;
    // The cells' boxes across a width, as the header lays out its titles too.
    static std::array<QRect, 6> cellBoxes(int width, int top, int height);

protected:
    int rowCount() const override { return int(_rows.size()); }
    int measureRow(int row, int width) const override;
    QString measureKey(int row) const override;
    void paintRow(QPainter& painter, int row, const QRect& box, const TabroRowState& state) override;
    QString spokenRow(int row) const override;
    bool pressable(int row, int cell) const override { return cell < 0 && bool(_rows[size_t(row)].onTap); }
    void pressRow(int row, int cell) override;

private:
    std::vector<Row> _rows;
};

class TillReportsScreen : public AppScreen {
    Q_OBJECT
public:
    TillReportsScreen(BusinessController& controller, TillReportsMode mode, QWidget* parent = nullptr);

    // Reloads the shifts, and with the rights the checks, accounts and till settings.
    QCoro::Task<void> load();
    TillReportsMode mode() const { return _mode; }
    QDate from() const { return _from; }
    QDate to() const { return _to; }
    bool network() const { return _network; }
    bool history() const { return _history; }
    const std::optional<QList<TillListedShift>>& shifts() const { return _shifts; }
    const std::optional<QList<AccountTillCheck>>& checks() const { return _checks; }
    const QList<TillAccount>& accounts() const { return _accounts; }
    const std::optional<QString>& selectedId() const { return _pick.selected(); }
    const std::optional<bool>& blind() const { return _blind; }
    const std::optional<QString>& mixupTolerance() const { return _mixupTolerance; }
    // The detail now shown ("tr-<id>", "ts-<id>"), or null.
    QWidget* detail() const;
    bool wide() const { return _wide; }

    // The user's actions.
    void select(const QString& id);
    void clearSelection();
    void setHistory(bool on);
    void setNetwork(bool on);
    void setPeriod(QDate from, QDate to);
    QCoro::Task<void> pickPeriod();
    void openCheck(const AccountTillCheck& check);
    // Opens the shift's report in a window of its own.
    void openShift(const QString& id);
    TillShiftTable* shiftTable() const { return _shiftTable; }
    void setBlind(bool on);
    QCoro::Task<void> editMixup();

    // "Абая"; empty for none or a branch the user's list lacks.
    QString branchName(const QString& id) const;
    // The day key read as a date ("20 декабря"), else the key as it stands.
    QString dayLabel(const QString& key) const;

Q_SIGNALS:
    void loaded();

protected:
    // The head, the rows and the settings are worded from what was read.
    void retranslate() override { _refresh(); }
    void restyle() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool _readsChecks() const;
    void _layout();
    // Without the shift rows: for the answers that leave them as they are (checks, accounts,
    // settings), so a long month is not laid out again for each.
    void _refresh(bool shiftRows = true);
    void _refreshHead();
    void _refreshShifts();
    void _refreshHistory();
    void _refreshJournal();
    void _refreshSettings();
    void _placeDetail();
    QString _branchOf(const QString& shiftId) const;
    QString _checkShiftText(const AccountTillCheck& check) const;
    QString _allocations(const AccountTillCheck& check, const QString& separator) const;

    TillReportsMode _mode;
    QDate _from;
    QDate _to;
    bool _network = true;
    bool _history = false;
    std::optional<QList<TillListedShift>> _shifts;
    std::optional<QList<AccountTillCheck>> _checks;
    // Why the checks did not load.
    std::optional<QString> _checksError;
    QList<TillAccount> _accounts;
    std::optional<bool> _blind;
    std::optional<QString> _mixupTolerance;
    bool _wide = false;

    QVBoxLayout* _root;
    QWidget* _head;
    QVBoxLayout* _headColumn;
    // The head's controls, made on the first refresh.
    QWidget* _modes = nullptr;
    TabroSegmented* _modeSwitch = nullptr;
    WrapLayout* _headWrap = nullptr;
    TabroButton* _period = nullptr;
    QWidget* _scope = nullptr;
    // The list column beside the detail.
    QWidget* _master;
    QVBoxLayout* _masterHead;
    QLabel* _masterNote;
    QLabel* _masterLine;
    TillMasterRows* _rows;
    QWidget* _settings;
    TabroSwitchRow* _blindRow = nullptr;
    TabroListRow* _toleranceRow = nullptr;
    TabroMasterDetail* _masterDetail;
    // The shift chosen and its detail, the first shift chosen by itself on a wide page.
    ListCardPick _pick;
    // The wide check journal.
    QWidget* _journal;
    QVBoxLayout* _journalHead;
    QLabel* _journalLine;
    TillCheckJournal* _journalRows;
    // The shift table's place, and the head over it while the table is narrow.
    QWidget* _table;
    QWidget* _tableHeadHolder;
    QWidget* _tableDivider;
    QVBoxLayout* _tableHead;
    TillShiftTable* _shiftTable = nullptr;
};
