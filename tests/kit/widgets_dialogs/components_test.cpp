// Cards, badges, notices, page states, rows and strips.
#include "test_main.h"
#include "widget_fixture.h"

#include "theme/tabro_theme_data.h"
#include "widgets/components.h"
#include "widgets/kit_widget.h"
#include "widgets/states.h"

#include <QBoxLayout>
#include <QBuffer>
#include <QFontMetricsF>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

// Builds the kit's display widgets from parameter structs, drives them through setters, clicks and
// keys, and reads back their texts, geometry and state. Qt Test calls init() before each test
// function and each data row, so a case may leave the language on Kazakh and the next still starts
// in Russian. Reduced motion and the theme are shared as well but not reset by init(), so the
// cases that change them set them again before they end. Where the language changes under a living
// widget, the case follows tabroSetStringsLanguage() with tabroAnnounceLanguage() or a
// LanguageChange event before it reads the new texts.
class ComponentsTest : public QObject {
    Q_OBJECT
    const KitScope _kit{{.theme = kitTheme(), .reducedMotion = true}};

private Q_SLOTS:    void init() { tabroSetStringsLanguage(QStringLiteral("ru")); }

    // The kit label answers every height as a plain label with the same settings would, after
    // each kind of change, although it keeps the heights it measured.
    void textLabelHeightsFollowEveryChange_data() {
        QTest::addColumn<int>("change");
        int i = 0;
        // Each row's number is its place in this list, and the switch in the test picks the change
        // by that number: "margin" is fourth, so it runs case 3. A name added or moved here needs
        // the same done there; a number without a case would change neither label and compare
        // nothing new.
        for (const char* name : {"text", "font", "contents margins", "margin", "indent", "wrap", "alignment", "style"})
            QTest::newRow(name) << i++;
    }
    void textLabelHeightsFollowEveryChange() {
        QFETCH(int, change);
        QWidget holder;
        QLabel* label = tabroMakeLabel(&holder, u"Введите код из приложения, чтобы войти в сеть"_qs);
        QLabel plain(label->text());
        // The reference label must start with the same settings as the kit label, or the heights
        // would differ for reasons other than the change under test.
        plain.setWordWrap(true);
        plain.setTextFormat(Qt::PlainText);
        // One lambda serves both labels, so they can't receive different changes. It takes a
        // QLabel pointer and uses only QLabel's own setters, which means the kit label has to
        // notice changes made through its base class.
        auto apply = [change](QLabel* l) {
            switch (change) {
            case 0: l->setText(l->text() + u" и продолжить работу с заказами"_qs); break;
            case 1: l->setFont(tabroFont(24, 700)); break;
            case 2: l->setContentsMargins(26, 2, 0, 0); break;
            case 3: l->setMargin(9); break;
            case 4: l->setIndent(40); break;
            case 5: l->setWordWrap(false); break;
            case 6: l->setAlignment(Qt::AlignRight); break;
            case 7: l->setStyleSheet(u"QLabel { padding: 12px; }"_qs); break;
            }
        };
        plain.setFont(label->font());
        const QList<int> widths{80, 160, 320};
        // This pass comes before the change on purpose: it makes the kit label measure and keep a
        // height for each width. Without it there would be no old heights that could wrongly
        // survive the change.
        for (int w : widths)
            QCOMPARE(label->heightForWidth(w), plain.heightForWidth(w));
        apply(label);
        apply(&plain);
        // The first round asks for heights right after the change; the second asks for the same
        // widths again, when the answers may come from what the first round stored. Both have to
        // match the plain label.
        for (int round = 0; round < 2; ++round)
            for (int w : widths)
                QCOMPARE(label->heightForWidth(w), plain.heightForWidth(w));
    }

