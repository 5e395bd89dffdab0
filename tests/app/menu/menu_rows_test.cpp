// The row controls as a user meets them: what they show, what a press or a typed price does,
// and that without their callback nothing can be changed.
#include "fake_server.h"
#include "i18n/common/strings.h"
#include "kept_widgets.h"
#include "kit_test_theme.h"
#include "picture_wait.h"
#include "test_main.h"
#include "ui/common/inline_edit.h"
#include "ui/menu/dish_row.h"
#include "ui/menu/menu_list.h"
#include "ui/menu/menu_rows.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// What a dish row paints, on its own.
QImage paintedRow(const MenuDishRow& row) {
    // The image is exactly as large as the row's rect; the rows compared through it both stand at
    // 0,0.
    QImage image(row.rect().size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so without the fill two equal rows could differ
    // wherever the row paints nothing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    row.paint(painter);
    return image;
}

// The menu list showing one dish, 720 wide.
struct OneDish {
    // A dish row is no widget, so it is tested inside a real list, which lays it out, paints it
    // and passes presses and keys to it.
    MenuList list;
    QString id;
    explicit OneDish(const MenuDishRow::Params& params) : id(params.id) {
        list.resize(720, 400);
        // The entry captures its own copy of the params, so it can still be asked for them after
        // the constructor's argument is gone.
        list.setEntries({{.dish = [params] { return params; }, .key = params.id}});
        list.show();
    }
    // The row is looked up by id at each call and not stored. The list must be holding a row for
    // this dish, so the tests wait for the window to be exposed before the first call.
    MenuDishRow& row() const { return *list.dishRow(id); }
    // The point is in the row's own coordinates, as partRect and nameRect give them. The row's top
    // left is added because the click goes to the list's viewport.
    void click(const QPoint& at) const {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, row().rect().topLeft() + at);
    }
};

// Builds a summary through its JSON reader. A channel's count is the length of its branch list, so
// the two agree: {"WEB", {"b1", "b2"}} gives off 2. A channel that is not named is left out
// altogether, and stopOff is a separate count without branches.
MenuSummaryEntry summaryOf(std::initializer_list<std::pair<const char*, QStringList>> channels,
                           int stopOff = 0) {
    QJsonObject byCode;
    for (const auto& [code, offIn] : channels)
        byCode.insert(QString::fromLatin1(code),
                      QJsonObject{{"off", int(offIn.size())}, {"offIn", QJsonArray::fromStringList(offIn)}});
    return MenuSummaryEntry::fromJson(
        {{"id", "p1"}, {"stop", QJsonObject{{"off", stopOff}}}, {"channels", byCode}});
}

// Ids run on from the first number: branchIds(3) is b1, b2, b3. Two lists made with the default
// start share their branches, which matters where branches are counted once.
QStringList branchIds(int n, int from = 1) {
    QStringList ids;
    for (int i = from; i < from + n; ++i)
        ids.append(QStringLiteral("b%1").arg(i));
    return ids;
}

// The dish name is the same for all sizes; the tests tell sizes apart by id and label.
DishSize sizeOf(const QString& id, const QString& label) {
    return DishSize::fromJson({{"id", id}, {"name", "Плов"}, {"sizeLabel", label}});
}

// The price is passed as text with two decimals. Without ownIn no branch or city has its own
// price.
MenuScopePrice priced(const QString& variant, const QString& price, const QJsonArray& ownIn = {}) {
    return MenuScopePrice::fromJson({{"variantId", variant}, {"price", price}, {"ownIn", ownIn}});
}

// One entry for each of n different branches, all at the same price, so the number of places with
// an own price is exactly n.
QJsonArray ownIn(int n) {
    QJsonArray own;
    for (const QString& id : branchIds(n))
        own.append(QJsonObject{{"scopeType", "RESTAURANT"}, {"restaurantId", id}, {"price", "1000.00"}});
    return own;
}

// Noise, so that the file's size grows with the side.
QByteArray pngOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The seed is fixed, so each run gets the same bytes. Noise hardly compresses: 16 by 16 pixels
// stay under the 2000 bytes that photos() allows, 400 by 400 are far over it.
QByteArray png(int side) {
    QImage image(side, side, QImage::Format_RGB32);
    quint32 seed = 7;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // Unsigned arithmetic wraps round without undefined behaviour. Shifting by 8 leaves 24
            // bits, one byte each for red, green and blue.
            seed = seed * 1103515245u + 12345u;
            image.setPixel(x, y, seed >> 8);
        }
    return pngOf(image);
}

// Clicks the shown price, types, and submits.
void typePrice(InlineEdit* editor, const QString& text) {
    // The price is shown as a button until it is pressed; the press is what opens the field.
    QTest::mouseClick(editor->findChild<QPushButton*>("inlineEditValue"), Qt::LeftButton);
    QLineEdit* field = editor->field();
    // Typing waits until the editor reports that it is open, and Return then submits what setText
    // put in.
    QTRY_VERIFY(editor->editing());
    field->setText(text);
    QTest::keyClick(field, Qt::Key_Return);
}

// Expected amounts are written with "_" for the no-break space, which cannot be told from a plain
// space in the source. Plain spaces stay: "1 500_₸" has one of each.
QString nb(QString text) {
    return text.replace(u'_', QChar(0x00A0));
}

} // namespace

