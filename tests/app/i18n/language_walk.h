#pragma once
// The program signed in to the stand-in server's sample data, walked one section at a time to
// switch the language on each of its screens as a user does: typing into the screen's first
// field and keeping the focus there, then choosing the other language. What a switch must keep
// (the typed text, the focus, the field itself), what it must change (the screen's texts) and
// what it may send (only the reloads of screens whose server answers are in the language) is
// checked at every place, and each fault is reported with its place.

#include "stand_in_program.h"
#include "test_main.h"
#include "app_start.h"
#include "await_task.h"
#include "business_app.h"
#include "connect/phone_sign_in.h"
#include "dev_server.h"
#include "fake_server.h"
#include "held_updates.h"
#include "i18n/tabro_language.h"
#include "native/memory_secure_storage.h"
#include "state/business_controller.h"
#include "store/settings_store.h"
#include "test_waits.h"
#include "ui/common/contents.h"
#include "ui/common/reload_mixins.h"
#include "ui/common/section_tabs.h"
#include "ui/shell/home_screen.h"
#include "widgets/workspace.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class LanguageWalk {
public:
    static inline const QString api = StandInProgram::api;

    // Starts the program and signs in as the sample user.
    bool start() { return _app.start(); }

    BusinessController& controller() const { return _app.controller(); }
    HomeScreen* home() const { return _app.home(); }
    FakeServer& server() { return _app.server(); }
    QWidget* root() const { return _app.root(); }
    void settle() const { _app.settle(); }

    // The other language, chosen as the user does; the answers it brings are in.
    void switchLanguage() {
        const QString next = controller().language().value() == u"ru" ? QStringLiteral("kk") : QStringLiteral("ru");
        awaitTask(controller().language().choose(next));
        settle();
    }

    // Opens the section and checks the switch at each of its places: the section's own page,
    // then every page of its contents and tabs.
    void walkSection(const QString& id) {
        _place = id;
        awaitTask(home()->open(id));
        settle();
        QWidget* page = home()->tabPage(id);
        if (!page) {
            problems << id + QStringLiteral(": the section did not open");
            return;
        }
        check(page);
        inside(id, page);
    }

    QStringList problems;
    // Places where a field was typed into and the switch was checked.
    QStringList typed;

