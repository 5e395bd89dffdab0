#pragma once
// Which minutes of a shift the server pays: the network's time rules and the own rules of
// branches and positions that override them, each as a card of lines, with the dialog that edits
// them. The server resolves the levels; the block never merges them. Changes need
// "payroll.manage"; without it the block only shows.

#include "state/staff/pay_rule_records.h"
#include "state/staff/staff_records.h"
#include "ui/app_screen.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <optional>

class PayTimeTexts;
class QVBoxLayout;

class PayTimeRules : public AppScreen {
    Q_OBJECT
public:
    enum class Mode { network, newRule, existing };

    // The dialog's working values: a code key holds its code, "" for none; a field key holds
    // the text typed.
    struct Form {
        Mode mode = Mode::network;
        std::optional<QString> branchId{};
        std::optional<QString> positionId{};
        QHash<QString, QString> codes{};
        QHash<QString, QString> fields{};
    };

    PayTimeRules(BusinessController& controller, PayTimeRule settings, QList<Position> positions,
                 std::function<QCoro::Task<void>()> reload, QWidget* parent = nullptr);
    // The tab read its data again.
    void setInputs(PayTimeRule settings, QList<Position> positions);

    // The thirteen keys in their order.
    static const QStringList& ruleKeys();
    // A card's lines as (label, value); the network card fills missing keys from the defaults.
    static QList<QPair<QString, QString>> lines(const PayTimeTexts& texts, const PayTimeRule& rules,
                                                bool withDefaults);
    // A stored amount in whole tenge, grouped, without a sign of currency; the first fraction
    // digit 5 to 9 adds one.
    static QString wholeAmount(const QString& amount);
    // A stored amount as the field shows it: exact, grouped, with a decimal comma.
    static QString amountField(const QString& amount);

    static Form formOf(Mode mode, const PayTimeRule& source);
    static bool valid(const Form& form);
    // What is sent: the codes chosen, the fields their codes show, an own rule's level.
    static PayTimeRule rule(const Form& form);

    QCoro::Task<void> _load();
    const QList<PayTimeRule>& overrides() const { return _overrides; }
    bool loaded() const { return _loaded; }

Q_SIGNALS:
    void loadedData();

protected:
    void firstShow() override;

private:
    bool _manage() const;
    void _redraw();
    QWidget* _card(const QString& key, const std::function<QString(const PayTimeTexts&)>& titleOf,
                   const PayTimeRule& rules, bool withDefaults, const QString& editKey,
                   std::function<void()> edit, QWidget* below);
    void _edit(Mode mode, PayTimeRule rule);
    void _reset(QString id);
    QString _title(Mode mode, const PayTimeRule& rule) const;

    PayTimeRule _settings;
    QList<Position> _positions;
    std::function<QCoro::Task<void>()> _reload;
    QList<PayTimeRule> _overrides;
    bool _loaded = false;
    QVBoxLayout* _column;
    QWidget* _body = nullptr;
};
