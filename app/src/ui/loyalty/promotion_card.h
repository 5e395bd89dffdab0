#pragma once
// One promotion as a reader sees it: phase, name, version and period, what it gives and when,
// its rules, its economics for the period and the actions on it. The side panel of the
// promotions tab holds the card; the narrow layout opens it as a page. The text renderers of a
// promotion, shared with the list, live here too.

#include "state/guests/promotion_records.h"
#include "ui/app_screen.h"
#include "ui/loyalty/promotions_tab.h"

#include <QHash>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class BusinessController;
class CrmTexts;
class TabroButton;
class TabroChip;
class TabroMetricCard;
class Strings;

QString promotionValue(const PromotionVersion& version, const CrmTexts& t);
QString promotionPeriod(const PromotionVersion& version, const CrmTexts& t);
QString promotionConditions(const PromotionVersion& version, const QHash<QString, QString>& categories,
                            const Strings& s, const std::function<QString(const QStringList&)>& branchNaming);
QString branchNames(const BusinessController& c, const QStringList& ids, const CrmTexts& t);
// The card's fact rows as label and value, in order, those shown only.
QList<std::pair<QString, QString>> promotionFacts(const BusinessController& c,
                                                  const PromotionVersion& version,
                                                  const QHash<QString, QString>& categories,
                                                  const Strings& s);

struct PromotionCardValues {
    Promotion promotion;
    std::optional<PromotionEconomics> economics;
    QHash<QString, QString> categories;
    EconomicsPeriod period = EconomicsPeriod::all;
    // Called and waited for after a successful change.
    std::function<QCoro::Task<void>()> onChange;
};

class PromotionDetail : public AppScreen {
    Q_OBJECT
public:
    PromotionDetail(BusinessController& c, PromotionCardValues values, QWidget* parent = nullptr);

    // Drawn again with new values; a finish or a new version under way goes on.
    void setValues(PromotionCardValues values);
    const QString& promotionId() const { return _id; }

    void _archive();
    void _newVersion();
    void _banners();
    // The tiles' width in a width given to them.
    static int tileWidth(int width);

protected:
    void retranslate() override;
    void restyle() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Made once; each change of values, language or theme refills them in place.
    void _build();
    void _fill();
    void _placeTiles();

    PromotionCardValues _values;
    QString _id;
    TabroLabelStyles _styles;
    // One chip a tone (the kit chip keeps the tone it was made with); the shown one is named.
    std::array<TabroChip*, 3> _chips{};
    QLabel* _name = nullptr;
    QLabel* _version = nullptr;
    QLabel* _value = nullptr;
    QLabel* _conditions = nullptr;
    QWidget* _facts = nullptr;
    std::vector<std::pair<QLabel*, QLabel*>> _factRows;
    QLabel* _heading = nullptr;
    QLabel* _later = nullptr;
    QWidget* _tiles = nullptr;
    std::vector<TabroMetricCard*> _tileList;
    int _perRow = 0;
    QWidget* _buttons = nullptr;
    TabroButton* _bannerButton = nullptr;
    TabroButton* _versionButton = nullptr;
    TabroButton* _finishButton = nullptr;
    QLabel* _note = nullptr;
};

class PromotionScreen : public AppScreen {
    Q_OBJECT
public:
    PromotionScreen(BusinessController& c, PromotionCardValues values, QWidget* parent = nullptr);
};
