// The brand style tab and the place templates against the fake server; a language switch
// re-texts the tab in place.
#include "app_language.h"
#include "i18n/settings/settings_texts.h"
#include "kept_widgets.h"
#include "screen_harness.h"
#include "kit_test_theme.h"
#include "setup_fixture.h"
#include "state/common/onboarding_api.h"
#include "test_file_dialogs.h"
#include "test_main.h"
#include "theme/colors.h"
#include "ui/settings/brand_style_tab.h"
#include "ui/settings/place_template_panel.h"
#include "widgets/components.h"

#include <QFile>
#include <QTemporaryDir>

namespace {
// Drives the brand style tab and the place template panel with replies set on a fake server, then
// checks labels, enabled buttons, kept widgets and the requests that were sent. The small builders
// here make the theme and template JSON those replies carry. A test sets its replies before it
// shows the widget, waits for networkTheme() or templates() to be filled, and only then types or
// clicks. Tests that expect no further traffic note the number of requests first and compare it at
// the end.
QJsonObject themeJson(const QJsonValue& brandColor, const QJsonValue& logoUrl = QJsonValue::Null) {
    // The palette comes from #187256 whatever brandColor holds, a null one included, so replies
    // differ only in brandColor and logoUrl.
    return QJsonObject{{"companyId", "co1"},
                       {"brandColor", brandColor},
                       {"palette", BrandPalette::compute(QColor("#187256")).toJson()},
                       {"logoUrl", logoUrl},
                       {"version", "3"}};
}

// A missing label gives an empty string, so the comparison fails with a readable message instead
// of following a null pointer. The row itself has to exist.
QString labelText(QWidget* row, const QString& key) {
    auto* label = row->findChild<QLabel*>(key);
    return label ? label->text() : QString();
}

// The title is the key in capitals, which is why the expected lines begin with CANCEL or COURIER.
// The current and new values may be strings such as ALLOW or plain booleans; the panel words the
// two kinds differently.
QJsonObject item(const QString& key, const QJsonValue& current, const QJsonValue& value, const QString& state,
                 int overrides = 0) {
    return QJsonObject{{"key", key},     {"title", key.toUpper()}, {"current", current},
                       {"value", value}, {"state", state},         {"overrides", overrides}};
}
} // namespace

