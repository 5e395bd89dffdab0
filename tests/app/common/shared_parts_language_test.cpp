// The shared parts of cards and list pages read as in the language the user switched to: the
// caption over a narrow card, the breadcrumb over a document opened from its list and the tab's
// title for it, and the save bar's button, which were made once in the old one.
#include "app_language.h"
#include "tab_strip_check.h"
#include "test_main.h"
#include "i18n/stock/stock_docs_texts.h"
#include "i18n/stock/stock_texts.h"
#include "ui/common/announcers.h"
#include "ui/common/bound_texts.h"
#include "ui/common/card_parts.h"
#include "ui/common/choice_row.h"
#include "ui/common/contents.h"
#include "ui/common/form_helpers.h"
#include "ui/common/list_card_page.h"
#include "ui/common/page.h"
#include "ui/common/plain_table.h"
#include "ui/common/section_tabs.h"
#include "ui/stock/doc_frame.h"
#include "widgets/controls.h"
#include "widgets/master_detail.h"
#include "widgets/screen_parts.h"
#include "widgets/states.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

class SharedPartsLanguageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // "Финансы · Денежные счета" over an account's card on a narrow page: both parts follow, the
    // page's title as the shell names its section anew, and a card already replaced no longer
    // speaks for the frame.
    void theCardCaptionFollowsTheLanguageAndThePageTitle() {
        const Strings& ru = stringsFor(u"ru"_s);
        const Strings& kk = stringsFor(u"kk"_s);
        QVERIFY(ru.sectionName(u"money"_s) != kk.sectionName(u"money"_s));
        QVERIFY(ru.finance().pgPettyCash() != kk.finance().pgPettyCash());

        QWidget holder;
        auto* scope = new PageScope(&holder, PageScopeData{.title = ru.sectionName(u"money"_s)});
        auto* holderColumn = new QVBoxLayout(&holder);
        auto* screen = new QWidget;
        holderColumn->addWidget(screen);
        const ListCardPage page = makeListCardPage(screen, {.master = new QWidget, .onClose = [] {}});
        (new QVBoxLayout(screen))->addWidget(page.frame);
        holder.resize(600, 500);
        holder.show();

        auto* replaced = new QWidget;
        setCaptionedDetail(page.frame, screen, replaced, &FinanceTexts::pgAccounts);
        auto* card = new QWidget;
        setCaptionedDetail(page.frame, screen, card, &FinanceTexts::pgPettyCash);
        const auto* caption = page.frame->findChild<QLabel*>(u"masterCaption"_s);
        const auto* back = page.frame->findChild<TabroRoundButton*>(u"masterBack"_s);
        QVERIFY(caption && back);
        QCOMPARE(caption->text(), ru.sectionName(u"money"_s) + u" · "_s + ru.finance().pgPettyCash());
        {
            const auto kazakh = switchAppLanguage(u"kk"_s);
            QCOMPARE(caption->text(), ru.sectionName(u"money"_s) + u" · "_s + kk.finance().pgPettyCash());
            PageScopeData named = scope->data();
            named.title = kk.sectionName(u"money"_s);
            scope->setData(std::move(named));
            QCOMPARE(caption->text(), kk.sectionName(u"money"_s) + u" · "_s + kk.finance().pgPettyCash());
            QCOMPARE(back->toolTip(), kk.common().back());
            QCOMPARE(page.frame->detail(), card);
        }
        QCOMPARE(caption->text(), kk.sectionName(u"money"_s) + u" · "_s + ru.finance().pgPettyCash());
        QCOMPARE(back->toolTip(), ru.common().back());
        delete replaced;
    }

    // The placeholder that asks to pick an item, shown before one is chosen, reads in the
    // language switched to and back.
    void thePickPlaceholderFollowsTheLanguage() {
        const Strings& ru = stringsFor(u"ru"_s);
        const Strings& kk = stringsFor(u"kk"_s);
        QVERIFY(ru.finance().acPickTitle() != kk.finance().acPickTitle());
        QVERIFY(ru.finance().acPickText() != kk.finance().acPickText());
        QWidget screen;
        const ListCardPage page =
            makeListCardPage(&screen, {.master = new QWidget,
                                       .pickIcon = TabroIcon::named(u"account_balance_wallet"),
                                       .pickTitle = &FinanceTexts::acPickTitle,
                                       .pickText = &FinanceTexts::acPickText,
                                       .onClose = [] {}});
        (new QVBoxLayout(&screen))->addWidget(page.frame);
        screen.show();
        const auto* title = page.placeholder->findChild<QLabel*>(u"placeholderTitle"_s);
        const auto* text = page.placeholder->findChild<QLabel*>(u"placeholderText"_s);
        QVERIFY(title && text);
        QCOMPARE(title->text(), ru.finance().acPickTitle());
        {
            const auto kazakh = switchAppLanguage(u"kk"_s);
            QCOMPARE(title->text(), kk.finance().acPickTitle());
            QCOMPARE(text->text(), kk.finance().acPickText());
        }
        QCOMPARE(title->text(), ru.finance().acPickTitle());
        QCOMPARE(text->text(), ru.finance().acPickText());
    }

    // A field's caption, an intercom line, an empty table's text and a link to another section
    // read anew where they were made, in the language switched to and back; the labels stay the same objects.
    void theFieldPartsRewordInPlace() {
        const Strings& ru = stringsFor(u"ru"_s);
        const Strings& kk = stringsFor(u"kk"_s);
        QVERIFY(ru.finance().pgAccounts() != kk.finance().pgAccounts());
        QVERIFY(ru.delivery().intercomStatus(u"BROKEN"_s) != kk.delivery().intercomStatus(u"BROKEN"_s));
        QVERIFY(ru.finance().emptyYet() != kk.finance().emptyYet());
        QWidget owner;
        auto* column = new QVBoxLayout(&owner);
        auto* field = new LabeledField([](const Strings& s) { return s.finance().pgAccounts(); }, new QLineEdit);
        auto* intercom = new IntercomStatusLine(u"BROKEN"_s);
        auto* table = new PlainTable({.headings = {u"Счёт"_s}});
        QWidget* link = linkTo(u"suppliers"_s, u"Поставщики"_s, u"purchase/suppliers"_s).page();
        column->addWidget(field);
        column->addWidget(intercom);
        column->addWidget(table);
        column->addWidget(link);
        owner.show();
        QLabel* linkTitle = link->findChild<TabroStateBlock*>()->titleLabel();
        const auto linked = [](const Strings& s, const QString& label) {
            return s.placeElsewhere(label, s.sectionName(u"purchase"_s));
        };
        QLabel* caption = field->findChild<QLabel*>();
        QLabel* empty = table->findChild<QLabel*>(u"plainTableEmpty"_s);
        QVERIFY(caption && empty);
        const auto texts = [&] {
            return QStringList{caption->text(), intercom->text()->text(), empty->text(), linkTitle->text()};
        };
        const QStringList russian{ru.finance().pgAccounts(), ru.delivery().intercomStatus(u"BROKEN"_s),
                                  ru.finance().emptyYet(), linked(ru, u"Поставщики"_s)};
        QCOMPARE(texts(), russian);
        {
            const auto kazakh = switchAppLanguage(u"kk"_s);
            QCOMPARE(texts(), (QStringList{kk.finance().pgAccounts(), kk.delivery().intercomStatus(u"BROKEN"_s),
                                           kk.finance().emptyYet(), linked(kk, u"Поставщики"_s)}));
            QCOMPARE(field->findChild<QLabel*>(), caption);
            QCOMPARE(table->findChild<QLabel*>(u"plainTableEmpty"_s), empty);
            QCOMPARE(link->findChild<TabroStateBlock*>()->titleLabel(), linkTitle);
            // A new label for the item is worded in the language shown.
            qobject_cast<PlaceLink*>(link)->setLabel(u"Жеткізушілер"_s);
            QCOMPARE(linkTitle->text(), linked(kk, u"Жеткізушілер"_s));
        }
        QCOMPARE(linkTitle->text(), linked(ru, u"Жеткізушілер"_s));
        qobject_cast<PlaceLink*>(link)->setLabel(u"Поставщики"_s);
        QCOMPARE(texts(), russian);
        // The table's own empty text, given later, is what it shows from then on.
        table->setWords({u"Счёт"_s}, u"Счетов нет"_s);
        QCOMPARE(empty->text(), u"Счетов нет"_s);
    }

    // Tabs too long for a narrow page stand as contents: new names re-word the list where it
    // stands, the contents and their rows stay, and so does the page opened.
    void narrowSectionTabsRewordTheirContentsInPlace() {
        const Strings& ru = stringsFor(u"ru"_s);
        const Strings& kk = stringsFor(u"kk"_s);
        const auto words = [](const Strings& s) {
            return QStringList{s.finance().pgAccounts(), s.finance().pgPettyCash(), s.finance().acPickTitle()};
        };
        QWidget owner;
        auto* tabs = new SectionTabs({.tabs = {{words(ru)[0], new QLabel(u"0"_s)},
                                               {words(ru)[1], new QLabel(u"1"_s)},
                                               {words(ru)[2], new QLabel(u"2"_s)}}});
        (new QVBoxLayout(&owner))->addWidget(tabs);
        owner.resize(360, 640);
        owner.show();
        QTRY_VERIFY(!tabs->strip() && owner.findChild<SectionContents*>());
        auto* contents = owner.findChild<SectionContents*>();
        QTRY_COMPARE(contents->layout(), SectionContents::Layout::list);
        ChoiceRow* row = owner.findChild<ChoiceRow*>(u"contents:"_s + words(ru)[1]);
        QVERIFY(row);
        {
            const auto kazakh = switchAppLanguage(u"kk"_s);
            tabs->setLabels(words(kk));
            QCOMPARE(owner.findChild<SectionContents*>(), contents);
            QCOMPARE(owner.findChild<ChoiceRow*>(u"contents:"_s + words(kk)[1]), row);
        }
        tabs->setLabels(words(ru));
        QCOMPARE(owner.findChild<SectionContents*>(), contents);
        QCOMPARE(owner.findChild<ChoiceRow*>(u"contents:"_s + words(ru)[1]), row);
    }

    // The tab the user chose stays chosen through a language switch: on the strip (its mark
    // under that tab), on the strip under a wide page's header, and in contents (its page open).
    void theChosenTabStaysThroughALanguageSwitch_data() {
        QTest::addColumn<bool>("wide");
        QTest::addColumn<int>("width");
        QTest::newRow("strip") << false << 900;
        QTest::newRow("strip under the header") << true << 1200;
        QTest::newRow("contents") << false << 360;
    }
    void theChosenTabStaysThroughALanguageSwitch() {
        QFETCH(bool, wide);
        QFETCH(int, width);
        const auto words = [](const Strings& s) {
            return QStringList{s.finance().pgAccounts(), s.finance().pgPettyCash(), s.finance().acPickTitle()};
        };
        QWidget owner;
        new PageScope(&owner, PageScopeData{.title = u"Финансы"_s, .wide = wide});
        QList<QWidget*> pages;
        for (int i = 0; i < 3; ++i)
            pages << new QLabel(QString::number(i));
        const QStringList ru = words(stringsFor(u"ru"_s));
        auto* tabs = new SectionTabs({.tabs = {{ru[0], pages[0]}, {ru[1], pages[1]}, {ru[2], pages[2]}}});
        boundTexts(&owner).bind(tabs, [tabs, words](const Strings& s) { tabs->setLabels(words(s)); });
        (new QVBoxLayout(&owner))->addWidget(tabs);
        owner.resize(width, 640);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        const bool strip = tabs->strip();
        QCOMPARE(strip, width > 360);
        if (strip)
            QTest::mouseClick(shownStrip(tabs), Qt::LeftButton, {}, shownStrip(tabs)->labelRect(2).center().toPoint());
        else
            QTest::mouseClick(owner.findChild<ChoiceRow*>(u"contents:"_s + ru[2]), Qt::LeftButton);
        QTRY_COMPARE(tabs->current(), 2);
        QTRY_VERIFY(pages[2]->isVisible());
        if (strip)
            QVERIFY(marksTab(shownStrip(tabs), 2) && !marksTab(shownStrip(tabs), 0));

        const auto russianAgain = switchAppLanguage(u"kk"_s);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(tabs->labels(), words(stringsFor(u"kk"_s)));
        QCOMPARE(tabs->current(), 2);
        QTRY_VERIFY(pages[2]->isVisible());
        QVERIFY(!pages[0]->isVisible());
        if (strip)
            QVERIFY(marksTab(shownStrip(tabs), 2) && !marksTab(shownStrip(tabs), 0));
    }

    // A count opened from its list: the link back to "Инвентаризации", the document's own crumb
    // and the section tab's title are worded again in place, with the document still open.
    void aDocumentsBreadcrumbAndTabTitleFollowTheLanguage() {
        const Strings& ru = stringsFor(u"ru"_s);
        const Strings& kk = stringsFor(u"kk"_s);
        const auto listOf = [](const Strings& s) { return s.docs().kinds(u"INVENTORY"_s).value_or(QString()); };
        const auto documentOf = [](const Strings& s) -> QString { return s.stock().fullCount() + u" 12"_s; };
        QVERIFY(listOf(ru) != listOf(kk));
        QVERIFY(documentOf(ru) != documentOf(kk));

        QWidget tab;
        auto* said = new OpenDocument(&tab);
        auto* place = new DocPlace(new QLabel(u"list"_s), listOf, [] {}, &tab);
        (new QVBoxLayout(&tab))->addWidget(place);
        tab.show();
        auto* document = new QLabel(u"count"_s);
        place->setDocument(document, documentOf);
        auto* link = place->findChild<QPushButton*>(u"docCrumbList"_s);
        auto* crumb = place->findChild<QLabel*>(u"docCrumbTitle"_s);
        auto* back = place->findChild<QToolButton*>(u"masterBack"_s);
        QVERIFY(link && crumb && back);
        QTRY_COMPARE(said->title(), std::optional<QString>(listOf(ru) + u" › "_s + documentOf(ru)));
        {
            const auto kazakh = switchAppLanguage(u"kk"_s);
            QCOMPARE(link->text(), listOf(kk));
            QCOMPARE(crumb->text(), u"  ›  "_s + documentOf(kk));
            QCOMPARE(back->toolTip(), kk.common().back());
            QTRY_COMPARE(said->title(), std::optional<QString>(listOf(kk) + u" › "_s + documentOf(kk)));
            QCOMPARE(place->findChild<QPushButton*>(u"docCrumbList"_s), link);
            QCOMPARE(place->findChild<QLabel*>(u"docCrumbTitle"_s), crumb);
            QCOMPARE(place->document(), document);
        }
        QCOMPARE(link->text(), listOf(ru));
        QTRY_COMPARE(said->title(), std::optional<QString>(listOf(ru) + u" › "_s + documentOf(ru)));
        // Back at the list the tab takes its section's own title again.
        place->setDocument(nullptr);
        QTRY_COMPARE(said->title(), std::nullopt);
    }

    // Two lists of one section tab, each with a document open: the tab names the one shown, also
    // after the language changes behind it, and the other once it shows again.
    void theTabNamesTheDocumentShownInIt() {
        const Strings& kk = stringsFor(u"kk"_s);
        const auto listOf = [](const QString& type) {
            return [type](const Strings& s) { return s.docs().kinds(type).value_or(QString()); };
        };
        QWidget tab;
        auto* said = new OpenDocument(&tab);
        auto* pages = new QStackedWidget;
        (new QVBoxLayout(&tab))->addWidget(pages);
        auto* counts = new DocPlace(new QLabel(u"counts"_s), listOf(u"INVENTORY"_s), [] {});
        auto* acts = new DocPlace(new QLabel(u"acts"_s), listOf(u"WRITE_OFF"_s), [] {});
        pages->addWidget(counts);
        pages->addWidget(acts);
        tab.show();
        counts->setDocument(new QLabel(u"count"_s));
        QTRY_COMPARE(said->title(), std::optional<QString>(listOf(u"INVENTORY"_s)(stringsFor(u"ru"_s))));
        pages->setCurrentWidget(acts);
        acts->setDocument(new QLabel(u"act"_s));
        QTRY_COMPARE(said->title(), std::optional<QString>(listOf(u"WRITE_OFF"_s)(stringsFor(u"ru"_s))));

        const auto kazakh = switchAppLanguage(u"kk"_s);
        QTRY_COMPARE(said->title(), std::optional<QString>(listOf(u"WRITE_OFF"_s)(kk)));
        QCoreApplication::processEvents();
        QCOMPARE(said->title(), std::optional<QString>(listOf(u"WRITE_OFF"_s)(kk)));
        pages->setCurrentWidget(counts);
        QTRY_COMPARE(said->title(), std::optional<QString>(listOf(u"INVENTORY"_s)(kk)));
    }

    // The save button keeps the label it was made with only where that is no text of the
    // catalogue; the hint follows either way.
    void theSaveBarsButtonsFollowTheLanguage() {
        const Strings& kk = stringsFor(u"kk"_s);
        QVERIFY(stringsFor(u"ru"_s).settings().save() != kk.settings().save());
        QWidget owner;
        auto* column = new QVBoxLayout(&owner);
        auto* bound = new SaveBar({.saveText = &SettingsTexts::save, .onSave = [] {}, .onCancel = [] {}});
        auto* fixed = new SaveBar({.saveLabel = u"Отправить 3"_s, .saveKey = u"fixedSave"_s});
        column->addWidget(bound);
        column->addWidget(fixed);
        owner.show();
        const auto kazakh = switchAppLanguage(u"kk"_s);
        QCOMPARE(bound->saveButton()->params().label, kk.settings().save());
        QCOMPARE(bound->findChild<QLabel*>(u"saveHint"_s)->text(), kk.unsavedTitle());
        QCOMPARE(fixed->saveButton()->params().label, u"Отправить 3"_s);
    }
};

TABRO_TEST(SharedPartsLanguageTest)
#include "shared_parts_language_test.moc"
