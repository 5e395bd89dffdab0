#pragma once
// "Деньги пришли" on the card of a clearing account: what came onto it day by day, what has
// reached the bank and what is still on the way; the user then records one settlement (closed
// out of transit, arrived on a bank account, the day and a document), and the server posts the
// difference as the bank's commission.

#include "state/finance/arrivals_records.h"
#include "state/finance/money_account_records.h"
#include "state/finance/money_transaction_records.h"
#include "ui/app_screen.h"
#include "ui/common/guard.h"
#include "widgets/painted_list.h"

#include <QDate>
#include <QList>
#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class TabroButton;
class TabroChip;
class TabroSelect;
class TabroSpinner;
class Money;

struct ArrivalsPanelParams {
    MoneyAccount account;
    QList<MoneyAccount> bankAccounts{};
    // Reloads the accounts page, which builds the card and this panel anew.
    PageRefresh onReload{};
    // Where messages that outlive the panel stand (the card's pane); none: the panel.
    std::function<QWidget*()> host{};
};

// The day cell: the day as "DD.MM" and, when money is expected, "ждали DD.MM" (", опаздывает"
// when late) in the error colour, else muted.
struct DayLabel {
    QString day;
    QString expected;
    bool late = false;
    static DayLabel of(const ArrivalDay& record);
    bool operator==(const DayLabel&) const = default;
};

// The days as one painted table: a header and four columns from 480 pixels (times the text
// scale), else two lines a day.
class ArrivalDays : public TabroPaintedList {
    Q_OBJECT
public:
    struct Row {
        QString key;
        DayLabel label;
        QString amount;
        QString settled;
        QString left;
        bool operator==(const Row&) const = default;
    };
    explicit ArrivalDays(QWidget* parent = nullptr);
    // Lays the table out anew only when the rows or its words differ by value.
    void setRows(std::vector<Row> rows, QStringList headings, QString empty);
    const std::vector<Row>& rows() const { return _rows; }
    bool wide() const;

protected:
    int rowCount() const override;
    int measureRow(int row, int width) const override;
    QString measureKey(int row) const override;
    void paintRow(QPainter& painter, int row, const QRect& box, const TabroRowState& state) override;
    QString spokenRow(int row) const override;
    bool headingRow(int row) const override { return row == 0; }
    bool pressable(int, int) const override { return false; }
    void pressRow(int, int) override {}

private:
    bool _wideAt(int width) const;
    int _index(int row) const { return row - 1; }
    std::vector<Row> _rows;
    QStringList _headings;
    QString _empty;
};

// The arrival date field: tapping it picks the day.
class ArrivedOnField : public TabroControl {
    Q_OBJECT
public:
    ArrivedOnField(std::function<void()> onTap, QWidget* parent = nullptr);
    void setDate(const QDate& date);

protected:
    void restyle() override;

private:
    TabroLabelStyles _styles;
    class QPushButton* _field;
};

// The commission's category: the network default first when there is none, and the box that
// makes the choice the default for users who may change network settings.
class CommissionCategory : public TabroControl {
    Q_OBJECT
public:
    struct Params {
        QList<MoneyCategory> categories;
        std::optional<QString> chosen;
        std::optional<QString> defaultId;
        bool mayRemember = false;
        bool remember = false;
        std::function<void(std::optional<QString>)> onChosen;
        std::function<void(bool)> onRemember;
    };
    explicit CommissionCategory(QWidget* parent = nullptr);
    void setParams(Params params);

private:
    Params _params;
    TabroSelect* _select;
    QCheckBox* _remember;
};

class ArrivalsPanel : public AppScreen {
    Q_OBJECT
public:
    ArrivalsPanel(BusinessController& controller, ArrivalsPanelParams params, QWidget* parent = nullptr);

    // "DD.MM" of a "YYYY-MM-DD" text; any other text as it is.
    static QString _dayShort(const QString& text);
    // The calendar day of a moment, at its start.
    static QDate _day(const QDateTime& moment);

    const std::optional<AccountArrivals>& data() const { return _data; }
    const std::optional<QString>& error() const { return _error; }
    QDate from() const { return _from; }
    QDate to() const { return _to; }
    QDate arrivedOn() const { return _arrivedOn; }
    const std::optional<QString>& bankId() const { return _bankId; }
    const std::optional<QString>& categoryId() const { return _categoryId; }
    const QList<MoneyCategory>& categories() const { return _categories; }
    bool remember() const { return _remember; }
    bool busy() const { return _busy; }
    ArrivalDays* days() const { return _days; }
    // A load (or, on the panel, a posting) is under way.
    bool loading() const { return calls().busy(); }

    QCoro::Task<void> _load();
    QCoro::Task<void> _loadCategories();
    void _period();
    void _pickArrivedOn();
    void _post();
    // The first rule the two amounts break, or none.
    std::optional<QString> _problem(const QString& suggested) const;
    std::optional<Money> _closeSum() const;
    std::optional<Money> _receivedSum() const;
    // Whether the post button may send now.
    bool postable() const;
    // Sets the period as the picker would, and loads it.
    QCoro::Task<void> setPeriod(QDate from, QDate to);
    // The bank accounts offered now; the choice made stays while its account is among them.
    void setBankAccounts(QList<MoneyAccount> banks);
    void setArrivedOn(QDate day) { _arrivedOn = _day(day.startOfDay()); apply(); }

Q_SIGNALS:
    void arrivalsLoaded();
    void categoriesLoaded();
    // A posting ended, with or without success.
    void posted();

protected:
    // The figures and the period are worded from what was loaded.
    void retranslate() override { apply(); }
    void restyle() override;
    void apply() override;

private:
    QString _suggested() const;
    std::optional<Money> _commission() const;
    QWidget* _host();

    ArrivalsPanelParams _params;
    MoneyAccount _account;
    QList<MoneyAccount> _banks;
    QDate _to;
    QDate _from;
    QDate _arrivedOn;
    std::optional<AccountArrivals> _data;
    std::optional<QString> _bankId;
    std::optional<QString> _error;
    bool _busy = false;
    QList<MoneyCategory> _categories;
    std::optional<QString> _categoryId;
    std::optional<QString> _defaultCategoryId;
    bool _remember = false;

    TabroLabelStyles _styles;
    TabroButton* _periodButton;
    TabroSpinner* _loading;
    QWidget* _closedBox;
    ArrivalDays* _days;
    QLabel* _leftTotal;
    QLabel* _late;
    QWidget* _fields;
    TabroSelect* _bank;
    ArrivedOnField* _arrivedField;
    QLineEdit* _document;
    QLineEdit* _close;
    QLabel* _closeHint;
    QLineEdit* _received;
    QLabel* _noBank;
    QLabel* _commissionLine;
    QLabel* _commissionHint;
    CommissionCategory* _category;
    QLabel* _leftAfter;
    QLabel* _errorLine;
    TabroButton* _postButton;
};
