#pragma once
// The register of one money account: every entry of a period with the opening balance, the
// money in and out, the change and the closing balance, each entry with its running balance.
// Narrowed by period, entry kinds and a search the server runs; an entry opens what it came
// from (RegisterEntryOpener); the answer prints and saves as a spreadsheet
// (account_register_print.cpp). The entries are painted rows (RegisterList): a table on a wide
// page, one card per entry below. Under them the quick entry posts a new
// line (RegisterQuickEntry); a line's menu, check box and the selection bar act on the
// lines (register_line_actions.cpp).

#include "state/common/money.h"
#include "state/finance/account_register_records.h"
#include "state/finance/money_account_records.h"
#include "state/purchase/supplier_payment_records.h"
#include "ui/app_screen.h"
#include "ui/common/guard.h"
#include "ui/finance/registers/register_quick_entry.h"
#include "ui/finance/registers/register_sides.h"
#include "widgets/context_menu.h"
#include "widgets/painted_list.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AccountantTexts;
class RegisterEntryOpener;
class RegisterSelectionBar;
class QLabel;
class QLineEdit;
class QScrollArea;
class QTimer;
class QVBoxLayout;
class Strings;
class TabroButton;
class TabroSpinner;

// An entry's kind as the register names it: its shift kind, else its kind, else the key, with
// ": " and the cash operation type when there is one.
QString kindLabel(const AccountantTexts& texts, const AccountRegisterLine& entry);
// A key of the kinds filter by the same lookup.
QString kindKeyLabel(const AccountantTexts& texts, const QString& key);
// The kind label with ", № " and the number when the entry has one (the spreadsheet puts a
// space where the screen puts ", ").
QString kindWithNumber(const AccountantTexts& texts, const AccountRegisterLine& entry,
                       const QString& joint = QStringLiteral(", "));

// One entry as painted, made once per load.
struct RegisterLine {
    QString key; // "line-" and the entry id
    QString id;  // the entry id
    QString date;
    QString posted; // "проведено …" when it differs from the date; else empty
    QString kind;
    bool reversed = false;
    QString side;
    QString changed; // the category change line; empty: none
    QString comment;
    QString who;
    QString in;      // unsigned, in the in column; else empty
    QString out;     // unsigned, in the out column; else empty
    QString signedAmount;
    bool negative = false;
    QString balance;
    bool balanceNegative = false;
    bool selected = false;
    bool checkable = false; // its transaction's category may be changed: a check box
};

// The texts a register's rows need besides their own.
struct RegisterListTexts {
    QStringList headings; // date, kind, side, comment, in, out, balance
    QString reversed;
    QString balance;
};

class RegisterList : public TabroPaintedList {
    Q_OBJECT
public:
    using Lines = std::shared_ptr<const std::vector<RegisterLine>>;
    // cards: one card per entry; else a table with its heading row first.
    RegisterList(bool cards, std::function<void(int line)> onTap, QWidget* parent = nullptr);
    // checks: the check cell stands at the head of each row (empty for a line without a box).
    void setLines(Lines lines, RegisterListTexts texts, bool checks = false);
    void setOnCheck(std::function<void(int line)> onCheck) { _onCheck = std::move(onCheck); }
    // The menu key on the current line; the pointer's menu comes through a TabroMenuRegion
    // around the list.
    void setOnMenuKey(std::function<void(const QPoint& globalPosition)> onMenuKey) { _onMenuKey = std::move(onMenuKey); }
    bool checks() const { return _checks; }
    const std::vector<RegisterLine>& lines() const;
    bool cards() const { return _cards; }
    // The row of a line by its key ("line-e1"); -1 when none.
    int rowOf(const QString& key) const;
    // The painted part of a row by name, for tests: where it stands ("changed", "reversed").
    QRect partRect(const QString& key, const QString& part) const;

    struct Piece;

protected:
    int rowCount() const override;
    int measureRow(int row, int width) const override;
    QString measureKey(int row) const override;
    void paintRow(QPainter& painter, int row, const QRect& box, const TabroRowState& state) override;
    QString spokenRow(int row) const override;
    bool headingRow(int row) const override;
    bool pressable(int row, int cell) const override;
    void pressRow(int row, int cell) override;
    int cellAt(int row, int x) const override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    int _lineOf(int row) const;
    std::vector<Piece> _pieces(int row, int width, int* height) const;

    bool _cards;
    std::function<void(int)> _onTap;
    std::function<void(int)> _onCheck;
    std::function<void(const QPoint&)> _onMenuKey;
    Lines _lines;
    RegisterListTexts _texts;
    bool _checks = false;
};

struct RegisterPeriod {
    QDate from;
    QDate to;
};

class AccountRegisterScreen : public AppScreen {
    Q_OBJECT
public:
    AccountRegisterScreen(BusinessController& controller, MoneyAccount account,
                          std::optional<QDate> from = std::nullopt, std::optional<QDate> to = std::nullopt,
                          QWidget* parent = nullptr);
    ~AccountRegisterScreen() override;

