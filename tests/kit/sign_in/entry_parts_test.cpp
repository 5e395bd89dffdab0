// The entry frame's pieces: the hidden five-tap gesture, the network mark, the quiet link and
// the problem box.
#include "test_main.h"

#include "connect/entry_layout.h"
#include "connect/network_mark.h"
#include "widgets/controls.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QPushButton>
#include <QTest>

namespace {
// Checks the entry frame's widgets on their own, with callbacks that bump local counters in place
// of the app. The tap tests hand in a clock that reads a local variable in microseconds, so a
// pause of seconds costs no waiting. The width test shows real windows and waits for the layout to
// settle. The picture encoded here in memory gives the network mark a logo that can be decoded,
// with no image file on disk.
QByteArray pngBytes() {
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
} // namespace

class EntryPartsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Tap times in milliseconds, and how many times the settings open.
    void fiveTaps_data() {
        QTest::addColumn<QList<int>>("taps");
        QTest::addColumn<int>("opened");
        QTest::newRow("five quick") << QList<int>{0, 100, 200, 300, 400} << 1;
        QTest::newRow("four, a pause, one") << QList<int>{0, 100, 200, 300, 3500} << 0;
        // The window slides over the last five taps: at 3800 they start at 300, which is 3500 ms
        // back and too far; at 3900 they start at 3500, only 400 ms back, and the settings open.
        QTest::newRow("four, a pause, five")
            << QList<int>{0, 100, 200, 300, 3500, 3600, 3700, 3800, 3900} << 1;
        // An opening uses up its taps. Taps 0 to 200 open once and 250 to 450 once more; if old
        // taps still counted, each tap from the fifth on would open again, six times in all.
        QTest::newRow("ten quick") << QList<int>{0, 50, 100, 150, 200, 250, 300, 350, 400, 450} << 2;
        QTest::newRow("first exactly 3 s before the last") << QList<int>{0, 1000, 2000, 2500, 3000} << 1;
        QTest::newRow("just over 3 s") << QList<int>{0, 1000, 2000, 2500, 3001} << 0;
    }
    void fiveTaps() {
        QFETCH(QList<int>, taps);
        QFETCH(int, opened);
        qint64 now = 0;
        int count = 0;
        TabroFiveTaps gesture(
            new QWidget, [&count] { ++count; }, [&now] { return now; });
        for (int at : taps) {
            // The rows are in milliseconds and the clock in microseconds, so 3000 becomes
            // 3,000,000. The time must be set before the tap that reads it.
            now = qint64(at) * 1000;
            gesture.tap();
        }
        QCOMPARE(count, opened);
    }

    void logoClicksCountAsTaps() {
        int opened = 0;
        qint64 now = 0;
        TabroEntryLayout layout({OvelkaApp::business, u"Ovelka Zorizezo"_qs, nullptr, [&opened] { ++opened; },
                                 [&now] { return now; }, 400});
        layout.resize(480, 640);
        layout.show();
        QVERIFY(QTest::qWaitForWindowExposed(&layout));
        for (int i = 0; i < 5; ++i) {
            QTest::mouseClick(layout.fiveTaps(), Qt::LeftButton);
            // Moves the clock 200 ms per click, so the fifth click comes 800 ms after the first,
            // well inside the three seconds.
            now += 200'000;
        }
        QCOMPARE(opened, 1);
        // Without a callback the logo is no tap target at all.
        TabroEntryLayout plain({OvelkaApp::business, u"Ovelka Zorizezo"_qs, nullptr, {}, {}, 400});
        // A null pointer here is the normal state of a frame without a settings callback, so
        // callers have to check before using it.
        QVERIFY(!plain.fiveTaps());
    }

