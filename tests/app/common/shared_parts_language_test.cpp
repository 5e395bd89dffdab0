// The shared parts of cards and list pages read as in the language the user switched to: the
// caption over a narrow card and the save bar's button, which were made once in the old one.
#include "app_language.h"
#include "test_main.h"
#include "ui/common/card_parts.h"
#include "ui/common/list_card_page.h"
#include "ui/common/page.h"
#include "widgets/controls.h"
#include "widgets/master_detail.h"
#include "widgets/screen_parts.h"

#include <QLabel>
#include <QTest>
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
