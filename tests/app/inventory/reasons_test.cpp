// The write-off reasons page against the fake server: the list, the editor's checks and
// bodies, the category choice, and a save that fails inside the open editor.
#include "app_language.h"
#include "inventory_fixture.h"
#include "test_main.h"
#include "i18n/stock/goods_texts.h"
#include "ui/stock/goods_reports.h"
#include "widgets/components.h"

namespace {

// The second right opens the editor; without it these tests could not add or change a reason.
const QStringList kManages{"stock.view", "writeoff.reason.manage"};

// The two reasons differ in all that the page shows: SPOIL is active, with a Kazakh name and a
// category, while OLD is switched off and has neither, so it must show the chip and the default
// category.
QJsonObject reasonsJson() {
    return {{"items", QJsonArray{QJsonObject{{"id", "r1"},
                                             {"code", "SPOIL"},
                                             {"title", "Порча"},
                                             {"name", "Порча"},
                                             {"nameKk", "Бүліну"},
                                             {"categoryId", "m1"},
                                             {"categoryName", "Списание порчи"},
                                             {"active", true}},
                                 QJsonObject{{"id", "r2"},
                                             {"code", "OLD"},
                                             {"title", "Старая"},
                                             {"name", "Старая"},
                                             {"active", false}}}}};
}

// The EXPENSE category is there in both cases and must be left out of the choice, since only
// WRITE_OFF ones apply. Without m1 the editor has nothing to choose from.
QJsonObject categoriesJson(bool withWriteOff) {
    QJsonArray items{QJsonObject{{"id", "m9"}, {"name", "Аренда"}, {"kind", "EXPENSE"}}};
    if (withWriteOff)
        items.append(QJsonObject{{"id", "m1"}, {"name", "Списание порчи"}, {"kind", "WRITE_OFF"}});
    return {{"items", items}};
}

struct Reasons {
    InventoryFixture x;
    WriteOffReasonsPage* page = nullptr;
    // Answers to saving carry only an id, so the page cannot take the new row from them and has to
    // read the list again.
    explicit Reasons(bool withWriteOff = true) : x(kManages) {
        x.server().on("GET", kBase + "/write-off-reasons", FakeResponse::json(reasonsJson()));
        x.server().on("GET", kBase + "/management-categories",
                      FakeResponse::json(categoriesJson(withWriteOff)));
        x.server().on("POST", kBase + "/write-off-reasons",
                      FakeResponse::json(QJsonObject{{"id", "r3"}}, 201));
        x.server().on("PATCH", kBase + "/write-off-reasons/r1",
                      FakeResponse::json(QJsonObject{{"id", "r1"}}));
        page = x.show(new WriteOffReasonsPage(x.c()));
        QTRY_VERIFY(x.find(u"writeOffReasons"_s));
    }
    // Matches the method and the path, so reads and saves of the same address are counted apart.
    QList<FakeRequest> sent(const QByteArray& method, const QString& path) const {
        return x.server().requests(method, kBase + path);
    }
};

} // namespace

class ReasonsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listsEveryReasonWithItsCategory() {
        Reasons r;
        QCOMPARE(r.sent("GET", u"/write-off-reasons"_s).size(), 1);
        // Without this parameter the request would not ask for switched-off reasons, and the page
        // is where they are switched on again.
        QCOMPARE(r.sent("GET", u"/write-off-reasons"_s).first().query.query(), u"includeInactive=true"_s);
        QVERIFY(r.x.find(u"reason-SPOIL"_s));
        auto* off = r.x.find(u"reason-OLD"_s);
        QVERIFY(off);
        // Exactly one chip: OLD is marked as switched off and carries no other mark.
        QCOMPARE(off->findChildren<TabroChip*>().size(), 1);
        QCOMPARE(off->findChildren<TabroChip*>().first()->text(), u"Выключена"_s);
        bool defaultCategory = false;
        // OLD has no categoryId, so one of its labels must name the default category. The labels
        // are searched, as the row gives them no fixed place here.
        for (QLabel* label : off->findChildren<QLabel*>())
            defaultCategory = defaultCategory || label->text() == u"Статья «Списания»"_s;
        QVERIFY(defaultCategory);
        // The server sent two categories and the page keeps one, the EXPENSE one being dropped.
        QCOMPARE(r.page->categories().size(), 1);
    }

    // A new language words the list where it stands: the same rows, the default category and
    // the switched-off chip in the new words, nothing asked again.
    void aLanguageSwitchKeepsTheRows() {
        Reasons r;
        const QPointer<QWidget> spoil = r.x.find(u"reason-SPOIL"_s);
        const QPointer<QWidget> off = r.x.find(u"reason-OLD"_s);
        QVERIFY(spoil && off);
        // Taken once the list is shown. Equality at the end proves that the new words came from
        // the texts in the program and not from another read.
        const qsizetype asked = r.x.server().requests().size();

        const auto russianAgain = switchAppLanguage(u"kk"_s);
        const GoodsTexts& kk = appStrings().goods();
        QVERIFY(spoil && spoil == r.x.find(u"reason-SPOIL"_s));
        QVERIFY(off && off == r.x.find(u"reason-OLD"_s));
        QCOMPARE(off->findChild<TabroChip*>()->text(), kk.reasonOff());
        QStringList offTexts;
        for (QLabel* label : off->findChildren<QLabel*>())
            offTexts << label->text();
        QVERIFY2(offTexts.contains(kk.categoryDefault()), qPrintable(offTexts.join(u'|')));
        QStringList spoilTexts;
        for (QLabel* label : spoil->findChildren<QLabel*>())
            spoilTexts << label->text();
        // A category's name is data from the server and stays as it was, unlike the default
        // category's wording, which follows the language.
        QVERIFY(spoilTexts.contains(u"Списание порчи"_s));
        QCOMPARE(r.x.find<TabroButton>(u"newReason"_s)->params().label, kk.newReason());
        QCOMPARE(r.x.server().requests().size(), asked);
    }

    // The length is measured after trimming, and what goes out is the trimmed name.
    void newReasonNeedsTwoCharactersAndSendsNulls() {
        Reasons r(false);
        r.x.click(u"newReason"_s);
        QTRY_VERIFY(r.x.find(u"reasonName"_s));
        // No WRITE_OFF category: no choice; a new reason has no switch.
        QVERIFY(!r.x.find(u"reasonCategory"_s));
        QVERIFY(!r.x.find(u"reasonActive"_s));
        // Three characters typed, one left after trimming, so saving stays off. The next name
        // trims to three and turns it on.
        r.x.type(u"reasonName"_s, u" Б "_s);
        QVERIFY(!r.x.enabled(u"saveReason"_s));
        r.x.type(u"reasonName"_s, u" Бой "_s);
        QVERIFY(r.x.enabled(u"saveReason"_s));
        r.x.click(u"saveReason"_s);
        QTRY_COMPARE(r.sent("POST", u"/write-off-reasons"_s).size(), 1);
        // Fields left empty are sent as null and not dropped, and a new reason carries no active
        // key, as the editor shows no switch for it.
        QCOMPARE(
            r.sent("POST", u"/write-off-reasons"_s).first().json().toObject(),
            (QJsonObject{{"name", "Бой"}, {"nameKk", QJsonValue::Null}, {"categoryId", QJsonValue::Null}}));
        // The second read shows that the list is loaded again after the save.
        QTRY_COMPARE(r.sent("GET", u"/write-off-reasons"_s).size(), 2);
    }

    void editCarriesActiveAndTheCategory() {
        Reasons r;
        QTest::mouseClick(r.x.find<QWidget>(u"reason-SPOIL"_s), Qt::LeftButton);
        QTRY_VERIFY(r.x.find(u"reasonCategory"_s));
        QCOMPARE(r.x.find<QLineEdit>(u"reasonNameKk"_s)->text(), u"Бүліну"_s);
        auto* category = r.x.find<TabroSelect>(u"reasonCategory"_s);
        QCOMPARE(category->combo()->currentText(), u"Списание порчи"_s);
        // setCurrentIndex does not emit activated, which QComboBox keeps for the user's own
        // choice, so the signal is sent by hand. Entry 0 is the default category and goes out as
        // null.
        category->combo()->setCurrentIndex(0);
        Q_EMIT category->combo()->activated(0);
        auto* active = r.x.find<TabroSwitchRow>(u"reasonActive"_s);
        // SPOIL is active, so one click switches it off and the body carries false.
        QTest::mouseClick(active, Qt::LeftButton);
        r.x.type(u"reasonNameKk"_s, QString());
        r.x.click(u"saveReason"_s);
        QTRY_COMPARE(r.sent("PATCH", u"/write-off-reasons/r1"_s).size(), 1);
        const FakeRequest patch = r.sent("PATCH", u"/write-off-reasons/r1"_s).first();
        QCOMPARE(patch.json().toObject(), (QJsonObject{{"name", "Порча"},
                                                       {"nameKk", QJsonValue::Null},
                                                       {"categoryId", QJsonValue::Null},
                                                       {"active", false}}));
        // A reason is saved without a version, so the last save wins; approving a count does send
        // one.
        QVERIFY(!patch.hasHeader("If-Match"));
    }

    // The first save meets the queued 500 and the second the standing 201. In between, the dialog
    // and the typed name must stay, so pressing again repeats the same save.
    void failedSaveStaysInTheEditorAndRepeatsTheSameOperation() {
        Reasons r;
        r.x.server().queue("POST", kBase + "/write-off-reasons",
                           FakeResponse::error(500, u"INTERNAL_ERROR"_s));
        r.x.click(u"newReason"_s);
        QTRY_VERIFY(r.x.find(u"reasonName"_s));
        r.x.type(u"reasonName"_s, u"Дегустация"_s);
        r.x.click(u"saveReason"_s);
        QTRY_VERIFY(!r.x.text(u"formError"_s).isEmpty());
        QVERIFY(r.x.find(u"formDialog"_s));
        QCOMPARE(r.x.find<QLineEdit>(u"reasonName"_s)->text(), u"Дегустация"_s);
        r.x.click(u"saveReason"_s);
        QTRY_VERIFY(!r.x.find(u"formDialog"_s));
        const QList<FakeRequest> posts = r.sent("POST", u"/write-off-reasons"_s);
        QCOMPARE(posts.size(), 2);
        // The same key lets the server see one operation sent twice. With a new key, a first save
        // that was recorded despite its error would give two reasons.
        QCOMPARE(posts.at(1).header("Idempotency-Key"), posts.at(0).header("Idempotency-Key"));
    }
};

TABRO_TEST(ReasonsTest)
#include "reasons_test.moc"
