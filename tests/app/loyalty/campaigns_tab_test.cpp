// Campaigns: the actions a row offers by status and right, the labels of unknown codes, a send
// asked first and sent once, a stop with its reason, the results window, the bodies the new
// campaign dialog sends, and closing mid-request.
#include "loyalty_fixture.h"
#include "test_clock.h"
#include "test_main.h"
#include "i18n/guests/crm_texts.h"
#include "i18n/common/strings.h"
#include "ui/loyalty/audience_pick_screen.h"
#include "ui/loyalty/campaigns_tab.h"
#include "widgets/controls.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Drives the campaigns tab through its widgets against a fake server and checks the texts shown,
// the buttons offered and the request bodies sent. Each test builds a CampaignsWindow, which
// registers a default answer for every address below before it makes the tab, so that the first
// load finds them. A test then replaces single answers ahead of the step that asks for them, and
// holds one back with FakeHold when it has to look at the screen mid-request. Replies arrive
// through the event loop, so checks that depend on one wait for it first.
const QString kCampaigns = kCrmBase + u"/campaigns"_s;
const QString kSegments = kCrmBase + u"/crm/segments"_s;
const QString kTemplates = kCrmBase + u"/message-templates"_s;
const QString kCodes = kCrmBase + u"/promo-codes"_s;
const QString kPreview = kCrmBase + u"/crm/audiences/preview"_s;
const QString kCustomers = kCrmBase + u"/crm/customers"_s;

// Members in more are inserted after the defaults and replace those with the same key, so passing
// a channel of PUSH overrides SMS. The name comes from the id: c1 gives "Кампания c1".
QJsonObject campaign(const QString& id, const QString& status, const QJsonObject& more = {}) {
    QJsonObject c{{"id", id},          {"name", QString(u"Кампания "_s + id)}, {"channel", "SMS"}, {"status", status},
                  {"treatment", 120}, {"control", 12},                        {"offerType", "NONE"}};
    for (auto it = more.begin(); it != more.end(); ++it)
        c.insert(it.key(), it.value());
    return c;
}

QJsonObject items(const QJsonArray& list) {
    return QJsonObject{{"items", list}};
}

// With system false the member is left out altogether, and seg-7 is the one group to be had.
// Otherwise NEW comes first, and the dialog starts with it, which is why most create cases expect
// it without choosing it.
QJsonObject segments(bool system = true) {
    QJsonObject out{{"items", QJsonArray{QJsonObject{{"id", "seg-7"}, {"name", "Любят пиццу"}}}}};
    if (system)
        out.insert("system", QJsonArray{QJsonObject{{"code", "NEW"}, {"name", "Новые"}, {"size", 42}},
                                        QJsonObject{{"code", "LOST"}, {"name", "Потерянные"}, {"size", 211}}});
    return out;
}

// The second template has an approval date and two parameters; the third has no approvedAt, so the
// dialog does not offer it. noApprovedWhatsAppTemplate picks templates by index, so keep the
// order.
QJsonArray templates() {
    return {QJsonObject{{"id", "t-sms"}, {"name", "Весна СМС"}, {"channel", "SMS"}, {"kind", "MARKETING"},
                        {"active", true}, {"body", "Весной скидка"}},
            QJsonObject{{"id", "t-wa"},        {"name", "Весна WA"},  {"channel", "WHATSAPP"},
                        {"kind", "MARKETING"}, {"active", true},      {"waName", "spring"},
                        {"approvedAt", "2026-03-01T00:00:00Z"},       {"paramsCount", 2},
                        {"body", "{{1}}, ждём вас {{2}}"}},
            QJsonObject{{"id", "t-wa-pending"}, {"name", "Не одобрен"}, {"channel", "WHATSAPP"},
                        {"kind", "MARKETING"},  {"active", true},       {"waName", "pending"},
                        {"paramsCount", 0},     {"body", "Привет"}}};
}

// Gives a test the controller, the fake server and a shown tab, with helpers that press, choose
// and type by object name. The helpers wait for what they need where an earlier step may still be
// building it.
struct CampaignsWindow : ScreenHarness {
    FixedBranchZone zone;
    // Declared before window so that it outlives it. Members are destroyed in reverse order, so
    // the window takes the tab down first, while the controller the tab was given still exists.
    std::unique_ptr<ControllerFixture> f;
    QWidget window;
    // The window owns the tab. The pointer turns null when closedMidRequest deletes the tab while
    // this struct lives on.
    QPointer<CampaignsTab> tab;

