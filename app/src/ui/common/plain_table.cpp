/*
 * Shows rows of ready-made controls either as a grid under headings in a box that scrolls
 * sideways, or as one card per row on a narrow page. The constructor builds the grid, and each
 * resize decides which of the two stands; arrange() then moves the same controls across, so that
 * what they hold is kept. Labels that card() restyles are remembered in _restyled, with their
 * given look stored in properties, until the grid returns. While the grid shows, its scroll area
 * has a fixed height taken from the rows, measured again on resizes and layout requests.
 */
#include "ui/common/plain_table.h"

#include "i18n/common/strings.h"
#include "theme/tabro_style.h"
#include "ui/app_screen.h"
#include "ui/common/bound_texts.h"
#include "ui/common/theme_inks.h"
#include "widgets/kit_widget.h"

#include <QGridLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
// A text control with nothing to say is left out of a card; any other control stays.
bool emptyText(const QWidget* cell) {
    const auto* label = qobject_cast<const QLabel*>(cell);
    return label && label->text().isEmpty();
}

// A card shows its subtitle muted and its amount bold; the table gets the cells back as given.
void keepLook(QLabel* label) {
    label->setProperty("plainFont", label->font());
    // An empty palette stands for none of its own: setting it back lets the label inherit its
    // parent's colours again, where a copy of the current palette would pin them.
    label->setProperty("plainPalette", label->testAttribute(Qt::WA_SetPalette) ? label->palette() : QPalette());
}
void restoreLook(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setPalette(label->property("plainPalette").value<QPalette>());
        label->setFont(label->property("plainFont").value<QFont>());
    }
}

QWidget* boxed(QWidget* inner, const TabroTheme& t) {
    // A name already given stays, since restyle() finds the cards by the name plainCard.
    inner->setObjectName(inner->objectName().isEmpty() ? QStringLiteral("plainBox") : inner->objectName());
    tabroSetBox(inner, {.border = t.neutrals.border, .borderWidth = 1, .radius = 12});
    return inner;
}
} // namespace

PlainTable::PlainTable(PlainTableParams params, QWidget* parent)
    : TabroControl(parent), _params(std::move(params)) {
    _layout = new QVBoxLayout(this);
    _layout->setContentsMargins(0, 0, 0, 0);
    _scroll = new QScrollArea(this);
    _scroll->setObjectName(_params.key.isEmpty() ? QStringLiteral("plainTable") : _params.key);
    _scroll->setWidgetResizable(true);
    _scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    _scroll->setFrameShape(QFrame::NoFrame);
    _grid = new QWidget;
    _grid->setObjectName(QStringLiteral("plainTableBox"));
    auto* grid = new QGridLayout(_grid);
    grid->setContentsMargins(12, 8, 12, 8);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(8);
    for (int c = 0; c < _params.headings.size(); ++c) {
        QLabel* heading = tabroMakeLabel(_grid, _params.headings[c], false);
        _headings.append(heading);
        grid->addWidget(heading, 0, c);
    }
    if (_params.rows.isEmpty()) {
        QLabel* empty = tabroMakeLabel(_grid, QString(), false);
        empty->setObjectName(QStringLiteral("plainTableEmpty"));
        inkLabel(empty, 14, 400, LabelInk::muted);
        // The text is read from _params each time the binding is applied, so setWords() only has
        // to store the new words and call applyAll().
        boundTexts(this).text(empty, [this](const Strings& s) { return _params.empty.value_or(s.finance().emptyYet()); });
        grid->addWidget(empty, 1, 0);
        for (int c = 1; c < _params.headings.size(); ++c)
            grid->addWidget(new QWidget(_grid), 1, c);
    }
    _scroll->setWidget(_grid);
    _layout->addWidget(_scroll);
    // Cells worded again (another language) can wrap to more lines: the box follows its rows.
    _grid->installEventFilter(this);
    // Starts as a grid, since the page's width class is judged at a resize; the first resize event
    // can still switch to cards.
    arrange(false);
    restyle();
}

bool PlainTable::eventFilter(QObject* watched, QEvent* event) {
    if (watched == _grid && event->type() == QEvent::LayoutRequest && !_cards)
        fitHeight();
    return TabroControl::eventFilter(watched, event);
}

void PlainTable::setWords(const QStringList& headings, std::optional<QString> empty) {
    _params.headings = headings;
    _params.empty = std::move(empty);
    for (int c = 0; c < _headings.size() && c < headings.size(); ++c)
        _headings[c]->setText(headings[c]);
    if (_cardList) {
        for (QLabel* heading : _cardList->findChildren<QLabel*>(QStringLiteral("plainCardHeading"))) {
            // The column is read from the label itself: columns used for the title, subtitle,
            // amount or footer have no heading in the card, so the label's position in the list
            // does not tell it.
            const int c = heading->property("plainColumn").toInt();
            if (c < headings.size())
                heading->setText(headings[c] + QStringLiteral(": "));
        }
    }
    // The empty text reads the words just given.
    boundTexts(this).applyAll();
}

void PlainTable::restyle() {
    const TabroTheme& t = theme();
    for (QLabel* heading : _headings)
        tabroStyleLabel(heading, 12, 600, t.neutrals.muted);
    boxed(_grid, t);
    if (_cardList)
        for (QWidget* c :
             _cardList->findChildren<QWidget*>(QStringLiteral("plainCard"), Qt::FindDirectChildrenOnly))
            boxed(c, t);
}

