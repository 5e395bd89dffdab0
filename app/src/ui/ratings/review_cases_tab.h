#pragma once
// The cases opened for guests' low ratings, in work or closed, with the card of the chosen one
// beside the list (or in its place on narrow windows). The list refreshes quietly every 30 s
// while the page is shown; the card is read when a case is opened and after each action.

#include "state/guests/reviews_api.h"
#include "ui/app_screen.h"
#include "ui/common/list_card_flow.h"
#include "ui/common/master_list_parts.h"
#include "ui/ratings/review_case_card.h"
#include "widgets/row_shape.h"

#include <QPointer>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

class AppLifecycle;
class PollWhileShown;
class Strings;
class TabroSegmented;

// A case as a painted row, its texts made once per load and language.
struct ReviewCaseRow {
    QString key; // "reviewCase-" and the case's id
    QString id;
    QString title;
    QString subtitle;
    bool selected = false;
};

// The row of a case: "Заказ № N · Еда: F из 5" over the comment (or its stand-in) and
// "<branch>, DD.MM.YYYY" in the branch's time.
ReviewCaseRow reviewCaseRow(const ReviewCaseItem& item, bool selected, const Strings& strings, const BranchClock& clock);

class ReviewCaseRows : public TabroShapedRows<ReviewCaseRow> {
    Q_OBJECT
public:
    explicit ReviewCaseRows(std::function<void(const QString& id)> onTap, QWidget* parent = nullptr);
};

// How often the list refreshes and whose foreground it follows; tests put in their own.
struct ReviewCasesPoll {
    std::chrono::milliseconds period = std::chrono::seconds(30);
    AppLifecycle* lifecycle = nullptr; // none: the application's
};

class ReviewCasesTab : public AppScreen {
    Q_OBJECT
public:
    ReviewCasesTab(BusinessController& controller, std::optional<QString> focusCaseId,
                   QWidget* parent = nullptr, ReviewCasesPoll poll = {});

    const QString& filter() const { return _filter; }
    const std::optional<ReviewCaseList>& list() const { return _list; }
    const std::optional<QString>& selected() const { return _flow.openId(); }
    const std::optional<ReviewCase>& card() const { return _flow.record(); }
    const ReviewCaseFields& fields() const { return _fields; }
    ReviewCaseCard* cardView() const { return _cardView.data(); }
    PollWhileShown* poll() const { return _poll; }

    // "IN_WORK" or "CLOSED": the list pane shows its loading frame until the answer; the card stays.
    void chooseFilter(const QString& filter);
    // Opens the case (none: the list alone), emptying the reply and the closing note.
    void openCase(std::optional<QString> id);
    // Runs a card's action: busy meanwhile; the answer becomes the card of the case it was for
    // while that case is still open, and the list is loaded again.
    void runAction(ReviewCaseRequest request);
    // The list through guard, then the promotions for compensations.
    void loadList();

protected:
    void retranslate() override;
    void restyle() override;

private:
    void _refreshQuietly();
    void _fillList();
    void _placeCard();

    QString _filter = QStringLiteral("IN_WORK");
    std::optional<ReviewCaseList> _list;
    ReviewCaseFields _fields;

    TabroLabelStyles _styles;
    PollWhileShown* _poll = nullptr;
    TabroSegmented* _filterChoice = nullptr;
    ReviewCaseRows* _rows = nullptr;
    QPointer<ReviewCaseCard> _cardView;
    MasterListPage _page;
    ListCardFlow<ReviewCase> _flow;
};