    // The list is taken as a whole response, not as JSON, so that a test can make the very first
    // load fail or hold it back. The base is constructed before window, so the address it gets is
    // one to keep, not a widget to use yet.
    CampaignsWindow(FakeResponse list, const QStringList& rights = {"campaign.manage", "campaign.send"},
                    bool loyaltyOn = true, const QJsonObject& segmentAnswer = segments())
        : ScreenHarness(&window) {
        f = loyaltyFixture(rights, loyaltyOn);
        f->server.on("GET", kCampaigns, std::move(list));
        f->server.on("GET", kSegments, FakeResponse::json(segmentAnswer));
        f->server.on("GET", kTemplates, FakeResponse::json(items(templates())));
        f->server.on("GET", kCodes,
                     FakeResponse::json(items({QJsonObject{{"id", "pc-1"}, {"code", "SPRING"}, {"active", true},
                                                           {"promotionName", "Весна"}, {"used", 0}}})));
        f->server.on("POST", kCampaigns,
                     FakeResponse::json(QJsonObject{{"id", "new"}, {"treatment", 300}, {"control", 33}}, 201));
        f->server.on("POST", kPreview,
                     FakeResponse::json(QJsonObject{{"receive", 5}, {"later", 0}, {"control", 0}, {"people", QJsonArray{}}}));
        // Empties the log before the tab exists, so the counts the tests make start from the tab's
        // own requests.
        f->server.clearLog();
        window.resize(1000, 800);
        auto* layout = new QVBoxLayout(&window);
        tab = new CampaignsTab(*f->controller, &window);
        layout->addWidget(tab);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            QTest::qFail("window not shown", __FILE__, __LINE__);
    }
    // The short form for a first load that succeeds; with no arguments the list is empty.
    explicit CampaignsWindow(const QJsonArray& list = {}, const QStringList& rights = {"campaign.manage", "campaign.send"})
        : CampaignsWindow(FakeResponse::json(items(list)), rights) {}

    // Call this before looking at rows or parts, which come with the list's reply. A deleted tab
    // counts as not loaded.
    bool loaded() const {
        return tabroWaitFor([this] { return tab && tab->isLoaded(); }, kTabroTestWaitMs);
    }
    // Rows are keyed by "campaign-" and the id, while part() takes the whole key, such as
    // sendCampaign-c1.
    const CampaignRow* row(const QString& id) const { return tab->rows()->row(u"campaign-"_s + id); }
    std::optional<TabroFoundPart> part(const QString& key) const { return tab->rows()->part(key); }
    // The leading :: reaches the free function; without it the name would find this member.
    // QVERIFY2 returns from the helper it stands in, so after a failure the calling test carries
    // on with its next line.
    void pressPart(const QString& key) const { QVERIFY2(::pressPart(tab->rows(), key), qPrintable(key)); }
    std::optional<QString> message() const { return shownMessage(const_cast<QWidget*>(&window)); }

    // The dialog opens after the segments, templates and promo codes have been read one after
    // another, hence the wait. The answer is false if it did not come in time.
    bool openDialog() const {
        press(u"newCampaign"_s);
        return tabroWaitFor([] { return visibleNamed(u"campaignName"_s) != nullptr; }, kTabroTestWaitMs);
    }
    // Picks the option shown with this label, as the user does.
    void choose(const QString& select, const QString& label) const {
        // Parts made anew by an earlier choice show on the next turn of the event loop.
        (void)tabroWaitFor([&] { return visibleNamed(select) != nullptr; }, kTabroTestWaitMs);
        auto* field = qobject_cast<TabroSelect*>(visibleNamed(select));
        QVERIFY2(field, qPrintable(select));
        const int index = field->combo()->findText(label);
        // findText gives -1 for a label that is not offered, and the message then names both the
        // field and the label.
        QVERIFY2(index >= 0, qPrintable(select + u" "_s + label));
        field->combo()->setCurrentIndex(index);
        // Qt emits activated for a choice made by the user and not for setCurrentIndex, so it is
        // sent by hand; a field that listens to it would otherwise miss the change.
        Q_EMIT field->combo()->activated(index);
    }
    QStringList options(const QString& select) const {
        (void)tabroWaitFor([&] { return visibleNamed(select) != nullptr; }, kTabroTestWaitMs);
        auto* field = qobject_cast<TabroSelect*>(visibleNamed(select));
        QStringList out;
        // A field that never appeared gives an empty list, which then fails the caller's
        // comparison.
        for (int i = 0; field && i < field->combo()->count(); ++i)
            out << field->combo()->itemText(i);
        return out;
    }
    void line(const QString& name, const QString& text) const {
        (void)tabroWaitFor([&] { return visibleNamed(name) != nullptr; }, kTabroTestWaitMs);
        QVERIFY2(setLine(name, text), qPrintable(name));
    }
    void body(const QString& text) const {
        auto* field = qobject_cast<QPlainTextEdit*>(visibleNamed(u"campaignBody"_s));
        QVERIFY(field);
        field->setPlainText(text);
    }
    bool saveEnabled() const { return actionEnabled(u"saveCampaign"_s); }
    // The body of the latest create request, or an empty object when none was made, so last() is
    // not called on an empty list.
    QJsonObject sent() const {
        const QList<FakeRequest> posts = f->server.requests("POST", kCampaigns);
        return posts.isEmpty() ? QJsonObject() : posts.last().json().toObject();
    }
};

