#pragma once
// What the control screens share: the period words of the control requests, KPI values and
// hints, the KPI tile, and small controls many screens use: the hint icon, the load-failure
// panel (ui/common) and a text that never breaks inside a word. Server objects and their
// code labels are in core_object.h.

#include "state/control/dashboard_records.h"
#include "theme/tabro_theme.h"
#include "ui/common/load_failed.h"
#include "ui/common/hint_icon.h"
#include "ui/control/core_object.h"
#include "widgets/kit_control.h"
#include "widgets/workspace.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QString>

#include <exception>
#include <functional>
#include <optional>

class BusinessController;
class ControlTexts;
class Strings;
class QAbstractButton;
class HintIcon;
class TabroMetricCard;
struct ViewPeriod;

// The user's reach in words: the whole network, their city or their branches.
QString scopeWords(const QSet<QString>& scopes, const Strings& strings);

// The period words of a control request: "today", "yesterday", "week", "month", or "custom"
// with its first and last day as yyyy-mm-dd.
struct ControlPeriodWords {
    QString period;
    std::optional<QString> from{};
    std::optional<QString> to{};
    bool operator==(const ControlPeriodWords&) const = default;
};
// The view period as control period words, on the day of the moment.
ControlPeriodWords controlPeriod(const ViewPeriod& period, const QDateTime& today);

// A KPI value in its unit ("MONEY", "PERCENT", "MINUTES", "HOURS"; any other shows the text as
// it is); no value reads "нет данных".
QString kpiValue(const ControlTexts& t, const QString& unit, const std::optional<QString>& value);
// The hint of a KPI record: its description (or the built-in one of its code), its formula
// unless written in codes, and its note, an empty line apart; the default hint when none.
QString kpiHint(const ControlTexts& t, const DashboardKpi& kpi);
// A code word such as NET_REVENUE; made once.
const QRegularExpression& coreCode();
QString severityLabel(const QWidget* context, const QString& severity);
// The text, or the other one when it is blank.
QString ifBlank(const QString& text, const QString& other);
// The text, or none when it is blank.
std::optional<QString> ifBlankNull(const QString& text);
// A word from the server replaced by a mark of its presence: what a record's shape keeps when a
// re-read that differs in words alone (another language) should only word its parts again.
void markWords(QString& text);
void markWords(std::optional<QString>& text);

// The tile of one KPI record over the kit's metric card: its value or status note, the
// previous period and the change (not on a compact tile), the note, tones, the hint on hover
// and behind the hint icon, and a tap that opens the drill-down when the record has one.
class KpiTile : public TabroControl {
    Q_OBJECT
public:
    struct Params {
        DashboardKpi kpi;
        BusinessController* controller = nullptr;
        bool compact = false;
        std::optional<double> width{};
    };
    explicit KpiTile(Params params, QWidget* parent = nullptr);

    // The parts the tile shows, from the record, in the texts given.
    struct Parts {
        QString label;
        QString value;
        QString caption; // empty: none
        std::optional<TabroStatus> captionTone;
        std::optional<TabroStatus> tone;
        QString hint;
        bool opens = false;
    };
    static Parts partsOf(const ControlTexts& t, const DashboardKpi& kpi, bool compact);
    // "+5 ₸ (2,5 %)": none without a delta.
    static std::optional<QString> changeText(const ControlTexts& t, const DashboardKpi& kpi);

    TabroMetricCard* card() const { return _card; }
    double tileWidth() const;
    // The same figure read again (in other words): the tile takes them in place.
    void setKpi(const DashboardKpi& kpi);
    void setWidth(std::optional<double> width);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void applyWidth();
    void reword(const ControlTexts& t);
    Params _params;
    TabroMetricCard* _card;
    HintIcon* _hint;
    QPointer<QWidget> _watched;
};

// A text that breaks only between words: when its widest word does not fit the width, the
// text is laid out one pixel wider than that word and scaled down to the width.
class WholeWords : public TabroControl {
    Q_OBJECT
public:
    explicit WholeWords(QString text, TabroTextStyle style = {}, QWidget* parent = nullptr);
    void setText(QString text);
    const QString& text() const { return _text; }
    // The scale at which the text is drawn in a width (1 when the widest word fits).
    double scaleFor(int width) const;
    double widestWord() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont font() const;
    QSizeF laidOut(double width) const;
    QString _text;
    TabroTextStyle _style;
};

