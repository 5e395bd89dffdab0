#pragma once
// The loyalty section's promo codes: the network's codes with their uses and limits, issuing
// codes for a promotion that works only by promo code (one typed code, or a batch the server
// makes), and switching a code off with a reason. Batches make lists of many thousands, so the
// rows are painted, each with texts made once per load.

#include "state/guests/promotion_records.h"
#include "ui/app_screen.h"
#include "ui/loyalty/loyalty_list_frame.h"
#include "widgets/cell_parts.h"
#include "widgets/row_shape.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class CrmTexts;
class TabroSelect;

// A promotion codes can be issued for: active and working only by promo code.
struct CodePromotion {
    QString id;
    QString name;
};
// The eligible promotions of the promotions list, in its order.
QList<CodePromotion> codePromotions(const QList<Promotion>& promotions);
// Fills the drop-down of the code promotions, the chosen one selected; only when they or the
// choice changed since *shown (which it keeps), so an open drop-down stays open.
void fillCodePromotions(TabroSelect* select, const QList<CodePromotion>& promotions, const std::optional<QString>& chosen,
                        const QString& label, QString& shown, std::function<void(std::optional<QString>)> onChosen);

struct PromoCodeRow {
    QString key; // "code-" and the code
    QString id;
    bool active = false;
    QString title;
    QString subtitle;
    std::optional<TabroCellPart> switchOff;
};
// A code's row, its texts in the language of the texts given.
PromoCodeRow promoCodeRow(const PromoCode& code, const CrmTexts& texts);

class PromoCodeRows : public TabroShapedRows<PromoCodeRow> {
    Q_OBJECT
public:
    explicit PromoCodeRows(QWidget* parent = nullptr);
    // The row's switch-off button pressable again (or not, while its switch-off runs).
    void setSwitchOff(const QString& id, std::function<void()> press);
};

class PromoCodesTab : public AppScreen {
    Q_OBJECT
public:
    explicit PromoCodesTab(BusinessController& controller, QWidget* parent = nullptr);

    QCoro::Task<void> _load();
    void _create();
    void _deactivate(const QString& id);

    const QList<PromoCode>& codes() const { return _codes; }
    bool isLoaded() const { return _loaded; }
    PromoCodeRows* rows() const { return _rows; }

Q_SIGNALS:
    // A list was stored and drawn.
    void loaded();
    // An issue or a switch-off ended; ok when the server took it.
    void acted(bool ok);

protected:
    void retranslate() override;

private:
    void _redraw();

    QList<PromoCode> _codes;
    bool _loaded = false;
    ListFrame _frame;
    PromoCodeRows* _rows = nullptr;
};
