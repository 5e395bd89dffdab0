#pragma once
// The register of one money account: every entry of a period with the opening balance, the
// money in and out, the change and the closing balance, each entry with its running balance.
// Narrowed by period, entry kinds and a search the server runs; an entry opens what it came
// from (account_register_open.cpp); the answer prints and saves as a spreadsheet
// (account_register_print.cpp). The entries are painted rows (RegisterList): a table at 900
// pixels of text and wider, one card per entry below.

#include "ui/app_screen.h"
#include "ui/finance/register_sides.h"
#include "widgets/painted_list.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QJsonObject>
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
QString kindLabel(const AccountantTexts& texts, const QJsonObject& entry);
// A key of the kinds filter by the same lookup.
QString kindKeyLabel(const AccountantTexts& texts, const QString& key);
// The kind label with ", № " and the number when the entry has one (the spreadsheet puts a
// space where the screen puts ", ").
QString kindWithNumber(const AccountantTexts& texts, const QJsonObject& entry, const QString& joint = QStringLiteral(", "));

// An amount of the answer as decimal text; none when absent.
std::optional<QString> registerAmount(const QJsonValue& value);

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
    void setLines(Lines lines, RegisterListTexts texts);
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

private:
    int _lineOf(int row) const;
    std::vector<Piece> _pieces(int row, int width, int* height) const;

    bool _cards;
    std::function<void(int)> _onTap;
    Lines _lines;
    RegisterListTexts _texts;
};

struct RegisterPeriod {
    QDate from;
    QDate to;
};

class AccountRegisterScreen : public AppScreen {
    Q_OBJECT
public:
    AccountRegisterScreen(BusinessController& controller, QJsonObject account, std::optional<QDate> from = std::nullopt,
                          std::optional<QDate> to = std::nullopt, QWidget* parent = nullptr);
    ~AccountRegisterScreen() override;

    const QJsonObject& account() const { return _account; }
    QString _id() const;
    QString _name() const;
    const RegisterPeriod& period() const { return _period; }
    const QStringList& kinds() const { return _kinds; }
    const std::optional<QJsonObject>& answer() const { return _answer; }
    const std::optional<QString>& loadError() const { return _error; }
    const QSet<QString>& selection() const { return _selection; }
    // Sides: none until loaded.
    const std::optional<QList<RegisterSide>>& sides() const { return _sides; }
    const QList<QJsonObject>& sideAccounts() const { return _accounts; }
    const QList<QJsonObject>& sideCategories() const { return _categories; }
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

    // Opening an entry (account_register_open.cpp); each completes when what it opened closed.
    QCoro::Task<void> _open(QJsonObject entry);
    QCoro::Task<void> _openRef(QJsonObject ref, QJsonObject entry);
    QCoro::Task<void> _details(QJsonObject entry);
    QCoro::Task<void> _push(QString name, std::function<QWidget*(QWidget* holder)> page);
    // Whether the entry's source opens a page or window of its own.
    bool _opensSource(const QJsonObject& entry) const;
    // The detail lines of an entry: caption and value.
    QList<QPair<QString, QString>> detailLines(const QJsonObject& entry) const;

    std::optional<RegisterSide> _sideOf(const QJsonObject& entry) const;
    std::optional<QJsonObject> _sideRef(const QJsonObject& entry) const { return sideRefOf(entry); }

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

private:
    void _loadSides();
    void _rebuildLines();
    void _fillList();
    void _applyTotals();
    bool _wideFor(int width) const;

    QJsonObject _account;
    RegisterPeriod _period;
    QStringList _kinds;
    std::optional<QJsonObject> _answer;
    std::optional<QString> _error;
    QSet<QString> _selection;
    QList<QJsonObject> _accounts;
    QList<QJsonObject> _categories;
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
    TabroButton* _statementsButton;
    TabroButton* _printButton;
    QLineEdit* _search;
    QLabel* _errorText;
    TabroSpinner* _spinner;
    QWidget* _totals;
    QList<QPair<QLabel*, QLabel*>> _figures; // caption and amount: opening, in, out, change, closing
    QWidget* _selectionPlace; // the selection bar's place
    QLabel* _shownNote;
    QLabel* _emptyNote;
    QWidget* _tablePanel;
    RegisterList* _table;
    RegisterList* _cardList;
    QWidget* _quickPlace; // the quick entry's place
};
