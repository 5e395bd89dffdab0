#pragma once
// What the supplier and money pages share: money and day texts, the money cell and line, the
// toolbar button, the day picker and the supplier picker.

#include "async/screen_calls.h"
#include "state/purchase/supplier_debts_api.h"
#include "ui/common/bar_button.h"
#include "ui/common/bound_texts.h"
#include "ui/common/pick_day.h"
#include "widgets/kit_control.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class BusinessController;
class QLabel;
class QLineEdit;
class QScrollArea;
class QStackedWidget;
class QTimer;
class QVBoxLayout;
class TabroRowList;

// In a namespace of their own: the staff pages have a dayText of another rule.
namespace supplier_common {

// Whole tenge of a money value ("-1 501 ₸"); empty for none. A text that is no amount shows as
// it came.
QString sumText(const SupplierMoney& value);
// Below zero: -0.00 is zero, not negative.
bool isNegative(const SupplierMoney& value);
// None, or a text that reads as 0.
bool isZeroMoney(const SupplierMoney& value);
// yyyy-mm-dd as dd.mm.yyyy; any text that is not three parts between "-" comes back unchanged.
QString dayText(const QString& text);

} // namespace supplier_common

// One money value, right-aligned in tabular figures on one line, made smaller (never larger)
// when its space is narrower than the text; negative values in the problem colour.
class SumCell : public TabroControl {
    Q_OBJECT
public:
    SumCell(SupplierMoney value, bool bold = false, bool blankZero = false, QWidget* parent = nullptr);
    QString text() const { return _text; }
    QColor color() const;
    // The font as the cell draws it at its present width.
    QFont drawnFont() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void restyle() override { update(); }

private:
    QFont _font() const;
    SupplierMoney _value;
    QString _text;
    bool _bold;
};

// A muted caption in the first half of the row and the value's cell in the second.
class SumLine : public TabroControl {
    Q_OBJECT
public:
    SumLine(QString label, SupplierMoney value, bool bold = false, QWidget* parent = nullptr);
    QLabel* caption() const { return _caption; }
    SumCell* sum() const { return _sum; }

private:
    QLabel* _caption;
    SumCell* _sum;
};

// The supplier picker's content: a search field and the suppliers found, searched again a pause
// after the last change of the text. Only the newest search's answer is shown.
class SupplierPicker : public TabroControl {
    Q_OBJECT
public:
    SupplierPicker(BusinessController& controller, std::optional<QString> exceptId,
                   QWidget* parent = nullptr);
    QLineEdit* field() const { return _field; }
    // The pause after the last change (250 ms); tests set their own and say when it passed.
    QTimer* searchTimer() const { return _timer; }
    TabroRowList* list() const { return _list; }
    // The suppliers offered; none before the first answer.
    const std::optional<QList<SupplierRecord>>& shown() const { return _shown; }

Q_SIGNALS:
    void picked(const SupplierRecord& supplier);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void _search(const QString& text);
    void _show();

    BusinessController& _c;
    std::optional<QString> _exceptId;
    TabroScreenCalls _calls;
    QLineEdit* _field;
    QTimer* _timer;
    QStackedWidget* _states;
    QLabel* _nothing;
    QScrollArea* _scroll;
    TabroRowList* _list;
    std::optional<QList<SupplierRecord>> _shown;
};

// The supplier the user picks in a dialog, or none when it is dismissed. The supplier with the
// id exceptId, and suppliers merged into others, are not offered.
QCoro::Task<std::optional<SupplierRecord>> pickSupplier(QWidget* context, BusinessController& controller,
                                                        std::optional<QString> exceptId = std::nullopt);

// What a supplier list page's body shows: a spinner until the first answer (a failure of it
// with its retry), the empty text, or
// the content made for it. Keys: prefix + "Body", "Loading" and "Empty".
struct SupplierListBody {
    QString prefix;
    bool loaded = false;
    bool empty = false;
    // Bound in the context's texts: it follows the language in place.
    TextOf emptyText;
    std::function<QWidget*()> content;
};
// The body made anew; the page shows it in its base's body, in place of the one before.
QWidget* supplierListBody(QWidget* context, SupplierListBody params);
