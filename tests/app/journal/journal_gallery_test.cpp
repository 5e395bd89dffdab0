// Screenshots of the journal entry card and of a stock document's history over the stand-in
// server's sample journal, light and dark, wide and narrow
// (build/<preset>/screenshots/journal_*.png); and the stock document screen showing its history.
#include "journal_fixture.h"
#include "kit_test_theme.h"
#include "stand_in_routes.h"
#include "test_main.h"
#include "ui/journal/journal_common.h"
#include "ui/journal/journal_entry_card.h"
#include "ui/stock/document_screen.h"

using namespace jr;
using namespace Qt::Literals::StringLiterals;

namespace {

// A holder of the finance journal and stock rights; everything not scripted is the stand-in's.
struct Sample {
    Signed s{{"journal.finance.view", "stock.view", "order.create"}};
    std::shared_ptr<DevServer> stand = std::make_shared<DevServer>(standInData());
    Sample() {
        const FakeHandler fromStand = [stand = stand](const FakeRequest& request) {
            return stand->answer(request);
        };
        for (const char* path :
             {"/journal", "/journal/**", "/stock-documents/**", "/warehouses", "/warehouses/**"})
            s.server().on("GET", b + QString::fromLatin1(path), fromStand);
    }
};

const QJsonObject kPosted{{"source", "audit"}, {"id", "je-102"}};

} // namespace

class JournalGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void card_data() { Gallery::rows(); }
    void card() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        for (const auto& [size, name] : {std::pair{QSize(1280, 860), u"journal_card_wide"_qs},
                                         std::pair{QSize(560, 900), u"journal_card_narrow"_qs}}) {
            Sample sample;
            showJournalEntry(sample.s.host(size), sample.s.c(), read(kPosted));
            QTRY_VERIFY(sample.s.ui.find(u"journalCardBody"_s));
            QVERIFY(allAnswered(*sample.s.c().api().client()));
            QCOMPARE(sample.s.ui.text(u"journalCardTitle"_s), u"Проведён документ списания № 12"_qs);
            QVERIFY(gallery.shoot(sample.s.window.get(), name));
        }
    }

    void history_data() { Gallery::rows(); }
    void history() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        for (const auto& [size, name] : {std::pair{QSize(900, 520), u"journal_history_wide"_qs},
                                         std::pair{QSize(400, 700), u"journal_history_narrow"_qs}}) {
            Sample sample;
            auto* block = sample.s.show(
                new JournalHistorySection(sample.s.c(), u"stock_document"_qs, u"doc-wo-posted"_qs), size);
            QTRY_VERIFY(block->findChild<JournalTiles*>());
            QVERIFY(allAnswered(*sample.s.c().api().client()));
            QCOMPARE(block->findChild<JournalTiles*>()->count(), 3);
            QVERIFY(gallery.shoot(sample.s.window.get(), name));
        }
    }

    // The stand-in's dictionary comes in the language asked for, with both tabs allowed.
    void standInDictionaryInBothLanguages() {
        Sample sample;
        for (const auto& [language, stock] :
             {std::pair{u"ru"_qs, u"Склад"_qs}, std::pair{u"kk"_qs, u"Қойма"_qs}}) {
            const JournalWords words = awaitTask(journalWords(sample.s.c(), language).wait());
            QVERIFY(words.canVerify && words.canSetImportance);
            QCOMPARE(words.sections.at(1).name, stock);
            awaitTask(sample.s.c().language().choose(u"kk"_qs));
        }
    }

    // The stock document screen shows the document's history to a holder of the finance journal.
    void documentScreenShowsItsHistory() {
        Sample sample;
        sample.s.show(new DocumentScreen(sample.s.c(), u"doc-wo-posted"_qs), {1280, 900});
        QTRY_VERIFY(sample.s.ui.find(u"journalHistory-stock_document"_s));
        QTRY_VERIFY(sample.s.ui.find<JournalTiles>(u"journalTiles"_s));
        auto* tiles = sample.s.ui.find<JournalTiles>(u"journalTiles"_s);
        QCOMPARE(tiles->texts(2).high, u"Важность: высокая"_qs);
        // The dictionary names the roles; one role twice reads once.
        QTRY_COMPARE(sample.s.ui.find<JournalTiles>(u"journalTiles"_s)->texts(2).actor,
                     u"Айгерим Сарсенова · Собственник"_qs);
    }
};

TABRO_TEST(JournalGalleryTest)
#include "journal_gallery_test.moc"
