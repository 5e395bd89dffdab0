// Slip photos over the fake server: the thumbnail at 400 px (silent when it fails, still opening
// the large photo; a new id reads the new photo and drops the old answer), the viewer at 1600 px
// (zoomed by the wheel, moved by a drag, closed by Escape), saving through the file-dialog seam
// (a cancelled and a failing save, a failing read), and a page closed while a photo is read.
#include "app_language.h"
#include "i18n/delivery/delivery_texts.h"
#include "page_message.h"
#include "payments_fixture.h"
#include "test_file_dialogs.h"
#include "ui/payments/slip_photo.h"

#include <QFile>
#include <QTemporaryDir>
#include <QWheelEvent>

namespace {

const QString kPhotos = u"/api/v1/payment-photos/"_s;

struct PhotoPage : ScreenHarness {
    std::unique_ptr<ControllerFixture> f = reportsFixture({u"order.view"_s});
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    TestFileDialogs dialogs;

    PhotoPage() {
        setRoot(window.get());
        window->resize(1100, 900);
        f->controller->setFileDialogs(&dialogs);
        window->show();
    }
    ~PhotoPage() { f->controller->setFileDialogs(nullptr); }
    void serve(const QString& id, int size, const FakeResponse& response) const {
        f->server.on("GET", kPhotos + id + u'/' + QString::number(size), response);
    }
    int asked(const QString& id, int size) const {
        return f->server.count("GET", kPhotos + id + u'/' + QString::number(size));
    }
    std::optional<PageMessage> message() const { return messageOn(window.get()); }
    SlipPhotoViewer* viewer() const { return window->findChild<SlipPhotoViewer*>(); }
};

FakeResponse jpeg(const QColor& colour, int width = 30, int height = 40) {
    return FakeResponse::text(jpegOf(colour, width, height), 200, "image/jpeg");
}

// The colour at the middle of a picture, each channel rounded to tens (JPEG shifts them a little).
QColor middleOf(const QImage& image) {
    const QColor c = image.pixelColor(image.width() / 2, image.height() / 2);
    return QColor(c.red() / 40 * 40, c.green() / 40 * 40, c.blue() / 40 * 40);
}

} // namespace

class SlipPhotoTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A thumbnail whose photo fails stays an empty box, still a button that opens the large photo.
    void failingThumbnailStillOpens() {
        PhotoPage p;
        p.serve(u"sp1"_s, 400, FakeResponse::error(500, "INTERNAL", "сбой"));
        p.serve(u"sp1"_s, 1600, jpeg(Qt::red, 300, 400));
        auto* thumb = new SlipPhotoThumb(*p.f->controller, u"sp1"_s, 48, 64, p.window.get());
        thumb->show();
        QTRY_VERIFY(thumb->loaded());
        QVERIFY(thumb->image().isNull());
        QCOMPARE(thumb->size(), QSize(48, 64));
        QCOMPARE(thumb->cover()->accessibleName(), u"Открыть фото"_s);
        QCOMPARE(thumb->cover()->node(), TabroPressable::Node::button);
        QVERIFY(!p.message());
        QTest::mouseClick(thumb->cover(), Qt::LeftButton);
        QTRY_VERIFY(p.viewer());
        QCOMPARE(p.asked(u"sp1"_s, 1600), 1);
        QCOMPARE(p.asked(u"sp1"_s, 400), 1);
        QVERIFY(!p.message());
    }

    // The cover is named in the language in force, and keeps its name's widget through a switch.
    void theCoverIsNamedInTheNewLanguage() {
        PhotoPage p;
        p.serve(u"sp1"_s, 400, jpeg(Qt::red));
        auto* thumb = new SlipPhotoThumb(*p.f->controller, u"sp1"_s, 48, 64, p.window.get());
        thumb->show();
        QTRY_VERIFY(thumb->loaded());
        const QPointer<TabroPressable> cover = thumb->cover();
        const auto russianAgain = switchAppLanguage(u"kk"_s);
        QVERIFY(cover && thumb->cover() == cover);
        QCOMPARE(cover->accessibleName(), stringsFor(u"kk"_s).delivery().openPhoto());
        QVERIFY(cover->accessibleName() != u"Открыть фото"_s);
    }

    // The thumbnail covers its box: a tall photo in a wide box fills the box's middle.
    void thumbnailCovers() {
        PhotoPage p;
        p.serve(u"sp1"_s, 400, jpeg(QColor(0, 0, 255), 30, 90));
        auto* thumb = new SlipPhotoThumb(*p.f->controller, u"sp1"_s, 64, 48, p.window.get());
        thumb->show();
        QTRY_VERIFY(thumb->loaded());
        QCOMPARE(thumb->image().size(), QSize(30, 90));
        const QImage drawn = thumb->grab().toImage();
        QCOMPARE(middleOf(drawn), QColor(0, 0, 240));
        // Covered to the sides, the corners aside.
        QCOMPARE(middleOf(drawn.copy(0, 20, 8, 8)), QColor(0, 0, 240));
    }

    // A thumbnail given another photo reads that one; the answer for the old id is dropped.
    void reusedThumbnail() {
        PhotoPage p;
        FakeHold gate;
        p.serve(u"old"_s, 400, jpeg(Qt::red).held(gate));
        p.serve(u"new"_s, 400, jpeg(QColor(0, 0, 255)));
        auto* thumb = new SlipPhotoThumb(*p.f->controller, u"old"_s, 48, 64, p.window.get());
        thumb->show();
        QVERIFY(gate.waitForRequest());
        thumb->setSlipPhotoId(u"new"_s);
        QTRY_VERIFY(thumb->loaded());
        QCOMPARE(middleOf(thumb->image()), QColor(0, 0, 240));
        gate.release();
        QTRY_VERIFY(allAnswered(*p.f->controller->api().client()));
        QVERIFY(queuedWorkDone());
        QCOMPARE(middleOf(thumb->image()), QColor(0, 0, 240));

        // A shown photo goes as soon as the id changes, before the new one comes.
        FakeHold next;
        p.serve(u"third"_s, 400, FakeResponse::error(404, "NOT_FOUND").held(next));
        thumb->setSlipPhotoId(u"third"_s);
        QVERIFY(thumb->image().isNull());
        QVERIFY(!thumb->loaded());
        QCOMPARE(thumb->slipPhotoId(), u"third"_s);
        QVERIFY(next.waitForRequest());
        next.release();
        QTRY_VERIFY(thumb->loaded());
        QVERIFY(thumb->image().isNull());
        QVERIFY(!p.message());
    }

    // The viewer opens fitted; the wheel zooms about the pointer, a drag moves the photo, a
    // double click fits it again, Escape closes the dialog.
    void viewer() {
        PhotoPage p;
        p.serve(u"sp1"_s, 1600, jpeg(Qt::red, 1600, 1600));
        openSlipPhoto(p.window.get(), *p.f->controller, u"sp1"_s);
        QTRY_VERIFY(p.viewer());
        SlipPhotoViewer* v = p.viewer();
        QTRY_VERIFY(v->isVisible() && v->height() > 100);
        QCOMPARE(v->zoom(), 1.0);
        const QRectF fitted = v->photoRect();
        QVERIFY(fitted.width() <= v->width() + 0.5 && fitted.height() <= v->height() + 0.5);

        const QPointF at = QRectF(v->rect()).center() + QPointF(40, 30);
        QWheelEvent wheel(at, v->mapToGlobal(at), QPoint(), QPoint(0, 360), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(v, &wheel);
        QVERIFY(v->zoom() > 1.9);
        QVERIFY(v->photoRect().width() > fitted.width() * 1.9);
        // Zoomed out no further than the fit.
        QWheelEvent back(at, v->mapToGlobal(at), QPoint(), QPoint(0, -2400), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(v, &back);
        QCOMPARE(v->zoom(), 1.0);
        // Zoomed far enough that the photo overflows the box both ways.
        QApplication::sendEvent(v, &wheel);
        QApplication::sendEvent(v, &wheel);
        QVERIFY2(v->photoRect().width() > v->width() + 60 && v->photoRect().height() > v->height() + 60,
                 qPrintable(QStringLiteral("%1x%2 in %3x%4 at %5")
                                .arg(v->photoRect().width())
                                .arg(v->photoRect().height())
                                .arg(v->width())
                                .arg(v->height())
                                .arg(v->zoom())));

        const QPointF before = v->offset();
        const QPoint from = v->rect().center();
        QTest::mousePress(v, Qt::LeftButton, {}, from);
        QMouseEvent move(QEvent::MouseMove, QPointF(from + QPoint(-30, -20)),
                         v->mapToGlobal(QPointF(from + QPoint(-30, -20))), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(v, &move);
        QTest::mouseRelease(v, Qt::LeftButton, {}, from + QPoint(-30, -20));
        QCOMPARE(v->offset(), before + QPointF(-30, -20));

        QTest::mouseDClick(v, Qt::LeftButton, {}, from);
        QCOMPARE(v->zoom(), 1.0);
        QCOMPARE(v->offset(), QPointF());

        TabroRoute* route = TabroRoute::of(v);
        QVERIFY(route);
        QTest::keyClick(route, Qt::Key_Escape);
        QTRY_VERIFY(!p.viewer());
    }

    // A press beside the photo's dialog closes it.
    void pressOutsideCloses() {
        PhotoPage p;
        p.serve(u"sp1"_s, 1600, jpeg(Qt::red, 300, 400));
        openSlipPhoto(p.window.get(), *p.f->controller, u"sp1"_s);
        QTRY_VERIFY(p.viewer() && p.viewer()->isVisible());
        TabroRoute* route = TabroRoute::of(p.viewer());
        QTest::mouseClick(route, Qt::LeftButton, {}, QPoint(3, 3));
        QTRY_VERIFY(!p.viewer());
    }

    // A failing read of the large photo shows its error and opens nothing; a picture that cannot
    // be read says there is no photo.
    void largeFailures_data() {
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QString>("shown");
        QTest::newRow("offline") << true << QString();
        QTest::newRow("not a picture") << false << u"Фото чека нет"_s;
    }
    void largeFailures() {
        QFETCH(bool, offline);
        QFETCH(QString, shown);
        PhotoPage p;
        p.serve(u"sp1"_s, 1600,
                offline ? FakeResponse::dropped() : FakeResponse::text("<html/>", 200, "image/jpeg"));
        openSlipPhoto(p.window.get(), *p.f->controller, u"sp1"_s);
        QTRY_VERIFY(p.message().has_value());
        QCOMPARE(p.message()->tone, PageMessage::Tone::error);
        if (!shown.isEmpty())
            QCOMPARE(p.message()->text, shown);
        QVERIFY(!p.viewer());
    }

    // Saving: the name made plain, the bytes written whole; a cancelled dialog leaves no file and
    // no message; a failing write and a failing read show their errors.
    void saving() {
        PhotoPage p;
        QTemporaryDir dir;
        const QByteArray bytes = jpegOf(Qt::red, 160, 200);
        p.serve(u"sp1"_s, 1600, FakeResponse::text(bytes, 200, "image/jpeg"));

        const QString target = dir.filePath(u"slip.jpg"_s);
        p.dialogs.setNextFileName(target);
        downloadSlipPhoto(p.window.get(), *p.f->controller, u"sp1"_s, u"kaspi-order-3/12.jpg"_s);
        QTRY_VERIFY(QFile::exists(target));
        QCOMPARE(p.dialogs.asked().size(), 1);
        QVERIFY(!p.dialogs.asked().first().request.suggestedName.contains(u'/'));
        QVERIFY(p.dialogs.asked().first().request.suggestedName.endsWith(u".jpg"_s));
        QFile saved(target);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), bytes);
        QVERIFY(queuedWorkDone());
        QVERIFY(!p.message());

        p.dialogs.cancelNext();
        downloadSlipPhoto(p.window.get(), *p.f->controller, u"sp1"_s, u"kaspi-order-5.jpg"_s);
        QTRY_COMPARE(p.dialogs.asked().size(), 2);
        QVERIFY(allAnswered(*p.f->controller->api().client()));
        QVERIFY(queuedWorkDone());
        QVERIFY(!p.message());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"slip.jpg"_s});

        p.dialogs.setNextFileName(dir.filePath(u"missing/folder/slip.jpg"_s));
        downloadSlipPhoto(p.window.get(), *p.f->controller, u"sp1"_s, u"kaspi-order-6.jpg"_s);
        QTRY_VERIFY(p.message().has_value());
        QCOMPARE(p.message()->tone, PageMessage::Tone::error);
        QCOMPARE(p.dialogs.asked().size(), 3);

        MessageArea::of(p.window.get())->hideMessage();
        p.serve(u"sp2"_s, 1600, FakeResponse::error(404, "NOT_FOUND", "Фото не найдено"));
        downloadSlipPhoto(p.window.get(), *p.f->controller, u"sp2"_s, u"kaspi-order-7.jpg"_s);
        QTRY_VERIFY(p.message().has_value());
        QCOMPARE(p.message()->tone, PageMessage::Tone::error);
        QCOMPARE(p.dialogs.asked().size(), 3);
    }

    // The saver can be replaced: it is given the plain name and the bytes of the large photo.
    void replaceableSaver() {
        PhotoPage p;
        const QByteArray bytes = jpegOf(Qt::red, 16, 20);
        p.serve(u"sp1"_s, 1600, FakeResponse::text(bytes, 200, "image/jpeg"));
        const FileSaver kept = slipSaver();
        std::optional<SaveFile> given;
        slipSaver() = [&given](SaveFile file) -> QCoro::Task<std::optional<QString>> {
            given = file;
            co_return std::nullopt;
        };
        downloadSlipPhoto(p.window.get(), *p.f->controller, u"sp1"_s, u"kaspi-order-8.jpg"_s);
        QTRY_VERIFY(given.has_value());
        slipSaver() = kept;
        QCOMPARE(given->name, u"kaspi-order-8.jpg"_s);
        QCOMPARE(given->bytes, bytes);
        QVERIFY(p.dialogs.asked().isEmpty());
    }

    // The page goes while the photo is read: no viewer and no save dialog afterwards.
    void closedDuringRead() {
        PhotoPage p;
        FakeHold gate;
        p.serve(u"sp1"_s, 1600, jpeg(Qt::red).held(gate));
        auto* page = new QWidget(p.window.get());
        page->show();
        openSlipPhoto(page, *p.f->controller, u"sp1"_s);
        downloadSlipPhoto(page, *p.f->controller, u"sp1"_s, u"kaspi-order-9.jpg"_s);
        QTRY_COMPARE(gate.waiting(), 2);
        delete page;
        gate.release();
        QTRY_VERIFY(allAnswered(*p.f->controller->api().client()));
        QVERIFY(queuedWorkDone());
        QVERIFY(!p.viewer());
        QVERIFY(p.dialogs.asked().isEmpty());
        QVERIFY(!p.message());
    }
};

TABRO_TEST(SlipPhotoTest)
#include "slip_photo_test.moc"