    void stepProgress_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("total");
        QTest::addColumn<double>("fraction");
        // The fraction is step divided by total, held between 0 and 1: 2 of 4 gives 0.5, 7 of 5
        // stops at 1.0 and -1 of 5 stops at 0.0. A total of 0 has to give 0.0 rather than a
        // division by zero.
        QTest::newRow("no steps") << 2 << 0 << 0.0;
        QTest::newRow("beyond the end") << 7 << 5 << 1.0;
        QTest::newRow("below zero") << -1 << 5 << 0.0;
        QTest::newRow("middle") << 2 << 4 << 0.5;
    }
    void stepProgress() {
        QFETCH(int, step);
        QFETCH(int, total);
        QFETCH(double, fraction);
        TabroStepProgress bar(step, total);
        QCOMPARE(bar.drawnFraction(), fraction);
        QCOMPARE(bar.height(), 6);
    }

    void stepProgressAnimatesAndSpeaks() {
        TabroStepProgress bar(1, 4);
        QCOMPARE(bar.accessibleName(), QStringLiteral("Шаг 1 из 4"));
        // The scope starts with reduced motion, so it is switched off here to let the bar travel
        // from 1/4 to 3/4. The value read straight after setStep() must still be short of 0.75,
        // and QTRY_COMPARE then runs the event loop until the bar arrives. Switching it back on
        // serves the next check, where 4 of 4 is reached without waiting, and the tests after this
        // one.
        TabroMotion::setReduced(false);
        bar.setStep(3, 4);
        QVERIFY(bar.drawnFraction() < 0.75);  // on its way
        QTRY_COMPARE(bar.drawnFraction(), 0.75);
        TabroMotion::setReduced(true);
        bar.setStep(4, 4);
        QCOMPARE(bar.drawnFraction(), 1.0);  // at once
        tabroSetStringsLanguage(QStringLiteral("kk"));
        QEvent change(QEvent::LanguageChange);
        // sendEvent() delivers before it returns, so the name can be read on the next line. The
        // Kazakh phrase puts its words in another order than the Russian one, so the bar has to
        // rebuild the whole phrase with its current step and total.
        QCoreApplication::sendEvent(&bar, &change);
        QCOMPARE(bar.accessibleName(), QStringLiteral("4-қадам, барлығы 4"));
    }

    void networkLogo() {
        QImage image(80, 40, QImage::Format_ARGB32);
        image.fill(Qt::red);
        // The logo takes encoded bytes, not a QImage, so a picture is written as PNG in memory.
        // The buffer writes into this array through a pointer, so the array has to outlive it.
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        NetworkLogo logo(png, QStringLiteral("Сеть «Пицца»"), 40);
        QVERIFY(logo.showsImage());
        // The picture is 80 by 40 and the requested height is 40, so it needs no scaling and the
        // hint equals its own size.
        QCOMPARE(logo.sizeHint(), QSize(80, 40));
        QCOMPARE(logo.accessibleName(), QStringLiteral("Сеть «Пицца»"));
        logo.setLogo(QByteArray("not an image"), QStringLiteral("Сеть «Пицца»"));
        QVERIFY(!logo.showsImage());  // the name is drawn instead, on one line
        QCOMPARE(logo.height(), 40);
    }

    void emptyState() {
        TabroEmpty plain({.title = QStringLiteral("Пока пусто"), .text = QStringLiteral("Добавьте первый склад")});
        // With no action label there is no button at all, not a hidden one. An empty state also
        // isn't a live region, unlike the load error tested below.
        QVERIFY(!plain.findChild<TabroButton*>());
        QVERIFY(!plain.liveRegion());
        int added = 0;
        TabroEmpty withAction({.title = QStringLiteral("Пока пусто"), .actionLabel = QStringLiteral("Добавить"),
                               .onAction = [&] { ++added; }, .actionKey = QStringLiteral("addStock")});
        withAction.resize(600, 400);
        withAction.show();
        auto* button = withAction.findChild<TabroButton*>(QStringLiteral("addStock"));
        QVERIFY(button);
        QCOMPARE(button->params().kind, TabroButtonKind::main);
        // The click goes to the button's face, a widget of its own, and has to reach onAction from
        // there. The page was resized and shown first so that the face has a real place to be
        // clicked.
        clickAt(button->face());
        QCOMPARE(added, 1);
        // The page is 600 wide, yet the block inside it may not grow past 440.
        QVERIFY(withAction.findChild<QWidget*>(QStringLiteral("tabroStateBlock"))->maximumWidth() <= 440);
    }

    // A redirect page puts the block above a stretch, which gives it only the height it asks
    // for: its wrapped title, text and button still show whole, at every width.
    void stateBlockAboveAStretchShowsWhole_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("narrow") << 420;
        QTest::newRow("wide") << 1200;
    }
    void stateBlockAboveAStretchShowsWhole() {
        QFETCH(int, width);
        QWidget page;
        auto* column = new QVBoxLayout(&page);
        auto* block = new TabroEmpty({.title = QStringLiteral("«Ведомость» в разделе «Товары и склады»"),
                                      .text = QStringLiteral("Экран ведётся в одном месте, чтобы цифры везде были "
                                                             "одни и те же"),
                                      .actionLabel = QStringLiteral("Открыть в разделе «Товары и склады»"),
                                      .onAction = [] {}});
        column->addWidget(block);
        column->addStretch(1);
        page.resize(width, 800);
        page.show();
        // Positions and heights are settled by the layout once the page is shown, so they are read
        // only after the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // The block keeps its content in a scroll area, so a part can have its full size and still
        // be cut off. Each part is therefore mapped into the viewport, the area a user really
        // sees; mapTo() requires that viewport to be an ancestor of the part.
        const QWidget* viewport = block->findChild<QScrollArea*>()->viewport();
        for (const QWidget* part : std::initializer_list<const QWidget*>{block->titleLabel(), block->textLabel(),
                                                                          block->action()}) {
            const QRect shown(part->mapTo(viewport, QPoint(0, 0)), part->size());
            QVERIFY2(viewport->rect().contains(shown), qPrintable(part->metaObject()->className()));
            // Lying inside the viewport doesn't prove that a part wasn't squeezed. Wrapped labels
            // are held to the height their current width needs, and a part without
            // height-for-width to its minimum size hint.
            QVERIFY(part->height() >= (part->hasHeightForWidth() ? part->heightForWidth(part->width())
                                                                 : part->minimumSizeHint().height()));
        }
    }

    void loadError() {
        int retries = 0;
        TabroLoadError error({.onRetry = [&] { ++retries; }, .retryKey = QStringLiteral("ordersRetry")});
        error.resize(600, 400);
        error.show();
        QVERIFY(error.liveRegion());
        QCOMPARE(error.titleLabel()->text(), QStringLiteral("Не загрузилось"));
        QVERIFY(!error.textLabel());  // no message, no text
        auto* retry = error.findChild<TabroButton*>(QStringLiteral("ordersRetry"));
        QVERIFY(retry);
        QCOMPARE(retry->params().label, QStringLiteral("Повторить"));
        QCOMPARE(retry->params().kind, TabroButtonKind::secondary);
        clickAt(retry->face());
        // The second click must count too: one retry doesn't use up or disable the button.
        clickAt(retry->face());
        QCOMPARE(retries, 2);
        tabroSetStringsLanguage(QStringLiteral("kk"));
        tabroAnnounceLanguage();
        QCOMPARE(error.titleLabel()->text(), QStringLiteral("Жүктелмеді"));
        // This is the button found before the language change. Its label has to change in place,
        // since a rebuilt button would leave the pointer, and any a screen holds, dangling.
        QCOMPARE(retry->params().label, QStringLiteral("Қайталау"));
        TabroLoadError withMessage({.message = QStringLiteral("Сервер недоступен"), .onRetry = [] {}});
        QCOMPARE(withMessage.textLabel()->text(), QStringLiteral("Сервер недоступен"));
        // A screen's own title, set again later.
        TabroLoadError titled({.onRetry = [] {}, .title = QStringLiteral("Отчёт не загрузился")});
        QCOMPARE(titled.titleLabel()->text(), QStringLiteral("Отчёт не загрузился"));
        titled.setTitle(QStringLiteral("Есеп жүктелмеді"));
        QCOMPARE(titled.titleLabel()->text(), QStringLiteral("Есеп жүктелмеді"));
        // A language change keeps the screen's own title; cleared, the kit's comes back.
        tabroSetStringsLanguage(QStringLiteral("ru"));
        tabroAnnounceLanguage();
        QCOMPARE(titled.titleLabel()->text(), QStringLiteral("Есеп жүктелмеді"));
        // An empty title means "use the kit's own", and it comes back in the language now in
        // force, which is Russian again.
        titled.setTitle({});
        QCOMPARE(titled.titleLabel()->text(), QStringLiteral("Не загрузилось"));
    }

    // Painted chips and notices take a new language in place, keeping their place in the layout.
    void chipAndNoticeTakeNewTextsInPlace() {
        TabroChip chip(QStringLiteral("Открыт"), TabroStatus::problem);
        const int before = chip.sizeHint().width();
        chip.setText(QStringLiteral("Ашық ауысым"));
        QCOMPARE(chip.text(), QStringLiteral("Ашық ауысым"));
        QCOMPARE(chip.accessibleName(), QStringLiteral("Ашық ауысым"));
        // The new text is longer, 11 characters against 6, so the hint must be worked out again; a
        // layout that kept the old width would cut the text.
        QVERIFY(chip.sizeHint().width() > before);
        QCOMPARE(chip.tone(), TabroStatus::problem);

        TabroNotice withText(
            {.title = QStringLiteral("Нет способов"), .text = QStringLiteral("Добавьте способ")});
        withText.setTexts(QStringLiteral("Тәсіл жоқ"), QStringLiteral("Тәсіл қосыңыз"));
        // What the notice shows: the texts of its labels a user sees.
        const auto texts = [](const TabroNotice& notice) {
            QStringList out;
            for (const QLabel* label : notice.findChildren<QLabel*>())
                if (label->isVisibleTo(&notice) && !label->text().isEmpty())
                    out << label->text();
            return out;
        };
        QCOMPARE(texts(withText),
                 (QStringList{QStringLiteral("Тәсіл жоқ"), QStringLiteral("Тәсіл қосыңыз")}));

        // A notice made without a text, or with an empty one, shows a text set later; an empty
        // text hides the line again, and none leaves it as it stands.
        for (const std::optional<QString>& made : {std::optional<QString>(), std::optional<QString>(QString())}) {
            TabroNotice notice({.title = QStringLiteral("Не загрузилось"), .text = made});
            QCOMPARE(texts(notice), QStringList{QStringLiteral("Не загрузилось")});
            // This counts visible labels even when their text is empty, which the lambda above
            // leaves out. A count of 1 proves that the text line is hidden and not just blank
            // while still taking up room.
            const auto lines = [&notice] {
                int shown = 0;
                for (const QLabel* label : notice.findChildren<QLabel*>())
                    shown += label->isVisibleTo(&notice);
                return shown;
            };
            QCOMPARE(lines(), 1);
            notice.setTexts(QStringLiteral("Жүктелмеді"), QStringLiteral("Сервер жауап бермеді"));
            QCOMPARE(texts(notice), (QStringList{QStringLiteral("Жүктелмеді"), QStringLiteral("Сервер жауап бермеді")}));
            notice.setTexts(QStringLiteral("Не загрузилось"));
            QCOMPARE(texts(notice), (QStringList{QStringLiteral("Не загрузилось"), QStringLiteral("Сервер жауап бермеді")}));
            notice.setTexts(QStringLiteral("Не загрузилось"), QString());
            QCOMPARE(texts(notice), QStringList{QStringLiteral("Не загрузилось")});
            QCOMPARE(lines(), 1);
        }
    }

    void cardReactsOnlyWithTap() {
        KitWindow w(400, 300);
        auto* layout = new QVBoxLayout(w.get());
        auto* inner = new QLabel(QStringLiteral("Смена"));
        auto* still = new TabroCard({.child = inner});
        int taps = 0;
        auto* tappable = new TabroCard({.child = new QLabel(QStringLiteral("Открыть")), .onTap = [&] { ++taps; }});
        layout->addWidget(still);
        layout->addWidget(tappable);
        // Moving the mouse over a card without onTap must not mark it as hovered, and its cursor
        // must not promise a click.
        QTest::mouseMove(still, still->rect().center());
        QVERIFY(!still->hovered());
        QVERIFY(still->cursor().shape() != Qt::PointingHandCursor);
        QVERIFY(inner->isEnabled());  // its content still works
        QCOMPARE(tappable->cursor().shape(), Qt::PointingHandCursor);
        clickAt(tappable);
        clickAt(still);
        tappable->setFocus();
        QTest::keyClick(tappable, Qt::Key_Space);
        // One tap comes from the click on the tappable card and one from Space; the click on the
        // other card adds nothing.
        QCOMPARE(taps, 2);
    }

    void badgeAndNotice() {
        StatusBadge badge(TabroStatus::problem, QStringLiteral("Просрочено"));
        QCOMPARE(badge.label()->text(), QStringLiteral("Просрочено"));
        // The expected colour is read from the current theme, so the check holds for whichever
        // theme the kit scope has set.
        QCOMPARE(badge.label()->palette().color(QPalette::WindowText), TabroTheme::of().problem.foreground);
        TabroNotice notice({.tone = TabroStatus::attention, .title = QStringLiteral("Смена не закрыта"), .key = QStringLiteral("shiftNotice")});
        // The key becomes the object name, which is also how the tests above find buttons by their
        // keys.
        QCOMPARE(notice.objectName(), QStringLiteral("shiftNotice"));
    }

    // The notice's icon stands on its title's first line, also when the title wraps, in
    // Kazakh, at larger text scales, and with a text under the title.
    void noticeIconOnTheTitleLine_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<double>("scale");
        QTest::newRow("short") << u"Смена не закрыта"_qs << 1.0;
        QTest::newRow("kazakh, wrapped") << u"Ауысым жабылмаған, түбіртектер әлі басылып шықпаған"_qs << 1.0;
        QTest::newRow("kazakh at 1.3") << u"Ауысым жабылмаған, түбіртектер әлі басылып шықпаған"_qs << 1.3;
        QTest::newRow("at 2.0") << u"Смена не закрыта"_qs << 2.0;
    }
    void noticeIconOnTheTitleLine() {
        QFETCH(QString, title);
        QFETCH(double, scale);
        QWidget window;
        tabroSetTextScale(&window, scale);
        auto* column = new QVBoxLayout(&window);
        auto* notice = new TabroNotice({.tone = TabroStatus::attention,
                                        .title = title,
                                        .text = u"Закройте смену до конца дня"_qs,
                                        .icon = TabroIcon::named(u"warning_amber")});
        column->addWidget(notice);
        window.resize(300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QLabel* icon = nullptr;
        QLabel* titleLabel = nullptr;
        for (QLabel* label : notice->findChildren<QLabel*>()) {
            // The icon is a label too, so it is told apart by having a pixmap. The title is
            // matched by its full text, and the text under it fits neither test.
            if (!label->pixmap().isNull())
                icon = label;
            else if (label->text() == title)
                titleLabel = label;
        }
        QVERIFY(icon && titleLabel);
        const double line = QFontMetricsF(titleLabel->font()).height();
        // Only the first line counts, so the centre is half a line below the top of the title's
        // contents, not the middle of a wrapped title. Comparing it with the icon needs both
        // labels to have the same parent, because geometry() is relative to the parent.
        const double lineCentre = titleLabel->geometry().top() + titleLabel->contentsRect().top() + line / 2;
        // QRect::center() rounds down to a whole pixel. An icon 25 high at y 8 gives 20, and the
        // added 0.5 makes the true centre, 20.5; one 24 high gives 19.5 against a true 20. The
        // tolerance of one pixel below covers that half.
        const double iconCentre = icon->geometry().center().y() + 0.5;
        QVERIFY2(std::abs(iconCentre - lineCentre) <= 1.0,
                 qPrintable(u"icon at %1, the title's line at %2"_qs.arg(iconCentre).arg(lineCentre)));
    }

    void listRow() {
        int taps = 0;
        TabroListRow bare({.title = QStringLiteral("Склад"), .onTap = [&] { ++taps; }});
        // A row with only a title and a tap shows the chevron and no right column. The second row
        // has a value and no tap, and shows the opposite.
        QVERIFY(!bare.hasRightColumn());
        QVERIFY(bare.showsChevron());
        bare.resize(400, 52);
        bare.show();
        clickAt(&bare);
        QCOMPARE(taps, 1);
        TabroListRow valued({.title = QStringLiteral("Выручка"), .subtitle = QStringLiteral("за день"),
                             .tone = TabroStatus::success, .value = QStringLiteral("12 000 ₸"), .last = true});
        QVERIFY(valued.hasRightColumn());
        QVERIFY(!valued.showsChevron());
        QVERIFY(valued.minimumHeight() >= 52);
    }

    void radioTileKeepsContentInPlace() {
        TabroRadioTileParams p{.title = QStringLiteral("Наличные"), .note = QStringLiteral("в кассе"), .onTap = [] {}};
        TabroRadioTile tile(p);
        const QPoint before = tile.titleOrigin();
        p.selected = true;
        // Nothing but the selection differs between the two sets of parameters, so a moved title
        // could only come from the way the selected state is drawn.
        tile.setParams(p);
        QCOMPARE(tile.titleOrigin(), before);
    }

    void skeletonSpeaksLoading() {
        TabroSkeleton skeleton(120, 16, 6);
        QCOMPARE(skeleton.size(), QSize(120, 16));
        // The kit text itself belongs to the kit catalogue.
        QCOMPARE(skeleton.accessibleName(), TabroStrings::of().loading());
        // The comparison above would also pass if the catalogue and the name were both empty, so
        // the name must be checked for content as well.
        QVERIFY(!skeleton.accessibleName().isEmpty());
    }

    void restyleAndRetextKeepState() {
        KitWindow w(600, 400);
        auto* layout = new QVBoxLayout(w.get());
        bool value = true;
        auto* row = new TabroSwitchRow({QStringLiteral("Звук"), std::nullopt, value, [&](bool v) { value = v; }});
        auto* stepper = new TabroQuantityStepper({5, [](int) {}, 0, 40, QStringLiteral("l"), QStringLiteral("m")});
        auto* badge = new StatusBadge(TabroStatus::success, QStringLiteral("Готово"));
        layout->addWidget(row);
        layout->addWidget(stepper);
        layout->addWidget(badge);
        TabroRoute* open = showTabroDialog(w.get(), [](TabroRoute*) { return new FixedBody(100); }, 400);
        // The widgets and the dialog exist before the theme changes, so the new colours must reach
        // living widgets. The theme is read after the switch, so the expected colours are the dark
        // ones.
        kitTestTheme(TabroBrightness::dark);
        const TabroTheme& dark = TabroTheme::of();
        QCOMPARE(row->titleLabel()->palette().color(QPalette::WindowText), dark.neutrals.text);
        QCOMPARE(badge->label()->palette().color(QPalette::WindowText), dark.success.foreground);
        QVERIFY(!open->isClosed());  // an open dialog survives the change
        tabroSetStringsLanguage(QStringLiteral("kk"));
        tabroAnnounceLanguage();
        QCOMPARE(stepper->lessButton()->toolTip(), QStringLiteral("Азырақ"));
        QCOMPARE(stepper->moreButton()->toolTip(), QStringLiteral("Көбірек"));
        // The stepper was made with 5 and must still show it after the new theme and the new
        // tooltips: a refresh may not reset the value.
        QCOMPARE(stepper->findChild<QLabel*>()->text(), QStringLiteral("5"));
        // init() doesn't touch the theme, so the test sets it again before it ends, and the row
        // has to follow this second change too.
        kitTestTheme();
        QCOMPARE(row->titleLabel()->palette().color(QPalette::WindowText), TabroTheme::of().neutrals.text);
    }

    void scrollFadeEdges() {
        // The share is the fade's length over the width, at most one half: 32 of 400 is 0.08,
        // while 300 of 400 would be 0.75 and is cut to 0.5, so fades at both ends can meet but not
        // overlap. A width of 0 gives 0.0 instead of a division by zero.
        QCOMPARE(TabroScrollFade::fadeShare(32, 400), 0.08);
        QCOMPARE(TabroScrollFade::fadeShare(300, 400), 0.5);
        QCOMPARE(TabroScrollFade::fadeShare(32, 0), 0.0);
        KitWindow w(300, 100);
        auto* strip = new QWidget;
        strip->setFixedSize(900, 40);
        auto* fade = new TabroScrollFade(strip, 32, w.get());
        fade->setGeometry(0, 0, 300, 40);
        fade->show();
        // The strip is 900 wide in a view of 300, so there is something to scroll to, but the
        // scroll range is known only after layout; hence the wait. At the start position only the
        // far end fades.
        QTRY_VERIFY(fade->fadeEnd());
        QVERIFY(!fade->fadeStart());
        QScrollBar* bar = fade->scrollArea()->horizontalScrollBar();
        // Halfway there is hidden content on both sides, so both ends fade; at the maximum nothing
        // is left beyond the end and only the start does.
        bar->setValue(bar->maximum() / 2);
        QVERIFY(fade->fadeStart() && fade->fadeEnd());
        bar->setValue(bar->maximum());
        QVERIFY(fade->fadeStart() && !fade->fadeEnd());
        auto* fits = new QWidget;
        fits->setFixedSize(100, 40);
        TabroScrollFade small(fits, 32);
        small.resize(300, 40);
        small.show();
        // Both fades are expected to be absent, which could also be true before any layout has
        // run. Waiting for the window makes the answer rest on the real sizes, 100 in a view of
        // 300.
        QVERIFY(QTest::qWaitForWindowExposed(&small));
        QVERIFY(!small.fadeStart() && !small.fadeEnd());
    }
};

// The class has Q_OBJECT and is defined in a .cpp, so moc's output has to be included here, after
// the class definition, for its slots to be known.
TABRO_TEST(ComponentsTest)
#include "components_test.moc"