// An undefined uplift leaves the member out, as for a campaign with no control group; any other
// value goes in as given, number or text. Money comes as text and counts as numbers, so both kinds
// are met in one answer.
QJsonObject results(const QJsonValue& uplift) {
    QJsonObject r{{"name", "Весна"},
                  {"messages", QJsonObject{{"sent", 100}, {"delivered", 95}, {"opened", 40}, {"clicked", 7},
                                           {"deferred", 3}, {"skipped", 2}, {"failed", 1}}},
                  {"attributionDays", 14},
                  {"attributionEndsAt", "2027-01-14T19:30:00Z"},
                  {"groups", QJsonArray{QJsonObject{{"group", "TREATMENT"}, {"customers", 100}, {"buyers", 12},
                                                    {"orders", 15}, {"revenue", "123456.70"},
                                                    {"grossProfit", "40000"}, {"avgCheck", "8230.45"},
                                                    {"repeatBuyers", 3}, {"discountCost", "0"},
                                                    {"redeemedBonus", "1500.50"}}}}};
    if (!uplift.isUndefined())
        r.insert("conversionUplift", uplift);
    return r;
}

// A missing label reads as empty text, so the comparison fails with the expected text printed.
QString shownText(const QString& key) {
    auto* label = qobject_cast<QLabel*>(visibleNamed(key));
    return label ? label->text() : QString();
}

} // namespace