    // The content column takes the page's width up to its greatest, whatever the step holds: a
    // step of one short field stands as wide as a step of long texts.
    void theColumnIsAsWideAsThePageAllows_data() {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<int>("columnWidth");
        // 1280 leaves more room than needed, so the column stops at 400, the last value given to
        // the layout below.
        QTest::newRow("wide window") << 1280 << 400;
        // Here the window is the limit: 360 less the 48 pixels left beside the column gives 312.
        QTest::newRow("narrow window") << 360 << 312;
    }
    void theColumnIsAsWideAsThePageAllows() {
        QFETCH(int, windowWidth);
        QFETCH(int, columnWidth);
        for (const bool longStep : {false, true}) {
            TabroEntryLayout layout({OvelkaApp::business, u"Ovelka Zorizezo"_qs, nullptr, {}, {}, 400});
            auto* content = new QWidget;
            auto* column = new QVBoxLayout(content);
            // Without margins the field fills the whole column, so its width can stand for the
            // column's width below.
            column->setContentsMargins(0, 0, 0, 0);
            auto* field = new QLineEdit;
            column->addWidget(field);
            if (longStep) {
                auto* text = new QLabel(QString(u"Для вашей роли вход только с кодом из приложения. "_qs).repeated(4));
                // A label that doesn't wrap asks for the width of its whole text, which would push
                // the column out in the narrow window.
                text->setWordWrap(true);
                column->addWidget(text);
            }
            layout.setContent(content);
            layout.resize(windowWidth, 640);
            layout.show();
            QVERIFY(QTest::qWaitForWindowExposed(&layout));
            QTRY_COMPARE(field->width(), columnWidth);
        }
    }

    void networkMarkInitial_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("initial");
        // A name with nothing but spaces gives the same letter as no name at all, so the mark is
        // never left without one.
        QTest::newRow("blank") << u"   "_qs << u"T"_qs;
        QTest::newRow("empty") << QString() << u"T"_qs;
        QTest::newRow("lower-case Cyrillic") << u"ёлка"_qs << u"Ё"_qs;
        QTest::newRow("leading spaces") << u"  кофе"_qs << u"К"_qs;
        // The letter and its accent are two code points but one character to the reader; taking
        // just the first would lose the accent.
        QTest::newRow("combined character") << u"e\u0301clair"_qs << u"E\u0301"_qs;
        QTest::newRow("digit") << u"7 пятниц"_qs << u"7"_qs;
    }
    void networkMarkInitial() {
        QFETCH(QString, name);
        QFETCH(QString, initial);
        QCOMPARE(TabroNetworkMark::initialOf(name), initial);
    }

    void networkMarkLogo() {
        NetworkLink link;
        link.name = u"Донер"_qs;
        // Built while the link has no logo. The bytes are set on the link afterwards, so a second
        // mark is needed to see them.
        TabroNetworkMark letter(link);
        QVERIFY(!letter.showsLogo());
        QCOMPARE(letter.size(), QSize(40, 40));
        link.logo = pngBytes();
        TabroNetworkMark logo(link);
        QVERIFY(logo.showsLogo());
    }

    void quietLinkAndProblemBox() {
        int taps = 0;
        TabroQuietLink link(
            u"Забыли пароль?"_qs, [&taps] { ++taps; }, true);
        QVERIFY(link.button()->minimumHeight() >= 44);
        QTest::mouseClick(link.button(), Qt::LeftButton);
        QCOMPARE(taps, 1);
        // An empty callback makes a disabled link, not one that takes clicks and does nothing.
        TabroQuietLink off(u"Забыли пароль?"_qs, {});
        QVERIFY(!off.button()->isEnabled());

        TabroEntryProblem plain(u"Нет связи"_qs);
        // The retry button exists only when there is a callback to run, so its pointer is null for
        // a plain message.
        QVERIFY(!plain.retryButton());
        TabroEntryProblem retry(u"Нет связи"_qs, [&taps] { ++taps; });
        QVERIFY(retry.retryButton());
    }
};

TABRO_TEST(EntryPartsTest)
#include "entry_parts_test.moc"
