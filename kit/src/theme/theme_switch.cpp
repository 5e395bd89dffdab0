#include "theme/theme_switch.h"

#include "i18n/tabro_language.h"
#include "i18n/tabro_strings.h"
#include "theme/motion.h"
#include "theme/theme_choice.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>

#include <QCoro/QCoroTask>

#include <algorithm>

namespace {
// Runs a choice that nobody awaits; the holders swallow their own failures.
QCoro::Task<void> detached(QCoro::Task<void> task) {
    try {
        co_await std::move(task);
    } catch (const std::exception& e) {
        qWarning("choice not kept: %s", e.what());
    }
}
} // namespace

TabroSegmentRow::TabroSegmentRow(QString key, std::function<void(int)> onPick, QWidget* parent)
    : QWidget(parent), _onPick(std::move(onPick)), _group(new QButtonGroup(this)),
      _layout(new QBoxLayout(QBoxLayout::LeftToRight, this)) {
    setObjectName(key);
    _layout->setContentsMargins(4, 4, 4, 4);
    _layout->setSpacing(4);
    _group->setExclusive(true);
    connect(_group, &QButtonGroup::idClicked, this, [this](int id) {
        if (_onPick)
            _onPick(id);
    });
}

void TabroSegmentRow::setSegments(const QList<Segment>& segments, int selected, bool expand) {
    _expand = expand;
    // The same segments again (a new language or choice): update in place, since this runs
    // while one of the buttons is still handling its click.
    if (_group->buttons().size() == segments.size()) {
        for (int i = 0; i < segments.size(); ++i) {
            QAbstractButton* button = _group->button(i);
            button->setObjectName(segments[i].key);
            button->setText(segments[i].label);
            button->setChecked(i == selected);
        }
        arrange();
        return;
    }
    for (QAbstractButton* old : _group->buttons()) {
        _group->removeButton(old);
        delete old;
    }
    for (int i = 0; i < segments.size(); ++i) {
        auto* button = new QPushButton(segments[i].label, this);
        button->setObjectName(segments[i].key);
        button->setProperty("kind", "segment");
        button->setCheckable(true);
        button->setChecked(i == selected);
        button->setSizePolicy(expand ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
        _group->addButton(button, i);
        _layout->addWidget(button);
    }
    arrange();
}

int TabroSegmentRow::selected() const { return _group->checkedId(); }

void TabroSegmentRow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange();
}

void TabroSegmentRow::arrange() {
    // The row's own width: the buttons, the spaces between them and the margins.
    const QList<QAbstractButton*> buttons = _group->buttons();
    int needed = _layout->contentsMargins().left() + _layout->contentsMargins().right() +
                 _layout->spacing() * std::max<int>(0, static_cast<int>(buttons.size()) - 1);
    for (QAbstractButton* b : buttons)
        needed += b->sizeHint().width();
    // A widget not yet given a size reports Qt's stand-in width (100): judged by it, a row that
    // fits would be laid out stacked and then rearranged once shown, its first frame painted
    // with the wrong height.
    const bool sized = testAttribute(Qt::WA_Resized) && width() > 0;
    const auto direction = sized && width() < needed ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
    if (_layout->direction() != direction)
        _layout->setDirection(direction);
}

TabroThemeSwitch::TabroThemeSwitch(TabroThemeChoice& choice, QWidget* parent)
    : TabroSegmentRow(QStringLiteral("themeSwitch"),
                      [&choice](int id) { detached(choice.choose(static_cast<TabroThemeMode>(id))); }, parent),
      _choice(choice) {
    connect(&choice, &TabroThemeChoice::changed, this, &TabroThemeSwitch::retranslate);
    retranslate();
}

void TabroThemeSwitch::retranslate() {
    const TabroStrings& t = TabroStrings::of(this);
    setAccessibleName(t.theme());
    setSegments({{u"theme.light"_qs, t.themeLight()}, {u"theme.dark"_qs, t.themeDark()}, {u"theme.system"_qs, t.themeSystem()}},
                static_cast<int>(_choice.mode()), true);
}

TabroLanguageSwitch::TabroLanguageSwitch(TabroLanguage& language, bool wide, QWidget* parent)
    : TabroSegmentRow(QStringLiteral("languageSwitch"),
                      [&language](int id) { detached(language.choose(id == 1 ? u"kk"_qs : u"ru"_qs)); }, parent),
      _language(language), _wide(wide) {
    connect(&language, &TabroLanguage::changed, this, &TabroLanguageSwitch::retranslate);
    retranslate();
}

void TabroLanguageSwitch::retranslate() {
    setAccessibleName(TabroStrings::of(this).language());
    // The names of the languages read the same in both languages.
    setSegments({{u"language.ru"_qs, u"Русский"_qs}, {u"language.kk"_qs, u"Қазақша"_qs}},
                _language.value() == u"kk" ? 1 : 0, _wide);
    const int height = TabroSizes::touchTarget(this, _wide ? 44 : 32);
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setMinimumHeight(height);
}

#include "moc_theme_switch.cpp"
