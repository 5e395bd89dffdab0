#pragma once
// The guests' WhatsApp chats: the chats of one filter on the left, the open chat on the right (or
// in its place on narrow windows). The list and the open chat refresh quietly every 15 s while
// the page is shown and the program is in the foreground.

#include "state/guests/whatsapp_api.h"
#include "ui/app_screen.h"
#include "ui/chats/chat_card.h"
#include "ui/common/branch_clock.h"
#include "ui/common/list_card_flow.h"
#include "ui/common/master_list_parts.h"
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
class TabroChipRow;

// A chat as a painted row, its texts made once per load and language.
struct ChatRow {
    QString key; // "chat-" and the chat's id
    QString id;
    QString title;
    QString subtitle;
    QString unanswered; // the chip's text; empty: none
    QString review;     // the same
    bool selected = false;
};

// The time zone of the chat's own branch, else the chosen branch's.
std::optional<QString> chatZone(const BusinessController& c, const QString& restaurantId);
// The row of a chat: the guest's name or phone over the last text and "<branch> · <time>".
ChatRow chatRow(const ChatSummary& item, bool selected, const Strings& strings, const BranchClock& clock);
// "Новые 3": the label and its count, which shows only when present and not 0.
QString chatFilterLabel(const QString& label, std::optional<qint64> count);

class ChatRows : public TabroShapedRows<ChatRow> {
    Q_OBJECT
public:
    explicit ChatRows(std::function<void(const QString& id)> onTap, QWidget* parent = nullptr);
};

// How often the page refreshes and whose foreground it follows; tests put in their own.
struct ChatsPoll {
    std::chrono::milliseconds period = std::chrono::seconds(15);
    AppLifecycle* lifecycle = nullptr; // none: the application's
};

class ChatsScreen : public AppScreen {
    Q_OBJECT
public:
    ChatsScreen(BusinessController& controller, std::optional<QString> chatId, QWidget* parent = nullptr,
                ChatsPoll poll = {});

    const QString& filter() const { return _filter; }
    const std::optional<ChatList>& list() const { return _list; }
    const std::optional<QString>& openId() const { return _flow.openId(); }
    const std::optional<GuestChat>& chat() const { return _flow.record(); }
    const ChatFields& fields() const { return _fields; }
    ChatCard* card() const { return _card.data(); }
    PollWhileShown* poll() const { return _poll; }

    // "NEW", "IN_WORK", "MINE" or "RESOLVED": the list shows its loading frame until the answer.
    void chooseFilter(const QString& filter);
    // Opens the chat (none: the list alone), emptying the composer and the candidates.
    void openChat(std::optional<QString> id);
    // Busy meanwhile; the answer becomes the open chat while it is still the one open, then the
    // list is loaded again.
    void runAction(ChatRequest request);
    // Not quiet: through guard, then the quick replies and the code promotions.
    void loadList(bool quiet = false);
    // The list quietly, then the open chat unless an action runs.
    void refreshQuietly();

protected:
    void retranslate() override;
    void restyle() override;

private:
    void _readAssignees(const QString& id);
    void _fillList();
    void _placeCard();

    QString _filter = QStringLiteral("NEW");
    std::optional<ChatList> _list;
    ChatFields _fields;

    TabroLabelStyles _styles;
    PollWhileShown* _poll = nullptr;
    TabroChipRow* _chips = nullptr;
    ChatRows* _rows = nullptr;
    QPointer<ChatCard> _card;
    MasterListPage _page;
    // A chat changed in another window reads again there.
    ListCardFlow<GuestChat> _flow;
};
