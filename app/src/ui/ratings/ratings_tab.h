#pragma once
// What guests said of their orders over a period: the average scores of food, couriers and
// operators, the low ratings, the averages per branch, courier and operator, and the ratings
// themselves, newest first; a rating opens its order's receipt.

#include "state/guests/rating_records.h"
#include "ui/app_screen.h"
#include "widgets/painted_list.h"
#include "widgets/screen_parts.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class SettingsTexts;
class Strings;
class QGridLayout;
class QLabel;
class QScrollArea;
class TabroFilterChip;
class TabroMetricCard;
class TabroPanel;
class TabroRowList;
class TabroSegmented;

// The days a period covers, ending today: none back for "TODAY", 6 for "WEEK", else 29.
std::pair<QDate, QDate> ratingsRange(const QString& period, const QDate& today);
// The three periods as a choice, each segment keyed by the prefix and its code.
std::vector<TabroSegment> ratingsPeriods(const SettingsTexts& texts, const QString& keyPrefix);
// A score as the tiles and panels show it: a decimal comma, or "нет" for none.
QString ratingScoreText(const RatingScore& score, const Strings& strings);

// A rating as a painted row, its texts made once per load and language.
struct RatingRow {
    QString key; // "rating-" and the rating's id
    QString id;  // the order's id
    qint64 orderNumber = 0;
    QString caption;
    bool low = false;
    QString lowLabel;
    QString scores;
    QString comment; // empty: none
    QString footer;
    QString measure{};
};

class RatingRows : public TabroKeyedRows<RatingRow, std::vector<RatingRow>> {
    Q_OBJECT
public:
    explicit RatingRows(std::function<void(const QString& key)> onTap, QWidget* parent = nullptr);

protected:
    int measureRow(int row, int width) const override;
    QString measureKey(int row) const override;
    void paintRow(QPainter& painter, int row, const QRect& box, const TabroRowState& state) override;
    QString spokenRow(int row) const override;
    bool pressable(int row, int cell) const override;
    void pressRow(int row, int cell) override;

private:
    std::function<void(const QString&)> _onRow;
};

class RatingsTab : public AppScreen {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;
    // ratingsNow: the moment the period ends on (none: the chosen branch's clock, whose day is
    // the branch's, never the machine's).
    explicit RatingsTab(BusinessController& controller, Clock ratingsNow = {}, QWidget* parent = nullptr);

    const QString& period() const { return _period; }
    bool lowOnly() const { return _lowOnly; }
    const std::optional<Ratings>& data() const { return _data; }
    void choosePeriod(const QString& period);
    void setLowOnly(bool lowOnly);
    // Opens the rating's order, as a tap on its row does.
    void openRating(const QString& key);

protected:
    void retranslate() override;
    void restyle() override;
    void widthChanged(WidthClass now) override;
    QCoro::Task<void> fetchBody(TabroCallTicket& ticket) override;

private:
    void _load();
    void _fill();
    void _arrange();

    Clock _now;
    QString _period = QStringLiteral("WEEK");
    bool _lowOnly = false;
    std::optional<Ratings> _data;
    std::optional<bool> _arrangedWide;

    TabroLabelStyles _styles;
    QScrollArea* _page = nullptr;
    TabroSegmented* _periods = nullptr;
    TabroFilterChip* _lowChip = nullptr;
    QLabel* _scope = nullptr;
    QGridLayout* _tiles = nullptr;
    std::vector<TabroMetricCard*> _cards;
    // While a new language re-words what is shown.
    bool _retexting = false;
    QGridLayout* _panels = nullptr;
    std::vector<std::pair<TabroPanel*, TabroRowList*>> _averages;
    std::vector<QLabel*> _averagesEmpty;
    RatingRows* _rows = nullptr;
    QLabel* _noRows = nullptr;
};
