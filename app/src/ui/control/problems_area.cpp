// Until the problems list comes, the problems section lists the problems plainly and opens each
// in its window.
#include "i18n/control_texts.h"
#include "i18n/strings.h"
#include "state/business_controller.h"
#include "state/control_api.h"
#include "ui/app_screen.h"
#include "ui/common/area_registry.h"
#include "ui/common/guard.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/control/problem_card.h"
#include "widgets/components.h"

#include <QJsonArray>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

class ProblemsStandIn : public AppScreen {
public:
    explicit ProblemsStandIn(BusinessController& c) : AppScreen(c) {
        setObjectName(u"problemsStandIn"_s);
        auto* outer = new QVBoxLayout(this);
        auto* scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        auto* holder = new QWidget;
        _rows = new QVBoxLayout(holder);
        _rows->addStretch();
        scroll->setWidget(holder);
        outer->addWidget(scroll);
        connect(&c.problemsRevision(), &ProblemsRevision::changed, this, [this] { _load(); });
        _load();
    }

private:
    void _load() {
        calls().run(u"load"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
            BusinessController* c = &controller();
            auto listCall = guard(
                this, [c] { return ControlApi(*c).problems({.status = u"OPEN,IN_PROGRESS,RESOLVED"_s}); });
            const std::optional<QJsonObject> list = co_await ticket.step(listCall);
            if (list)
                _show(list->value(u"items"_s).toArray());
        });
    }
    void _show(const QJsonArray& items) {
        while (_rows->count() > 1)
            delete _rows->takeAt(0)->widget();
        const ControlTexts& s = Strings::of(this).control();
        int at = 0;
        for (const QJsonValue& v : items) {
            const QJsonObject p = v.toObject();
            const QString id = p.value(u"id"_s).toString();
            const QString type = p.value(u"typeName"_s).toString();
            const QString title = type.isEmpty() ? p.value(u"title"_s).toString() : type;
            const QString place = p.value(u"restaurantName"_s).toString();
            const QString summary = p.value(u"summary"_s).isString() ? p.value(u"summary"_s).toString()
                                                                     : p.value(u"title"_s).toString();
            BusinessController* c = &controller();
            auto* row = new TabroListRow(
                {.title = summary,
                 .subtitle = s.severity(p.value(u"severity"_s).toString()) + u" · "_s + title +
                             (place.isEmpty() ? QString() : u" · "_s + place),
                 .onTap = [this, c, id, title, place] {
                     calls().run(u"window-"_s + id,
                                 [this, c, id, title, place](TabroCallTicket& ticket) -> QCoro::Task<void> {
                                     auto windowCall =
                                         openWindow(this, problemWindow(*c, id, title,
                                                                        place.isEmpty()
                                                                            ? std::nullopt
                                                                            : std::optional<QString>(place)));
                                     co_await ticket.step(windowCall);
                                     // What the window changed shows in the list once it is closed.
                                     _load();
                                 });
                 }});
            row->setObjectName(u"problemRow-"_s + id);
            _rows->insertWidget(at++, row);
        }
    }
    QVBoxLayout* _rows;
};

[[maybe_unused]] const bool problemsSection = AreaRegistry::addSection(
    u"problems"_s, [](BusinessController& c) -> QWidget* { return new ProblemsStandIn(c); });

} // namespace
