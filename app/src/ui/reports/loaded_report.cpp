#include "ui/reports/loaded_report.h"

#include "theme/tabro_icon.h"
#include "theme/tabro_pressable.h"
#include "ui/reports/report_page.h"
#include "widgets/kit_control.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The back button's face: the arrow and the words in the action colour, restyled with the theme.
class BackFace : public TabroControl {
    Q_OBJECT
public:
    explicit BackFace(const QString& text) {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(4, 6, 8, 6);
        row->setSpacing(6);
        _arrow = tabroMakeLabel(this, QStringLiteral("\u2190"), false);
        _words = tabroMakeLabel(this, text, false);
        row->addWidget(_arrow);
        row->addWidget(_words);
        restyle();
    }
    void setText(const QString& text) { _words->setText(text); }

protected:
    void restyle() override {
        tabroStyleLabel(_arrow, 18, 600, theme().action());
        tabroStyleLabel(_words, 14, 600, theme().action());
    }

private:
    QLabel* _arrow;
    QLabel* _words;
};

} // namespace

LoadedReport::LoadedReport(BusinessController& controller, const QString& key, QWidget* parent)
    : AppScreen(controller, parent) {
    setObjectName(key);
}

void LoadedReport::follow(ReportLoader* loader) {
    _loader = loader;
    auto* bar = new QWidget;
    _barBox = new QVBoxLayout(bar);
    _barBox->setContentsMargins(0, 0, 0, 16);
    auto* body = new QWidget;
    _bodyBox = new QVBoxLayout(body);
    _bodyBox->setContentsMargins(0, 0, 0, 0);
    _bodyBox->setSpacing(0);
    auto* page = new ReportPage({.children = {bar, _loader->placeholder(), body},
                                 .onRefresh = [this] { _loader->reload(); },
                                 .listKey = objectName()});
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(page);
    connect(_loader, &ReportLoader::changed, this, [this] {
        takeAnswer();
        redraw();
    });
}

void LoadedReport::redraw() {
    tabroEmptyLayout(_barBox);
    _barBox->addWidget(new ReportFilterBar(bar()));
    forgetBody();
    tabroEmptyLayout(_bodyBox);
    if (_loader->loaded())
        body(_bodyBox);
}

QScrollArea* sheetScroll(QWidget* owner, const QString& key) {
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(owner);
    scroll->setObjectName(key);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(scroll);
    return scroll;
}

QVBoxLayout* freshSheetColumn(QScrollArea* scroll) {
    if (QWidget* old = scroll->takeWidget())
        tabroDropLater(old);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 4, 20, 24);
    column->setSpacing(0);
    scroll->setWidget(content);
    return column;
}

QWidget* sheetBackButton(const QString& text, const QString& key, std::function<void()> onTap) {
    auto* back = new TabroPressable(new BackFace(text), std::move(onTap), 8);
    back->setObjectName(key);
    return back;
}

void setSheetBackText(QWidget* button, const QString& text) {
    for (QObject* child : button->children())
        if (auto* face = qobject_cast<BackFace*>(child))
            face->setText(text);
}

#include "loaded_report.moc"

#include "moc_loaded_report.cpp"
