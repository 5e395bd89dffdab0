#pragma once
// The kitchen blocks over the fake server: the branch card's fixture (branch r2, the rights the
// test gives), with each block also placed on its own in the window at a chosen width.

#include "../branch_card/branch_fixture.h"
#include "ui/branch/fire_together_block.h"
#include "ui/branch/kitchen_mode_block.h"
#include "ui/branch/kitchen_phone_block.h"
#include "ui/branch/kitchen_screen_block.h"
#include "ui/branch/kitchen_voice_block.h"
#include "ui/common/page_loading.h"
#include "widgets/screen_parts.h"

inline const QString kStationsPath = u"/api/v1/kds/stations"_s;
inline const QString kPrintersPath = u"/api/v1/printers"_s;
inline const QString kVoicePath = u"/api/v1/restaurants/r2/kds-voice"_s;
inline const QString kPhonePath = u"/api/v1/restaurants/r2/kitchen-phone"_s;

inline QString stationPath(const QString& id) {
    return u"/api/v1/restaurants/r2/stations/"_s + id;
}

inline QJsonObject items(const QJsonArray& list) {
    return QJsonObject{{"items", list}};
}

struct KitchenPage : CardPage {
    using CardPage::CardPage;

    // The block alone in the window, shown at that width.
    template <typename Block> Block* place(Block* block, int width = 720) {
        window->resize(width, 900);
        new PageScope(window.get(), PageScopeData{.title = u"Филиал"_s, .wide = true});
        window->layout()->addWidget(block);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return nullptr;
        return block;
    }
    // The first control of that type under the window, or null.
    template <typename T> T* any() const { return window ? window->findChild<T*>() : nullptr; }
    // Everything sent has been answered and handed on.
    bool settled() const { return allAnswered(*f->controller->api().client()); }
    QList<QJsonObject> puts(const QString& path) const {
        return requestlog::bodies(server().requests("PUT", path));
    }

    const TabroSegmented* choice(const QString& key) const { return find<TabroSegmented>(key); }
    QString selected(const QString& key) const {
        const TabroSegmented* c = choice(key);
        return c ? c->params().selected.toString() : u"<none>"_s;
    }
    bool choosable(const QString& key) const {
        const TabroSegmented* c = choice(key);
        return c && bool(c->params().onChanged);
    }
    const TabroSwitchRow* switchRow(const QString& key) const { return find<TabroSwitchRow>(key); }
    // The subtitle (note) of a switch row.
    QString note(const QString& key) const {
        const TabroSwitchRow* row = switchRow(key);
        if (!row)
            return u"<none>"_s;
        for (QLabel* label : row->findChildren<QLabel*>())
            if (label != row->titleLabel())
                return label->text();
        return {};
    }
    // Cancels the reason dialog on show.
    static void cancelReason() {
        QTRY_VERIFY(visibleNamed(u"reasonBack"_s));
        pressControl(visibleNamed(u"reasonBack"_s));
        QTRY_VERIFY(!visibleNamed(u"reason"_s));
    }
};