// Covers the colour field, its contrast rows and the save button, then the logo, and what survives
// a switch of language or theme. Each test has its own fixture and server, so request counts start
// afresh.
class BrandStyleTabTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Cutting matters at the 4.5 limit: 4.499 rounded to two places would read 4,50 and look like
    // a pass, while cut it reads 4,49.
    void ratiosAreCutNotRounded_data() {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QString>("text");
        QTest::newRow("just under") << 4.499 << "4,49";
        QTest::newRow("exactly") << 4.5 << "4,50";
        QTest::newRow("cut") << 4.5678 << "4,56";
        // 4.56 has no exact binary form, so a bare cut after multiplying by 100 could land on
        // 4,55. This row holds the text at 4,56.
        QTest::newRow("two places kept") << 4.56 << "4,56";
        QTest::newRow("white on white") << 1.0 << "1,00";
        QTest::newRow("black on white") << 21.0 << "21,00";
    }
    // The ratio is turned into text without a tab or a server; the decimal mark is a comma.
    void ratiosAreCutNotRounded() {
        QFETCH(double, ratio);
        QTEST(BrandStyleTab::ratioText(ratio), "text");
    }

    // The parses column says whether the error line should show. Blanks around the code and a
    // missing # are accepted; any count other than six hex digits is not.
    void colourCodesAndTheSaveButton_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("parses");
        QTest::newRow("white with #") << "#ffffff" << true;
        QTest::newRow("blanks around") << "  187256  " << true;
        QTest::newRow("no #") << "187256" << true;
        QTest::newRow("five digits") << "#18725" << false;
        QTest::newRow("seven digits") << "#1872560" << false;
        QTest::newRow("not hex") << "#18725G" << false;
    }
    void colourCodesAndTheSaveButton() {
        QFETCH(QString, typed);
        QFETCH(bool, parses);
        SetupFixture f;
        f.server.on("GET", kApi + "/network-theme", FakeResponse::json(themeJson("#187256")));
        auto* tab = f.show(new BrandStyleTab(f.c()));
        QTRY_VERIFY(tab->networkTheme());
        QCOMPARE(tab->colorField()->text(), QStringLiteral("#187256"));
        QCOMPARE(f.find<TabroButton>("saveColor")->params().label, QStringLiteral("Стиль сохранён"));
        // Freshly read, the field equals the stored colour, so there is nothing to save.
        QVERIFY(!f.enabled("saveColor"));
        f.type("brandColor", typed);
        // isVisibleTo(tab) looks at the label's own hidden state below the tab, so the answer does
        // not depend on whether the window is on screen.
        QCOMPARE(f.find<QLabel>("brandColorError")->isVisibleTo(tab), !parses);
        if (!parses) {
            QCOMPARE(f.find<QLabel>("brandColorError")->text(),
                     QStringLiteral("Код цвета: # и шесть знаков, например #187256"));
            QVERIFY(!f.enabled("saveColor"));
            // Without a colour there is no ratio to show, so the contrast block is absent and not
            // merely left with old figures.
            QVERIFY(!f.find("contrast"));
        }
        // The stored colour typed again, in another case, changes nothing.
        f.type("brandColor", "#187256");
        QVERIFY(!f.enabled("saveColor"));
        // Without its # the code still reads as the stored colour, so the button keeps its saved
        // label.
        f.type("brandColor", "187256");
        QCOMPARE(f.find<TabroButton>("saveColor")->params().label, QStringLiteral("Стиль сохранён"));
    }

    // A colour on which white reads at 4.49:1: both first rows fail, the advice offers a darker
    // one, which then passes and can be saved.
    void takeDarkerThenSave() {
        SetupFixture f;
        // A null brandColor is a network without a colour of its own: there is nothing to reset
        // and nothing to measure until a code is typed.
        f.server.on("GET", kApi + "/network-theme", FakeResponse::json(themeJson(QJsonValue::Null)));
        // The GET reply stays null for the whole test, so the disabled save button and the visible
        // reset button at the end come from the save and not from a second read.
        f.server.on("PUT", kApi + "/network-theme/brand-color", FakeResponse::json(themeJson("#1D4ED8")));
        auto* tab = f.show(new BrandStyleTab(f.c()));
        QTRY_VERIFY(tab->networkTheme());
        QVERIFY(!f.find<TabroButton>("resetColor")->isVisibleTo(tab));
        QVERIFY(!f.find("contrast"));
        f.type("brandColor", "#777777");
        const double ratio = contrastRatio(Qt::white, QColor("#777777"));
        // White on #777777 comes to about 4.478. Cut, that is the 4,47 expected in the advice
        // below; rounded it would be 4,48. The bounds keep the sample just under the 4.5 limit, so
        // a change in contrastRatio shows up here first.
        QVERIFY(ratio < 4.5 && ratio > 4.47);
        for (const char* row : {"contrast-white", "contrast-onWhite"}) {
            QCOMPARE(labelText(f.find(row), "ratio"), BrandStyleTab::ratioText(ratio) + QStringLiteral(":1"));
            QCOMPARE(f.find(row)->findChild<TabroChip*>("chip")->text(), QStringLiteral("Не читается"));
        }
        QCOMPARE(f.find("contrast")->property("adviceText").toString(),
                 QStringLiteral("Белый текст плохо читается · 4,47:1, нужно 4,5:1"));
        // A readable code is not enough to save: a colour on which white text fails keeps the
        // button disabled.
        QVERIFY(!f.enabled("saveColor"));
        // The expected code is worked out by darkenForWhiteText, so the test ties the button's
        // label and the field to that function and not to a fixed shade.
        const QString darker = hexOf(darkenForWhiteText(QColor("#777777")));
        QCOMPARE(f.find<TabroButton>("takeSuggested")->params().label,
                 QStringLiteral("Взять темнее · ") + darker);
        f.click("takeSuggested");
        QCOMPARE(tab->colorField()->text(), darker);
        // Looked up again after the click, because the advice now has to speak of the new colour.
        QTRY_VERIFY(f.find("contrast"));
        QVERIFY(f.find("contrast")
                    ->property("adviceText")
                    .toString()
                    .startsWith(QStringLiteral("Белый текст читается · ")));
        // A colour that passes needs no darker proposal, so the button goes away.
        QVERIFY(!f.find("takeSuggested"));
        QCOMPARE(f.find<TabroButton>("saveColor")->params().label, QStringLiteral("Сохранить цвет"));

        // A preset's object name ends in its colour, and a click on it fills the field just as
        // typing would.
        QTest::mouseClick(f.find("preset-#1D4ED8"), Qt::LeftButton);
        QCOMPARE(tab->colorField()->text(), QStringLiteral("#1D4ED8"));
        QVERIFY(f.find("preset-#1D4ED8")->property("selected").toBool());
        f.click("saveColor");
        QTRY_COMPARE(f.info(), QStringLiteral("Цвет сохранён"));
        // The body holds the colour alone, in capitals and with its #, and is sent once.
        QCOMPARE(f.bodies("PUT", "/network-theme/brand-color"),
                 (QList<QJsonValue>{QJsonObject{{"brandColor", "#1D4ED8"}}}));
        QVERIFY(!f.enabled("saveColor"));
        QVERIFY(f.find<TabroButton>("resetColor")->isVisibleTo(tab));
    }

    // A switch sets the new words on what is shown: the typed code, the focus (in the field or on
    // a part drawn from the colour) and the parts themselves stay, and nothing is read again.
    void aLanguageSwitchKeepsTheTypedColour_data() {
        // In the first row the code has five digits and does not parse, so there are no contrast
        // parts to compare. In the other two it parses, and the focus sits on a button or a
        // preset, which would lose it if the parts were built anew.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("focused");
        QTest::newRow("a code being typed") << "#18725" << "brandColor";
        QTest::newRow("the darker proposal") << "#777777" << "takeSuggested";
        QTest::newRow("a preset") << "#777777" << "preset-#0F766E";
    }
    void aLanguageSwitchKeepsTheTypedColour() {
        QFETCH(QString, typed);
        QFETCH(QString, focused);
        SetupFixture f;
        f.server.on("GET", kApi + "/network-theme", FakeResponse::json(themeJson("#187256")));
        auto* tab = f.show(new BrandStyleTab(f.c()));
        QTRY_VERIFY(tab->networkTheme());
        f.type("brandColor", typed);
        QWidget* target = f.find(focused);
        QVERIFY(target);
        // The focus goes to the face inside a TabroButton, not to the button widget that find()
        // returns.
        if (auto* button = qobject_cast<TabroButton*>(target))
            target = button->face();
        target->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(target->hasFocus());
        // A QPointer turns null when its widget is destroyed, so it tells new words on the same
        // widget from a new widget in its place.
        const QPointer<QWidget> kept(target);
        const QPointer<QWidget> contrast(f.find("contrast-white"));
        // Counted just before the switch, so the last line can show that the switch itself sent
        // nothing.
        const qsizetype sent = f.server.requests().size();

        // The returned value is held to the end of the test, so the comparisons below run with the
        // Kazakh words in place.
        const auto russianAgain = switchAppLanguage(u"kk"_qs);
        // Late work has to run out first; a widget deleted from the event loop would otherwise
        // still look alive in the checks below.
        QVERIFY(queuedWorkDone());
        const SettingsTexts& kk = stringsFor(u"kk"_qs).settings();
        QVERIFY(kept && kept->hasFocus());
        QCOMPARE(tab->colorField()->text(), typed);
        QCOMPARE(f.find<QLabel>("previewTitle")->text(), kk.howStaffSee());
        const bool parses = parseHexColor(typed).has_value();
        // The label follows the parsed colour and not the raw text: for #18725 there is no new
        // colour, so it still says saved.
        QCOMPARE(f.find<TabroButton>("saveColor")->params().label, parses ? kk.saveColour() : kk.styleSaved());
        QCOMPARE(f.find("preset-#0F766E")->accessibleName(), kk.colourOf(u"#0F766E"_qs));
        // The error text is set anew in both cases: empty for a code that parses, the Kazakh help
        // for one that does not.
        QCOMPARE(f.find<QLabel>("brandColorError")->text(), parses ? QString() : kk.colourCodeHelp());
        if (parses) {
            // Both halves are needed: the old row is still alive, and it is the one find() now
            // returns.
            QVERIFY(contrast && f.find("contrast-white") == contrast.data());
            QCOMPARE(contrast->findChild<TabroChip*>("chip")->text(), kk.unreadable());
            const QString darker = hexOf(darkenForWhiteText(QColor(typed)));
            QCOMPARE(f.find<TabroButton>("takeSuggested")->params().label, kk.takeDarker(darker));
            QCOMPARE(f.find("contrast")->property("adviceText").toString(), kk.whiteReadsBadly(u"4,47"_qs));
        }
        QCOMPARE(f.server.requests().size(), sent);
    }

    // A new theme colours the tab where it stands: the logo and its buttons, the presets, the
    // contrast rows and the darker proposal stay, with the typed code and the focus.
    void aThemeSwitchKeepsTheParts() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        SetupFixture f;
        // The logo address is there so that the remove button exists and can be among the kept
        // parts.
        f.server.on("GET", kApi + "/network-theme",
                    FakeResponse::json(themeJson("#187256", "https://cdn.example.kz/logo.svg")));
        auto* tab = f.show(new BrandStyleTab(f.c()));
        QTRY_VERIFY(tab->networkTheme());
        f.type("brandColor", "#777777");
        QVERIFY(f.find("removeLogo") && f.find("takeSuggested") && f.find("contrast-white"));
        // A widget reports the focus only in an active window, so the window is activated and
        // waited for before the focus is set.
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        tab->colorField()->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(tab->colorField()->hasFocus());
        // Rebuilding caused by typing must be over before the snapshot, or parts on their way out
        // would later be reported as gone because of the theme.
        QVERIFY(queuedWorkDone());
        const KeptWidgets kept(tab);
        const qsizetype sent = f.server.requests().size();

        kit.apply({.theme = kitTheme(TabroBrightness::dark)});
        QVERIFY(queuedWorkDone());
        // The names of lost widgets become the failure message, which points at the part that was
        // rebuilt.
        QVERIFY2(kept.gone().isEmpty(), qPrintable(kept.gone().join(u", "_qs)));
        QCOMPARE(tab->colorField()->text(), u"#777777"_qs);
        QVERIFY(tab->colorField()->hasFocus());
        const TabroTheme& dark = TabroTheme::of(tab);
        QVERIFY(dark.isDark());
        // rgb() leaves the alpha out, so only the colour is compared. Title and ratio take the
        // main text colour, the logo note the muted one.
        QCOMPARE(f.find<QLabel>("previewTitle")->palette().color(QPalette::WindowText).rgb(), dark.neutrals.text.rgb());
        QCOMPARE(f.find<QLabel>("logoNote")->palette().color(QPalette::WindowText).rgb(), dark.neutrals.muted.rgb());
        QCOMPARE(f.find("contrast-white")->findChild<QLabel*>("ratio")->palette().color(QPalette::WindowText).rgb(),
                 dark.neutrals.text.rgb());
        QCOMPARE(f.server.requests().size(), sent);
    }

    // One tab goes through a file that is too large, a file with the wrong bytes, a good SVG and
    // then the removal. The count of PUT requests must stay at zero through the first two.
    void theLogoGoesThroughTheFileSeam() {
        SetupFixture f;
        TestFileDialogs dialogs;
        // The tab asks the controller for its file dialogs, so these give it a path without
        // opening a window.
        f.c().setFileDialogs(&dialogs);
        QTemporaryDir dir;
        // The extension is in capitals on purpose: the file must still be taken as SVG and sent
        // with that content type.
        const QString svg = dir.filePath("logo.SVG");
        const QString big = dir.filePath("big.png");
        QFile svgFile(svg);
        QVERIFY(svgFile.open(QIODevice::WriteOnly));
        svgFile.write("<svg xmlns='http://www.w3.org/2000/svg'/>");
        svgFile.close();
        QFile bigFile(big);
        QVERIFY(bigFile.open(QIODevice::WriteOnly));
        // One byte over the limit is the smallest file that must be refused.
        bigFile.write(QByteArray(BrandStyleTab::logoLimit + 1, 'x'));
        bigFile.close();
        f.server.on("GET", kApi + "/network-theme", FakeResponse::json(themeJson("#187256")));
        // The reply to the upload is an empty object, so it tells the tab nothing about the new
        // logo.
        f.server.on("PUT", kApi + "/network-theme/logo", FakeResponse::json(QJsonObject()));
        auto* tab = f.show(new BrandStyleTab(f.c()));
        QTRY_VERIFY(tab->networkTheme());
        QCOMPARE(f.find<TabroButton>("uploadLogo")->params().label, QStringLiteral("Загрузить"));

        // Larger than the note says: neither read nor sent.
        dialogs.setNextFileName(big);
        f.click("uploadLogo");
        QTRY_COMPARE(f.error(), QStringLiteral("PNG или SVG до 1 МБ, лучше на прозрачном фоне"));
        QCOMPARE(f.server.count("PUT", kApi + "/network-theme/logo"), 0);

        // A PNG name over JPEG bytes is no PNG: refused by its bytes, nothing sent.
        const QString jpeg = dir.filePath("logo.png");
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::white);
        // The format given to save() wins over the .png suffix, so the file really holds JPEG
        // bytes.
        QVERIFY(picture.save(jpeg, "JPEG"));
        // Both refusals use the same words. Without hiding the first message, the wait below would
        // be met at once by the old one.
        MessageArea::of(f.window.get())->hideMessage();
        dialogs.setNextFileName(jpeg);
        f.click("uploadLogo");
        QTRY_COMPARE(f.error(), QStringLiteral("PNG или SVG до 1 МБ, лучше на прозрачном фоне"));
        QCOMPARE(f.server.count("PUT", kApi + "/network-theme/logo"), 0);

        // Set before the click: the label that turns to replace relies on a fresh read of the
        // theme, which has to find a logo address.
        f.server.on("GET", kApi + "/network-theme",
                    FakeResponse::json(themeJson("#187256", "https://cdn.example.kz/logo.svg")));
        dialogs.setNextFileName(svg);
        f.click("uploadLogo");
        QTRY_COMPARE(f.info(), QStringLiteral("Логотип сохранён"));
        const FakeRequest sent = f.server.requests("PUT", kApi + "/network-theme/logo").first();
        QCOMPARE(sent.header("Content-Type"), QByteArray("image/svg+xml"));
        // The file's bytes are the whole body, with no form wrapping around them.
        QCOMPARE(sent.body, QByteArray("<svg xmlns='http://www.w3.org/2000/svg'/>"));
        QCOMPARE(f.find<TabroButton>("uploadLogo")->params().label, QStringLiteral("Заменить"));
        QCOMPARE(f.find<QLabel>("logoNote")->text(),
                 QStringLiteral("PNG или SVG до 1 МБ, лучше на прозрачном фоне"));

        // The theme goes back to having no logo before the click, so a read after the removal
        // cannot bring the old one back.
        f.server.on("GET", kApi + "/network-theme", FakeResponse::json(themeJson("#187256")));
        f.click("removeLogo");
        QTRY_COMPARE(f.info(), QStringLiteral("Логотип убран"));
        QCOMPARE(f.server.count("DELETE", kApi + "/network-theme/logo"), 1);
        QVERIFY(!f.find("removeLogo"));
        QCOMPARE(f.find<QLabel>("logoNote")->text(),
                 QStringLiteral("Логотипа нет: в приложениях название сети"));
    }

    // After a refusal the server's text is shown, the typed code stays in the field and the stored
    // colour is still the old one. That difference keeps the save button enabled, so the user can
    // try again without typing.
    void aFailedSaveKeepsTheTypedColour() {
        SetupFixture f;
        f.server.on("GET", kApi + "/network-theme", FakeResponse::json(themeJson("#187256")));
        f.server.on("PUT", kApi + "/network-theme/brand-color",
                    FakeResponse::error(500, "INTERNAL_ERROR", "Сбой"));
        auto* tab = f.show(new BrandStyleTab(f.c()));
        QTRY_VERIFY(tab->networkTheme());
        f.type("brandColor", "#0F766E");
        f.click("saveColor");
        QTRY_COMPARE(f.error(), QStringLiteral("Сбой"));
        QVERIFY(!tab->busy());
        QCOMPARE(tab->colorField()->text(), QStringLiteral("#0F766E"));
        // The new colour must not enter the stored theme before the server has accepted it.
        QCOMPARE(tab->networkTheme()->brandColor, std::optional<QString>(u"#187256"_qs));
        QVERIFY(f.enabled("saveColor"));
    }
};

