// Message templates: the token labels and their core tokens, a WhatsApp body with its parameter
// badges, what a row shows for each channel and approval state, the create dialog's checks and
// the record it sends per channel, approving and switching off, and closing mid-request.
#include "app_language.h"
#include "loyalty_fixture.h"
#include "test_main.h"
#include "i18n/guests/crm_texts.h"
#include "i18n/common/strings.h"
#include "ui/common/message_area.h"
#include "ui/loyalty/loyalty_labels.h"
#include "ui/loyalty/templates_tab.h"
#include "theme/tabro_theme.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Tests message templates on two levels: the text conversion and badge layout called directly, and
// the whole tab run against a fake server. The window tests load a list through TemplatesWindow,
// press parts of the rows or named dialog controls, then compare the request log, the reloaded
// rows and the message shown. Rows are parts drawn inside one widget rather than child widgets, so
// they are reached by string keys such as approve-t. Answers are scripted before the action that
// asks for them, and the log starts empty just before the tab is built.
const QString kList = kCrmBase + u"/message-templates"_s;
// The one right the fixture is given in all window tests here.
const QStringList kManager{"campaign.manage"};

// Builds an active marketing template without a waName. Fields in more are inserted last and
// replace a default of the same key, so {"active", false} turns the record off; a default cannot
// be removed this way.
QJsonObject record(const QString& id, const QString& channel, const QJsonObject& more = {}) {
    QJsonObject r{{"id", id}, {"name", QString(u"Шаблон "_s + id)}, {"channel", channel}, {"kind", "MARKETING"},
                  {"body", "Текст"}, {"active", true}};
    for (auto it = more.begin(); it != more.end(); ++it)
        r.insert(it.key(), it.value());
    return r;
}

// One tab in a real window over its own fake server. The order of the members matters: they are
// destroyed in reverse, so the window and the tab inside it go before the fixture, whose
// controller the tab holds on to.
struct TemplatesWindow : ScreenHarness {
    FixedBranchZone zone;
    std::unique_ptr<ControllerFixture> f;
    QWidget window;
    // The window owns the tab as its child. The guarded pointer turns null when a test deletes the
    // tab early, and loaded() checks for that.
    QPointer<TemplatesTab> tab;

    explicit TemplatesWindow(FakeResponse list, int width = 900, bool loyaltyOn = true) : ScreenHarness(&window) {
        f = loyaltyFixture(kManager, loyaltyOn);
        // The list answer has to be in place before the tab is created, because the tab asks for
        // the list without being told to.
        f->server.on("GET", kList, std::move(list));
        // Clearing the log here makes the tab's first load the first GET counted, so a reload is
        // the second.
        f->server.clearLog();
        window.resize(width, 800);
        auto* layout = new QVBoxLayout(&window);
        tab = new TemplatesTab(*f->controller, &window);
        layout->addWidget(tab);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            QTest::qFail("window not shown", __FILE__, __LINE__);
    }
    // Wraps the records in the server's items object. The other constructor takes a whole answer,
    // for lists that fail or are held back.
    explicit TemplatesWindow(const QJsonArray& items, int width = 900, bool loyaltyOn = true)
        : TemplatesWindow(FakeResponse::json(QJsonObject{{"items", items}}), width, loyaltyOn) {}

    // Waits for a list to arrive, with a time limit. An empty list counts as loaded; a failed load
    // leaves templates() without a value and runs into the limit.
    bool loaded() const {
        return tabroWaitFor([this] { return tab && tab->templates().has_value(); }, kTabroTestWaitMs);
    }
    // Takes the bare record id and adds the prefix the rows are keyed by. Tests ask again after a
    // reload instead of keeping the pointer.
    const TemplateRow* row(const QString& id) const { return tab->rows()->row(u"template-"_s + id); }
    // An empty result means the part is not in the rows, which is how tests check that a button or
    // chip is absent.
    std::optional<TabroFoundPart> part(const QString& key) const { return tab->rows()->part(key); }
    // The leading :: is needed because this member hides the free function of the same name.
    void pressPart(const QString& key) const { QVERIFY2(::pressPart(tab->rows(), key), qPrintable(key)); }
    // Returns once the name field is visible, so a test can type straight away.
    bool openDialog() const {
        press(u"newTemplate"_s);
        return tabroWaitFor([] { return visibleNamed(u"templateName"_s) != nullptr; }, kTabroTestWaitMs);
    }
    void choose(const QString& select, int index) const {
        auto* field = qobject_cast<TabroSelect*>(visibleNamed(select));
        QVERIFY2(field, qPrintable(select));
        field->combo()->setCurrentIndex(index);
        // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the
        // signal is sent by hand. It goes out even if the index was already the current one.
        Q_EMIT field->combo()->activated(index);
    }
    void typeText(const QString& name, const QString& text) const {
        auto* field = qobject_cast<QPlainTextEdit*>(visibleNamed(name));
        // A field that is not visible at the moment is looked up among the window's children, so
        // its text can be set as well.
        if (!field)
            field = window.findChild<QPlainTextEdit*>(name);
        QVERIFY2(field, qPrintable(name));
        // Replaces the whole text, so typing twice into one field does not append.
        field->setPlainText(text);
    }
    void typeLine(const QString& name, const QString& text) const { QVERIFY2(setLine(name, text), qPrintable(name)); }
    bool saveEnabled() const { return actionEnabled(u"saveTemplate"_s); }
    // shownMessage takes a non-const widget, while in this const method the window member is
    // const, hence the cast.
    std::optional<QString> message() const { return shownMessage(const_cast<QWidget*>(&window)); }
};

} // namespace