// The controls are found by object name and driven with real mouse and key events, while their
// callbacks write to local lists that are compared afterwards. Renaming an object or changing a
// text in a control therefore breaks these tests.
class MenuRowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The expected texts below are Russian, so the language is set once, before the first control
    // is made.
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }

    void offCounts() {
        // Without a summary the count is 0, as it is for a summary that lacks the channels, so
        // callers need no check of their own.
        QCOMPARE(_offIn(std::nullopt, std::nullopt), 0);
        QCOMPARE(_offIn(MenuSummaryEntry::fromJson({{"id", "p1"}}), QStringLiteral("WEB")), 0);
        // The two counts differ on purpose: with no channel code the stop count 3 is read, with
        // "WEB" the channel's own 2. A channel missing from the summary counts as off nowhere.
        const MenuSummaryEntry entry = summaryOf({{"WEB", {"b1", "b2"}}}, 3);
        QCOMPARE(_offIn(entry, std::nullopt), 3);
        QCOMPARE(_offIn(entry, QStringLiteral("WEB")), 2);
        QCOMPARE(_offIn(entry, QStringLiteral("APP")), 0);
        // No price gives an empty text. A fraction is kept with a comma, and a fraction of zero is
        // dropped.
        QCOMPARE(exactTenge(std::nullopt), QString());
        QCOMPARE(exactTenge(QStringLiteral("1500.50")), nb("1_500,50_₸"));
        QCOMPARE(exactTenge(QStringLiteral("1200.00")), nb("1_200_₸"));
    }

    // Each state has its own tooltip and switch state; with no branch in scope nothing is
    // "off everywhere". A press asks to turn on what is off somewhere, and off what sells.
    void channelIcons_data() {
        // Tips and sells stand in the order of menuChannels(): POS, WEB, APP, AGGREGATOR. The test
        // reads them by index.
        QTest::addColumn<int>("branches");
        QTest::addColumn<QStringList>("tips");
        QTest::addColumn<QList<bool>>("sells");
        // WEB is off in 2 of 5 and gets the counts. APP at 5 of 5 and AGGREGATOR at 6 of 5 are
        // both off everywhere, so a count above the number of branches must not be shown as "6 из
        // 5".
        QTest::newRow("five branches") << 5
                                       << QStringList{"Касса: продаётся", "Сайт: не продаётся в 2 из 5",
                                                      "Приложение: не продаётся", "Агрегаторы: не продаётся"}
                                       << QList<bool>{true, false, false, false};
        // With 0 branches a plain "off >= branches" would call all of these off everywhere. The
        // counts are shown instead, while the switches stay as in the first row.
        QTest::newRow("no branch in scope")
            << 0
            << QStringList{"Касса: продаётся", "Сайт: не продаётся в 2 из 0",
                           "Приложение: не продаётся в 5 из 0", "Агрегаторы: не продаётся в 6 из 0"}
            << QList<bool>{true, false, false, false};
    }
    void channelIcons() {
        QFETCH(int, branches);
        QFETCH(QStringList, tips);
        QFETCH(QList<bool>, sells);
        // Declared before the icons because their callback holds a reference to it.
        QList<std::pair<QString, bool>> toggles;
        // POS is left out of the summary, so it sells in every branch.
        MenuChannelIcons icons(
            {.id = "p1",
             .summary =
                 summaryOf({{"WEB", branchIds(2)}, {"APP", branchIds(5)}, {"AGGREGATOR", branchIds(6)}}),
             .branches = branches,
             .onToggle = [&](const QString& code, bool on) {
                 toggles.append({code, on});
             }});
        // An index in the channel list picks the button by its code and also the expected tip and
        // state.
        for (qsizetype i = 0; i < menuChannels().size(); ++i) {
            QAbstractButton* button = icons.findChild<QAbstractButton*>("channel-p1-" + menuChannels()[i]);
            QVERIFY(button);
            QCOMPARE(button->toolTip(), tips[i]);
            QCOMPARE(button->isChecked(), sells[i]);
            QTest::mouseClick(button, Qt::LeftButton);
            // The press only asks: the switch still shows what the summary says. A checkable
            // button flips by itself when clicked, so the control has to hold it back until a new
            // summary comes.
            QCOMPARE(button->isChecked(), sells[i]);
        }
        // One request for each press. WEB is off in only 2 of 5 branches and is still asked to
        // turn on, so a partly-off channel needs one press to sell everywhere.
        QCOMPARE(toggles, (QList<std::pair<QString, bool>>{
                              {"POS", false}, {"WEB", true}, {"APP", true}, {"AGGREGATOR", true}}));
        // Without a summary the channel is shown as selling, and without onToggle its button is
        // disabled.
        MenuChannelIcons still({.id = "p2", .summary = std::nullopt, .branches = 3});
        QAbstractButton* pos = still.findChild<QAbstractButton*>("channel-p2-POS");
        QVERIFY(!pos->isEnabled());
        QCOMPARE(pos->toolTip(), u"Касса: продаётся"_qs);
    }

    void stopLabels_data() {
        QTest::addColumn<int>("off");
        QTest::addColumn<int>("branches");
        QTest::addColumn<QString>("label");
        // Nothing off gives the name of the action, not a count.
        QTest::newRow("selling") << 0 << 5 << "Стоп";
        // Off in as many branches as there are gives the plain "На стопе"; the counts appear only
        // between none and all, as in "2 из 5".
        QTest::newRow("one of one") << 1 << 1 << "На стопе";
        QTest::newRow("some") << 2 << 5 << "2 из 5";
        QTest::newRow("all") << 3 << 3 << "На стопе";
        // Unlike the channel icons, the stop button with no branch in scope says "На стопе" and
        // not "1 из 0".
        QTest::newRow("no branch in scope") << 1 << 0 << "На стопе";
    }
    void stopLabels() {
        QFETCH(int, off);
        QFETCH(int, branches);
        int pressed = 0;
        // The callback is given in each row, so the press must reach it whatever the label says,
        // also when the dish is already on stop.
        MenuStopButton button(
            {.productId = "p1", .off = off, .branches = branches, .onPress = [&] { ++pressed; }});
        QTEST(button.label(), "label");
        QCOMPARE(button.objectName(), u"stop-p1"_qs);
        // The button has to stay at least 32 px high to be easy to press.
        QVERIFY(button.sizeHint().height() >= 32);
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(pressed, 1);
        // The same counts without onPress: the label can still be read, but the button is
        // disabled.
        MenuStopButton still({.productId = "p1", .off = off, .branches = branches});
        QVERIFY(!still.isEnabled());
    }

    // A row filled with another dish while its first picture is on the way shows the second
    // dish's picture, also once the first one comes.
    void refilledRowShowsItsOwnPicture() {
        FakeServer server;
        QVERIFY(server.listen());
        // Flat, different colours, so that a picture in the wrong row changes the painted pixels.
        const auto solid = [](const QColor& color) {
            QImage image(16, 16, QImage::Format_RGB32);
            image.fill(color);
            return pngOf(image);
        };
        // The gate holds back the first answer until release(), which fixes the order: the second
        // picture arrives, then the first.
        FakeHold gate;
        server.on("GET", "/first.png", FakeResponse::text(solid(Qt::red), 200, "image/png").held(gate));
        server.on("GET", "/second.png", FakeResponse::text(solid(Qt::blue), 200, "image/png"));
        // The pictures are shared by the whole process. An address that is already kept would not
        // be asked for again, and the wait for its request would fail.
        MenuPictures::instance().clear();
        // Both dishes have the same id and name and differ only in the photo, so the row has to
        // tell a late picture by its address.
        const auto dishWith = [&server](const QString& path) {
            return MenuDishRow::Params{.id = "p1", .name = "Плов", .photo = server.url(path)};
        };
        QWidget host;
        MenuDishRow row(dishWith("/first.png"), &host);
        row.setRect(QRect(0, 0, 400, 64));
        // The first request must be under way before the row is refilled, or there would be no
        // late answer to test.
        QVERIFY(gate.waitForRequest());
        row.setParams(dishWith("/second.png"));
        QVERIFY(pictureEnded(server.url("/second.png")));
        // The row to compare with never had the first photo. It is made once the second picture
        // has ended, so it can show it without a further wait.
        MenuDishRow fresh(dishWith("/second.png"), &host);
        fresh.setRect(QRect(0, 0, 400, 64));
        // Only now does the red picture come. The comparison follows its end, so a row that takes
        // any picture that arrives would be red here.
        gate.release();
        QVERIFY(pictureEnded(server.url("/first.png")));
        QCOMPARE(paintedRow(row), paintedRow(fresh));
    }

    // Only https, or http to this machine, within the byte limit; a failure shows the
    // placeholder without the "no photo" tooltip; a picture is fetched once per session.
    void photos() {
        FakeServer server;
        QVERIFY(server.listen());
        server.on("GET", "/ok.png", FakeResponse::text(png(16), 200, "image/png"));
        server.on("GET", "/big.png", FakeResponse::text(png(400), 200, "image/png"));
        // The answer has the right status and type, but its body cannot be read as an image.
        server.on("GET", "/broken.png", FakeResponse::text("not a picture", 200, "image/png"));
        MenuPictures& pictures = MenuPictures::instance();
        pictures.clear();
        // The limit belongs to the shared instance, so the old value is kept and put back at the
        // end for the tests that follow.
        const qint64 limit = pictures.limit();
        // The limit lies between the two noise pictures: ok.png fits, big.png does not.
        pictures.setLimit(2000);

        // No address and an empty address mean the same: a placeholder with the "no photo"
        // tooltip. Its object name also differs from that of a photo with an address.
        MenuPhoto none(48, std::nullopt);
        QCOMPARE(none.toolTip(), u"Фото нет"_qs);
        MenuPhoto empty(48, QString());
        QCOMPARE(empty.toolTip(), u"Фото нет"_qs);
        QVERIFY(empty.objectName() != u"menuPhoto"_qs);

        MenuPhoto ok(48, server.url("/ok.png"));
        QCOMPARE(ok.objectName(), u"menuPhoto"_qs);
        // The picture comes later through the event loop, so the first photo has to wait for it.
        QTRY_VERIFY(ok.hasPicture());
        QCOMPARE(ok.toolTip(), QString());
        // The second photo has its picture as soon as it is made, although its side is 64 and not
        // 48: the picture is kept by address, whatever the size, and the server has seen one
        // request.
        MenuPhoto again(64, server.url("/ok.png"));
        QVERIFY(again.hasPicture());
        QCOMPARE(server.count("GET", "/ok.png"), 1);

        // Three ways to fail: no answer set up for the path, a body over the limit, and a body
        // that is no picture.
        for (const QString& path : {u"/missing.png"_qs, u"/big.png"_qs, u"/broken.png"_qs}) {
            MenuPhoto failed(48, server.url(path));
            QTRY_COMPARE(server.count("GET", path), 1);
            // hasPicture() is also false while a picture is loading, so it says nothing until the
            // fetch has ended.
            QVERIFY(pictureEnded(server.url(path)));
            QVERIFY2(!failed.hasPicture(), qPrintable(path));
            // A failed photo is not a missing one: the dish has an address, so the tooltip stays
            // empty.
            QCOMPARE(failed.toolTip(), QString());
        }
        // Neither a plain http address on another host nor a file address may lead to a request or
        // a picture.
        const qsizetype asked = server.requests().size();
        MenuPhoto elsewhere(48, QStringLiteral("http://example.com/ok.png"));
        MenuPhoto notAnAddress(48, QStringLiteral("file:///etc/passwd"));
        QVERIFY(!elsewhere.hasPicture() && !notAnAddress.hasPicture());
        QCOMPARE(server.requests().size(), asked);

        // A photo that goes while its picture is on the way is simply not told.
        FakeResponse slow = FakeResponse::text(png(8), 200, "image/png");
        // The delay keeps the answer on its way long enough for the photo to be deleted in
        // between.
        slow.delayHead(100);
        server.on("GET", "/slow.png", slow);
        auto* gone = new MenuPhoto(48, server.url("/slow.png"));
        // The request has to reach the server first; deleting earlier would not test a fetch in
        // progress.
        QTRY_COMPARE(server.count("GET", "/slow.png"), 1);
        delete gone;
        // Deleting the first photo must not spoil the address: a new photo of it still gets the
        // picture.
        MenuPhoto later(48, server.url("/slow.png"));
        QTRY_VERIFY(later.hasPicture());

        // Clearing forgets the kept pictures, so the same address is asked for again and the count
        // goes from 1 to 2.
        pictures.clear();
        MenuPhoto afterSignOut(48, server.url("/ok.png"));
        QTRY_VERIFY(afterSignOut.hasPicture());
        QCOMPARE(server.count("GET", "/ok.png"), 2);
        pictures.setLimit(limit);
        // The scheme decides first: https may go to any host, http only to this machine. An
        // address in the local network is another machine, so http to it is refused.
        QVERIFY(MenuPictures::allowed(QUrl("https://cdn.example.com/a.png")));
        QVERIFY(MenuPictures::allowed(QUrl("http://localhost:3000/a.png")));
        QVERIFY(!MenuPictures::allowed(QUrl("http://10.0.0.5/a.png")));
    }

    void searchAndChoices() {
        QStringList searched;
        // The callback gets the text ready for comparing: trimmed at both ends and in lower case.
        SearchField search([&](const QString& text) { searched.append(text); });
        QLineEdit* field = search.findChild<QLineEdit*>("menuSearch");
        QCOMPARE(field->placeholderText(), u"Поиск"_qs);
        // Typing reports along the way, so only the last text is compared: "  PLov " becomes
        // "plov".
        QTest::keyClicks(field, "  PLov ");
        QCOMPARE(searched.last(), u"plov"_qs);
        // Setting the text from code is reported too. The two spaces in the middle stay two; only
        // the ends are trimmed.
        field->setText(u" Манты  ПО-домашнему "_qs);
        QCOMPARE(searched.last(), u"манты  по-домашнему"_qs);

        QStringList chosen;
        // The current choice comes from the params. A press reports the chosen value and leaves
        // the marks alone, so the owner has to give the list a new current value.
        ChoiceList list({.title = "Показать",
                         .choices = {{"all", "Все"}, {"stop", "На стопе"}},
                         .current = "all",
                         .onChoose = [&](const QString& value) { chosen.append(value); }});
        auto* all = list.findChild<QAbstractButton*>("choice-all");
        auto* stop = list.findChild<QAbstractButton*>("choice-stop");
        QVERIFY(all->isChecked() && !stop->isChecked());
        QTest::mouseClick(stop, Qt::LeftButton);
        QCOMPARE(chosen, QStringList{"stop"});
        QVERIFY(!stop->isChecked());
    }

    void priceSummary_data() {
        QTest::addColumn<QJsonArray>("prices");
        QTest::addColumn<QString>("summary");
        // With several sizes the lowest price is shown, wherever it stands: here the second of the
        // three.
        QTest::newRow("three sizes") << QJsonArray{"1500.00", "1200.00", "2000.00"} << nb("от 1_200_₸");
        // The summary shows whole tenge: the lowest price, 1199.50, is rounded up to 1200.
        // exactTenge, by contrast, keeps the fraction.
        QTest::newRow("rounded") << QJsonArray{"1199.50", "1200.00"} << nb("от 1_200_₸");
        // The sizes exist but none has a price, so there is no lowest one to show.
        QTest::newRow("none priced") << QJsonArray{QJsonValue::Null, QJsonValue::Null} << "цена не задана";
    }
    void priceSummary() {
        QFETCH(QJsonArray, prices);
        MenuPriceCell::Params params{.productId = "p1", .level = "CITY"};
        // Ids run v0, v1, v2 with labels from 300 г up. A null in the data becomes a size without
        // a price entry, not a price of zero.
        for (qsizetype i = 0; i < prices.size(); ++i) {
            const QString id = QStringLiteral("v%1").arg(i);
            params.rows.append(
                {sizeOf(id, QStringLiteral("%1 г").arg(300 + i)),
                 prices[i].isNull() ? std::nullopt : std::optional(priced(id, prices[i].toString()))});
        }
        MenuPriceCell cell(params);
        QCOMPARE(cell.toolTip(), u"Цена города"_qs);
        // While closed, a cell with several sizes is one button and has no editor yet.
        QVERIFY(!cell.findChild<InlineEdit*>());
        auto* open = cell.findChild<QPushButton*>("priceOpen-p1");
        QTEST(open->text(), "summary");
        QTest::mouseClick(open, Qt::LeftButton);
        // Opening gives one editor for each size, including sizes without a price. The cell has no
        // onSave here, so seeing the sizes does not need the right to change them.
        QTRY_COMPARE(cell.findChildren<InlineEdit*>().size(), prices.size());
        QVERIFY(cell.findChild<InlineEdit*>("rowPrice-v1"));
        // Both ways of putting the button away are accepted: removed or just hidden.
        QVERIFY(!cell.findChild<QPushButton*>("priceOpen-p1") ||
                !cell.findChild<QPushButton*>("priceOpen-p1")->isVisible());
    }

    // A typed whole price goes to the callback; anything else is refused in place, and the
    // server's refusal keeps the editor open with its text.
    void typedPrices_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("saved"); // -1: nothing saved
        QTest::addColumn<QString>("error");
        const QString whole = QStringLiteral("Цена: целое число тенге, не меньше 0");
        // The text as it would be copied from a price is accepted: the plain space, the no-break
        // space and the sign are dropped, leaving 1500.
        QTest::newRow("grouped with the sign") << nb("1 500_₸") << qint64(1500) << QString();
        // A fraction is refused and not rounded, so the user never saves a price other than the
        // one typed.
        QTest::newRow("fraction") << "15.5" << qint64(-1) << whole;
        QTest::newRow("negative") << "-3" << qint64(-1) << whole;
        QTest::newRow("word") << "дорого" << qint64(-1) << whole;
        // An empty field is an error too; it is taken neither as 0 nor as a wish to remove the
        // price.
        QTest::newRow("cleared") << "" << qint64(-1) << whole;
        // This price passes the check in the editor and reaches the callback, so it is counted as
        // a call although the save fails.
        QTest::newRow("server refuses") << "2000" << qint64(2000) << "Цена не может быть ниже себестоимости";
    }
    void typedPrices() {
        QFETCH(QString, typed);
        QFETCH(qint64, saved);
        QFETCH(QString, error);
        QList<qint64> calls;
        // currentDataTag() is a char pointer; the QByteArray makes this a comparison of the text
        // and not of addresses.
        const bool refuse = QTest::currentDataTag() == QByteArray("server refuses");
        // The callback returns no value for success or the text of the refusal. It ends without
        // suspending, so its references to the locals are used only while they live.
        MenuPriceCell cell({.productId = "p1",
                            .rows = {{sizeOf("v1", "300 г"), priced("v1", "1290.00")}},
                            .onSave = [&](DishSize size, std::optional<MenuScopePrice> entry,
                                          qint64 price) -> QCoro::Task<std::optional<QString>> {
                                calls.append(price);
                                // A failed QCOMPARE or QVERIFY does a plain return, which is not
                                // allowed in a coroutine. The small lambda around each gives that
                                // return a function of its own.
                                [&] { QCOMPARE(size.id, u"v1"_qs); }();
                                [&] { QVERIFY(entry.has_value()); }();
                                co_return refuse
                                    ? std::optional<QString>(u"Цена не может быть ниже себестоимости"_qs)
                                    : std::nullopt;
                            }});
        auto* editor = cell.findChild<InlineEdit*>("rowPrice-v1");
        QVERIFY(editor);
        // The button shows the grouped amount with its sign, while the field holds bare digits,
        // ready to be edited.
        QCOMPARE(editor->findChild<QPushButton*>("inlineEditValue")->text(), nb("1_290_₸"));
        QCOMPARE(editor->field()->text(), u"1290"_qs);
        typePrice(editor, typed);
        // The result of the save is settled only when saving() is over; before that, the editor's
        // state and error are not final.
        QTRY_VERIFY(!editor->saving());
        // A row with -1 expects no call at all: a bad text must not get as far as the callback.
        QCOMPARE(calls, saved < 0 ? QList<qint64>() : QList<qint64>{saved});
        // The editor is open exactly when there is an error, so the user can correct the text; a
        // good save closes it.
        QCOMPARE(editor->editing(), !error.isEmpty());
        QCOMPARE(editor->error().value_or(QString()), error);
    }

    // A language change while a price is typed keeps the typing.
    void typingSurvivesALanguageChange() {
        MenuPriceCell cell({.productId = "p1",
                            .rows = {{sizeOf("v1", ""), priced("v1", "1290.00")}},
                            .onSave = [](DishSize, std::optional<MenuScopePrice>, qint64)
                                -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; }});
        // The guarded pointer turns null if the editor is destroyed, which is how the test sees
        // that it was kept and not rebuilt.
        QPointer<InlineEdit> editor = cell.findChild<InlineEdit*>("rowPrice-v1");
        QTest::mouseClick(editor->findChild<QPushButton*>("inlineEditValue"), Qt::LeftButton);
        QTRY_VERIFY(editor->editing());
        // Typed but not submitted, so this text exists nowhere but in the field.
        editor->field()->setText("1350");
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&cell, &change);
        QCoreApplication::processEvents();
        // processEvents() alone may leave widgets given to deleteLater() alive. Flushing those
        // deletions makes sure that an editor about to go is really gone before the checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(editor);
        // Exactly one, so no second editor was built beside the kept one.
        QCOMPARE(cell.findChildren<InlineEdit*>().size(), 1);
        // The cell is never shown, so isVisible() would be false in any case; isHidden() tells
        // only whether the editor itself was hidden.
        QVERIFY(!editor->isHidden() && editor->editing());
        QCOMPARE(editor->field()->text(), u"1350"_qs);
    }

    void ownPrices_data() {
        QTest::addColumn<int>("branches");
        QTest::addColumn<QString>("note");
        // Russian picks the form by the last digits: 1 and 21 take the singular, but 11 takes the
        // plural although it also ends in 1.
        QTest::newRow("1") << 1 << "в 1 филиале своя цена";
        QTest::newRow("21") << 21 << "в 21 филиале своя цена";
        QTest::newRow("11") << 11 << "в 11 филиалах своя цена";
    }
    void ownPrices() {
        QFETCH(int, branches);
        // ownIn gives each entry its own branch, so the number in the note is the number of
        // entries.
        MenuPriceCell cell({.productId = "p1",
                            .rows = {{sizeOf("v1", ""), priced("v1", "1290.00", ownIn(branches))}},
                            .branchName = [](const QString& id) { return QString(u"Филиал " + id); }});
        auto* note = cell.findChild<QPushButton*>("ownPrice-p1");
        QTEST(note->text(), "note");
        // Without the save callback the price cannot be opened for editing.
        auto* editor = cell.findChild<InlineEdit*>("rowPrice-v1");
        QTest::mouseClick(editor->findChild<QPushButton*>("inlineEditValue"), Qt::LeftButton);
        // Gives a late opening the chance to happen, so that the check below does not pass just
        // because it came too early.
        QCoreApplication::processEvents();
        QVERIFY(!editor->editing());
    }

    // The same branch in two sizes is listed once with its later price; a city's own price
    // is listed under the city.
    void ownPriceLines() {
        // Branch b1 has 1390.00 in the first size and 1690.50 in the second. An entry without a
        // scopeType is taken as the branch's; c2 is marked as a city.
        MenuPriceCell cell(
            {.productId = "p1",
             .rows = {{sizeOf("v1", "0,3 л"),
                       priced(
                           "v1", "1290.00",
                           QJsonArray{
                               QJsonObject{{"restaurantId", "b1"}, {"price", "1390.00"}},
                               QJsonObject{{"scopeType", "CITY"}, {"cityId", "c2"}, {"price", "1490.00"}}})},
                      {sizeOf("v2", "0,5 л"),
                       priced("v2", "1590.00",
                              QJsonArray{QJsonObject{{"restaurantId", "b2"}},
                                         QJsonObject{{"restaurantId", "b1"}, {"price", "1690.50"}}})}},
             .branchName = [](const QString& id) { return id == u"b1" ? u"Абая"_qs : id; },
             .cityName = [](const QString& id) { return id == u"c2" ? u"Астана"_qs : id; }});
        auto* note = cell.findChild<QPushButton*>("ownPrice-p1");
        // Four entries, three places: b1 counts once for its two sizes, and the city c2 counts as
        // one beside b2.
        QCOMPARE(note->text(), u"в 3 филиалах своя цена"_qs);
        QTest::mouseClick(note, Qt::LeftButton);
        QTRY_VERIFY(cell.ownShown());
        QStringList lines;
        // Labels that exist but are hidden are skipped, so only the lines the user sees are
        // compared.
        for (QLabel* line : cell.findChildren<QLabel*>("ownPriceLine"))
            if (!line->isHidden())
                lines.append(line->text());
        // b1 shows the later 1690.50 with its fraction. b2 has no price, so nothing follows its
        // colon, and its id stands in for a name because the callback gives the id back.
        QCOMPARE(lines, QStringList({nb("Абая: 1_690,50_₸"), nb("Астана: 1_490_₸"), "b2: "}));
    }

    // Off in 3 of 10 is partly off; in all 10 and in none it is not; the list names each
    // partly-off branch once with its channels in lower case.
    void whereSold() {
        QList<std::pair<QString, bool>> switched;
        // Of 10 branches POS is off in b1 to b3, WEB in all and AGGREGATOR in b4 and b1. APP is
        // not named and sells everywhere.
        const MenuSummaryEntry summary =
            summaryOf({{"POS", {"b1", "b2", "b3"}}, {"WEB", branchIds(10)}, {"AGGREGATOR", {"b4", "b1"}}});
        DishWhereSold panel({.summary = summary,
                             .branches = 10,
                             .where = &MenuTexts::forNetwork,
                             .branchName = [](const QString& id) { return QString(u"Филиал " + id.mid(1)); },
                             .onChannel =
                                 [&](const QString& code, bool on) {
                                     switched.append({code, on});
                                 }});
        QCOMPARE(panel.objectName(), u"dishWhereSold"_qs);
        // Only a partly-off channel has this extra line; fully off and fully on are told by the
        // switch alone.
        QCOMPARE(panel.findChild<QLabel*>("wherePart-POS")->text(), u"не продаётся в 3 из 10"_qs);
        QVERIFY(!panel.findChild<QLabel*>("wherePart-WEB"));
        QVERIFY(!panel.findChild<QLabel*>("wherePart-APP"));
        // A switch is on only if the channel is off nowhere, so POS at 3 of 10 is shown as off
        // just like WEB at 10 of 10.
        const QMap<QString, bool> on{{"POS", false}, {"WEB", false}, {"APP", true}, {"AGGREGATOR", false}};
        for (auto it = on.begin(); it != on.end(); ++it)
            QCOMPARE(panel.findChild<QAbstractButton*>("whereSwitch-" + it.key())->isChecked(), it.value());
        // A press asks for the opposite of what the switch shows: APP sells and is asked to go
        // off, WEB is asked to go on.
        QTest::mouseClick(panel.findChild<QAbstractButton*>("whereSwitch-APP"), Qt::LeftButton);
        QTest::mouseClick(panel.findChild<QAbstractButton*>("whereSwitch-WEB"), Qt::LeftButton);
        QCOMPARE(switched, (QList<std::pair<QString, bool>>{{"APP", false}, {"WEB", true}}));

        auto* more = panel.findChild<QPushButton*>("whereOtherwise");
        // The branches of POS and AGGREGATOR together are b1, b2, b3 and b4, since b1 is in both.
        // The ten of WEB are not counted, as they do not differ from one another.
        QCOMPARE(more->text(), u"в 4 филиалах иначе"_qs);
        QTest::mouseClick(more, Qt::LeftButton);
        QTRY_VERIFY(panel.listOpen());
        // b1 is in two partly-off channels and gets one line with both. WEB is off there too but
        // is not named, because it is off everywhere.
        QCOMPARE(panel.findChild<QLabel*>("whereBranch-b1")->text(),
                 u"Филиал 1: не продаётся: касса, агрегаторы"_qs);
        QCOMPARE(panel.findChild<QLabel*>("whereBranch-b4")->text(),
                 u"Филиал 4: не продаётся: агрегаторы"_qs);

        // A summary without channels reads as selling everywhere. With no onChannel the switches
        // show this but cannot be pressed, and there is no list of branches to open.
        DishWhereSold still({.summary = MenuSummaryEntry::fromJson({{"id", "p1"}}), .branches = 10});
        for (const QString& code : menuChannels()) {
            auto* toggle = still.findChild<QAbstractButton*>("whereSwitch-" + code);
            QVERIFY(toggle->isChecked());
            QVERIFY(!toggle->isEnabled());
        }
        QVERIFY(!still.findChild<QPushButton*>("whereOtherwise"));
    }

    // A new theme colours the where-sold panel, an opened price cell and the search field where
    // they stand: their switches, lines, editors and the search glyph stay, and a line takes the
    // new ink.
    void aThemeSwitchKeepsTheRowParts() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        DishWhereSold panel({.summary = summaryOf({{"POS", {"b1", "b2", "b3"}}}),
                             .branches = 10,
                             .where = &MenuTexts::forNetwork,
                             .branchName = [](const QString& id) { return id; },
                             .onChannel = [](const QString&, bool) {}});
        // The list is opened first so that its branch lines exist and can be followed through the
        // change of theme; the same goes for the sizes of the price cell below.
        QTest::mouseClick(panel.findChild<QPushButton*>("whereOtherwise"), Qt::LeftButton);
        QTRY_VERIFY(panel.listOpen());
        MenuPriceCell::Params params{.productId = "p1", .level = "CITY"};
        for (const QString& id : {u"v0"_qs, u"v1"_qs})
            params.rows.append({sizeOf(id, id), std::optional(priced(id, "1200.00"))});
        MenuPriceCell cell(params);
        panel.show();
        cell.show();
        QTest::mouseClick(cell.findChild<QPushButton*>("priceOpen-p1"), Qt::LeftButton);
        QTRY_VERIFY(cell.findChild<InlineEdit*>("rowPrice-v1"));
        // The same names are looked up before and after the change, in the same order, so the
        // results can be compared one by one.
        const auto find = [&] {
            return QList<QWidget*>{panel.findChild<QAbstractButton*>("whereSwitch-POS"),
                                   panel.findChild<QLabel*>("wherePart-POS"), panel.findChild<QLabel*>("whereBranch-b1"),
                                   cell.findChild<InlineEdit*>("rowPrice-v0"), cell.findChild<InlineEdit*>("rowPrice-v1")};
        };
        // Guarded pointers, because a new widget may get the address of a deleted one; a plain
        // pointer would then look unchanged.
        QList<QPointer<QWidget>> parts;
        for (QWidget* part : find())
            parts << part;
        // All five must be there beforehand, or a wrong name would be mistaken for a widget lost
        // in the change.
        QVERIFY(!parts.contains(nullptr));
        SearchField search([](const QString&) {});
        search.show();
        // Remembers the widgets of the search field before the change, so that gone() can name
        // those that did not survive it.
        const KeptWidgets keptSearch(&search);

        kit.apply({.theme = kitTheme(TabroBrightness::dark)});
        QVERIFY2(keptSearch.gone().isEmpty(), qPrintable(keptSearch.gone().join(u", ")));
        const QList<QWidget*> again = find();
        // The old widget must be alive and also be the one now found under the name; a hidden old
        // one beside a new one would fail.
        for (qsizetype i = 0; i < parts.size(); ++i)
            QVERIFY2(parts[i] && parts[i] == again[i], qPrintable(QString::number(i)));
        // The theme is read from the panel after the change, so the expected ink is the dark one.
        // Keeping the widgets is not enough: a line that kept its old colour fails here.
        QCOMPARE(panel.findChild<QLabel*>("whereBranch-b1")->palette().color(QPalette::WindowText).rgb(),
                 TabroTheme::of(&panel).neutrals.muted.rgb());
    }

    void semiCard() {
        // The name holds a long dash and an arrow, to see them replaced on the card: " — " becomes
        // a comma and "→" a hyphen.
        const QJsonObject item{{"id", "i-dough"},
                               {"name", "Тесто — домашнее → мягкое"},
                               {"type", "SEMI_FINISHED"},
                               {"baseUnit", "g"}};
        SemiCard card({.data = MenuData(), .item = InventoryItem::fromJson(item)});
        QCOMPARE(card.objectName(), u"semiCard"_qs);
        // The texts are gathered from all labels, so the test does not depend on which label holds
        // which text; on failure they are all printed.
        QStringList texts;
        for (QLabel* label : card.findChildren<QLabel*>())
            texts.append(label->text());
        QVERIFY2(texts.contains(u"Тесто, домашнее - мягкое"_qs), qPrintable(texts.join(" | ")));
        // The unit is written out as a word and not as its code "g".
        QVERIFY2(texts.contains(u"Полуфабрикат · единица учёта: граммы"_qs), qPrintable(texts.join(" | ")));
        // The recipe part is named after the item with the prefix "item:", so it is found by the
        // item's id.
        QVERIFY(card.findChild<QWidget*>("recipe-item:i-dough"));
    }

    // The drawn dish row: each part does what its control did, a part that cannot be pressed
    // and the rest of the row open the dish, and the keyboard reaches the same parts.
    void dishRowParts_data() {
        QTest::addColumn<QString>("part");
        QTest::addColumn<bool>("editor"); // may switch channels and stop
        QTest::addColumn<QString>("done");
        QTest::newRow("box") << "pick-p:p1" << true << "box";
        // WEB is off in one of the two branches, and partly off is enough for the press to ask to
        // turn it on.
        QTest::newRow("channel off somewhere turns on") << "channel-p1-WEB" << true << "WEB on";
        QTest::newRow("channel on turns off") << "channel-p1-POS" << true << "POS off";
        // The part is still drawn without its callback, but the press falls through to the row and
        // opens the dish.
        QTest::newRow("channel without the right opens") << "channel-p1-POS" << false << "tap";
        QTest::newRow("stop") << "stop-p1" << true << "stop";
        QTest::newRow("stop without the right opens") << "stop-p1" << false << "tap";
    }
    void dishRowParts() {
        QFETCH(QString, part);
        QFETCH(bool, editor);
        QFETCH(QString, done);
        QStringList calls;
        MenuDishRow::Params params{.id = "p1",
                                   .name = "Плов",
                                   .sizes = "300 г",
                                   .box = false,
                                   .availability = true,
                                   .summary = summaryOf({{"WEB", {"b1"}}}),
                                   .branches = 2,
                                   .onTap = [&] { calls.append("tap"); },
                                   .onBox = [&] { calls.append("box"); }};
        // The right to switch is expressed only by giving the callbacks; there is no separate flag
        // in the params.
        if (editor) {
            params.onChannel = [&](const QString& code, bool on) {
                calls.append(code + (on ? " on" : " off"));
            };
            params.onStop = [&] { calls.append("stop"); };
        }
        OneDish shown(params);
        QVERIFY(QTest::qWaitForWindowExposed(&shown.list));
        const MenuDishRow& row = shown.row();
        // The part is listed in both cases, with and without the right to press it.
        QVERIFY(row.parts().contains(part));
        shown.click(row.partRect(part).center());
        // Exactly one call: a press on a part must not also open the dish.
        QCOMPARE(calls, QStringList{done});
        shown.click(row.nameRect().center());
        QCOMPARE(calls.last(), u"tap"_qs);

        // The walk below counts the parts that can take the focus. Without the callbacks some
        // cannot, so the count would be wrong.
        if (done == u"tap")
            return;
        // The keyboard: Right steps to the next part that can be pressed, Space presses it;
        // back on the row itself, Enter opens the dish.
        calls.clear();
        MenuList& list = shown.list;
        list.setFocus();
        // The focus starts on the row itself, so the part at index 0 needs one Right and the part
        // at index 3 needs four. This holds because every part can be pressed here.
        const int steps = int(row.parts().indexOf(part)) + 1;
        for (int i = 0; i < steps; ++i)
            QTest::keyClick(&list, Qt::Key_Right);
        // What a screen reader hears is the part in focus.
        if (part.startsWith(u"stop-"))
            QCOMPARE(list.accessibleDescription(), u"Стоп"_qs);
        QTest::keyClick(&list, Qt::Key_Space);
        QCOMPARE(calls, QStringList{done});
        // As many steps back lead to the row itself, where Return opens the dish and presses no
        // part.
        for (int i = 0; i < steps; ++i)
            QTest::keyClick(&list, Qt::Key_Left);
        QTest::keyClick(&list, Qt::Key_Return);
        QCOMPARE(calls, (QStringList{done, "tap"}));
    }

    // A press on a drawn price opens the real cell there, on what was pressed: the editor
    // of that size, the sizes of "от", or the own prices; without a save the price opens the dish.
    void dishRowOpensThePriceCell_data() {
        QTest::addColumn<int>("sizes");
        QTest::addColumn<bool>("saves");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("opened"); // editing, expanded, own, tap
        QTest::newRow("one size: its editor") << 1 << true << "rowPrice-v0"
                                              << "editing";
        QTest::newRow("several: the sizes") << 3 << true << "priceOpen-p1"
                                            << "expanded";
        QTest::newRow("own prices") << 1 << true << "ownPrice-p1"
                                    << "own";
        QTest::newRow("read-only price opens the dish") << 1 << false << "rowPrice-v0"
                                                        << "tap";
    }
    void dishRowOpensThePriceCell() {
        QFETCH(int, sizes);
        QFETCH(bool, saves);
        QFETCH(QString, part);
        QFETCH(QString, opened);
        bool tapped = false;
        MenuPriceCell::Params price{.productId = "p1", .level = "CITY"};
        for (int i = 0; i < sizes; ++i) {
            const QString id = QStringLiteral("v%1").arg(i);
            // Each size has own prices in two branches, so the drawn row has the own-price note to
            // press in every case.
            price.rows.append(
                {sizeOf(id, QStringLiteral("%1 г").arg(300 + i)), priced(id, "1290.00", ownIn(2))});
        }
        // As with channels, a price can be edited only if onSave is given.
        if (saves)
            price.onSave = [](DishSize, std::optional<MenuScopePrice>,
                              qint64) -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; };
        OneDish shown(
            {.id = "p1", .name = "Плов", .price = price, .priceKey = "priceCell-p1-CITY", .onTap = [&] {
                 tapped = true;
             }});
        QVERIFY(QTest::qWaitForWindowExposed(&shown.list));
        MenuDishRow& row = shown.row();
        // Until it is pressed the price is only painted; the cell, a real widget, does not exist
        // yet.
        QVERIFY(!row.priceCell());
        // Measured before the press, to see the row grow once the sizes are open.
        const int before = row.heightForWidth(720);
        shown.click(row.partRect(part).center());
        if (opened == u"tap") {
            QVERIFY(tapped);
            QVERIFY(!row.priceCell());
            return;
        }
        MenuPriceCell* cell = row.priceCell();
        // The cell is there right after the click, under the name given as priceKey. What it opens
        // inside may come later, hence the waits below.
        QVERIFY(cell);
        QCOMPARE(cell->objectName(), u"priceCell-p1-CITY"_qs);
        QVERIFY(!tapped);
        if (opened == u"editing")
            QTRY_VERIFY(cell->findChild<InlineEdit*>("rowPrice-v0")->editing());
        if (opened == u"expanded") {
            QTRY_VERIFY(cell->expanded());
            // The row grows to hold every size, and the list makes room for it.
            QTRY_VERIFY(row.heightForWidth(720) > before);
            // The row knows its new height first and the list lays it out afterwards, so the two
            // are equal only after a while.
            QTRY_COMPARE(row.rect().height(), row.heightForWidth(720));
        }
        if (opened == u"own")
            QTRY_VERIFY(cell->ownShown());
        // Filled with another dish, the row drops the opened cell.
        row.setParams({.id = "p2", .name = "Лагман"});
        // The cell belongs to the dish it was opened for. If it stayed, a price typed into it
        // could be taken for the new dish's.
        QVERIFY(!row.priceCell());
        QCOMPARE(row.objectName(), u"productRow-p2"_qs);
    }

    void gallery_data() { Gallery::rows(); }
    void gallery() {
        QFETCH(bool, dark);
        const Gallery g(dark, QColor(0x1f, 0x6f, 0xeb));
        QWidget page;
        // The page paints its own background, so the shot is not taken over an unpainted one.
        page.setAutoFillBackground(true);
        auto* column = new QVBoxLayout(&page);
        auto* photos = new QHBoxLayout;
        photos->addWidget(new MenuPhoto(56, std::nullopt));
        photos->addWidget(new MenuNoPhotoMark);
        photos->addWidget(
            new MenuChannelIcons({.id = "p1",
                                  .summary = summaryOf({{"WEB", branchIds(2)}, {"APP", branchIds(5)}}),
                                  .branches = 5,
                                  .onToggle = [](const QString&, bool) {}}));
        photos->addWidget(new MenuStopButton({.productId = "p1", .off = 0, .branches = 5, .onPress = [] {}}));
        photos->addWidget(new MenuStopButton({.productId = "p2", .off = 2, .branches = 5, .onPress = [] {}}));
        // Without onPress, so the picture also has the disabled look.
        photos->addWidget(new MenuStopButton({.productId = "p3", .off = 1, .branches = 1}));
        photos->addStretch(1);
        column->addLayout(photos);
        column->addWidget(new SearchField([](const QString&) {}));
        auto* middle = new QHBoxLayout;
        middle->addWidget(
            new ChoiceList({.title = "Показать",
                            .choices = {{"all", "Все блюда"}, {"stop", "На стопе"}, {"hidden", "Скрытые"}},
                            .current = "stop",
                            .onChoose = [](const QString&) {}}));
        auto* prices = new QVBoxLayout;
        // Kept in a variable because its own prices are opened before the shot, as is the
        // where-sold panel's list.
        auto* many = new MenuPriceCell({.productId = "p1",
                                        .rows = {{sizeOf("v1", "300 г"), priced("v1", "1500.00", ownIn(2))},
                                                 {sizeOf("v2", "500 г"), priced("v2", "1200.00")}},
                                        .branchName = [](const QString& id) { return id; }});
        prices->addWidget(many);
        prices->addWidget(new MenuPriceCell(
            {.productId = "p2",
             .rows = {{sizeOf("v3", ""), priced("v3", "2490.00", ownIn(1))}},
             .onSave = [](DishSize, std::optional<MenuScopePrice>,
                          qint64) -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; }}));
        prices->addStretch(1);
        middle->addLayout(prices);
        column->addLayout(middle);
        auto* panel =
            new DishWhereSold({.summary = summaryOf({{"POS", {"b1", "b2", "b3"}}, {"WEB", branchIds(10)}}),
                               .branches = 10,
                               .where = &MenuTexts::forNetwork,
                               .branchName = [](const QString& id) { return QString(u"Филиал " + id); },
                               .onChannel = [](const QString&, bool) {}});
        column->addWidget(panel);
        column->addWidget(new SemiCard({.data = MenuData(),
                                        .item = InventoryItem::fromJson(QJsonObject{
                                            {"id", "i1"}, {"name", "Бульон говяжий"}, {"baseUnit", "ml"}})}));
        // A dish row in the wide list and in the narrow one, each list as tall as its row.
        std::vector<std::pair<MenuList*, MenuDishRow::Params>> lists;
        for (const bool wide : {true, false}) {
            auto* holder = new QHBoxLayout;
            // The wide row and the narrow one differ in id, width and box; the rest is the same,
            // so the two layouts can be compared in the picture.
            const MenuDishRow::Params params(
                {.id = wide ? "p1" : "p2",
                 .name = "Плов по-узбекски",
                 .sizes = "300 г · 500 г",
                 .noPhoto = true,
                 .chip = "Нет техкарты",
                 .chipTone = TabroStatus::attention,
                 .wide = wide,
                 .box = !wide,
                 .price = MenuPriceCell::Params{.productId = "p1",
                                                .rows = {{sizeOf("v1", "300 г"),
                                                          priced("v1", "1500.00", ownIn(2))},
                                                         {sizeOf("v2", "500 г"), priced("v2", "1900.00")}}},
                 .availability = true,
                 .summary = summaryOf({{"WEB", {"b1"}}, {"APP", branchIds(2)}}, 1),
                 .branches = 2,
                 .off = 1,
                 .onStop = [] {}});
            auto* list = new MenuList;
            list->setEntries({{.dish = [params] { return params; }, .key = params.id}});
            if (!wide)
                list->setFixedWidth(420);
            // The params are kept beside the list because its height is worked out only after the
            // page has its size.
            lists.emplace_back(list, params);
            holder->addWidget(list);
            if (!wide)
                holder->addStretch(1);
            column->addLayout(holder);
        }
        page.resize(760, 1100);
        const QMargins margins = column->contentsMargins();
        for (const auto& [list, params] : lists) {
            // A row made only for measuring: the list's height has to be fixed before the page is
            // shown. The wide list fills the page, 760 less the margins, so margins of 10 would
            // leave 740; the narrow one has its fixed 420.
            const MenuDishRow probe(params, &page);
            list->setFixedHeight(
                probe.heightForWidth(params.wide ? 760 - margins.left() - margins.right() : 420));
        }
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Pressed only once the window is exposed and laid out; the shot then waits until both
        // lists are open.
        QTest::mouseClick(many->findChild<QPushButton*>("ownPrice-p1"), Qt::LeftButton);
        QTest::mouseClick(panel->findChild<QPushButton*>("whereOtherwise"), Qt::LeftButton);
        QTRY_VERIFY(panel->listOpen() && many->ownShown());
        QTest::qWait(50); // gallery: lets layouts and pictures settle before the shot; nothing is asserted on it
        QVERIFY(g.shoot(&page, "menu_rows"));
    }
};

// The moc include after this line has to stay, because the class with Q_OBJECT is declared in this
// source and not in a header.
TABRO_TEST(MenuRowsTest)
#include "menu_rows_test.moc"