    const MoneyAccount& account() const { return _account; }
    QString _id() const;
    QString _name() const;
    const RegisterPeriod& period() const { return _period; }
    const QStringList& kinds() const { return _kinds; }
    const std::optional<AccountRegister>& answer() const { return _answer; }
    const std::optional<QString>& loadError() const { return _error; }
    const QSet<QString>& selection() const { return _selection; }
    // Sides: none until loaded.
    const std::optional<QList<RegisterSide>>& sides() const { return _sides; }
    const QList<MoneyAccount>& sideAccounts() const { return _accounts; }
    const QList<MoneyCategory>& sideCategories() const { return _categories; }
    bool loading() const { return calls().busy(kLoadKey); }
    bool wide() const { return _wide; }
    QTimer* searchTimer() const { return _searchTimer; }
    RegisterList* table() const { return _table; }
    RegisterList* cards() const { return _cardList; }

    // The period's ends, as the pickers set them: the other end follows a crossing one, the
    // answer is dropped and the register loads.
    void setFrom(const QDate& day);
    void setTo(const QDate& day);
    // The kinds filter as the dialog saves it.
    void setKinds(QStringList kinds);
    void _load();
    QCoro::Task<void> _reload();
    void _pick(bool start);
    void _chooseKinds();
    void _print();
    void _excel();
    void _statements();

    // Opening an entry (RegisterEntryOpener); completes when what it opened closed.
    QCoro::Task<void> _open(AccountRegisterLine entry);

    std::optional<RegisterSide> _sideOf(const AccountRegisterLine& entry) const;
    std::optional<RegisterRef> _sideRef(const AccountRegisterLine& entry) const { return sideRefOf(entry); }

    // ---- The quick entry (register_quick_entry.cpp)
    using Allocations = RegisterQuickEntry::Allocations;
    bool _quickReady() const { return _quickPlace->ready(); }
    void _setSide(std::optional<RegisterSide> side) { _quickPlace->setSide(std::move(side)); }
    const QDate& quickDay() const { return _quickPlace->day(); }
    const std::optional<RegisterSide>& quickSide() const { return _quickPlace->side(); }
    const QString& draftKey() const { return _quickPlace->draftKey(); }
    const std::optional<QList<SupplierOpenItem>>& openItems() const { return _quickPlace->openItems(); }
    const Allocations& allocations() const { return _quickPlace->allocations(); }
    bool posting() const { return _quickPlace->posting(); }
    const std::optional<QString>& postError() const { return _quickPlace->postError(); }
    bool quickAllowed() const;

    // ---- The entry actions (register_line_actions.cpp)
    // editMoney or deleteMoney: the changed transaction, or none when the user gave up.
    using Revise = std::function<QCoro::Task<std::optional<MoneyTransaction>>(
        QWidget* context, BusinessController& c, MoneyTransaction transaction)>;
    bool _classifiable(const AccountRegisterLine& entry) const;
    bool _reversible(const AccountRegisterLine& entry) const;
    // The entries of the line's menu, in their order, with their actions.
    std::vector<TabroMenuItem> _menuItems(const AccountRegisterLine& entry);
    void _menu(const AccountRegisterLine& entry, const QPoint& globalPosition);
    // The check box of a line: its transaction joins the selection or leaves it.
    void _check(const AccountRegisterLine& entry);
    void _clearSelection();
    void _classifySelected();
    void _classify(QList<AccountRegisterLine> entries);
    void _reverse(AccountRegisterLine entry);
    void _repeat(const AccountRegisterLine& entry);
    void _version(AccountRegisterLine entry, Revise revise);
    void _postings(AccountRegisterLine entry);
    // The loaded entry of that id; none when it is not listed.
    std::optional<AccountRegisterLine> entryById(const QString& entryId) const;

    static inline const QString kLoadKey = QStringLiteral("load");

Q_SIGNALS:
    // A load ended, with an answer or a failure.
    void loaded();
    // The sides came.
    void sidesLoaded();

protected:
    void retranslate() override;
    void restyle() override;
    void apply() override;
    void showFailure(const QString& key) override;
    void resizeEvent(QResizeEvent* event) override;
    void widthChanged(WidthClass now) override;

private:
    void _applySelection();
    void _onMenuAt(RegisterList* list, const QPoint& globalPosition);
    void _loadSides();
    void _rebuildLines();
    void _fillList();
    void _applyTotals();

    MoneyAccount _account;
    RegisterPeriod _period;
    QStringList _kinds;
    std::optional<AccountRegister> _answer;
    std::optional<QString> _error;
    QSet<QString> _selection;
    QList<MoneyAccount> _accounts;
    QList<MoneyCategory> _categories;
    std::optional<QList<RegisterSide>> _sides;
    RegisterList::Lines _lines;
    bool _wide = true;

    QTimer* _searchTimer;
    QScrollArea* _scroll;
    QVBoxLayout* _column;
    QLabel* _accountName;
    TabroButton* _fromButton;
    TabroButton* _toButton;
    TabroButton* _kindsButton;
    TabroButton* _excelButton;
    TabroButton* _printButton;
    QLineEdit* _search;
    QLabel* _errorText;
    TabroSpinner* _spinner;
    QWidget* _totals;
    QList<QPair<QLabel*, QLabel*>> _figures; // caption and amount: opening, in, out, change, closing
    RegisterSelectionBar* _selectionPlace;   // the selection bar in its place
    QLabel* _shownNote;
    QLabel* _emptyNote;
    QWidget* _tablePanel;
    RegisterList* _table;
    RegisterList* _cardList;
    RegisterQuickEntry* _quickPlace; // the quick entry in its place
    RegisterEntryOpener* _opener;
};
