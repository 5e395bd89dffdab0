#pragma once
// The open guest chat: its header (status, who answers it, the reply window, the last order),
// the conversation as bubbles and the reply tools that the window allows. The typed text, the
// candidates, quick replies and promotions belong to the chats screen, so they outlive the chat;
// the card itself follows each new answer in place, keeping the bubbles of the messages it had.

#include "state/guests/whatsapp_api.h"
#include "ui/app_screen.h"
#include "ui/loyalty/promo_codes_tab.h"
#include "widgets/kit_control.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class CardBody;
class QLabel;
class QPlainTextEdit;
class QVBoxLayout;
class Strings;
class TabroButton;
class TabroFileDialogs;
class TabroSelect;

// What the screen keeps for whichever chat is open.
struct ChatFields {
    QList<ChatAssignee> candidates;
    QList<QuickReply> quickReplies;
    QList<CodePromotion> codePromotions;
    std::optional<QString> promotionId;
    QString composer;
    bool busy = false;
};

// An action of the open chat as the screen runs it.
struct ChatRequest {
    std::function<QCoro::Task<GuestChat>(BusinessController&)> send;
    // Empty the composer once it succeeded for the chat still open.
    bool clear = false;
    // What the user is told once it was done.
    std::function<QString(const Strings&)> told{};
};

// 1 to 4 lines: a text field grows with its text and then scrolls.
void fitTextLines(QPlainTextEdit* field);
// "05.03, 09:07": a server time in the zone (the chosen branch's when none), one without a zone
// unchanged; empty when unreadable.
QString chatTime(const QVariant& value, const std::optional<QString>& zone = std::nullopt);
// "Окно открыто ещё …" from the whole minutes left, else "Окно 24 часа закрыто".
QString chatWindowText(const GuestChat& chat, const QDateTime& now, const Strings& strings);
// Trimmed, every run of white space one blank: what a template answer sends.
QString chatNormalizedAnswer(const QString& text);
// The template with "{{2}}" replaced by the normalized answer, or "..." while it is empty.
QString chatTemplatePreview(const QString& templateText, const QString& answer);
// The type a chat photo goes with, from its bytes: JPEG or PNG (a .jpg, .jpeg or .png name);
// none for anything else, whatever the name says (see uploadType).
std::optional<QString> chatPhotoType(const QString& fileName, const QByteArray& bytes);
QString chatAuthorLabel(const ChatMessage& m, const Strings& strings);
// Author, time, "по SMS", delivery, joined by ", ".
QString chatMessageMeta(const ChatMessage& m, const Strings& strings, const std::optional<QString>& zone);
QString chatStatusText(const QString& status, const Strings& strings);

struct ChatPhotoFile {
    QByteArray bytes;
    QString name;
};
// Asks for the photo to send; tests put their own in its place. The default asks the file-dialog
// seam for a "jpg", "jpeg" or "png" file and reads at most the photo cap and one byte more.
using ChatPhotoPicker =
    std::function<QCoro::Task<std::optional<ChatPhotoFile>>(QWidget* context, TabroFileDialogs& dialogs)>;
ChatPhotoPicker& pickChatPhoto();

// One message: its photo read once, when the bubble is made.
class ChatBubble : public AppScreen {
    Q_OBJECT
public:
    ChatBubble(BusinessController& controller, ChatMessage message, QString chatId, std::optional<QString> zone,
               QWidget* parent = nullptr);
    const ChatMessage& message() const { return _message; }
    // The same message as the server now has it (a delivery state that moved on).
    void setMessage(const ChatMessage& message);
    bool hasPhoto() const { return !_photo.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void _fill();
    ChatMessage _message;
    QString _chatId;
    std::optional<QString> _zone;
    QImage _photo;
    QWidget* _photoBox = nullptr;
    QLabel* _review = nullptr;
    QLabel* _body = nullptr;
    QLabel* _error = nullptr;
};

class ChatCard : public AppScreen {
    Q_OBJECT
public:
    using Run = std::function<void(ChatRequest)>;
    ChatCard(BusinessController& controller, GuestChat chat, ChatFields& fields, std::optional<QString> zone,
             std::function<QDateTime()> now, Run run, QWidget* parent = nullptr);
    const GuestChat& chat() const { return _chat; }
    // A newer answer for the same chat: the header and tools follow it, bubbles of messages it
    // still holds stay.
    void setChat(GuestChat chat);
    // Follows the fields: busy, candidates, promotions, the typed text.
    void apply() override;
    // Made so far, for the chat's whole life on this card.
    int bubblesMade() const { return _bubblesMade; }

protected:
    void retranslate() override;

private:
    QWidget* _headerSection();
    QWidget* _conversationSection();
    QWidget* _templateSection();
    QWidget* _promoSection();
    QWidget* _composerBar();
    void _fillHeader();
    void _fillBubbles();
    void _setText(const QString& text, QPlainTextEdit* from);
    void _quickMenu();
    void _pickPhoto();
    void _send();
    void _sendTemplate();
    void _sendPromo();

    GuestChat _chat;
    ChatFields& _fields;
    std::optional<QString> _zone;
    std::function<QDateTime()> _now;
    Run _run;
    CardBody* _body = nullptr;
    QWidget* _header = nullptr;
    QVBoxLayout* _headerColumn = nullptr;
    QVBoxLayout* _bubbleColumn = nullptr;
    QHash<QString, QPointer<ChatBubble>> _bubbles;
    int _bubblesMade = 0;
    QWidget* _templatePanel = nullptr;
    QLabel* _templateNotice = nullptr;
    QWidget* _templateForm = nullptr;
    QPlainTextEdit* _answer = nullptr;
    QLabel* _preview = nullptr;
    TabroButton* _templateSend = nullptr;
    QWidget* _promoPanel = nullptr;
    TabroSelect* _promotion = nullptr;
    QString _promotionsShown;
    TabroButton* _promoSend = nullptr;
    QWidget* _composer = nullptr;
    QPlainTextEdit* _text = nullptr;
    TabroButton* _quick = nullptr;
    TabroButton* _photo = nullptr;
    TabroButton* _sendButton = nullptr;
    bool _filling = false;
};