// Covers the template cards, the preview of what applying one would change, and the apply button.
// The highlighted template and the one the network already has are separate things, and several
// checks depend on the difference.
class PlaceTemplatePanelTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void whatApplyingWouldChange() {
        SetupFixture f;
        // The override counts try the Russian plural: 1 and 21 take the singular, 11 the plural.
        // The states differ too: SAME still gets its override line for 21 places, KEPT gets none
        // although it has 3. The second template has no items at all.
        const QJsonArray list{
            QJsonObject{{"id", "PIZZA"},
                        {"title", "Пицца"},
                        {"hint", "Доставка"},
                        {"items", QJsonArray{item("cancel", "ALLOW", "CONFIRM", "CHANGE", 1),
                                             item("courier", false, true, "CHANGE", 11),
                                             item("site", true, true, "SAME", 21),
                                             item("minus", "ALLOW", "DENY", "KEPT", 3)}}},
            QJsonObject{{"id", "EMPTY"}, {"title", "Пустой"}, {"hint", "Сами"}}};
        f.server.on("GET", kApi + "/onboarding/templates", FakeResponse::json(QJsonObject{{"items", list}}));
        auto* panel = f.show(new PlaceTemplatePanel(f.c()));
        QTRY_VERIFY(panel->templates());
        // None chosen: the first is highlighted and none carries the mark.
        QCOMPARE(panel->selected(), std::optional<QString>(u"PIZZA"_qs));
        QCOMPARE(sectionTitle(f.find("templatePreview")), QStringLiteral("Что изменится"));
        QCOMPARE(f.find<QLabel>("templateItem-cancel")->text(),
                 QStringLiteral("CANCEL: было можно, станет с подтверждением"));
        // Booleans are worded as off and on, where the string values are worded as allowed or
        // confirmed.
        QCOMPARE(f.find<QLabel>("templateItem-courier")->text(),
                 QStringLiteral("COURIER: было выключено, станет включено"));
        QCOMPARE(f.find<QLabel>("templateOverrides-cancel")->text(),
                 QStringLiteral("CANCEL: в 1 городе или филиале своё значение, там оно не изменится"));
        QCOMPARE(f.find<QLabel>("templateOverrides-courier")->text(),
                 QStringLiteral("COURIER: в 11 городах или филиалах своё значение, там оно не изменится"));
        QCOMPARE(f.find<QLabel>("templateOverrides-site")->text(),
                 QStringLiteral("SITE: в 21 городе или филиале своё значение, там оно не изменится"));
        QVERIFY(!f.find("templateOverrides-minus"));
        // A kept setting shows its current value, ALLOW, and not the DENY that the template would
        // have brought.
        QCOMPARE(f.find<QLabel>("templateItem-minus")->text(), QStringLiteral("MINUS: можно"));
        QCOMPARE(f.find<TabroButton>("templateApply")->params().label, QStringLiteral("Применить «Пицца»"));