// The tests build a window each and share nothing but _settings, which lives as long as the test
// object.
class CampaignsTabTest : public QObject {
    Q_OBJECT
    TempSettings _settings;

private Q_SLOTS:
    void actionsByStatusAndRight_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("maySend");
        QTest::addColumn<bool>("send");
        QTest::addColumn<bool>("stop");
        QTest::addColumn<QString>("label");
        // A draft can be sent or stopped, and a campaign being sent can be stopped. The other
        // statuses offer neither, and an unknown code gets a neutral label. Without campaign.send
        // a row has no stop button either, even with campaign.manage.
        QTest::newRow("draft, may send") << u"DRAFT"_s << true << true << true << u"Черновик"_s;
        QTest::newRow("draft, may not") << u"DRAFT"_s << false << false << false << u"Черновик"_s;
        QTest::newRow("sending, may send") << u"SENDING"_s << true << false << true << u"Отправляется"_s;
        QTest::newRow("sending, may not") << u"SENDING"_s << false << false << false << u"Отправляется"_s;
        QTest::newRow("sent") << u"SENT"_s << true << false << false << u"Отправлена"_s;
        QTest::newRow("cancelled") << u"CANCELLED"_s << true << false << false << u"Отменена"_s;
        QTest::newRow("unknown") << u"SCHEDULED"_s << true << false << false << u"Статус уточняется"_s;
    }
    void actionsByStatusAndRight() {
        QFETCH(QString, status);
        QFETCH(bool, maySend);
        QFETCH(bool, send);
        QFETCH(bool, stop);
        QFETCH(QString, label);
        const QStringList rights = maySend ? QStringList{"campaign.manage", "campaign.send"} : QStringList{"campaign.manage"};
        CampaignsWindow w(QJsonArray{campaign(u"c1"_s, status)}, rights);
        QVERIFY(w.loaded());
        QCOMPARE(w.row(u"c1"_s)->title, u"Кампания c1 · СМС · "_s + label);
        // A button that does not apply is absent from the row, not shown disabled. Disabled is
        // kept for a wait, as aSendIsAskedFirstAndGoesOnce shows.
        QCOMPARE(w.part(u"sendCampaign-c1"_s).has_value(), send);
        QCOMPARE(w.part(u"stopCampaign-c1"_s).has_value(), stop);
        // Every row opens its results.
        w.f->server.on("GET", kCampaigns + u"/c1"_s, FakeResponse::json(results(QJsonValue())));
        QTest::mouseClick(w.tab->rows(), Qt::LeftButton, {}, w.tab->rows()->rowRect(u"campaign-c1"_s).topLeft() + QPoint(40, 10));
        QTRY_VERIFY(visibleNamed(u"uplift"_s));
    }

    void rowTexts_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        QTest::newRow("bonus offer")
            << campaign(u"c1"_s, u"SENT"_s,
                        {{"channel", "WHATSAPP"}, {"offerType", "BONUS"}, {"bonusAmount", "1500"}, {"bonusLifetimeDays", 7}})
            << u"Кампания c1 · WhatsApp · Отправлена"_s
            << u"Получат 120 · контроль 12 · Бонусы 1\u00A0500\u00A0₸ на 7 дн."_s;
        QTest::newRow("promo code, no bonus part")
            << campaign(u"c1"_s, u"SENT"_s, {{"channel", "PUSH"}, {"offerType", "PROMO_CODE"}})
            << u"Кампания c1 · Уведомление в приложении · Отправлена"_s
            << u"Получат 120 · контроль 12 · Промокод"_s;
        // Codes the tab does not know still give a full row: the channel becomes "Другой канал"
        // and the offer reads as none.
        QTest::newRow("unknown channel and offer")
            << campaign(u"c1"_s, u"SENT"_s, {{"channel", "TELEGRAM"}, {"offerType", "GIFT"}})
            << u"Кампания c1 · Другой канал · Отправлена"_s << u"Получат 120 · контроль 12 · Без предложения"_s;
    }
    void rowTexts() {
        QFETCH(QJsonObject, json);
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        CampaignsWindow w(QJsonArray{json});
        QVERIFY(w.loaded());
        QCOMPARE(w.row(u"c1"_s)->title, title);
        QCOMPARE(w.row(u"c1"_s)->subtitle, subtitle);
    }

    // Mend: a send is asked first and goes once however often it is pressed.
    void aSendIsAskedFirstAndGoesOnce() {
        CampaignsWindow w(QJsonArray{campaign(u"c1"_s, u"DRAFT"_s)});
        QVERIFY(w.loaded());
        const QString send = kCampaigns + u"/c1/send"_s;
        // Holds back the send's reply until release(), so the row can be looked at while the
        // request is under way.
        FakeHold gate;
        w.f->server.on("POST", send,
                       FakeResponse::json(QJsonObject{{"messages", QJsonObject{{"sent", 110}, {"deferred", 6}, {"skipped", 4}}}})
                           .held(gate));
        w.pressPart(u"sendCampaign-c1"_s);
        QTRY_VERIFY(visibleNamed(u"confirmSend"_s));
        QVERIFY(labelShown(u"Отправить «Кампания c1»? Сообщение получат гостей: 120"_s));
        // The first round ends in a refusal: the question closes, the row's button works again and
        // nothing is posted.
        w.press(u"cancelAction"_s);
        QTRY_VERIFY(!visibleNamed(u"confirmSend"_s));
        QTRY_VERIFY(w.part(u"sendCampaign-c1"_s)->enabled);
        // A request started from queued work would be missed by counting at once, so the queue is
        // run dry before the count of 0 is trusted.
        QVERIFY(queuedWorkDone());
        QCOMPARE(w.f->server.count("POST", send), 0);

        w.pressPart(u"sendCampaign-c1"_s);
        QTRY_VERIFY(visibleNamed(u"confirmSend"_s));
        // The row's buttons wait while the question is open and while the send runs.
        QVERIFY(!w.part(u"sendCampaign-c1"_s)->enabled);
        w.press(u"confirmSend"_s);
        QVERIFY(gate.waitForRequest());
        QVERIFY(!w.part(u"sendCampaign-c1"_s)->enabled);
        // A second press while the reply is held; the count of 1 further down shows that it sent
        // nothing.
        w.pressPart(u"sendCampaign-c1"_s);
        // Set before the release because the list is read again after the send. The new status
        // SENDING is what takes the send button away, and the wait below depends on that.
        w.f->server.on("GET", kCampaigns, FakeResponse::json(items({campaign(u"c1"_s, u"SENDING"_s)})));
        gate.release();
        // The three counts come from the reply: 110 + 6 + 4 make up the 120 guests named in the
        // question.
        QTRY_COMPARE(w.message(), std::optional<QString>(u"Отправлено 110, отложено 6, пропущено 4"_s));
        QTRY_VERIFY(!w.part(u"sendCampaign-c1"_s));
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QCOMPARE(w.f->server.count("POST", send), 1);
        // The send posts an empty object as its body.
        QCOMPARE(w.f->server.requests("POST", send).first().json(), QJsonValue(QJsonObject{}));
        QTRY_VERIFY(!visibleNamed(u"confirmSend"_s));
    }

    // The first click into a scrolled list lands where it points: focusing the list does not
    // scroll its first row back into view under the pointer.
    void aClickInAScrolledList() {
        // Thirty rows are more than the 800 pixel window can show, so there is something to
        // scroll.
        QJsonArray list;
        for (int i = 0; i < 30; ++i)
            list.append(campaign(QString::number(i), u"DRAFT"_s));
        CampaignsWindow w(list);
        QVERIFY(w.loaded());
        auto* page = w.find<QScrollArea>(u"campaignsList"_s);
        QVERIFY(page);
        // The range stays at 0 until the rows are laid out, and scrolling before that would leave
        // the list at the top with nothing tested.
        QTRY_VERIFY(page->verticalScrollBar()->maximum() > 0);
        page->verticalScrollBar()->setValue(page->verticalScrollBar()->maximum());
        const int scrolled = page->verticalScrollBar()->value();
        QVERIFY(w.tab->rows()->part(u"sendCampaign-29"_s));
        // The box is in the coordinates of the rows widget, the same ones QTest's mouse calls
        // take, so the scroll offset need not be worked in.
        const QPoint at = w.tab->rows()->part(u"sendCampaign-29"_s)->box.center();
        // Press and release are sent apart so that the scroll position can be compared between
        // them. If the press moved the list, the release would land on another row.
        QTest::mousePress(w.tab->rows(), Qt::LeftButton, {}, at);
        QCOMPARE(page->verticalScrollBar()->value(), scrolled);
        QTest::mouseRelease(w.tab->rows(), Qt::LeftButton, {}, at);
        QTRY_VERIFY(visibleNamed(u"confirmSend"_s));
        QVERIFY(labelShown(u"Отправить «Кампания 29»"_s));
        w.press(u"cancelAction"_s);
        QTRY_VERIFY(!visibleNamed(u"confirmSend"_s));
    }

    void aStopNeedsThreeCharacters() {
        CampaignsWindow w(QJsonArray{campaign(u"c1"_s, u"SENDING"_s)});
        QVERIFY(w.loaded());
        const QString cancel = kCampaigns + u"/c1/cancel"_s;
        w.f->server.on("POST", cancel, FakeResponse::json(QJsonObject{}));
        w.pressPart(u"stopCampaign-c1"_s);
        QTRY_VERIFY(visibleNamed(u"reason"_s));
        QVERIFY(labelShown(u"Остановить «Кампания c1»"_s));
        // Spaces at the ends do not count: " ab " has four characters but two that matter, so
        // confirming stays off, while " abc " reaches three. The body further down carries the
        // trimmed "abc".
        w.type(u"reason"_s, u" ab "_s);
        QVERIFY(!w.enabled(u"confirmReason"_s));
        w.type(u"reason"_s, u" abc "_s);
        QVERIFY(w.enabled(u"confirmReason"_s));
        // The stop is followed by a new read of the list, so the changed status has to be in place
        // before confirming.
        w.f->server.on("GET", kCampaigns, FakeResponse::json(items({campaign(u"c1"_s, u"CANCELLED"_s)})));
        w.press(u"confirmReason"_s);
        QTRY_VERIFY(!w.part(u"stopCampaign-c1"_s));
        QCOMPARE(w.f->server.requests("POST", cancel).first().json(), QJsonValue(QJsonObject{{"reason", "abc"}}));
        QVERIFY(w.row(u"c1"_s)->title.endsWith(u"Отменена"_s));
    }

    void theResultsWindow_data() {
        QTest::addColumn<QJsonValue>("uplift");
        QTest::addColumn<QString>("line");
        QTest::newRow("no control group") << QJsonValue(QJsonValue::Undefined) << u"Эффект: нет контрольной группы"_s;
        QTest::newRow("negative") << QJsonValue(-1.5) << u"Эффект на конверсию: \u22121,5 п. п."_s;
        QTest::newRow("as text") << QJsonValue(u"2.250"_s) << u"Эффект на конверсию: 2,25 п. п."_s;
    }
    void theResultsWindow() {
        QFETCH(QJsonValue, uplift);
        QFETCH(QString, line);
        CampaignsWindow w(QJsonArray{campaign(u"c1"_s, u"SENT"_s)});
        QVERIFY(w.loaded());
        w.f->server.on("GET", kCampaigns + u"/c1"_s, FakeResponse::json(results(uplift)));
        QTest::mouseClick(w.tab->rows(), Qt::LeftButton, {}, w.tab->rows()->rowRect(u"campaign-c1"_s).topLeft() + QPoint(40, 10));
        QTRY_VERIFY(visibleNamed(u"upliftText"_s));
        QCOMPARE(shownText(u"upliftText"_s), line);
        QCOMPARE(shownText(u"messagesText"_s),
                 u"Сообщения: отправлено 100 · доставлено 95 · открыто 40 · переходов 7 · отложено 3 · пропущено 2 · ошибок 1"_s);
        // The answer says 14 January 19:30 UTC, yet the 15th is shown: the day is taken in a zone
        // ahead of UTC. Five hours ahead, for example, it is already 00:30 of the next day.
        QCOMPARE(shownText(u"attributionText"_s), u"Окно атрибуции 14 дн., до 15.01.2027"_s);
        QCOMPARE(shownText(u"group-TREATMENTText"_s), u"Воздействие · 100 клиентов"_s);
        // Money is rounded to whole units, halves upwards: 123456.70 shows as 123 457, 8230.45 as
        // 8 230 and 1500.50 as 1 501.
        QCOMPARE(shownText(u"group-TREATMENTDetail"_s),
                 u"Купили 12 · заказов 15 · выручка 123\u00A0457\u00A0₸ · валовая прибыль 40\u00A0000\u00A0₸ · средний чек "
                 "8\u00A0230\u00A0₸ · повторно 3 · скидки 0\u00A0₸ · бонусами 1\u00A0501\u00A0₸"_s);
        QVERIFY(labelShown(u"Весна"_s));
    }

    void anEmptyListAndAFailedFirstLoad() {
        {
            // The inner block destroys this window before the next one is made, so that its
            // widgets cannot be taken for those of the second.
            CampaignsWindow w;
            QVERIFY(w.loaded());
            QTRY_VERIFY(w.shows(u"noCampaigns"_s));
            QCOMPARE(w.text(u"noCampaigns"_s), u"Кампаний нет"_s);
            QCOMPARE(w.text(u"newCampaign"_s), u"Кампания"_s);
        }
        CampaignsWindow w(FakeResponse::error(500, u"INTERNAL"_s));
        // Waits for the request to arrive first; allAnswered could otherwise hold simply because
        // nothing had been asked yet.
        QVERIFY(w.f->server.waitForRequest("GET", kCampaigns));
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        // A failed load must not look like an empty list, so the loading state stays until the
        // retry button appears.
        QVERIFY(!w.shows(u"noCampaigns"_s));
        QVERIFY(w.shows(u"campaignsLoading"_s));
        QTRY_VERIFY(w.shows(u"loadRetry"_s));
        // The good answer replaces the error before the retry is pressed, so the same tab recovers
        // without being made anew.
        w.f->server.on("GET", kCampaigns, FakeResponse::json(items({campaign(u"c1"_s, u"SENT"_s)})));
        w.press(u"loadRetry"_s);
        QVERIFY(w.loaded());
        QVERIFY(w.row(u"c1"_s));
    }

    // The create bodies: each case sets the dialog as the user does and names what is sent, or
    // that save stays off.
    void createBodies() {
        // fill works the open dialog, and expected is the whole body to be posted. The last two
        // members shape the window itself and have defaults, so a case names them where it
        // differs.
        struct Case {
            const char* name;
            std::function<void(CampaignsWindow&)> fill;
            std::optional<QJsonObject> expected; // none: save stays disabled
            QJsonObject segmentAnswer = segments();
            bool loyaltyOn = true;
        };
        // The values the dialog sends when no more than a name and a text are filled in: SMS, a
        // control share of 10, 14 days and no offer.
        const QJsonObject base{{"name", "Весна"},      {"channel", "SMS"},      {"body", "Ждём вас"},
                               {"controlPercent", "10"}, {"attributionDays", 14}, {"offerType", "NONE"}};
        // Builds an expected body from base: the dropped keys go first, then the members of more
        // are added or replace those with the same key.
        const auto with = [&base](const QJsonObject& more, const QStringList& drop = {}) {
            QJsonObject out = base;
            for (const QString& key : drop)
                out.remove(key);
            for (auto it = more.begin(); it != more.end(); ++it)
                out.insert(it.key(), it.value());
            return out;
        };
        // The spaces around the name are there on purpose: base expects it trimmed.
        const auto named = [](CampaignsWindow& w) {
            w.line(u"campaignName"_s, u" Весна "_s);
            w.body(u"Ждём вас"_s);
        };
        // The order counts: the channel brings up its template list, and the template brings its
        // parameter fields, two for "Весна WA". The own text is left unfilled, so each case writes
        // it itself.
        const auto whatsApp = [named](CampaignsWindow& w) {
            named(w);
            w.choose(u"campaignChannel"_s, u"WhatsApp"_s);
            w.choose(u"campaignTemplate-WHATSAPP"_s, u"Весна WA"_s);
            w.choose(u"campaignParam-1"_s, u"Имя гостя"_s);
            w.choose(u"campaignParam-2"_s, u"Свой текст"_s);
        };
        // A template takes the place of the free text: templateId is sent and body is not,
        // although named() has typed one.
        const QJsonObject waBody = with({{"channel", "WHATSAPP"}, {"templateId", "t-wa"}}, {"body"});
        // Input is normalised where its meaning is clear: "10,5" goes as "10.5", "1 0" as "10",
        // and the label {имя} as {name}. It keeps save off where it is not: three decimals in
        // 10.555, a tab in a parameter, a name of one character once trimmed. The bonus and promo
        // code cases pick just the offer, so 500, 7 and pc-1 are what the dialog starts with.
        std::vector<Case> cases{
            {"one system group", named, with({{"systemSegment", "NEW"}})},
            {"one own segment", named, with({{"segmentId", "seg-7"}}), segments(false)},
            {"a free text's token label", [named](CampaignsWindow& w) { named(w); w.body(u"Привет, {имя}!"_s); },
             with({{"systemSegment", "NEW"}, {"body", "Привет, {name}!"}})},
            {"an SMS template", [named](CampaignsWindow& w) { named(w); w.choose(u"campaignTemplate-SMS"_s, u"Весна СМС"_s); },
             with({{"systemSegment", "NEW"}, {"templateId", "t-sms"}}, {"body"})},
            {"WhatsApp with NAME and OWN", [whatsApp](CampaignsWindow& w) { whatsApp(w); w.line(u"campaignParamText-2"_s, u" весной "_s); },
             [&] { QJsonObject b = waBody; b.insert("systemSegment", "NEW"); b.insert("params", QJsonArray{"{name}", "весной"}); return b; }()},
            {"an own text left empty", [whatsApp](CampaignsWindow& w) { whatsApp(w); w.line(u"campaignParamText-2"_s, u"   "_s); },
             std::nullopt},
            {"an own text with a tab", [whatsApp](CampaignsWindow& w) { whatsApp(w); w.line(u"campaignParamText-2"_s, u"вес\tной"_s); },
             std::nullopt},
            {"control 10,5", [named](CampaignsWindow& w) { named(w); w.line(u"campaignControl"_s, u"10,5"_s); },
             with({{"systemSegment", "NEW"}, {"controlPercent", "10.5"}})},
            {"control 1 0", [named](CampaignsWindow& w) { named(w); w.line(u"campaignControl"_s, u"1 0"_s); },
             with({{"systemSegment", "NEW"}, {"controlPercent", "10"}})},
            {"control 10.555", [named](CampaignsWindow& w) { named(w); w.line(u"campaignControl"_s, u"10.555"_s); },
             std::nullopt},
            {"a one-character name", [named](CampaignsWindow& w) { named(w); w.line(u"campaignName"_s, u" В "_s); },
             std::nullopt},
            {"bonus offer", [named](CampaignsWindow& w) { named(w); w.choose(u"campaignOffer"_s, u"Бонусы"_s); },
             with({{"systemSegment", "NEW"}, {"offerType", "BONUS"}, {"bonusAmount", "500"}, {"bonusLifetimeDays", 7}})},
            {"promo code offer", [named](CampaignsWindow& w) { named(w); w.choose(u"campaignOffer"_s, u"Промокод"_s); },
             with({{"systemSegment", "NEW"}, {"offerType", "PROMO_CODE"}, {"promoCodeId", "pc-1"}})},
            {"BONUS then NONE after a BONUS parameter",
             [whatsApp](CampaignsWindow& w) {
                 whatsApp(w);
                 // Filled in so that the other parameter is left as the one thing that can keep
                 // save off.
                 w.line(u"campaignParamText-2"_s, u"весной"_s);
                 w.choose(u"campaignOffer"_s, u"Бонусы"_s);
                 w.choose(u"campaignParam-1"_s, u"Бонусы предложения"_s);
                 // The first parameter was chosen while the offer was bonuses. Withdrawing the
                 // offer leaves it with nothing to stand for, so the campaign must not be saved.
                 w.choose(u"campaignOffer"_s, u"Без предложения"_s);
             },
             std::nullopt},
        };
        for (const Case& c : cases) {
            // Each case gets a window and server of its own, so sent() cannot return the body of
            // an earlier case.
            CampaignsWindow w(FakeResponse::json(items({})), {"campaign.manage", "campaign.send"}, c.loyaltyOn,
                              c.segmentAnswer);
            QVERIFY(w.loaded());
            QVERIFY2(w.openDialog(), c.name);
            c.fill(w);
            if (!c.expected) {
                QVERIFY2(!w.saveEnabled(), c.name);
                continue;
            }
            QVERIFY2(w.saveEnabled(), c.name);
            // The new campaign is added to the list's answer just before saving, so its row can
            // appear only if the tab reads the list again after creating it.
            w.f->server.on("GET", kCampaigns, FakeResponse::json(items({campaign(u"new"_s, u"DRAFT"_s)})));
            w.press(u"saveCampaign"_s);
            QTRY_VERIFY2(w.row(u"new"_s), c.name);
            // The whole body is compared, so a member too many fails the case just as a missing
            // one does.
            QCOMPARE(w.sent(), *c.expected);
            // 300 and 33 come from the answer to the create request that the constructor
            // registers.
            QCOMPARE(w.message(), std::optional<QString>(u"Аудитория: 300 получат, 33 в контрольной группе"_s));
            QTRY_VERIFY(!visibleNamed(u"campaignName"_s));
        }
    }

    void aPickedAudienceGoesWhole() {
        CampaignsWindow w;
        QVERIFY(w.loaded());
        w.f->server.on("GET", kCustomers,
                       FakeResponse::json(items({QJsonObject{{"id", "g-1"}, {"name", "Айгерим"}, {"phone", "+77015550101"}}})));
        QVERIFY(w.openDialog());
        // The dialog starts with the first system group and shows its size, 42, from the segments
        // answer.
        QCOMPARE(shownText(u"campaignAudienceText"_s), u"Новые · 42"_s);
        w.line(u"campaignName"_s, u"Весна"_s);
        w.body(u"Ждём вас"_s);
        w.press(u"chooseAudience"_s);
        QTRY_VERIFY(visibleNamed(u"audienceFind"_s));
        AudiencePickScreen* page = nullptr;
        // The page is looked for by type because its timer is needed below. allWidgets also lists
        // hidden widgets, hence the check for visibility.
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* shown = qobject_cast<AudiencePickScreen*>(widget); shown && shown->isVisible())
                page = shown;
        QVERIFY(page);
        w.line(u"audienceFind"_s, u"Айг"_s);
        // The search starts after a pause in typing, so the pause is made to pass before the guest
        // can be found.
        QVERIFY(pausePasses(page->findTimer()));
        QTRY_VERIFY(visibleNamed(u"audienceAdd-g-1"_s));
        w.press(u"audienceAdd-g-1"_s);
        w.press(u"audienceDone"_s);
        QTRY_VERIFY(!visibleNamed(u"audienceFind"_s));
        QTRY_COMPARE(shownText(u"campaignAudienceText"_s), u"Новые · 42, добавлено 1"_s);
        // The page's preview went with the dialog's channel and control share.
        const QJsonObject preview = w.f->server.requests("POST", kPreview).first().json().toObject();
        QCOMPARE(preview.value("channel"), QJsonValue("SMS"));
        QCOMPARE(preview.value("controlPercent"), QJsonValue("10"));
        w.press(u"saveCampaign"_s);
        QTRY_VERIFY(w.f->server.count("POST", kCampaigns) == 1);
        const QJsonObject body = w.sent();
        // Once a guest is added by hand, the short systemSegment member gives way to a full
        // audience object. NEW moves into its systemSegments list, and lists with nothing in them
        // are sent empty, not left out.
        QVERIFY(!body.contains("systemSegment"));
        QCOMPARE(body.value("audience"),
                 QJsonValue(QJsonObject{{"scope", "GROUPS"}, {"segmentIds", QJsonArray{}}, {"systemSegments", QJsonArray{"NEW"}},
                                        {"addCustomerIds", QJsonArray{"g-1"}}, {"removeCustomerIds", QJsonArray{}}}));
    }

    void withTheBonusProgramOff() {
        // The third argument turns the bonus program off. The dialog still opens with
        // campaign.manage alone, but bonuses are gone from the offers, the tokens and the template
        // parameters.
        CampaignsWindow w(FakeResponse::json(items({})), {"campaign.manage"}, false);
        QVERIFY(w.loaded());
        QVERIFY(w.openDialog());
        QCOMPARE(w.options(u"campaignOffer"_s), (QStringList{"Без предложения", "Промокод"}));
        QCOMPARE(shownText(u"campaignTokens"_s), u"Подстановки: {имя}, {промокод}"_s);
        w.choose(u"campaignChannel"_s, u"WhatsApp"_s);
        // The whole list is compared, which also shows that the template with no approval date is
        // not offered.
        QCOMPARE(w.options(u"campaignTemplate-WHATSAPP"_s), (QStringList{"Весна WA"}));
        w.choose(u"campaignTemplate-WHATSAPP"_s, u"Весна WA"_s);
        QCOMPARE(w.options(u"campaignParam-1"_s), (QStringList{"Имя гостя", "Свой текст"}));
    }

    void noApprovedWhatsAppTemplate() {
        CampaignsWindow w;
        QVERIFY(w.loaded());
        // Templates are asked for when the dialog opens, so the answer can still be changed after
        // the tab has loaded. What is left is the SMS template and the WhatsApp one awaiting
        // approval.
        w.f->server.on("GET", kTemplates, FakeResponse::json(items({templates()[0], templates()[2]})));
        QVERIFY(w.openDialog());
        w.line(u"campaignName"_s, u"Весна"_s);
        w.choose(u"campaignChannel"_s, u"WhatsApp"_s);
        QTRY_VERIFY(visibleNamed(u"noWaTemplates"_s));
        QVERIFY(!w.saveEnabled());
    }

    void aFailedLoadOpensNoDialog() {
        CampaignsWindow w;
        QVERIFY(w.loaded());
        // The promo codes are the last of the three reads, so the failure comes when the other two
        // have already succeeded. The dialog must stay closed all the same.
        w.f->server.on("GET", kCodes, FakeResponse::error(500, u"INTERNAL"_s));
        w.press(u"newCampaign"_s);
        QVERIFY(w.f->server.waitForRequest("GET", kCodes));
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QVERIFY(!visibleNamed(u"campaignName"_s));
        // One after another: the segments and templates came first.
        QCOMPARE(w.f->server.count("GET", kSegments), 1);
        QCOMPARE(w.f->server.count("GET", kTemplates), 1);
    }

    void closedMidRequest() {
        // The four blocks share this course: start a request, wait until the server holds it,
        // delete the tab, then let the reply come to a tab that is gone. Waiting for the answer
        // and for queued work makes anything that would touch the deleted tab run inside the test.
        const auto closeAt = [](CampaignsWindow& w, FakeHold& gate, const std::function<void()>& start) {
            start();
            QVERIFY(gate.waitForRequest());
            delete w.tab.data();
            gate.release();
            QVERIFY(allAnswered(*w.f->controller->api().client()));
            QVERIFY(queuedWorkDone());
        };
        {
            // The gate is made before the window because the constructor already needs the held
            // answer. The first load is then under way by itself, so there is nothing to start.
            FakeHold gate;
            CampaignsWindow w(FakeResponse::json(items({})).held(gate));
            closeAt(w, gate, [] {});
        }
        {
            CampaignsWindow w;
            QVERIFY(w.loaded());
            FakeHold gate;
            // Holds the middle one of the three reads made before the dialog opens. When it is
            // answered after the tab has gone, no dialog may appear.
            w.f->server.on("GET", kTemplates, FakeResponse::json(items(templates())).held(gate));
            closeAt(w, gate, [&w] { w.press(u"newCampaign"_s); });
            QVERIFY(!visibleNamed(u"campaignName"_s));
        }
        {
            CampaignsWindow w(QJsonArray{campaign(u"c1"_s, u"DRAFT"_s)});
            QVERIFY(w.loaded());
            FakeHold gate;
            w.f->server.on("POST", kCampaigns + u"/c1/send"_s, FakeResponse::json(QJsonObject{}).held(gate));
            // The send has to pass its question first, so the request exists only after the
            // confirmation.
            closeAt(w, gate, [&w] {
                w.pressPart(u"sendCampaign-c1"_s);
                QTRY_VERIFY(visibleNamed(u"confirmSend"_s));
                w.press(u"confirmSend"_s);
            });
        }
        {
            CampaignsWindow w;
            QVERIFY(w.loaded());
            QVERIFY(w.openDialog());
            w.line(u"campaignName"_s, u"Весна"_s);
            w.body(u"Ждём вас"_s);
            FakeHold gate;
            w.f->server.on("POST", kCampaigns, FakeResponse::json(QJsonObject{{"id", "n"}}, 201).held(gate));
            // Here the dialog is still open, with its create request under way, when the tab
            // beneath it is deleted.
            closeAt(w, gate, [&w] { w.press(u"saveCampaign"_s); });
        }
    }
};

TABRO_TEST(CampaignsTabTest)
#include "campaigns_tab_test.moc"
