#pragma once
// The cash-outs or cash-ins of one till shift on its acceptance card: what the cashier booked,
// the newest check mark, and for a user who accepts tills the amount that really arrived,
// marked as checked. A mark never changes the operation: a difference is only shown.

#include "state/finance/cash_operation_records.h"
#include "ui/app_screen.h"

#include <QBoxLayout>
#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

class InlineEdit;
class Money;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class TabroButton;

// Two parts side by side when the width allows (wide(width)), else the second under the first.
class WidthFlip : public QWidget {
    Q_OBJECT
public:
    struct Params {
        QWidget* first = nullptr;
        QWidget* second = nullptr;
        std::function<bool(const QWidget* self, int width)> wide;
        int wideGap = 12;
        int narrowGap = 8;
        // Where the second part stands when it is under the first.
        Qt::Alignment narrowAlign = Qt::AlignLeft;
    };
    explicit WidthFlip(Params params, QWidget* parent = nullptr);
    bool isWide() const { return _wide; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange(bool wide);
    Params _params;
    QBoxLayout* _box;
    bool _wide = false;
};

struct TillCashOpsParams {
    QString sessionId;
    // "OUT" for the cash-outs, anything else the cash-ins.
    QString direction;
    bool hideChecked = false;
};

class TillCashOpsStep : public AppScreen {
    Q_OBJECT
public:
    // From this width of text a row's amount field stands beside its facts.
    static constexpr int sideBySide = 560;

    TillCashOpsStep(BusinessController& controller, TillCashOpsParams params, QWidget* parent = nullptr);
    ~TillCashOpsStep() override;

    QCoro::Task<void> load();
    void setHideChecked(bool on);
    // The operations without the reversed ones; none until the first answer.
    const std::optional<QList<CashOperation>>& operations() const { return _operations; }
    const QSet<QString>& busyIds() const { return _busy; }
    const QHash<QString, QString>& errors() const { return _errors; }
    // The amount now typed for an operation; empty before its first use.
    QString typed(const QString& id) const { return _amounts.value(id); }

    // The user's actions.
    void checkOne(const QString& id);
    void allMatch();

Q_SIGNALS:
    void loaded();

protected:
    // The rows' amounts and states, the note and the empty line are worded in _show(), over
    // what the step holds; the rows' chips stay and word themselves.
    void retranslate() override { _show(); }

private:
    struct Row {
        QWidget* box = nullptr;
        QLabel* title = nullptr;
        QLabel* facts = nullptr;
        QLabel* amount = nullptr;
        QWidget* chips = nullptr;
        // The mark and the difference the chips show.
        QString chipsOf;
        QWidget* edit = nullptr;
        InlineEdit* actual = nullptr;
        TabroButton* check = nullptr;
        QLabel* error = nullptr;
    };
    void _show();
    void _buildRows();
    void _updateRow(const CashOperation& operation);
    // The amount typed for the operation, made on first use.
    QString& _field(const CashOperation& operation);
    std::optional<CashOperation> _operation(const QString& id) const;
    bool _mayMark() const;
    QCoro::Task<bool> _mark(TabroCallTicket& ticket, QString id, Money amount);
    QCoro::Task<std::optional<QString>> _saveAmount(QString id, QString text);

    TillCashOpsParams _params;
    std::optional<QList<CashOperation>> _operations;
    std::optional<QString> _loadError;
    QHash<QString, QString> _amounts;
    QSet<QString> _busy;
    QHash<QString, QString> _errors;

    QLabel* _title;
    QLabel* _note;
    QLabel* _state;
    QLabel* _allChecked;
    TabroButton* _allMatch;
    QWidget* _spinner;
    QVBoxLayout* _rowsColumn;
    QHash<QString, Row> _rows;
};
