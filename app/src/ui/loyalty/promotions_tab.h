#pragma once
// The network's promotions with their phase and their economics for a chosen period: a table
// beside the chosen promotion's card on wide windows, cards on narrow ones. The economics are
// asked four at a time and kept for the period; the ready-made promotions share the tab.

#include "state/guests/promotion_records.h"
#include "ui/app_screen.h"
#include "widgets/painted_list.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPointer>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class PageLoading;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class TabroPanel;
class TabroFilterChip;
class TabroSegmented;
class TabroSelectButton;
class TabroTable;
class CrmTexts;
struct TabroTableRow;
class ReadyPromotions;

enum class PromotionPhase { running, planned, finished };
enum class EconomicsPeriod { all, month, previousMonth };

QString phaseCode(PromotionPhase phase);
QString periodCode(EconomicsPeriod period);

// The machine's local time; tests put their own clock in.
extern std::function<QDateTime()> promotionsNow;

PromotionPhase promotionPhase(const Promotion& promotion, const QDateTime& now);
// The first and last day as yyyy-MM-dd; none for all time.
std::optional<std::pair<QString, QString>> economicsDays(EconomicsPeriod period, const QDateTime& now);

// A promotion as a card of the narrow layout, its texts made once per draw.
struct PromotionCardRow {
    QString key; // "promotion-" and the code
    QString id;
    QString phase;
    PromotionPhase phaseValue = PromotionPhase::running;
    QString period;
    QString name;
    QString value;
    QString conditions;
    QString orders;    // empty: no economics line
    QString discounts;
    QString measure{};
};

class PromotionCards : public TabroKeyedRows<PromotionCardRow, std::vector<PromotionCardRow>> {
    Q_OBJECT
public:
    explicit PromotionCards(std::function<void(const QString& id)> onTap, QWidget* parent = nullptr);
    // The card of the same promotion, changed in place (a hidden one is left as it is).
    void replaceRow(PromotionCardRow card);

protected:
    int measureRow(int row, int width) const override;
    QString measureKey(int row) const override { return _rows[size_t(row)].measure; }
    void paintRow(QPainter& painter, int row, const QRect& box, const TabroRowState& state) override;
    QString spokenRow(int row) const override;
    bool pressable(int, int) const override { return true; }

private:
    int _place(const PromotionCardRow& card, int width, QPainter* painter, const QPoint& at) const;
};

class PromotionsTab : public AppScreen {
    Q_OBJECT
public:
    explicit PromotionsTab(BusinessController& c, QWidget* parent = nullptr);
    ~PromotionsTab() override;

    // The state, for tests.
    const std::optional<QList<Promotion>>& promotions() const { return _promotions; }
    // An id present with none was asked and failed.
    const QHash<QString, std::optional<PromotionEconomics>>& economicsCache() const { return _economics; }
    const QHash<QString, QString>& categoryNames() const { return _categories; }
    std::optional<PromotionPhase> phaseFilter() const { return _filter; }
    EconomicsPeriod period() const { return _period; }
    bool readyMode() const { return _ready; }
    bool wide() const { return _wide; }
    std::optional<QString> selectedId() const { return _selected; }
    // The promotion of the side panel: the selected one, else the first visible one.
    std::optional<Promotion> shown() const;
    QList<Promotion> visible() const;
    // The summary line; empty when no visible promotion has its economics.
    QString summary() const;
    // An economics cell: empty while not asked, the none mark after a failure.
    QString economicsText(const QString& id, const QString& key) const;
    TabroTable* table() const { return _table; }
    PromotionCards* cards() const { return _cards; }

    QCoro::Task<void> _load();
    void _setPeriod(EconomicsPeriod period);
    void _setFilter(std::optional<PromotionPhase> phase);
    void _setReady(bool ready);
    void _open(const QString& id);
    void _build();

Q_SIGNALS:
    void loaded();
    void economicsStored(const QString& id);

protected:
    void retranslate() override;
    void widthChanged(WidthClass now) override;
    bool event(QEvent* event) override;

private:
    QCoro::Task<void> _loading(TabroCallTicket& ticket);
    QCoro::Task<void> _loadEconomics();
    // The change callback of the cards: the tab's reload, while the tab lives.
    std::function<QCoro::Task<void>()> _reloader();
    void _layOut();
    void _redraw();
    void _drawAll();
    void _drawFilter();
    // The list filtered once for one drawing: every part of it shows the same promotions.
    void _keepVisible(const std::function<void()>& draw);
    void _drawControls();
    void _drawSummary(const CrmTexts& t);
    void _drawTable();
    void _drawCards();
    void _drawPanel();
    void _drawEconomicsOf(const QString& id);
    TabroTableRow _tableRow(const Promotion& promotion, const QString& shownId, const QDateTime& now);
    PromotionCardRow _cardRow(const Promotion& promotion, const QDateTime& now) const;

    std::optional<QList<Promotion>> _promotions;
    // The summary's figures over the visible promotions with economics; none: to be summed.
    struct Sum {
        QString discounts = QStringLiteral("0");
        qint64 orders = 0;
        bool any = false;
    };
    // Adds the orders of the id's economics; its discount cost when it is an amount.
    std::optional<QString> _addToSum(Sum& sum, const QString& id) const;
    bool _isVisible(const QString& id) const;
    mutable std::optional<Sum> _sum;
    // The sums of the filters shown since the last answer, with the ids each one summed.
    struct KeptSum {
        QStringList ids;
        Sum sum;
    };
    mutable QHash<int, KeptSum> _keptSums;
    std::optional<QList<Promotion>> _keptVisible;
    QHash<QString, std::optional<PromotionEconomics>> _economics;
    QHash<QString, QString> _categories;
    std::optional<PromotionPhase> _filter;
    std::optional<QString> _selected;
    EconomicsPeriod _period = EconomicsPeriod::all;
    bool _ready = false;
    bool _wide = false;
    bool _laidOut = false;
    int _economicsRun = 0;
    QStringList _workerKeys;
    QString _panelKey;
    // What the side panel's card was last filled with.
    std::optional<std::pair<Promotion, std::optional<PromotionEconomics>>> _panelShown;

    QVBoxLayout* _page = nullptr;
    TabroSegmented* _mode = nullptr;
    QWidget* _own = nullptr;
    QScrollArea* _readyScroll = nullptr;
    ReadyPromotions* _readyView = nullptr;
    QPointer<PageLoading> _pageLoading;
    QWidget* _controls = nullptr;
    std::vector<TabroFilterChip*> _chips;
    TabroSegmented* _periods = nullptr;
    TabroSelectButton* _periodChip = nullptr;
    QWidget* _newButton = nullptr;
    QLabel* _summary = nullptr;
    QHBoxLayout* _row = nullptr;
    QFrame* _surface = nullptr;
    QScrollArea* _list = nullptr;
    QVBoxLayout* _column = nullptr;
    QLabel* _none = nullptr;
    TabroTable* _table = nullptr;
    PromotionCards* _cards = nullptr;
    TabroPanel* _panel = nullptr;
    QScrollArea* _panelScroll = nullptr;
};
