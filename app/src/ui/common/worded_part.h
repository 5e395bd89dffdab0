#pragma once
// A kit part made from parameters worded in the language of the moment, which takes them again,
// worded anew, on every change of language: the part stays, with its state (focus, scroll, the
// chosen row). What the words depend on is captured by the function or read by it at the change.
//
//     auto* table = wordedPart<TabroTable>(this, [rows](const Strings& s) { return tableOf(rows, s); });
//     auto* row = wordedPart<TabroListRow>(this, rowOf, [](TabroListRow* r, const TabroListRowParams& p) {
//         r->setTexts(p.title, p.subtitle, p.value);
//     });

#include "ui/common/bound_texts.h"

#include <QWidget>

#include <utility>

// Words the part again through reword(part, parameters).
template <class Part, class Make, class Reword> Part* wordedPart(QWidget* owner, Make make, Reword reword) {
    auto* part = new Part(make(Strings::of(owner)));
    boundTexts(owner).bind(part, [part, make = std::move(make), reword = std::move(reword), made = true](
                                     const Strings& s) mutable {
        if (!std::exchange(made, false))
            reword(part, make(s));
    });
    return part;
}

// Words the part again through its setParams.
template <class Part, class Make> Part* wordedPart(QWidget* owner, Make make) {
    return wordedPart<Part>(owner, std::move(make), [](Part* part, auto params) { part->setParams(std::move(params)); });
}