private:
    // The first field a user can type into, in the order the focus goes.
    static QLineEdit* firstField(QWidget* page) {
        for (QLineEdit* field : page->findChildren<QLineEdit*>())
            if (field->isVisible() && field->isEnabled() && !field->isReadOnly() &&
                field->focusPolicy() != Qt::NoFocus && !field->objectName().startsWith(u"qt_"))
                return field;
        return nullptr;
    }

    // Names that read the same in both languages: a page showing only these has nothing to change.
    static inline const QSet<QString> sameInBothLanguages{QStringLiteral("WhatsApp")};

    // The texts a user reads on the page: its visible labels and buttons.
    static QSet<QString> textsOf(QWidget* page) {
        QSet<QString> out;
        for (const QLabel* label : page->findChildren<QLabel*>())
            if (label->isVisible() && !label->text().trimmed().isEmpty())
                out.insert(label->text());
        for (const QAbstractButton* button : page->findChildren<QAbstractButton*>())
            if (button->isVisible() && !button->text().trimmed().isEmpty())
                out.insert(button->text());
        for (const QLineEdit* field : page->findChildren<QLineEdit*>())
            if (field->isVisible() && !field->placeholderText().isEmpty())
                out.insert(field->placeholderText());
        return out - sameInBothLanguages;
    }

    // Whether a screen that reloads in the new language stands anywhere in the program: its
    // reload is the only thing a switch may send.
    bool reloadsInLanguage() const {
        return !_app.root()->findChildren<ReloadOnLanguage*>().isEmpty();
    }

    void check(QWidget* page) {
        settle();
        const QPointer<QWidget> watched(page);
        QPointer<QLineEdit> field = firstField(page);
        const QString typedText = QStringLiteral("h178");
        QString before;
        const QString name = field ? field->objectName() : QString();
        if (field) {
            field->setFocus(Qt::MouseFocusReason);
            QTest::keyClicks(field, typedText);
            settle();
            before = field ? field->text() : QString();
        }
        const bool focused = field && field->hasFocus();
        const QSet<QString> textsBefore = textsOf(page);
        const qsizetype sent = _app.server().requests().size();
        const bool mayReload = reloadsInLanguage();

        switchLanguage();

        if (field.isNull() && !before.isNull())
            problems << _place + QStringLiteral(": the field typed into (%1) was made anew").arg(name);
        else if (field) {
            typed << _place;
            if (field->text() != before)
                problems << _place + QStringLiteral(": the typed text became \"%1\"").arg(field->text());
            if (focused && !field->hasFocus())
                problems << _place + QStringLiteral(": the field lost the focus to %1")
                                         .arg(QApplication::focusWidget() ? QString::fromLatin1(QApplication::focusWidget()->metaObject()->className()) + u' ' + QApplication::focusWidget()->objectName() : QStringLiteral("nothing"));
        }
        if (!watched) {
            problems << _place + QStringLiteral(": the screen was made anew");
            return;
        }
        const QSet<QString> textsAfter = textsOf(page);
        if (!textsBefore.isEmpty() && textsAfter == textsBefore)
            problems << _place + QStringLiteral(": no text changed");
        const QList<FakeRequest> requests = _app.server().requests().mid(sent);
        for (const FakeRequest& r : requests) {
            // The choice itself is the user's, kept on the server.
            if (r.path == api + QStringLiteral("/me/language"))
                continue;
            const QString line = QString::fromLatin1(r.method) + u' ' + r.path;
            if (r.method != "GET")
                problems << _place + QStringLiteral(": the switch sent ") + line;
            else if (!mayReload)
                problems << _place + QStringLiteral(": the switch loaded ") + line;
        }
    }

    void inside(const QString& place, QWidget* page) {
        for (;;) {
            QPointer<SectionContents> contents;
            for (SectionContents* found : page->findChildren<SectionContents*>())
                if (!_walked.contains(found)) {
                    contents = found;
                    break;
                }
            QPointer<SectionTabs> tabs;
            for (SectionTabs* found : page->findChildren<SectionTabs*>())
                if (!_walked.contains(found) && found->strip()) {
                    tabs = found;
                    break;
                }
            if (contents) {
                _walked.insert(contents);
                for (const QString& id : contents->ids()) {
                    if (!contents)
                        break;
                    _place = place + u'/' + id;
                    awaitTask(contents->choose(id));
                    settle();
                    if (contents && contents->pageOf(id)) {
                        check(contents->pageOf(id));
                        if (!contents) {
                            problems << _place + QStringLiteral(": the section's contents were made anew");
                            return;
                        }
                        if (QWidget* shown = contents->pageOf(id))
                            inside(place + u'/' + id, shown);
                    }
                }
            } else if (tabs) {
                _walked.insert(tabs);
                for (int index = 1; tabs && tabs->pageAt(index); ++index) {
                    _place = place + QStringLiteral("/tab") + QString::number(index);
                    auto* bar = tabs->findChild<TabroPageTabs*>();
                    if (!bar)
                        break;
                    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->labelRect(index).center().toPoint());
                    settle();
                    if (tabs && tabs->pageAt(index)) {
                        check(tabs->pageAt(index));
                        if (!tabs) {
                            problems << _place + QStringLiteral(": the section's tabs were made anew");
                            return;
                        }
                        inside(_place, tabs->pageAt(index));
                    }
                }
            } else {
                return;
            }
        }
    }

    StandInProgram _app;
    QString _place;
    QSet<QObject*> _walked;
};