        // A template that changes nothing and is not the network's can still be applied.
        QTest::mouseClick(f.find("template-EMPTY"), Qt::LeftButton);
        QCOMPARE(panel->selected(), std::optional<QString>(u"EMPTY"_qs));
        QTRY_COMPARE(sectionTitle(f.find("templatePreview")), QStringLiteral("Ничего не изменится"));
        QTRY_VERIFY(f.enabled("templateApply"));
    }

    // The templates read again in the new language, the same as before, keep the page: the cards
    // and the preview stay, the highlighted one with them, and take the new words.
    void aLanguageSwitchKeepsTheTemplates() {
        SetupFixture f;
        const QJsonArray list{QJsonObject{{"id", "PIZZA"},
                                          {"title", "Пицца"},
                                          {"hint", "Доставка"},
                                          {"items", QJsonArray{item("cancel", "ALLOW", "CONFIRM", "CHANGE", 1),
                                                               item("minus", "ALLOW", "DENY", "KEPT")}}},
                              QJsonObject{{"id", "EMPTY"}, {"title", "Пустой"}, {"hint", "Сами"}, {"chosen", true}}};
        f.server.on("GET", kApi + "/onboarding/templates", FakeResponse::json(QJsonObject{{"items", list}}));
        auto* panel = f.show(new PlaceTemplatePanel(f.c()));
        QTRY_VERIFY(panel->templates());
        // EMPTY is marked as the network's own, so picking PIZZA makes the highlight differ from
        // that mark. A read that fell back to the chosen template would be caught.
        QTest::mouseClick(f.find("template-PIZZA"), Qt::LeftButton);
        QTRY_VERIFY(f.find("templateItem-cancel"));
        // The preview for PIZZA has to settle before the snapshot, or parts of the earlier preview
        // would count as lost.
        QVERIFY(queuedWorkDone());
        const KeptWidgets kept(panel);
        const int reads = f.server.count("GET", kApi + "/onboarding/templates");

        // The words are exchanged before the announcement, so that widgets told of the switch find
        // the Kazakh ones when they set their texts.
        setAppStrings(stringsFor(u"kk"_qs));
        awaitTask(f.c().language().choose(u"kk"_qs));
        tabroAnnounceLanguage();
        // A failed check returns from the test at once. The guard puts Russian back on that path
        // too, since the words are shared by the tests that follow.
        const auto russianAgain = qScopeGuard([&] {
            setAppStrings(stringsFor(u"ru"_qs));
            awaitTask(f.c().language().choose(u"ru"_qs));
            tabroAnnounceLanguage();
        });
        // Here, unlike in the style tab, a switch does read again. Waiting for one request more
        // than before, and then for the answers, makes sure the kept widgets are judged after the
        // new list has arrived.
        QVERIFY(f.server.waitForRequest("GET", kApi + "/onboarding/templates", reads + 1));
        QVERIFY(allAnswered(*f.c().api().client()));
        QVERIFY2(kept.gone().isEmpty(), qPrintable(kept.gone().join(u", "_qs)));
        const SettingsTexts& kk = stringsFor(u"kk"_qs).settings();
        QCOMPARE(panel->selected(), std::optional<QString>(u"PIZZA"_qs));
        QCOMPARE(f.find<QLabel>("templatesIntro")->text(), kk.templateIntro());
        QCOMPARE(sectionTitle(f.find("templatePreview")), kk.whatChanges());
        QCOMPARE(f.find<QLabel>("templateItem-cancel")->text(),
                 u"CANCEL: "_qs + kk.wasWillBe(kk.valueWords(u"ALLOW"_qs), kk.valueWords(u"CONFIRM"_qs)));
        QCOMPARE(f.find<QLabel>("templateOverrides-cancel")->text(), kk.templateOverrides(u"CANCEL"_qs, 1));
        QCOMPARE(f.find<QLabel>("templateKept")->text(), kk.keptByOwner());
        // The template's name is the server's and comes back unchanged; only the words around it
        // are Kazakh.
        QCOMPARE(f.find<TabroButton>("templateApply")->params().label, kk.applyTemplate(u"Пицца"_qs));
    }

    // Applies a template twice, first refused and then accepted, and checks what follows each.
    // Only the accepted one may read the user again and run the callback.
    void applyingReadsTheRightsAgain() {
        SetupFixture f;
        const QJsonObject before{
            {"items", QJsonArray{QJsonObject{{"id", "A"}, {"title", "А"}, {"chosen", true}},
                                 QJsonObject{{"id", "B"},
                                             {"title", "Б"},
                                             {"items", QJsonArray{item("x", false, true, "CHANGE")}}}}}};
        const QJsonObject after{
            {"items", QJsonArray{QJsonObject{{"id", "A"}, {"title", "А"}},
                                 QJsonObject{{"id", "B"}, {"title", "Б"}, {"chosen", true}}}}};
        f.server.on("GET", kApi + "/onboarding/templates", FakeResponse::json(before));
        // The queued refusal answers the first POST; the reply set below answers the one after it.
        f.server.queue("POST", kApi + "/onboarding/template",
                       FakeResponse::error(500, "INTERNAL_ERROR", "Сбой"));
        f.server.on("POST", kApi + "/onboarding/template", FakeResponse::json(after));
        // The callback holds its own share of the counter, so the number outlives whichever of the
        // panel and the test goes first.
        auto applied = std::make_shared<int>(0);
        auto* panel = f.show(new PlaceTemplatePanel(f.c(), [applied]() -> QCoro::Task<void> {
            ++*applied;
            co_return;
        }));
        QTRY_VERIFY(panel->templates());
        // The network's own: caption, note and no apply.
        QCOMPARE(panel->selected(), std::optional<QString>(u"A"_qs));
        QCOMPARE(sectionTitle(f.find("templatePreview")), QStringLiteral("Этот тип уже у сети"));
        QVERIFY(!f.enabled("templateApply"));
        QTest::mouseClick(f.find("template-B"), Qt::LeftButton);
        // Counted after the panel has loaded, so earlier reads of the user do not blur the
        // comparison.
        const int meReads = f.server.count("GET", kApi + "/me");

        f.click("templateApply");
        QTRY_COMPARE(f.error(), QStringLiteral("Сбой"));
        QVERIFY(!panel->busy());
        QCOMPARE(f.server.count("GET", kApi + "/me"), meReads);
        QCOMPARE(*applied, 0);

        f.click("templateApply");
        QTRY_COMPARE(*applied, 1);
        // Checked without waiting: once the callback has run, the user must already have been
        // read, so the callback can rely on the new rights.
        QVERIFY(f.server.count("GET", kApi + "/me") > meReads);
        // The refused attempt left a body as well, hence the last one.
        QCOMPARE(f.bodies("POST", "/onboarding/template").last(), QJsonValue(QJsonObject{{"template", "B"}}));
        // The GET reply still marks A as chosen, so B as the network's own can only come from the
        // reply to the POST.
        QCOMPARE(panel->selected(), std::optional<QString>(u"B"_qs));
        QCOMPARE(sectionTitle(f.find("templatePreview")), QStringLiteral("Этот тип уже у сети"));
        QVERIFY(!f.enabled("templateApply"));
    }
};

TABRO_TEST(BrandStyleTabTest)
TABRO_TEST(PlaceTemplatePanelTest)
#include "network_style_test.moc"
