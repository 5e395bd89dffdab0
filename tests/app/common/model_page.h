/*
 * Builds a small page that swaps its stack from a loading view to a content column once the items
 * arrive, and runs its server calls as coroutines. Loading, archiving and saving each wrap a
 * ModelApi call in a guard helper that gives an optional; load and save stop at an empty one
 * before they touch the page's state. The constructor starts the first load, and archive hands the
 * same load over as its refresh. The price field, the save and the leave guard meet in _saved: the
 * card counts as changed while the field's text differs from it.
 */
#pragma once
// A page written the way feature pages are: its first load through PageLoading and guard (the
// newest load wins), an action with a refresh, a card with a save bar and a leave guard, and a
// reload when the language changes.

#include "async/spawn.h"
#include "state/common/business_controller.h"
#include "ui/app_screen.h"
#include "ui/common/card_parts.h"
#include "ui/common/guard.h"
#include "ui/common/leave_guard.h"
#include "ui/common/reload_mixins.h"

#include <QJsonArray>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

// The page's server calls, as a feature's call group gives them.
struct ModelApi {
    static QCoro::Task<QJsonValue> items(BusinessController& c) {
        return c.api().get(QStringLiteral("/items"));
    }
    static QCoro::Task<QJsonValue> archive(BusinessController& c) {
        return c.api().postOnce(QStringLiteral("/archive"), QJsonObject(), QStringLiteral("archive"));
    }
    static QCoro::Task<QJsonValue> savePrice(BusinessController& c, QString price) {
        return c.api().put(QStringLiteral("/price"), QJsonObject{{"price", price}});
    }
};

class ModelPage : public AppScreen {
public:
    explicit ModelPage(BusinessController& c, QWidget* parent = nullptr)
        : AppScreen(c, parent), _stack(new QStackedWidget(this)), _loading(new PageLoading(this)),
          _content(new QWidget), _items(tabroMakeLabel(_content, {})),
          _price(new NumField({.text = QString(), .amount = true, .label = QStringLiteral("Цена")})),
          _save(new SaveBar({.saveLabel = QStringLiteral("Сохранить")})),
          _leave(new CardLeaveGuard(this, [this] { return _price->text() != _saved; })) {
        setObjectName(QStringLiteral("modelPage"));
        (new QVBoxLayout(this))->addWidget(_stack);
        _items->setObjectName(QStringLiteral("items"));
        auto* column = new QVBoxLayout(_content);
        column->addWidget(_items);
        column->addWidget(
            new CardBody({.sections = {new CardSection({.title = QStringLiteral("Цена"), .body = _price})},
                          .bottomBar = _save}));
        _stack->addWidget(_loading);
        _stack->addWidget(_content);
        // Qt sends textEdited for the user's edits and not for setText, so a price put in by code
        // does not arm the guard through this connection.
        connect(_price, &QLineEdit::textEdited, this, [this] { _leave->arm(); });
        _save->setOnSave([this] { spawn(save()); });
        new ReloadOnLanguage(this, c.language(), [this] { spawn(load()); });
        // A QCoro task starts running as soon as it is called, so the widgets and connections come
        // before this line.
        spawn(load());
    }

    QCoro::Task<void> load() {
        auto itemsCall = newestLoad(this, calls(), QStringLiteral("items"),
                                    [c = &controller()] { return ModelApi::items(*c); });
        const std::optional<QJsonValue> items = co_await std::move(itemsCall);
        if (!items)
            co_return; // failed and shown, or the page is gone: nothing to touch
        QStringList names;
        // An answer without an items array reads as an empty one, because Qt's JSON conversions
        // give empty values: the label is then cleared and the content still comes on show.
        for (const QJsonValue& item : items->toObject()[QStringLiteral("items")].toArray())
            names.append(item[QStringLiteral("name")].toString());
        _items->setText(names.join(QStringLiteral(", ")));
        _stack->setCurrentWidget(_content);
    }

    // An exactly-once action: the page's data is refreshed when it was recorded already.
    QCoro::Task<bool> archive() {
        auto archiveCall = guard(
            this, [c = &controller()] { return ModelApi::archive(*c); }, [this] { return load(); });
        const std::optional<QJsonValue> archived = co_await std::move(archiveCall);
        co_return archived.has_value();
    }

    QCoro::Task<void> save() {
        // The text is read once, so the price sent and the one kept in _saved are the same even
        // when the field changes while the call is out.
        const QString price = _price->text();
        auto saveCall = saveGuard(
            this, [c = &controller(), price] { return ModelApi::savePrice(*c, price); },
            [bar = QPointer(_save)](std::optional<QString> error) {
                // The bar can be gone by the time the answer comes; the QPointer is then null and
                // the error is dropped.
                if (bar)
                    bar->setError(std::move(error));
            });
        if (!co_await std::move(saveCall))
            co_return;
        _saved = price;
        _leave->disarm();
    }

    QLabel* items() const { return _items; }
    PageLoading* loading() const { return _loading; }
    NumField* price() const { return _price; }
    SaveBar* saveBar() const { return _save; }
    using AppScreen::calls;

private:
    QStackedWidget* _stack;
    PageLoading* _loading;
    QWidget* _content;
    QLabel* _items;
    NumField* _price;
    SaveBar* _save;
    CardLeaveGuard* _leave;
    // Empty until a save succeeds, so a first typed price already differs from it. It is declared
    // after _leave and so constructed later, which is fine because the guard's lambda reads it
    // when called and not when made.
    QString _saved;
};
