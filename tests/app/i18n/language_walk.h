#pragma once
// The program signed in to the stand-in server's sample data, walked one section at a time to
// switch the language on each of its screens as a user does: focusing the screen's first
// control (typing into it where it takes typing) and keeping the focus there, then choosing the other language. What a switch must keep
// (what the control holds, the focus, the control itself), what it must change (the screen's texts) and
// what it may send (only the reloads of screens whose server answers are in the language) is
// checked at every place, and each fault is reported with its place. The same walk switches the
// theme instead (light and dark, as the account panel does): there the control, what it holds
// and its focus are kept too. On either switch every widget the page shows is held beforehand,
// and each place where some were destroyed is reported with the highest of them.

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
#include "state/common/business_controller.h"
#include "store/settings_store.h"
#include "theme/theme_choice.h"
#include "test_waits.h"
#include "ui/common/contents.h"
#include "ui/common/reload_mixins.h"
#include "ui/common/section_tabs.h"
#include "ui/shell/home_screen.h"
#include "ui/staff/pick_fields.h"
#include "widgets/workspace.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextEdit>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class LanguageWalk {
public:
    static inline const QString api = StandInProgram::api;

    // What the walk switches at each place.
    enum class Switch { language, theme };
    explicit LanguageWalk(Switch kind = Switch::language) : _kind(kind) {}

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

    // The other of light and dark, chosen as the user does in the account panel.
    void switchTheme() {
        const bool dark = controller().themeChoice().mode() == TabroThemeMode::dark;
        awaitTask(controller().themeChoice().choose(dark ? TabroThemeMode::light : TabroThemeMode::dark));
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
    // Places on the list below whose control was made anew, as the list expects.
    QStringList stillRemade;
    // Places on the lists of widgets still made anew that were, with the widgets' classes.
    QStringList stillRemadeWidgets;
    // Places where a field was typed into and the switch was checked.
    QStringList typed;

private:
    // The first control a user can focus on the page, in the order the focus goes: a field, a
    // drop-down, a spin box, a text area or a day box. A part of such a control stands for it.
    static QWidget* firstControl(QWidget* page) {
        QWidget* w = page;
        for (int guard = 0; guard < 10000; ++guard) {
            w = w->nextInFocusChain();
            if (!w || w == page)
                return nullptr;
            if (!page->isAncestorOf(w) || !w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
                continue;
            if (QWidget* control = controlOf(page, w))
                return control;
        }
        return nullptr;
    }

    static QWidget* controlOf(QWidget* page, QWidget* w) {
        for (QWidget* up = w; up && up != page; up = up->parentWidget())
            if (qobject_cast<QComboBox*>(up) || qobject_cast<QAbstractSpinBox*>(up) || qobject_cast<PickBoxField*>(up))
                return up;
        if (auto* field = qobject_cast<QLineEdit*>(w))
            return field->isReadOnly() ? nullptr : w;
        if (auto* area = qobject_cast<QPlainTextEdit*>(w))
            return area->isReadOnly() ? nullptr : w;
        if (auto* area = qobject_cast<QTextEdit*>(w))
            return area->isReadOnly() ? nullptr : w;
        return nullptr;
    }

    // What the control holds, in words that do not depend on the language.
    static QString valueOf(QWidget* control) {
        if (auto* field = qobject_cast<QLineEdit*>(control))
            return field->text();
        if (auto* area = qobject_cast<QPlainTextEdit*>(control))
            return area->toPlainText();
        if (auto* area = qobject_cast<QTextEdit*>(control))
            return area->toPlainText();
        if (auto* box = qobject_cast<QComboBox*>(control))
            return box->isEditable() ? box->currentText() : QString::number(box->currentIndex());
        if (auto* spin = qobject_cast<QSpinBox*>(control))
            return spin->cleanText();
        if (auto* spin = qobject_cast<QDoubleSpinBox*>(control))
            return spin->cleanText();
        if (auto* edit = qobject_cast<QDateTimeEdit*>(control))
            return edit->dateTime().toString(Qt::ISODate);
        if (auto* day = qobject_cast<PickBoxField*>(control))
            return day->value();
        return {};
    }

    // Types where the control takes typing: fields, text areas, editable drop-downs, spin boxes.
    static void typeInto(QWidget* control, const QString& text) {
        if (auto* box = qobject_cast<QComboBox*>(control)) {
            if (box->isEditable())
                QTest::keyClicks(box->lineEdit(), text);
            return;
        }
        if (qobject_cast<QAbstractSpinBox*>(control)) {
            QTest::keyClick(control, Qt::Key_End);
            QTest::keyClicks(control, QStringLiteral("7"));
            return;
        }
        if (qobject_cast<QLineEdit*>(control) || qobject_cast<QPlainTextEdit*>(control) ||
            qobject_cast<QTextEdit*>(control))
            QTest::keyClicks(control, text);
    }

    // The focus as the control's window keeps it: the offscreen platform may take the window's
    // activation away when a drop-down's popup comes and goes, and gives the focus back with it.
    static bool holdsFocus(const QWidget* control) {
        const QWidget* focused = control->window()->focusWidget();
        return focused && (focused == control || control->isAncestorOf(focused));
    }

    static QString describe(const QWidget* w) {
        return w ? QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName() : QStringLiteral("nothing");
    }

    // A widget the page shows, held over a switch with what it was and the parent it stood in.
    struct Held {
        QPointer<QWidget> widget;
        QPointer<QWidget> parent;
        QString className;
        QString name;
    };

    // Every widget the page shows, without the windows of its own (popups, tooltips, menus)
    // and what stands in them, and without the side buttons Qt makes inside a line edit for
    // each style.
    static std::vector<Held> shownWidgets(QWidget* page) {
        std::vector<Held> held;
        for (QWidget* w : page->findChildren<QWidget*>()) {
            if (!w->isVisible() || w->inherits("QLineEditIconButton"))
                continue;
            bool own = false;
            for (QWidget* up = w; up && up != page && !own; up = up->parentWidget())
                own = up->isWindow() || qobject_cast<QMenu*>(up);
            if (!own)
                held.push_back({.widget = w,
                                .parent = w->parentWidget(),
                                .className = QString::fromLatin1(w->metaObject()->className()),
                                .name = w->objectName()});
        }
        return held;
    }

    // The highest widgets the switch destroyed: gone from a parent that stays.
    static std::vector<const Held*> destroyed(const std::vector<Held>& held) {
        std::vector<const Held*> out;
        for (const Held& h : held)
            if (h.widget.isNull() && !h.parent.isNull())
                out.push_back(&h);
        return out;
    }

    // Places whose widgets are still made anew on a switch, with the classes of the highest
    // of them. A place on a list that keeps its widgets, or makes others anew, is reported,
    // so that the list follows the mends.
    static inline const QHash<QString, QStringList> stillRemadeOnLanguage{
    };
    static inline const QHash<QString, QStringList> stillRemadeOnTheme{
    };

    void checkWidgets(const std::vector<Held>& held) {
        const std::vector<const Held*> gone = destroyed(held);
        const QHash<QString, QStringList>& listed =
            _kind == Switch::language ? stillRemadeOnLanguage : stillRemadeOnTheme;
        const QString kind = _kind == Switch::language ? QStringLiteral("language") : QStringLiteral("theme");
        QStringList classes;
        QStringList shown;
        for (const Held* h : gone) {
            if (!classes.contains(h->className))
                classes << h->className;
            if (shown.size() < 4)
                shown << (h->name.isEmpty() ? h->className : h->className + u' ' + h->name);
        }
        classes.sort();
        if (gone.size() > size_t(shown.size()))
            shown << QStringLiteral("%1 more").arg(gone.size() - size_t(shown.size()));
        const auto entry = listed.constFind(_place);
        if (entry == listed.cend()) {
            if (!gone.empty())
                problems << _place + QStringLiteral(": a %1 switch made widgets anew [%2]: %3")
                                         .arg(kind, classes.join(u", "), shown.join(u", "));
        } else if (gone.empty()) {
            problems << _place + QStringLiteral(": keeps its widgets on a %1 switch now; take it off the list").arg(kind);
        } else if (classes != *entry) {
            problems << _place + QStringLiteral(": a %1 switch made %2 anew, the list says %3 (%4)")
                                     .arg(kind, classes.join(u", "), entry->join(u", "), shown.join(u", "));
        } else {
            stillRemadeWidgets << _place + u' ' + classes.join(u", ");
        }
    }

    // Places whose body is still drawn anew on a switch (from the answer that comes again in
    // the new language, or by the screen's own retranslate), their first control with it. A
    // place that keeps its control is reported, so that it leaves the list.
    static inline const QSet<QString> stillDrawnAnew{};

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
        QPointer<QWidget> control = firstControl(page);
        const bool found = control;
        const QString name = describe(control);
        QString before;
        bool focused = false;
        if (control) {
            // A sheet closed by an earlier place may have left the window inactive.
            if (QWidget* window = control->window(); !window->isActiveWindow()) {
                window->activateWindow();
                (void)QTest::qWaitForWindowActive(window);
            }
            control->setFocus(Qt::TabFocusReason);
            typeInto(control, QStringLiteral("h178"));
            settle();
            if (control) {
                before = valueOf(control);
                focused = holdsFocus(control);
                if (!focused)
                    problems << _place + QStringLiteral(": %1 took no focus (%2 has it)").arg(name, describe(control->window()->focusWidget()));
            }
        }
        const QSet<QString> textsBefore = textsOf(page);
        const qsizetype sent = _app.server().requests().size();
        const bool mayReload = reloadsInLanguage();
        const std::vector<Held> held = shownWidgets(page);

        if (_kind == Switch::language)
            switchLanguage();
        else
            switchTheme();

        checkWidgets(held);
        if (found && control.isNull()) {
            // A control among the widgets made anew is reported with them.
            if (_kind == Switch::language && stillDrawnAnew.contains(_place))
                stillRemade << _place;
            else if (_kind == Switch::language && !stillRemadeOnLanguage.contains(_place))
                problems << _place + QStringLiteral(": the control (%1) was made anew").arg(name);
        } else if (found) {
            if (_kind == Switch::language && stillDrawnAnew.contains(_place))
                problems << _place + QStringLiteral(": keeps its control now; take it off the list");
            typed << _place;
            if (valueOf(control) != before)
                problems << _place + QStringLiteral(": %1 held \"%2\", now \"%3\"").arg(name, before, valueOf(control));
            if (focused && !holdsFocus(control))
                problems << _place + QStringLiteral(": %1 lost the focus to %2").arg(name, describe(control->window()->focusWidget()));
        }
        if (!watched) {
            problems << _place + QStringLiteral(": the screen was made anew");
            return;
        }
        if (_kind == Switch::theme)
            return;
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
    Switch _kind;
    QString _place;
    QSet<QObject*> _walked;
};
