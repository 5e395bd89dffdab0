#pragma once
// The card of one review case: the order and the complaint, the reasons, the conversation with
// the guest, a compensation and the closing note. The typed texts and the compensation choice
// belong to the cases tab, so they outlive the card, which is made again from each answer.

#include "state/guests/reviews_api.h"
#include "ui/common/branch_clock.h"
#include "ui/loyalty/promo_codes_tab.h"
#include "widgets/kit_control.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class BusinessController;
class CardBody;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;
class Strings;
class TabroButton;
class TabroChipRow;
class TabroFieldGroup;
class TabroSegmented;
class TabroSelect;

// What the tab keeps for whichever case is open.
struct ReviewCaseFields {
    QString reply;
    QString amount = QStringLiteral("500");
    QString closeNote;
    QString compensationKind = QStringLiteral("POINTS");
    std::optional<QString> promotionId;
    QList<CodePromotion> codePromotions;
    bool busy = false;
};

// An action of the card as the tab runs it: the request, what to do with the fields once it
// succeeded for the case still open, and how a refusal is followed up.
struct ReviewCaseRequest {
    std::function<QCoro::Task<ReviewCase>(BusinessController&)> send;
    std::function<void(ReviewCaseFields&)> done{};
    // What the user is told once the answer came, from the case as it now stands.
    std::function<QString(const Strings&, const ReviewCase&)> told{};
    // The body carries the case's version: a refusal for a stale one reads the case again.
    bool versioned = false;
    // An exactly-once operation: an already recorded one reads the case again.
    bool once = false;
};

// The reason codes in the card's order.
const QStringList& reviewReasonCodes();
// The tags after a chip was switched: a code switched on goes last, one switched off is dropped
// wherever it stands; the others keep their order.
QStringList toggledReviewTags(const QStringList& tags, const QString& code, bool on);
// The bonus amount to send: a whole number of at least 1 (grouping blanks allowed), else none.
std::optional<QString> reviewBonusAmount(const QString& text);
// A closing note is sent trimmed and only with three characters or more.
bool reviewCloseNoteReady(const QString& note);
// The muted line under the complaint: the guest, the branch, the total and the courier.
QString reviewCaseFacts(const ReviewCase& c, const Strings& strings);
// A message's author as its bubble names it.
QString reviewMessageAuthor(const ReviewMessage& m, const Strings& strings);
// The line under a message: author, date in the branch time (DD.MM.YYYY) and the delivery note.
QString reviewMessageFooter(const ReviewMessage& m, const Strings& strings, const BranchClock& clock);
// A server time as the branch's day, DD.MM.YYYY; "нет" when absent.
QString reviewCaseDay(const QString& at, const Strings& strings, const BranchClock& clock);

class ReviewCaseCard : public TabroControl {
    Q_OBJECT
public:
    using Run = std::function<void(ReviewCaseRequest)>;
    ReviewCaseCard(ReviewCase record, ReviewCaseFields& fields, std::optional<QString> zone, Run run,
                   QWidget* parent = nullptr);
    const ReviewCase& record() const { return _case; }
    // Where its sections are scrolled to, kept when the card is made again for the same case.
    int scrolled() const;
    void scrollTo(int position);
    // Follows the fields: busy, the promotions, the buttons' conditions.
    void apply();

protected:
    void retranslate() override;
    void restyle() override;

private:
    QWidget* _orderSection();
    QWidget* _reasonsSection();
    QWidget* _conversationSection();
    QWidget* _compensationSection();
    QWidget* _closingSection();
    void _toggle(const QString& code, bool on);
    void _sendReply();
    void _give();
    void _close();

    ReviewCase _case;
    ReviewCaseFields& _fields;
    BranchClock _clock;
    Run _run;
    TabroLabelStyles _styles;
    CardBody* _body = nullptr;
    TabroChipRow* _chips = nullptr;
    QPlainTextEdit* _reply = nullptr;
    TabroButton* _send = nullptr;
    TabroSegmented* _kind = nullptr;
    TabroFieldGroup* _amountBox = nullptr;
    QLineEdit* _amount = nullptr;
    QLabel* _noPromotions = nullptr;
    TabroSelect* _promotion = nullptr;
    TabroFieldGroup* _promotionBox = nullptr;
    QString _promotionsShown;
    TabroButton* _giveButton = nullptr;
    QLineEdit* _closeNote = nullptr;
    TabroButton* _closeButton = nullptr;
};
