// The cash journal as make run shows it: the program signed in over the stand-in server's
// sample data reaches the page by its place and lists the sample operations of both branches;
// the stand-in serves the sample photos and takes an upload.
#include "../home/home_fixture.h"
#include "stand_in_routes.h"

#include "i18n/common/strings.h"
#include "machine_zone.h"
#include "test_main.h"
#include "ui/common/branch_clock.h"
#include "ui/common/chosen_branch_zone.h"

#include <QImage>
#include "ui/finance/till/cash_journal_screen.h"
#include "ui/finance/till/cash_operation_card.h"

namespace {
CashJournalScreen* shownPage(const Home& h) {
    for (CashJournalScreen* page : h.root->findChildren<CashJournalScreen*>())
        if (page->isVisible())
            return page;
    return nullptr;
}
} // namespace

class CashJournalSampleTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theSamplePageOpensByItsPlace() {
        const ProgramHooksRestored restored;
        // The journal's week is the computer's; the sample's days are the branches'.
        const MachineZone zone("Asia/Almaty");
        Home h;
        h.start();
        awaitTask(h.home()->open(u"money/cashJournal"_qs));
        QTRY_VERIFY(shownPage(h));
        CashJournalScreen* page = shownPage(h);
        QTRY_VERIFY(page->items().has_value());
        QVERIFY(!page->failed());
        QStringList ids;
        for (const CashJournalRow& row : page->rows()->rows())
            if (!row.heading)
                ids << row.id;
        for (const char* id : {"cj-abay-1", "cj-abay-4", "cj-dostyk-1", "cj-dostyk-3"})
            QVERIFY2(ids.contains(QString::fromLatin1(id)), id);
        // A sample operation with its photo opens in its card.
        page->select(u"cj-abay-1"_qs);
        QTRY_VERIFY(page->card());
        QCOMPARE(page->card()->objectName(), u"cj-card-cj-abay-1"_qs);
        h.settle();
    }

    // The stand-in serves a sample photo as its bytes and type, and a photo upload (raw image
    // bytes, not JSON) gets its scripted answer.
    void theStandInServesAndTakesPhotos() {
        const DevServer dev{standInData()};
        const auto contentType = [](const FakeResponse& answer) {
            for (const auto& [name, value] : answer.headers)
                if (name.toLower() == "content-type")
                    return value;
            return QByteArray();
        };
        for (const char* size : {"400", "1600"}) {
            FakeRequest get;
            get.method = "GET";
            get.path = kApi + u"/cash-operation-photos/cjp-1/"_qs + QString::fromLatin1(size);
            get.rawTarget = get.path.toUtf8();
            const FakeResponse photo = dev.answer(get);
            QCOMPARE(photo.status, 200);
            QCOMPARE(contentType(photo), QByteArray("image/png"));
            QVERIFY(!QImage::fromData(photo.body).isNull());
        }
        FakeRequest upload;
        upload.method = "POST";
        upload.path = kApi + u"/cash-operations/cj-abay-4/photos"_qs;
        upload.rawTarget = upload.path.toUtf8();
        upload.headers.insert("content-type", "image/jpeg");
        upload.body = QByteArray("\xFF\xD8\xFF\xE0 not a JSON body");
        const FakeResponse answer = dev.answer(upload);
        QCOMPARE(answer.status, 200);
        const QJsonArray photos = QJsonDocument::fromJson(answer.body).object().value(u"photos").toArray();
        QVERIFY(!photos.isEmpty());
    }
};

TABRO_TEST(CashJournalSampleTest)
#include "cash_journal_sample_test.moc"
