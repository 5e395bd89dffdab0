#pragma once
// Who ordered a menu position and whether they came back for it: the summary, the choice of all
// guests, those who ordered it again and those who did not, the guests page by page, a guest's
// orders and an order's receipt. Also the badge of a position's ABC (or XYZ) class.

#include "async/screen_calls.h"
#include "state/reports/repeat_guest_records.h"
#include "state/reports/report_filter.h"
#include "widgets/kit_control.h"

#include <QList>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

class BusinessController;
class QScrollArea;
class ReportsTexts;
class StatusBadge;

// Opens the sheet for the position; the filter stays as given for the sheet's life. Completes
// when the sheet closes.
QCoro::Task<void> showRepeatGuests(QWidget* context, BusinessController& c, ReportFilter filter, QString name,
                                   QString variantId);

struct AbcBadge {
    QString letter;
    QString label;
    // The tone follows the letter: success for "A", attention for "C", neutral for any other.
    StatusBadge* build(QWidget* parent = nullptr) const;
};

class RepeatGuestsSheet : public TabroControl {
    Q_OBJECT
public:
    RepeatGuestsSheet(BusinessController& controller, ReportFilter filter, QString name, QString variantId,
                      QWidget* parent = nullptr);

    const QList<RepeatGuest>& loaded() const { return _loaded; }
    const std::optional<RepeatGuestsPage>& page() const { return _page; }
    const std::optional<QString>& error() const { return _error; }
    std::optional<bool> repeated() const { return _repeated; }
    bool gathering() const { return _calls.busy(QStringLiteral("excel")); }

    // The guest's name, or the phone when there is none.
    static QString _who(const RepeatGuest& guest);
    // Whether and when the guest came back for the position.
    static QString _when(const RepeatGuest& guest, const ReportsTexts& t);
    // The summary line of a page.
    static QString summary(const RepeatGuestsPage& page, const ReportsTexts& t);

    // The next page of the current choice; nothing while one is on its way.
    void _more();
    // A new choice: the list starts again from its first page.
    void _filter(std::optional<bool> repeated);
    void showGuest(std::optional<QString> customerId);
    void showOrder(std::optional<QString> orderId);
    // Gathers every guest of the choice anew, 500 a page, and saves them as a spreadsheet.
    void _excel();

protected:
    // Each part of the sheet takes its new words itself (see rebuild).
    void restyle() override;

private:
    void _load();
    void rebuild();
    QWidget* listView();
    QWidget* guestView(const RepeatGuest& guest);

    BusinessController& _c;
    ReportFilter _filterValue;
    QString _name;
    QString _variantId;
    std::optional<bool> _repeated;
    // The newest page read (its count and figures are the whole set's) and every guest so far.
    std::optional<RepeatGuestsPage> _page;
    QList<RepeatGuest> _loaded;
    std::optional<QString> _customerId;
    std::optional<QString> _orderId;
    std::optional<QString> _error;
    QScrollArea* _scroll;
    TabroLabelStyles _styles;
    TabroScreenCalls _calls;
};
