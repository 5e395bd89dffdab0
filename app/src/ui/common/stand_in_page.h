#pragma once
// The page of a section whose screen is not built yet: its title, centred.

#include "widgets/kit_control.h"

#include <functional>

class QLabel;
class Strings;

class StandInPage : public TabroControl {
    Q_OBJECT
public:
    // The title read from the catalogue, so that it follows a change of language.
    using Title = std::function<QString(const Strings&)>;
    explicit StandInPage(Title title, QWidget* parent = nullptr);
    // A title set from outside, again by setTitle (the label of a contents' item).
    explicit StandInPage(QString title, QWidget* parent = nullptr);
    QString title() const;
    void setTitle(const QString& title);
    // Whether the page reads its title from the catalogue itself.
    bool followsLanguage() const { return bool(_title); }

protected:
    void restyle() override;
    void retranslate() override;

private:
    Title _title;
    QLabel* _label;
};
