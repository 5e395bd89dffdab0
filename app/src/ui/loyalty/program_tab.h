#pragma once
// The bonus program tab: the network's current program version, a form that saves the next
// one (the server never changes a version; every save is a whole new one with a note of what
// changes), the guest tiers, and the cashback rules below with their new-rule dialog and
// archiving. A reload while the form holds edits keeps them.

#include "api/caller_key.h"
#include "state/guests/loyalty_api.h"
#include "ui/app_screen.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class BonusTexts;
class PageLoading;
class QBoxLayout;
class QLabel;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;
class SaveBar;
class TabroButton;
class TabroCard;
class TabroRowList;
class TabroSwitchRow;

class ProgramTab : public AppScreen {
    Q_OBJECT
public:
    static constexpr int kMaxTiers = 10;
    // Tier rows lie on one line from this width of their card (the cards stand side by side on
    // a wide page).
    static constexpr int kWideCard = 560;

    // A tier row as typed; the guest count is the server's (none for rows added here).
    struct Tier {
        QString name;
        QString minOrders;
        QString percent;
        std::optional<qint64> guests;
    };

    // The dialog's order channels, in the order it offers them.
    static const QStringList& channelCodes();

    explicit ProgramTab(BusinessController& controller, QWidget* parent = nullptr);

    // A decimal text without the trailing zeros of its fraction: 30.00 -> 30, 12.50 -> 12.5.
    static QString _plain(const QString& text);
    // The trimmed text as a decimal integer; none for anything else.
    static std::optional<qint64> wholeNumber(const QString& text);
    // The first problem of the row at index, or none.
    static std::optional<QString> _tierError(const QList<Tier>& tiers, qsizetype index,
                                             const BonusTexts& texts);
    // Whether a cashback rule's code is acceptable as typed.
    static bool ruleCodeValid(const QString& code);

    QCoro::Task<void> _load();
    void _save();
    void _cancel();
    void _addTier();
    void _removeTier(qsizetype index);
    void _newRule();
    void _archive(const CashbackRule& rule);

    // The new version as it would be sent now.
    BonusProgramDraft draft() const;
    bool valid() const;
    bool dirty() const { return _dirty; }
    bool saving() const;
    const QString& versionKey() const { return _versionKey->value(); }
    const std::optional<LoyaltySettings>& settings() const { return _settings; }
    const QList<CashbackRule>& rules() const { return _rules; }
    const QList<Tier>& tiers() const { return _tiers; }

Q_SIGNALS:
    // Settings and rules came and are shown.
    void loaded();

protected:
    void retranslate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void widthChanged(WidthClass now) override;

private:
    struct Field;
    void _build();
    void _took(const LoyaltySettings& settings, const QList<CashbackRule>& rules);
    void _fill();
    void _edited();
    void _apply();
    void _arrange();
    void _drawTiers();
    void _drawRules();
    void _makeSaveBar();
    void _setSwitches();
    std::optional<QString> _fieldError(const QString& key) const;

    std::optional<LoyaltySettings> _settings;
    QList<CashbackRule> _rules;
    QList<Tier> _tiers;
    bool _earnWithSpend = true;
    bool _spendWithPromotions = true;
    bool _earnOnAggregators = false;
    bool _dirty = false;
    bool _showErrors = false;
    std::optional<QString> _saveError;
    std::shared_ptr<CallerKey> _versionKey = std::make_shared<CallerKey>();

    QVBoxLayout* _root = nullptr;
    QPointer<PageLoading> _pageLoading;
    QScrollArea* _scroll = nullptr;
    QLabel* _header = nullptr;
    QWidget* _cards = nullptr;
    QBoxLayout* _cardsLayout = nullptr;
    TabroCard* _settingsCard = nullptr;
    TabroCard* _tiersCard = nullptr;
    TabroCard* _changeCard = nullptr;
    QLabel* _tiersNote = nullptr;
    std::vector<std::shared_ptr<Field>> _fields;
    TabroSwitchRow* _earnWithSpendRow = nullptr;
    TabroSwitchRow* _spendWithPromotionsRow = nullptr;
    TabroSwitchRow* _earnOnAggregatorsRow = nullptr;
    QWidget* _windowBox = nullptr;
    QVBoxLayout* _tierRows = nullptr;
    QWidget* _tierBox = nullptr;
    TabroButton* _addTierButton = nullptr;
    QVBoxLayout* _changeColumn = nullptr;
    QPointer<SaveBar> _saveBar;
    QString _saveBarState;
    QLabel* _noRules = nullptr;
    TabroRowList* _ruleList = nullptr;
    bool _wideTiers = false;
};