// The box is as tall as its rows (and the sideways scroll bar when it shows); the page scrolls.
void PlainTable::fitHeight() {
    // With rows 200 high and 900 wide, a viewport of 600 and a bar 14 high, the box becomes 214;
    // without the extra the bar would cover part of the last row.
    const int bar = _grid->sizeHint().width() > _scroll->viewport()->width()
                        ? _scroll->horizontalScrollBar()->sizeHint().height()
                        : 0;
    _scroll->setFixedHeight(_grid->sizeHint().height() + bar);
}

void PlainTable::resizeEvent(QResizeEvent* event) {
    TabroControl::resizeEvent(event);
    // The table spans its page, so a new width class of the page comes with a resize.
    const bool cards = _params.phone && !_params.rows.isEmpty() && AppScreen::widthClassFor(this) == WidthClass::narrow;
    // Cards are built only when the mode changes; a resize that stays in the grid just measures
    // the height again, because the sideways bar may have come or gone.
    if (cards != _cards)
        arrange(cards);
    else if (!_cards)
        fitHeight();
}

// The row controls move between the grid and the cards, so what they hold stays.
void PlainTable::arrange(bool cards) {
    _cards = cards;
    auto* grid = static_cast<QGridLayout*>(_grid->layout());
    if (!cards) {
        for (int r = 0; r < _params.rows.size(); ++r)
            for (int c = 0; c < _params.rows[r].size(); ++c) {
                QWidget* cell = _params.rows[r][c];
                // Taken out of the card before _cardList is deleted below, which would delete the
                // control with it. Changing the parent hides a widget, so it is shown again,
                // including an empty label that card() had hidden.
                cell->setParent(_grid);
                cell->setVisible(true);
                grid->addWidget(cell, r + 1, c);
            }
        for (QWidget* w : _restyled)
            restoreLook(w);
        _restyled.clear();
        delete _cardList;
        _cardList = nullptr;
        _scroll->show();
        fitHeight();
        return;
    }
    _cardList = new QWidget(this);
    _cardList->setObjectName(QStringLiteral("plainCards"));
    auto* column = new QVBoxLayout(_cardList);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    for (const QList<QWidget*>& row : _params.rows)
        column->addWidget(card(row));
    _layout->addWidget(_cardList);
    _scroll->hide();
    restyle();
}

QWidget* PlainTable::card(const QList<QWidget*>& row) {
    // The layout is set whenever this runs: resizeEvent() asks for cards only with _params.phone,
    // and the constructor asks for the grid.
    const PhoneCard& phone = *_params.phone;
    const TabroTheme& t = theme();
    auto* box = new QWidget(_cardList);
    box->setObjectName(QStringLiteral("plainCard"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(6);
    // An index outside the row gives null, so -1 in PhoneCard or a short row simply leaves that
    // part out.
    const auto cell = [&row](int index) -> QWidget* {
        return index >= 0 && index < row.size() ? row[index] : nullptr;
    };
    auto* top = new QHBoxLayout;
    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    for (int index : {phone.title, phone.subtitle})
        if (QWidget* w = cell(index))
            names->addWidget(w);
    if (auto* subtitle = qobject_cast<QLabel*>(cell(phone.subtitle))) {
        keepLook(subtitle);
        tabroSetTextColor(subtitle, t.neutrals.muted);
        _restyled.append(subtitle);
    }
    if (auto* amount = qobject_cast<QLabel*>(cell(phone.amount))) {
        keepLook(amount);
        QFont bold = amount->font();
        bold.setWeight(QFont::Bold);
        amount->setFont(bold);
        _restyled.append(amount);
    }
    top->addLayout(names, 1);
    if (QWidget* amount = cell(phone.amount))
        top->addWidget(amount, 0, Qt::AlignRight | Qt::AlignTop);
    // The controls added to the nested layouts become children of the box here, when those layouts
    // join one that is installed on a widget.
    column->addLayout(top);
    // With the default PhoneCard and six columns, 0 to 2 are already at the top, 3 follows as the
    // footer, and 4 and 5 get a line each.
    for (int c = 0; c < row.size(); ++c) {
        if (c == phone.title || c == phone.subtitle || c == phone.amount || c == phone.footer)
            continue;
        if (emptyText(row[c])) {
            row[c]->setParent(box);
            row[c]->hide();
            continue;
        }
        auto* line = new QHBoxLayout;
        const QString title = c < _params.headings.size() ? _params.headings[c] : QString();
        if (!title.isEmpty()) {
            QLabel* heading = tabroMakeLabel(box, title + QStringLiteral(": "), false);
            heading->setObjectName(QStringLiteral("plainCardHeading"));
            heading->setProperty("plainColumn", c);
            tabroStyleLabel(heading, 12, 400, t.neutrals.muted);
            line->addWidget(heading);
        }
        line->addWidget(row[c], 1);
        column->addLayout(line);
    }
    if (QWidget* footer = cell(phone.footer))
        column->addWidget(footer, 0, Qt::AlignLeft);
    return box;
}

// No parent is set, so the caller owns the table until it is put into a widget's layout or given a
// parent.
QWidget* plainTable(PlainTableParams params) {
    return new PlainTable(std::move(params));
}

#include "moc_plain_table.cpp"
