#pragma once
// The couriers bar above the dispatch board: how many couriers are free, busy, unavailable and
// off shift, and one card per courier with its state, its shift so far and its cash; a courier
// that can be reported takes a press to report a broken-down vehicle.

#include "state/delivery/dispatch_records.h"
#include "theme/tabro_theme.h"
#include "widgets/card_column.h"
#include "widgets/painted_list.h"

#include <QSet>
#include <QString>

#include <functional>
#include <optional>

class DeliveryTexts;
class QLabel;
class TabroScrollFade;

// Neither off shift nor unavailable, and the user may assign.
bool courierReportable(const Courier& courier, bool canAssign);
TabroStatus courierTone(const QString& status);
QString courierStateLine(const Courier& courier, const std::optional<CourierDay>& day,
                         const DeliveryTexts& texts);
QString courierTooltip(const Courier& courier, bool reportable, const DeliveryTexts& texts);

// The couriers' cards side by side, painted: one row of the painted list whose pressable parts
// are the cards, so hover, press, keys, tooltips and spoken names are the list's, and a change
// of couriers makes no widget. Every card is as tall as the tallest, as in a row of widgets.
class CourierStrip : public TabroPaintedList {
    Q_OBJECT
public:
    static constexpr int kCardWidth = 200;
    static constexpr int kGap = 10;

    struct Card {
        QString id;
        QString name;
        QString chip;
        TabroStatus tone = TabroStatus::neutral;
        QString line;
        QString day{};  // empty: no record of the day
        QString cash{}; // empty: no cash on hand
        QString cashLabel{};
        QString tooltip{};
        std::function<void()> onTap{};
    };

    explicit CourierStrip(QWidget* parent = nullptr);
    void setCards(QList<Card> cards);
    // The card ("courierChip-ID"), its chip ("courierStatus-"), state line ("courierLine-"),
    // day ("courierDay-") or cash ("courierCash-") of that key, where it stands in the strip.
    std::optional<TabroFoundCardItem> item(const QString& key) const;
    int indexOf(const QString& cardKey) const;
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return false; }

protected:
    int rowCount() const override { return _cards.isEmpty() ? 0 : 1; }
    int measureRow(int row, int width) const override;
    void paintRow(QPainter& painter, int row, const QRect& box, const TabroRowState& state) override;
    QString spokenRow(int row) const override;
    bool pressable(int, int) const override { return false; }
    void pressRow(int, int) override {}
    std::vector<TabroPlacedPart> rowParts(int row, const QRect& box) const override;

private:
    // Where a card's pieces stand in a card at (0, 0), laid out once: the width is fixed.
    struct Laid {
        QRectF name, chip, line, day, icon, label, cash;
        int height = 0;
    };
    Laid _lay(const Card& card) const;
    QRect _cardBox(int index) const;
    QList<Card> _cards;
    std::vector<Laid> _laid;
    std::vector<TabroCellPart> _parts; // one a card
    int _height = 0;
};

class CouriersBar : public QWidget {
    Q_OBJECT
public:
    explicit CouriersBar(std::function<void(const Courier&)> onReport, QWidget* parent = nullptr);

    // Re-makes the cards only when the couriers, their days or the rights changed.
    void setBoard(const Board& board, bool wide, bool canAssign);

private:
    void _build(bool wide, bool canAssign);
    std::function<void(const Courier&)> _onReport;
    bool _made = false;
    bool _built = false;
    QList<Courier> _couriers;
    QList<CourierDay> _days;
    std::optional<Board> _board;
    bool _wide = false;
    bool _canAssign = false;
    QLabel* _counts = nullptr;
    CourierStrip* _strip = nullptr;
    TabroScrollFade* _fade = nullptr;
};