// A slot ending in _data fills the rows for the slot it is named after, which then runs once per
// row. The TempSettings member lives as long as the test object and so spans all the cases.
class TemplatesTabTest : public QObject {
    Q_OBJECT
    TempSettings _settings;

private Q_SLOTS:
    // Labels of both languages lead to the same core tokens whatever the interface language:
    // {бонусы} and {бонус} both become {bonus}. A label is replaced only inside braces and in its
    // exact case, otherwise the text is left as typed.
    void tokenLabelsAndCoreTokens_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        QTest::newRow("russian labels") << u"{имя}, ваш код {промокод}"_s << u"{name}, ваш код {code}"_s;
        QTest::newRow("kazakh labels") << u"{аты}, ваш код {код}"_s << u"{name}, ваш код {code}"_s;
        QTest::newRow("bonuses and balance in both")
            << u"{бонусы} {баланс} {бонус} {қалдық}"_s << u"{bonus} {balance} {bonus} {balance}"_s;
        QTest::newRow("another case stays") << u"{Имя} и {ПРОМОКОД}"_s << u"{Имя} и {ПРОМОКОД}"_s;
        QTest::newRow("without braces stays") << u"имя и промокод"_s << u"имя и промокод"_s;
    }
    void tokenLabelsAndCoreTokens() {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        QCOMPARE(toCoreTokens(typed), sent);
    }

    // The opposite direction does depend on the language, so the texts are passed in: {balance}
    // reads {баланс} in Russian and {қалдық} in Kazakh.
    void coreTokensReadInTheInterfaceLanguage() {
        const QString body = u"{name}: {bonus}, {balance}, {code}"_s;
        QCOMPARE(fromCoreTokens(body, stringsFor(u"ru"_s).crm()), u"{имя}: {бонусы}, {баланс}, {промокод}"_s);
        QCOMPARE(fromCoreTokens(body, stringsFor(u"kk"_s).crm()), u"{аты}: {бонус}, {қалдық}, {код}"_s);
        // Shown and typed back, a body reads as it was.
        QCOMPARE(toCoreTokens(fromCoreTokens(body, stringsFor(u"kk"_s).crm())), body);
    }

    void whatsAppParametersAreBadges_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("ru") << u"ru"_s << QStringList{u"Значение 1"_s, u"Значение 2"_s};
        QTest::newRow("kk") << u"kk"_s << QStringList{u"1-мән"_s, u"2-мән"_s};
    }
    void whatsAppParametersAreBadges() {
        QFETCH(QString, language);
        QFETCH(QStringList, labels);
        const CrmTexts& t = stringsFor(language).crm();
        // The badge label comes from the callback, which gets the parameter's number; the same
        // body is therefore labelled "Значение 1" or "1-мән" by the texts passed in.
        const TemplateText text(u"Здравствуйте, {{1}}! У вас {{2}} бонусов."_s,
                                [&t](int slot) { return t.valueSlot(slot); });
        // The body splits into text, parameter 1, text, parameter 2, text. Parameters therefore
        // sit at runs 1 and 3, and the text after the last one is a run of its own.
        QCOMPARE(text.runs().size(), size_t(5));
        QCOMPARE(text.runs()[0].text, u"Здравствуйте, "_s);
        QCOMPARE(text.runs()[1].slot, std::optional<int>(1));
        QCOMPARE(text.runs()[3].slot, std::optional<int>(2));
        QCOMPARE(text.runs()[4].text, u" бонусов."_s);
        const QFont font = tabroKitFont(13);
        // The height is asked for the same font and width that are used below, so the box holds
        // the whole text.
        const QRect box(0, 0, 600, text.height(font, 600));
        const std::vector<TemplateText::Badge> badges = text.badges(font, box);
        QCOMPARE(badges.size(), size_t(2));
        QCOMPARE(badges[0].label, labels[0]);
        QCOMPARE(badges[1].label, labels[1]);
        // Strictly less, so the two badges neither touch nor overlap.
        QVERIFY(badges[0].box.right() < badges[1].box.left());

        // Each badge is filled with the palette's soft colour, the text around it is not.
        const TabroTheme theme = TabroTheme::light(BrandPalette::compute(QColor("#1F6FEB")));
        QImage image(box.size(), QImage::Format_ARGB32);
        // A white ground makes any pixel the painting leaves alone read as exactly white, which
        // the last check relies on.
        image.fill(Qt::white);
        {
            // The painter has a scope of its own so that painting has ended before the image is
            // read.
            QPainter p(&image);
            text.paint(p, box, font, Qt::black, theme);
        }
        const QRect b = badges[0].box;
        // The first sample lies 2 px inside the badge's top left corner, the second 2 px to the
        // left of the badge at the same height. Together they show that the fill stops at the
        // badge.
        QCOMPARE(image.pixelColor(b.left() + 2, b.top() + 2).rgb(), theme.palette.soft.rgb());
        QCOMPARE(image.pixelColor(b.left() - 2, b.top() + 2).rgb(), QColor(Qt::white).rgb());
    }

    // A parameter is a number in double braces, so {1} and {{x}} both stay text. Markup stays
    // literal too: tags and entities come back character for character.
    void aBodyWithoutParametersOrWithMarkupIsPlainText_data() {
        QTest::addColumn<QString>("body");
        QTest::newRow("no parameters") << u"Ждём вас снова"_s;
        QTest::newRow("markup") << u"<b>Скидка</b> &amp; <a href='x'>ссылка</a>"_s;
        QTest::newRow("one brace") << u"Код {1} и {{x}}"_s;
    }
    void aBodyWithoutParametersOrWithMarkupIsPlainText() {
        QFETCH(QString, body);
        const TemplateText text(body, [](int slot) { return QString::number(slot); });
        // Without a parameter the body is not split at all: one run holds it whole, with no slot
        // and no badge.
        QCOMPARE(text.runs().size(), size_t(1));
        QCOMPARE(text.runs()[0].text, body);
        QVERIFY(!text.runs()[0].slot);
        QVERIFY(text.badges(tabroKitFont(13), QRect(0, 0, 400, 100)).empty());
    }

    // One row per state a record can be in. Where the expected chip is empty, the tone is a plain
    // 0 and is not compared.
    void aRowShowsItsChannelKindAndApproval_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("chip");   // empty: none
        QTest::addColumn<int>("tone");
        QTest::addColumn<bool>("approve");
        QTest::addColumn<bool>("switchOff");
        const int neutral = int(TabroStatus::neutral);
        const int success = int(TabroStatus::success);
        const int attention = int(TabroStatus::attention);
        const int problem = int(TabroStatus::problem);
        const QString wa = u"Шаблон t · WhatsApp · Маркетинговое"_s;
        // Builds a template whose approval comes from META. A null status leaves the key out of
        // the record altogether, so "meta no status" tests a missing field and not a null one.
        const auto meta = [](const QJsonValue& status) {
            QJsonObject m{{"waName", "welcome"}, {"approvalBy", "META"}};
            if (!status.isNull())
                m.insert("metaStatus", status);
            return record(u"t"_s, u"WHATSAPP"_s, m);
        };
        QTest::newRow("sms") << record(u"t"_s, u"SMS"_s, {{"kind", "SERVICE"}})
                             << u"Шаблон t · СМС · Сервисное"_s << QString() << 0 << false << true;
        QTest::newRow("push switched off") << record(u"t"_s, u"PUSH"_s, {{"active", false}})
                                           << u"Шаблон t · Уведомление в приложении · Маркетинговое · выключен"_s
                                           << QString() << 0 << false << false;
        // Without a waName a WhatsApp record gets a neutral chip saying it will not be sent there,
        // and no approve button.
        QTest::newRow("whatsapp without waName") << record(u"t"_s, u"WHATSAPP"_s) << wa
                                                 << u"Не шаблон Meta, в WhatsApp не уйдёт"_s << neutral << false << true;
        QTest::newRow("meta approved") << meta(u"APPROVED"_s) << wa << u"Одобрен Meta"_s << success << false << true;
        // PENDING and IN_APPEAL read the same, as do MISSING and a missing status.
        QTest::newRow("meta pending") << meta(u"PENDING"_s) << wa << u"На проверке у Meta"_s << attention << false << true;
        QTest::newRow("meta in appeal") << meta(u"IN_APPEAL"_s) << wa << u"На проверке у Meta"_s << attention << false
                                        << true;
        QTest::newRow("meta missing") << meta(u"MISSING"_s) << wa << u"Нет в аккаунте WhatsApp"_s << neutral << false << true;
        QTest::newRow("meta no status") << meta(QJsonValue()) << wa << u"Нет в аккаунте WhatsApp"_s << neutral << false
                                        << true;
        QTest::newRow("meta rejected") << meta(u"REJECTED"_s) << wa << u"Meta не одобрила"_s << problem << false << true;
        // The approve button needs all of this at once: a waName, approval by hand or no
        // approvalBy, no approvedAt yet, and an active template.
        QTest::newRow("by hand, not yet") << record(u"t"_s, u"WHATSAPP"_s, {{"waName", "welcome"}, {"approvalBy", "MANUAL"}})
                                          << wa << u"На проверке у Meta"_s << attention << true << true;
        QTest::newRow("by hand, no approvalBy") << record(u"t"_s, u"WHATSAPP"_s, {{"waName", "welcome"}}) << wa
                                                << u"На проверке у Meta"_s << attention << true << true;
        // For approval by hand the approvedAt date alone turns the chip to approved and takes the
        // approve button away.
        QTest::newRow("by hand, approved")
            << record(u"t"_s, u"WHATSAPP"_s, {{"waName", "welcome"}, {"approvedAt", "2026-11-20T10:00:00Z"}}) << wa
            << u"Одобрен Meta"_s << success << false << true;
        // Switching off adds a word to the title and removes both buttons, but the approval chip
        // keeps its state.
        QTest::newRow("by hand, switched off")
            << record(u"t"_s, u"WHATSAPP"_s, {{"waName", "welcome"}, {"active", false}}) << wa + u" · выключен"_s
            << u"На проверке у Meta"_s << attention << false << false;
    }
    void aRowShowsItsChannelKindAndApproval() {
        QFETCH(QJsonObject, json);
        QFETCH(QString, title);
        QFETCH(QString, chip);
        QFETCH(int, tone);
        QFETCH(bool, approve);
        QFETCH(bool, switchOff);
        TemplatesWindow w(QJsonArray{json});
        QVERIFY(w.loaded());
        const TemplateRow* row = w.row(u"t"_s);
        QVERIFY(row);
        QCOMPARE(row->title, title);
        // Compares presence first, so the block below runs only when a chip is there and a missing
        // one has already failed here.
        QCOMPARE(row->chip.has_value(), !chip.isEmpty());
        if (row->chip) {
            QCOMPARE(row->chip->text, chip);
            QCOMPARE(int(row->chip->tone), tone);
        }
        QCOMPARE(w.part(u"approve-t"_s).has_value(), approve);
        QCOMPARE(w.part(u"switchOff-t"_s).has_value(), switchOff);
        // Guarded because part() is empty on rows without the button and has no tooltip to read.
        if (switchOff)
            QCOMPARE(w.part(u"switchOff-t"_s)->tooltip,
                     u"Шаблон перестанет предлагаться в новых кампаниях и сообщениях. Отправленное остаётся в истории"_s);
    }

    // The same four records are read in both languages. Core tokens turn into that language's
    // labels, and the record with a bodyKk shows that body in Kazakh.
    void aBodyReadsInTheInterfaceLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("sms");
        QTest::addColumn<QString>("plainWhatsApp");
        QTest::addColumn<QString>("whatsAppFirstRun");
        QTest::newRow("ru") << u"ru"_s << u"Ваши {бонусы}"_s << u"{имя}, ждём"_s << u"Привет, "_s;
        QTest::newRow("kk") << u"kk"_s << u"Ваши {бонус}"_s << u"{аты}, ждём"_s << u"Сәлем, "_s;
    }
    void aBodyReadsInTheInterfaceLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, sms);
        QFETCH(QString, plainWhatsApp);
        QFETCH(QString, whatsAppFirstRun);
        // The result is kept in a variable so that it lasts to the end of the test. The language
        // is chosen before the window is built, so the tab is created in it.
        const auto russianAfter = appTextsIn(language);
        TemplatesWindow w(QJsonArray{
            record(u"s"_s, u"SMS"_s, {{"body", "Ваши {bonus}"}}),
            record(u"p"_s, u"WHATSAPP"_s, {{"body", "{name}, ждём"}}),
            record(u"w"_s, u"WHATSAPP"_s,
                   {{"waName", "hello"}, {"body", "Привет, {{1}}"}, {"bodyKk", "Сәлем, {{1}}"}}),
            record(u"r"_s, u"WHATSAPP"_s, {{"waName", "hello_ru"}, {"body", "Только {{1}}"}})});
        QVERIFY(w.loaded());
        QCOMPARE(w.row(u"s"_s)->body, sms);
        // Only records with a waName get a split waBody. The plain WhatsApp record "p" has none,
        // so its text has its tokens turned into labels just as an SMS does.
        QVERIFY(!w.row(u"s"_s)->waBody);
        QCOMPARE(w.row(u"p"_s)->body, plainWhatsApp);
        QVERIFY(w.row(u"w"_s)->waBody);
        QCOMPARE(w.row(u"w"_s)->waBody->runs().front().text, whatsAppFirstRun);
        // Without a Kazakh body the Russian one shows in both.
        QCOMPARE(w.row(u"r"_s)->waBody->runs().front().text, u"Только "_s);
    }

    // Checks where the switch-off button sits in the wide and the narrow layout, by comparing the
    // boxes of the parts.
    void theSwitchOffStandsAtTheEndFrom600Wide() {
        const QJsonArray items{record(u"t"_s, u"WHATSAPP"_s, {{"waName", "welcome"}})};
        for (const int width : {900, 560}) {
            TemplatesWindow w(items, width);
            QVERIFY(w.loaded());
            // The layout is decided by the width of the rows, so the check is retried until the
            // size has settled.
            QTRY_COMPARE(w.tab->rows()->wide(), width >= 600);
            // This record has a waName and waits for approval by hand, which puts the chip and
            // both buttons in the row. All three must exist before their boxes are read.
            QVERIFY(w.part(u"switchOff-t"_s) && w.part(u"approve-t"_s) && w.part(u"waChip-t"_s));
            const QRect off = w.part(u"switchOff-t"_s)->box;
            const QRect approve = w.part(u"approve-t"_s)->box;
            if (width >= 600) {
                // Wide: the switch-off lies fully above the approve button and ends within 40 px
                // of the right edge.
                QVERIFY2(off.bottom() < approve.top(), "at the row's end, beside the title");
                QVERIFY(off.right() > w.tab->rows()->width() - 40);
            } else {
                // Narrow: both buttons share a line, and the chip stands to the left of the
                // switch-off.
                QCOMPARE(off.top(), approve.top());
                QVERIFY(w.part(u"waChip-t"_s)->box.right() < off.left());
            }
        }
    }

    // Name and body are measured without outer blanks, so " А " counts as one character and is
    // refused. A WhatsApp name must also be filled in, is trimmed, takes no capitals or inner
    // blanks, and may have 512 characters but not 513.
    void theCreateDialogChecksWhatIsTyped_data() {
        QTest::addColumn<int>("channel"); // 0 SMS, 1 WhatsApp, 2 push
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("waName");
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("sms") << 0 << u"Акция"_s << QString() << u"Текст"_s << true;
        QTest::newRow("one-character name") << 0 << u" А "_s << QString() << u"Текст"_s << false;
        QTest::newRow("one-character body") << 0 << u"Акция"_s << QString() << u" x  "_s << false;
        QTest::newRow("whatsapp") << 1 << u"Акция"_s << u"spring_sale_2"_s << u"Текст {{1}}"_s << true;
        QTest::newRow("whatsapp name trimmed") << 1 << u"Акция"_s << u" spring "_s << u"Текст"_s << true;
        QTest::newRow("whatsapp upper-case") << 1 << u"Акция"_s << u"Spring"_s << u"Текст"_s << false;
        QTest::newRow("whatsapp blank inside") << 1 << u"Акция"_s << u"spring sale"_s << u"Текст"_s << false;
        QTest::newRow("whatsapp empty name") << 1 << u"Акция"_s << QString() << u"Текст"_s << false;
        QTest::newRow("whatsapp 512") << 1 << u"Акция"_s << QString(512, u'a') << u"Текст"_s << true;
        QTest::newRow("whatsapp 513") << 1 << u"Акция"_s << QString(513, u'a') << u"Текст"_s << false;
        QTest::newRow("whatsapp name not asked of sms") << 0 << u"Акция"_s << u"Bad Name"_s << u"Текст"_s << true;
    }
    void theCreateDialogChecksWhatIsTyped() {
        QFETCH(int, channel);
        QFETCH(QString, name);
        QFETCH(QString, waName);
        QFETCH(QString, body);
        QFETCH(bool, enabled);
        TemplatesWindow w(QJsonArray{});
        QVERIFY(w.loaded());
        QVERIFY(w.openDialog());
        // An untouched dialog cannot be saved, so the result at the end comes from what is typed
        // below.
        QVERIFY(!w.saveEnabled());
        // The WhatsApp name is typed first, so a channel it does not belong to ignores it.
        w.choose(u"templateChannel"_s, 1);
        w.typeLine(u"templateWaName"_s, waName);
        w.choose(u"templateChannel"_s, channel);
        w.typeLine(u"templateName"_s, name);
        w.typeText(u"templateBody"_s, body);
        QCOMPARE(w.saveEnabled(), enabled);
    }

    // Expected bodies are compared as whole objects, so an extra key fails a row just as a missing
    // one does. The title belongs to push alone, waName and bodyKk to WhatsApp alone.
    void theRecordSentPerChannel_data() {
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("bodyKk");
        QTest::addColumn<QJsonObject>("sent");
        // The outer blanks go and the labels become core tokens. The title and the Kazakh body
        // were typed as well, yet neither is in the SMS record.
        QTest::newRow("sms with labels")
            << 0 << u"Заголовок"_s << u"  {имя}, ваш {промокод}  "_s << u"Қазақша"_s
            << QJsonObject{{"name", "Акция"}, {"channel", "SMS"}, {"kind", "MARKETING"}, {"body", "{name}, ваш {code}"}};
        QTest::newRow("push with its title")
            << 2 << u"  Заказ готов "_s << u"{аты}, {бонус}"_s << QString()
            << QJsonObject{{"name", "Акция"}, {"channel", "PUSH"}, {"kind", "MARKETING"}, {"title", "Заказ готов"},
                           {"body", "{name}, {bonus}"}};
        // A title of blanks is left out, not sent as an empty string.
        QTest::newRow("push with a blank title")
            << 2 << u"   "_s << u"Готово"_s << QString()
            << QJsonObject{{"name", "Акция"}, {"channel", "PUSH"}, {"kind", "MARKETING"}, {"body", "Готово"}};
        // A WhatsApp body is trimmed but its labels are not converted: {имя} goes out as typed,
        // unlike for SMS and push.
        QTest::newRow("whatsapp as typed")
            << 1 << u"Заголовок"_s << u"{имя}, код {{1}} "_s << u" Сәлем {{1}} "_s
            << QJsonObject{{"name", "Акция"}, {"channel", "WHATSAPP"}, {"kind", "MARKETING"}, {"waName", "spring"},
                           {"body", "{имя}, код {{1}}"}, {"bodyKk", "Сәлем {{1}}"}};
        QTest::newRow("whatsapp without kazakh")
            << 1 << QString() << u"Код {{1}}"_s << u"   "_s
            << QJsonObject{{"name", "Акция"}, {"channel", "WHATSAPP"}, {"kind", "MARKETING"}, {"waName", "spring"},
                           {"body", "Код {{1}}"}};
    }
    void theRecordSentPerChannel() {
        QFETCH(int, channel);
        QFETCH(QString, title);
        QFETCH(QString, body);
        QFETCH(QString, bodyKk);
        QFETCH(QJsonObject, sent);
        TemplatesWindow w(QJsonArray{});
        w.f->server.on("POST", kList, FakeResponse::json(QJsonObject{{"id", "new"}}, 201));
        QVERIFY(w.loaded());
        QVERIFY(w.openDialog());
        // Typed with outer blanks, while all the expected records have the bare name.
        w.typeLine(u"templateName"_s, u" Акция "_s);
        // Every channel's fields typed in, then the channel chosen: the others' are not sent.
        w.choose(u"templateChannel"_s, 2);
        // A channel's own fields show only while it is chosen, so the title is typed under push
        // and the waName and Kazakh body under WhatsApp.
        w.typeLine(u"templateTitle"_s, title);
        w.choose(u"templateChannel"_s, 1);
        w.typeLine(u"templateWaName"_s, u"spring"_s);
        w.typeText(u"templateBodyKk"_s, bodyKk);
        w.choose(u"templateChannel"_s, channel);
        // The body is shared by all channels and is typed last, under the channel that is really
        // sent.
        w.typeText(u"templateBody"_s, body);
        QVERIFY(w.saveEnabled());
        w.press(u"saveTemplate"_s);
        QVERIFY(w.f->server.waitForRequest("POST", kList));
        QTRY_VERIFY(!visibleNamed(u"templateName"_s));
        const QList<FakeRequest> posts = w.f->server.requests("POST", kList);
        // One press must lead to exactly one create, and the dialog closes once it is answered.
        QCOMPARE(posts.size(), 1);
        QCOMPARE(posts.first().json().toObject(), sent);
        // A create carries an idempotency key from its first attempt; how the key behaves on a
        // retry is tested separately.
        QVERIFY(!posts.first().header("idempotency-key").isEmpty());
        // Reloaded, and told.
        QVERIFY(w.f->server.waitForRequest("GET", kList));
        QTRY_COMPARE(w.message(), std::optional<QString>(u"Шаблон создан"_s));
    }

    // Walks through the channels in one open dialog, with the loyalty programme on and off.
    void theDialogFollowsTheChannelAndTheLoyaltyFlag() {
        for (const bool loyaltyOn : {true, false}) {
            TemplatesWindow w(QJsonArray{}, 900, loyaltyOn);
            QVERIFY(w.loaded());
            QVERIFY(w.openDialog());
            // Without loyalty there are no bonuses or balance to put in, so the hint leaves those
            // two tokens out.
            QCOMPARE(w.text(u"templateBodyHelp"_s), loyaltyOn ? u"Подстановки: {имя}, {бонусы}, {баланс}, {промокод}"_s
                                                               : u"Подстановки: {имя}, {промокод}"_s);
            // The dialog opens on SMS, which needs neither a WhatsApp name nor a title.
            QVERIFY(!visibleNamed(u"templateWaName"_s) && !visibleNamed(u"templateTitle"_s));
            w.typeText(u"templateBody"_s, u"Набранный текст"_s);
            // The counter counts characters, not bytes: 9 + 1 + 5 makes 15.
            QCOMPARE(w.text(u"templateBodyCount"_s), u"15 / 1000"_s);
            w.choose(u"templateChannel"_s, 1);
            QCOMPARE(qobject_cast<TabroSelect*>(visibleNamed(u"templateChannel"_s))->shownText(), u"WhatsApp"_s);
            QVERIFY(visibleNamed(u"templateWaName"_s) && visibleNamed(u"templateWaNote"_s) &&
                    visibleNamed(u"templateBodyKk"_s));
            QCOMPARE(w.text(u"templateBodyHelp"_s),
                     u"Как у Meta: параметры {{1}}, {{2}} по порядку, не в начале и не в конце текста"_s);
            w.choose(u"templateChannel"_s, 2);
            QVERIFY(visibleNamed(u"templateTitle"_s) && !visibleNamed(u"templateWaName"_s));
            // Typed text lives through the changes; more than 1000 characters are not taken.
            QCOMPARE(qobject_cast<QPlainTextEdit*>(visibleNamed(u"templateBody"_s))->toPlainText(), u"Набранный текст"_s);
            // Of 1005 characters set at once the first 1000 stay; the text is cut to the limit and
            // not refused as a whole.
            w.typeText(u"templateBody"_s, QString(1005, u'я'));
            QCOMPARE(qobject_cast<QPlainTextEdit*>(visibleNamed(u"templateBody"_s))->toPlainText().size(), 1000);
            // The dialog is closed before the next pass, because visibleNamed is given no window
            // to limit its search to.
            w.press(u"formCancel"_s);
            QTRY_VERIFY(!visibleNamed(u"templateName"_s));
        }
    }

    void aRefusedCreateKeepsTheDialogAndARetryItsKey() {
        TemplatesWindow w(QJsonArray{});
        QVERIFY(w.loaded());
        // Queued answers are used up first, in order, and then the standing one applies. The three
        // attempts therefore get 503, 422 and 201.
        w.f->server.queue("POST", kList, FakeResponse::error(503, u"UNAVAILABLE"_s));
        w.f->server.queue("POST", kList, FakeResponse::error(422, u"VALIDATION"_s, u"Такое имя уже есть"_s));
        w.f->server.on("POST", kList, FakeResponse::json(QJsonObject{{"id", "new"}}, 201));
        QVERIFY(w.openDialog());
        w.typeLine(u"templateName"_s, u"Акция"_s);
        w.typeText(u"templateBody"_s, u"Текст"_s);
        for (int attempt = 1; attempt <= 3; ++attempt) {
            // After a failed attempt the dialog stays open and the save button comes back;
            // pressing before that would do nothing.
            QTRY_VERIFY(w.saveEnabled());
            w.press(u"saveTemplate"_s);
            // The number is the total of creates seen so far, so each pass waits for its own
            // request.
            QVERIFY(w.f->server.waitForRequest("POST", kList, attempt));
        }
        QTRY_VERIFY(!visibleNamed(u"templateName"_s));
        const QList<FakeRequest> posts = w.f->server.requests("POST", kList);
        // The same key after no definite answer, a new one after the refusal.
        QCOMPARE(posts[1].header("idempotency-key"), posts[0].header("idempotency-key"));
        // After a 503 it is open whether the template was created, so repeating the key lets the
        // server recognise the same create. A 422 is a definite answer, and the next try counts as
        // a new create.
        QVERIFY(posts[2].header("idempotency-key") != posts[1].header("idempotency-key"));
    }

    // The answer is held at the gate so the test can look at the row while the approval is still
    // running.
    void approvingSendsOnceAndReloads() {
        const QJsonObject manual = record(u"t"_s, u"WHATSAPP"_s, {{"waName", "welcome"}, {"approvalBy", "MANUAL"}});
        TemplatesWindow w(QJsonArray{manual});
        QVERIFY(w.loaded());
        FakeHold gate;
        const QString approve = kList + u"/t/approve"_s;
        w.f->server.on("POST", approve, FakeResponse::json(QJsonObject{{"id", "t"}}).held(gate));
        QJsonObject approved = manual;
        approved.insert("approvedAt", "2026-12-31T08:00:00Z");
        // The approved record takes the place of the old list before the press. The row can change
        // only through the reload, which proves that one took place.
        w.f->server.on("GET", kList, FakeResponse::json(QJsonObject{{"items", QJsonArray{approved}}}));
        w.pressPart(u"approve-t"_s);
        QVERIFY(gate.waitForRequest());
        // While it runs the button takes no second press.
        QTRY_VERIFY(!w.part(u"approve-t"_s)->enabled);
        // Clicks straight at the button's place instead of going through pressPart, to show that a
        // real mouse press there is ignored as well. The count below must stay at 1.
        QTest::mouseClick(w.tab->rows(), Qt::LeftButton, {}, w.part(u"approve-t"_s)->box.center());
        gate.release();
        // The button goes away when the reloaded record arrives with its approvedAt.
        QTRY_VERIFY(!w.part(u"approve-t"_s));
        QCOMPARE(w.f->server.count("POST", approve), 1);
        // The approval sends an empty object, not an empty body.
        QCOMPARE(w.f->server.requests("POST", approve).first().json(), QJsonValue(QJsonObject{}));
        QCOMPARE(w.row(u"t"_s)->chip->text, u"Одобрен Meta"_s);
        QTRY_COMPARE(w.message(), std::optional<QString>(u"Одобрение отмечено"_s));
    }

    void switchingOffAsksAReason() {
        TemplatesWindow w(QJsonArray{record(u"t"_s, u"SMS"_s)});
        QVERIFY(w.loaded());
        const QString off = kList + u"/t/deactivate"_s;
        w.f->server.on("POST", off, FakeResponse::json(QJsonObject{}));
        w.pressPart(u"switchOff-t"_s);
        QTRY_VERIFY(visibleNamed(u"reason"_s));
        // The dialog names the template, so the user sees which one is about to be switched off.
        QVERIFY(labelShown(u"Выключить шаблон «Шаблон t»"_s));
        // Four characters typed, but just two are left once the blanks are trimmed, which is too
        // short for a reason.
        w.type(u"reason"_s, u" ab "_s);
        QVERIFY(!w.enabled(u"confirmReason"_s));
        w.type(u"reason"_s, u"  больше не нужен "_s);
        QVERIFY(w.enabled(u"confirmReason"_s));
        w.press(u"confirmReason"_s);
        QVERIFY(w.f->server.waitForRequest("POST", off));
        // The reason is sent without its outer blanks.
        QCOMPARE(w.f->server.requests("POST", off).first().json(), QJsonValue(QJsonObject{{"reason", "больше не нужен"}}));
        // Waits for the second GET: the first was the initial load, so this one is the reload.
        QVERIFY(w.f->server.waitForRequest("GET", kList, 2));
        QTRY_COMPARE(w.message(), std::optional<QString>(u"Шаблон выключен"_s));
    }

    // The switch-off is refused with 409. Nothing changed on the server, so the rows on screen
    // still hold and no reload is needed.
    void aFailedChangeDoesNotReload() {
        TemplatesWindow w(QJsonArray{record(u"t"_s, u"SMS"_s)});
        QVERIFY(w.loaded());
        const QString off = kList + u"/t/deactivate"_s;
        w.f->server.on("POST", off, FakeResponse::error(409, u"IN_USE"_s, u"Шаблон в запущенной кампании"_s));
        w.pressPart(u"switchOff-t"_s);
        QTRY_VERIFY(visibleNamed(u"reason"_s));
        w.type(u"reason"_s, u"не нужен"_s);
        w.press(u"confirmReason"_s);
        QVERIFY(w.f->server.waitForRequest("POST", off));
        // Waits for the refusal to be handled before counting; otherwise a reload that started
        // late would be missed.
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        // The one read is the first load.
        QCOMPARE(w.f->server.count("GET", kList), 1);
        // The button is free again after the failure, so the switch-off can be tried once more.
        QVERIFY(w.part(u"switchOff-t"_s)->enabled);
    }

    void anEmptyListAndAFailedFirstLoad() {
        {
            // The first window lives in its own scope, so it is gone before the second is built
            // and its controls cannot be found by mistake.
            TemplatesWindow w(QJsonArray{});
            QVERIFY(w.loaded());
            QTRY_VERIFY(w.shows(u"noTemplates"_s));
            QCOMPARE(w.text(u"noTemplates"_s), u"Шаблонов нет"_s);
            // An empty list shows its note in place of the rows.
            QVERIFY(!w.shows(u"templateRows"_s));
        }
        TemplatesWindow w(FakeResponse::error(500, u"INTERNAL"_s));
        QVERIFY(w.f->server.waitForRequest("GET", kList));
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        // A failed first load leaves the loading part in place and templates() without a value,
        // which keeps it distinct from an empty list.
        QVERIFY(w.shows(u"templatesLoading"_s));
        QVERIFY(!w.tab->templates());
        // The standing answer is replaced before the retry is pressed, so the second attempt gets
        // a list.
        w.f->server.on("GET", kList, FakeResponse::json(QJsonObject{{"items", QJsonArray{record(u"t"_s, u"SMS"_s)}}}));
        w.press(u"loadRetry"_s);
        QVERIFY(w.loaded());
        QTRY_VERIFY(w.row(u"t"_s));
    }

    // Deletes the tab while an answer is still held, once during the first load and once during an
    // approval. The late answer must be taken in without touching the deleted tab.
    void closedMidRequest() {
        {
            FakeHold gate;
            // Here the gate is declared before the window and so outlives it, as the first request
            // is already held while the window is being built.
            TemplatesWindow w(FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}).held(gate));
            QVERIFY(gate.waitForRequest());
            // Deleting a child widget also removes it from its parent, so the window does not
            // delete the tab a second time.
            delete w.tab.data();
            gate.release();
            QVERIFY(allAnswered(*w.f->controller->api().client()));
        }
        TemplatesWindow w(QJsonArray{record(u"t"_s, u"WHATSAPP"_s, {{"waName", "welcome"}})});
        QVERIFY(w.loaded());
        FakeHold gate;
        w.f->server.on("POST", kList + u"/t/approve"_s, FakeResponse::json(QJsonObject{}).held(gate));
        w.pressPart(u"approve-t"_s);
        // The approval must have reached the server before the tab goes; otherwise no answer would
        // be under way when it is deleted.
        QVERIFY(gate.waitForRequest());
        delete w.tab.data();
        gate.release();
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        // Checked after the release, so that work the late answer puts in the event queue still
        // falls within the test.
        QVERIFY(queuedWorkDone());
    }
};

TABRO_TEST(TemplatesTabTest)
#include "templates_tab_test.moc"
